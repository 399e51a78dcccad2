#pragma once
#include <QString>

#include "app/settings.h"
#include "base/regional_settings.h"
#include "calc/entry_list.h"
#include "calc/list_entries.h"
#include "rates/rate_table.h"
#include "rates/rate_table_files.h"

// The files a calculation of tamblor-calc reads: rate tables, settings and list
// files. Nothing here writes. Problems are thrown as TamblorError with the
// reader's own text, or as UsageError for a bad --locale.

// --locale NAME, or the system's regional settings when the name is empty.
RegionalSettings ResolveRegionalSettings(const QString& localeName);

// The table from its file in `folder`. A missing file gives
// "Nie znaleziono tabeli odsetek: "<path>"".
RateTable LoadTableFile(RateTableId table, const QString& folder);

// The settings file. A missing file gives the defaults; `*warning` is set when
// the user named that file with --config, so a typo does not go unnoticed.
AppSettings LoadCliSettings(const QString& path, bool namedByUser, const RegionalSettings& regional,
                            QString* warning);

// The entries of a list file, newest first: read straight into records when the
// file has the form the program writes, else by the window's list reader and
// in its order, as the window would load it.
ListEntries LoadListEntries(const QString& path, ListKind kind, const RegionalSettings& regional);
