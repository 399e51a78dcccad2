#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "base/day_number.h"

// The newest day up to which the rate tables are known to follow the NBP's
// rates, kept in "odsetki.ini" as OstatniaAktualizacja=yyyy-mm-dd in the section
// "Glowne" by the update from the NBP (nbp_table_update.h). It decides whether a
// result carries the note that the rates may have changed since the tables'
// newest row.

// Nothing when the file, the key or a readable day is missing.
std::optional<DayNumber> ReadLastRateUpdate(const QString& iniPath);
// The file's bytes with the key set to `day` and every other line as it was,
// to be written along with the tables. Throws TamblorError "Nie można zapisać
// pliku <path>" when the file exists but could not be read.
QByteArray SettingsWithLastRateUpdate(const QString& iniPath, DayNumber day);
