#pragma once
#include <QString>

#include "base/regional_settings.h"

// How tax interest is rounded, as the key ZaokraglanieOdsetek stores it: by the
// rule in force on the last day of interest (to 10 groszy up to 2005, to full
// złoty since 2006), or always to 10 groszy as the program did at first.
enum class TaxRoundingChoice { ByLaw = 0, AlwaysTenGrosze = 1 };

// The settings of "odsetki.ini", section "Glowne". Field names are the keys.
struct AppSettings {
    QString www_ods_pod = QStringLiteral("http://");
    QString www_ods_ust = QStringLiteral("http://");
    double Polecony = 0;        // minimum tax interest; a total not above it becomes 0
    bool DoZaplaty = true;      // "DO ZAPŁATY:" adds the principal; the report shows "Do zapłaty"
    int PoPrzecinku = 1;        // decimals of a rate in the results and on the report
    TaxRoundingChoice ZaokraglanieOdsetek = TaxRoundingChoice::ByLaw;
};

// Reads the file; a missing file, section, key or unreadable value gives the default.
AppSettings LoadSettings(const QString& iniPath, const RegionalSettings& regional);
// Writes the six keys in order, one at a time, keeping every other line of the
// file. Throws TamblorError "Unable to write to <path>" at the first key that
// cannot be written; the keys after it are not written.
void SaveSettings(const AppSettings& settings, const QString& iniPath, const RegionalSettings& regional);
