#pragma once
#include <functional>

#include "rates/program_rate_tables.h"

// What the upkeep of one rate table acts on: the program's tables and which of
// them, and the main window's hooks that follow a change (the grid showing the
// table follows the tables by itself).
struct RateTableBinding {
    ProgramRateTables* tables = nullptr;
    RateTableId id = RateTableId::Tax;
    std::function<void()> clearResults;     // every results row under the header goes
    std::function<void()> disableResults;   // the results page takes no input
};
