#pragma once
#include <QString>

#include "base/regional_settings.h"

// The five settings of "odsetki.ini", section "Glowne". Field names are the keys.
struct AppSettings {
    QString www_ods_pod = QStringLiteral("http://");
    QString www_ods_ust = QStringLiteral("http://");
    double Polecony = 0;        // minimum tax interest; a total not above it becomes 0
    bool DoZaplaty = true;      // "DO ZAPŁATY:" adds the principal; the report shows "Do zapłaty"
    int PoPrzecinku = 1;        // decimals of a rate in the results and on the report
};

// Reads the file; a missing file, section, key or unreadable value gives the default.
AppSettings LoadSettings(const QString& iniPath, const RegionalSettings& regional);
// Writes the five keys in order, one at a time, keeping every other line of the
// file. Throws TamblorError "Unable to write to <path>" at the first key that
// cannot be written; the keys after it are not written.
void SaveSettings(const AppSettings& settings, const QString& iniPath, const RegionalSettings& regional);
