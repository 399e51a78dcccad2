/*
 * Reads the OstatniaAktualizacja day from section Glowne, and builds the settings bytes with a new
 * day for the caller to write along with the tables.
 */
#include "app/last_rate_update.h"

#include "app/ini_file.h"

namespace {
const QString kSection = QStringLiteral("Glowne");
const QString kKey = QStringLiteral("OstatniaAktualizacja");
}  // namespace

std::optional<DayNumber> ReadLastRateUpdate(const QString& iniPath)
{
    return ReadIsoDate(IniFile(iniPath).readString(kSection, kKey, QString()));
}

QByteArray SettingsWithLastRateUpdate(const QString& iniPath, DayNumber day)
{
    return IniFile(iniPath).bytesWith(kSection, kKey, FormatTableDate(day));
}
