#pragma once
#include <QString>
#include <functional>

#include "rates/rate_table.h"

// What the upkeep of one rate table acts on: the table held by the main window,
// the file that keeps it, and the main window's hooks that follow a change.
struct RateTableBinding {
    RateTable* table = nullptr;
    QString filePath;
    std::function<void()> tableChanged;     // the grid that shows the table follows it
    std::function<void()> clearResults;     // every results row under the header goes
    std::function<void()> disableResults;   // the results page takes no input
};
