#pragma once
#include <QString>

#include "base/regional_settings.h"
#include "rates/rate_table.h"

// The table file: see rate_file.cpp. Throws TamblorError with the reader's or
// writer's text ("Cannot open file ...", "File contains no data or corrupt file ...",
// "Cannot Create ...").
void LoadRateTable(RateTable& table, const QString& path, const RegionalSettings& regional);
void SaveRateTable(const RateTable& table, const QString& path);
