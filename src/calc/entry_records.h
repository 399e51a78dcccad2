#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "base/day_number.h"

// An entry of a list read straight into numbers: how a list holds its entries.
struct EntryRecord {
    DayNumber date;
    double amount;
};

// Reads a list file when every entry line has the form the program writes: a
// "yyyy-mm-dd" date, a comma, and an amount of digits with an optional leading
// minus and at most one point ("," or "."), bare or in double quotes; the first
// line is the header. Gives the entries in file order, read exactly as the
// window's list (EntryList) would read them, only faster.
//
// Anything else (a file that cannot be read or is too large, a header or line
// of another shape, a date or amount that does not read) gives nullopt: the
// caller then reads the file as the window's list does, whose reader and
// calculation report such files as they always have.
std::optional<std::vector<EntryRecord>> ReadEntryRecords(const QString& fileName);

// The order of a list: newest first, equal dates larger amount first,
// entries equal in both in file order.
void SortEntryRecords(std::vector<EntryRecord>& entries);
