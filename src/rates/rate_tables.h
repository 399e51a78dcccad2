#pragma once
#include <array>

#include "rates/rate_table.h"
#include "rates/rate_table_files.h"

// The rate tables a calculation chooses from: the file tables by RateTableId.
// A calculation only reads them.
struct RateTables {
    std::array<const RateTable*, kRateTableCount> files{};

    const RateTable* file(RateTableId id) const { return files[static_cast<size_t>(id)]; }
    void setFile(RateTableId id, const RateTable* table) { files[static_cast<size_t>(id)] = table; }
};
