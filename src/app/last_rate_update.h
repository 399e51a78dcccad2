#pragma once
#include <QString>
#include <optional>

#include "base/day_number.h"

// The day of the last successful update of the rate tables from the NBP's
// rates, kept in "odsetki.ini" as OstatniaAktualizacja=yyyy-mm-dd in the
// section "Glowne". It decides whether a result carries the note that the
// rates may have changed since the tables' newest row.

// Nothing when the file, the key or a readable day is missing.
std::optional<DayNumber> ReadLastRateUpdate(const QString& iniPath);
// Throws TamblorError "Nie można zapisać pliku <path>" when the file cannot be written.
void WriteLastRateUpdate(const QString& iniPath, DayNumber day);
