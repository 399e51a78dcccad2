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
    settings.www_ods_han = ini.readString(kSection, QStringLiteral("www_ods_han"), settings.www_ods_han);
    settings.Polecony =
        ini.readFloat(kSection, QStringLiteral("Polecony"), settings.Polecony, regional.decimalSeparator);
    settings.DoZaplaty = ini.readBool(kSection, QStringLiteral("DoZaplaty"), settings.DoZaplaty);
    settings.PoPrzecinku = ini.readInteger(kSection, QStringLiteral("PoPrzecinku"), settings.PoPrzecinku);
    // 1 keeps the old rounding; 0, any other number and no number follow the law.
    const int rounding = ini.readInteger(kSection, QStringLiteral("ZaokraglanieOdsetek"), 0);
    settings.ZaokraglanieOdsetek =
        rounding == 1 ? TaxRoundingChoice::AlwaysTenGrosze : TaxRoundingChoice::ByLaw;
    settings.OgraniczUmowne = ini.readBool(kSection, QStringLiteral("OgraniczUmowne"), settings.OgraniczUmowne);
    return settings;
}

void SaveSettings(const AppSettings& settings, const QString& iniPath, const RegionalSettings& regional)
{
    IniFile ini(iniPath);
    ini.writeString(kSection, QStringLiteral("www_ods_pod"), settings.www_ods_pod);
    ini.writeString(kSection, QStringLiteral("www_ods_ust"), settings.www_ods_ust);
    ini.writeString(kSection, QStringLiteral("www_ods_han"), settings.www_ods_han);
    ini.writeString(kSection, QStringLiteral("Polecony"), FormatGeneral(settings.Polecony, regional));
    ini.writeString(kSection, QStringLiteral("DoZaplaty"), settings.DoZaplaty ? QStringLiteral("1") : QStringLiteral("0"));
    ini.writeString(kSection, QStringLiteral("PoPrzecinku"), QString::number(settings.PoPrzecinku));
    ini.writeString(kSection, QStringLiteral("ZaokraglanieOdsetek"),
                    QString::number(static_cast<int>(settings.ZaokraglanieOdsetek)));
    ini.writeString(kSection, QStringLiteral("OgraniczUmowne"),
                    settings.OgraniczUmowne ? QStringLiteral("1") : QStringLiteral("0"));
}
