#pragma once
// Helpers shared by the fuzz entries.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "base/regional_settings.h"

// A path in a private temporary folder (made once per process) holding the bytes.
QString WriteFuzzFile(const char* name, const uint8_t* data, size_t size);

// Stops the process when a reader breaks a promise that the entry checks, so
// the fuzzer keeps the input.
[[noreturn]] void FuzzFault(const char* what);

// Both regional settings the program meets, in turn.
const RegionalSettings& FuzzRegional(size_t i);
