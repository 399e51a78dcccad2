#pragma once
#include <QString>

#include "base/regional_settings.h"
#include "rates/rate_table.h"

// The table file: see rate_file.cpp. Throws TamblorError with the reader's or
// writer's text ("Nie można otworzyć pliku ...", "Plik jest pusty lub uszkodzony: ...",
// "Nie można zapisać pliku ...").
void LoadRateTable(RateTable& table, const QString& path, const RegionalSettings& regional);
void SaveRateTable(const RateTable& table, const QString& path);
