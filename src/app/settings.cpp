#include "app/settings.h"

#include "app/ini_file.h"
#include "base/number_format.h"

namespace {
const QString kSection = QStringLiteral("Glowne");
}

AppSettings LoadSettings(const QString& iniPath, const RegionalSettings& regional)
{
    const IniFile ini(iniPath);
    AppSettings settings;
    settings.www_ods_pod = ini.readString(kSection, QStringLiteral("www_ods_pod"), settings.www_ods_pod);
    settings.www_ods_ust = ini.readString(kSection, QStringLiteral("www_ods_ust"), settings.www_ods_ust);
    settings.Polecony =
        ini.readFloat(kSection, QStringLiteral("Polecony"), settings.Polecony, regional.decimalSeparator);
    settings.DoZaplaty = ini.readBool(kSection, QStringLiteral("DoZaplaty"), settings.DoZaplaty);
    settings.PoPrzecinku = ini.readInteger(kSection, QStringLiteral("PoPrzecinku"), settings.PoPrzecinku);
    return settings;
}

void SaveSettings(const AppSettings& settings, const QString& iniPath, const RegionalSettings& regional)
{
    IniFile ini(iniPath);
    ini.writeString(kSection, QStringLiteral("www_ods_pod"), settings.www_ods_pod);
    ini.writeString(kSection, QStringLiteral("www_ods_ust"), settings.www_ods_ust);
    ini.writeString(kSection, QStringLiteral("Polecony"), FormatGeneral(settings.Polecony, regional));
    ini.writeString(kSection, QStringLiteral("DoZaplaty"), settings.DoZaplaty ? QStringLiteral("1") : QStringLiteral("0"));
    ini.writeString(kSection, QStringLiteral("PoPrzecinku"), QString::number(settings.PoPrzecinku));
}
