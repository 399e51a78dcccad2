#pragma once
#include <QString>
#include <vector>

#include "base/app_settings.h"
#include "base/regional_settings.h"

// The settings in "odsetki.ini", section "Glowne".

// Reads the file; a missing file, section, key or unreadable value gives the default.
AppSettings LoadSettings(const QString& iniPath, const RegionalSettings& regional);
// Writes the keys in order, one at a time, keeping every other line of the
// file. Throws TamblorError "Nie można zapisać pliku <path>" at the first key that
// cannot be written; the keys after it are not written.
void SaveSettings(const AppSettings& settings, const QString& iniPath, const RegionalSettings& regional);

// A value of the file that does not read as its key's kind, so that the key
// takes its default: "Polecony" holding "abc".
struct UnreadableSetting {
    QString key;
    QString value;
    bool number = true;   // a number (Polecony) or an integer (the others)
};

// The keys of section "Glowne" present in the file with a value that does not
// read, in the order LoadSettings reads them; an empty value counts as unset.
std::vector<UnreadableSetting> UnreadableSettings(const QString& iniPath, const RegionalSettings& regional);

// "Polecony=„abc” w pliku /…/odsetki.ini nie jest liczbą; przyjęto 0": what the
// window says of each at start.
QString UnreadableSettingNotice(const UnreadableSetting& setting, const QString& iniPath);

// The minimum tax interest a new user starts with: 8,70 zł, three times the
// registered-letter fee in force since 1 February 2014 (art. 54 § 1 pkt 5 of
// the tax ordinance). A file without the key still reads 0.
constexpr double kNewUserMinimumTaxInterest = 8.70;

// The settings of a user starting afresh: the defaults with the minimum tax
// interest of today's law.
AppSettings NewUserSettings();

// Writes NewUserSettings into iniPath when no such file exists yet, so that a
// new user's folder starts with them; an existing file is never touched.
// True when the file was written. Throws TamblorError as SaveSettings does.
bool SeedNewUserSettings(const QString& iniPath, const RegionalSettings& regional);
