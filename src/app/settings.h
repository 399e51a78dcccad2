#pragma once
#include <QString>

#include "base/app_settings.h"
#include "base/regional_settings.h"

// The settings in "odsetki.ini", section "Glowne".

// Reads the file; a missing file, section, key or unreadable value gives the default.
AppSettings LoadSettings(const QString& iniPath, const RegionalSettings& regional);
// Writes the six keys in order, one at a time, keeping every other line of the
// file. Throws TamblorError "Nie można zapisać pliku <path>" at the first key that
// cannot be written; the keys after it are not written.
void SaveSettings(const AppSettings& settings, const QString& iniPath, const RegionalSettings& regional);
