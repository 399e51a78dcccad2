#pragma once
// The entry points that the fuzzers drive and that the corpus test replays: each
// takes one input's bytes and feeds them to one reader. An error the reader
// reports as TamblorError is an expected outcome; anything else (a crash, a
// sanitizer report, a broken promise that the entry checks) is a fault.
#include <cstddef>
#include <cstdint>
#include <vector>

int FuzzRateTableFile(const uint8_t* data, size_t size);
int FuzzListFile(const uint8_t* data, size_t size);
int FuzzIniFile(const uint8_t* data, size_t size);
int FuzzTableDate(const uint8_t* data, size_t size);
int FuzzCellNumber(const uint8_t* data, size_t size);
int FuzzTemplate(const uint8_t* data, size_t size);
int FuzzNbpCurrent(const uint8_t* data, size_t size);
int FuzzNbpArchive(const uint8_t* data, size_t size);

struct FuzzTarget {
    const char* name;   // also the folder of its corpus
    int (*entry)(const uint8_t* data, size_t size);
};

const std::vector<FuzzTarget>& FuzzTargets();
