/*
 * Reads and writes section Glowne of odsetki.ini through IniFile. It also lists the values that
 * fail to read and words a notice for each. Numbers with decimals pass through the regional
 * decimal separator in both directions. A new user's file is written once, with a larger minimum
 * tax interest than the defaults.
 */
#include "app/settings.h"

#include <QFileInfo>
#include <cmath>

#include "app/ini_file.h"
#include "base/number_format.h"

namespace {
const QString kSection = QStringLiteral("Glowne");
}

AppSettings LoadSettings(const QString& iniPath, const RegionalSettings& regional)
{
    const IniFile ini(iniPath);
    AppSettings settings;
    // Each read passes the field's current default as its fallback, so a missing key leaves
    // AppSettings' default in place.
    settings.www_ods_pod = ini.readString(kSection, QStringLiteral("www_ods_pod"), settings.www_ods_pod);
    settings.www_ods_ust = ini.readString(kSection, QStringLiteral("www_ods_ust"), settings.www_ods_ust);
    settings.www_ods_han = ini.readString(kSection, QStringLiteral("www_ods_han"), settings.www_ods_han);
    // Polecony is read with the regional decimal separator, so "8,70" reads under a comma setting;
    // SaveSettings writes it through FormatGeneral with the same settings.
    settings.Polecony =
        ini.readFloat(kSection, QStringLiteral("Polecony"), settings.Polecony, regional.decimalSeparator);
    settings.DoZaplaty = ini.readBool(kSection, QStringLiteral("DoZaplaty"), settings.DoZaplaty);
    settings.PoPrzecinku = ini.readInteger(kSection, QStringLiteral("PoPrzecinku"), settings.PoPrzecinku);
    // 1 keeps the old rounding; 0, any other number and no number follow the law.
    const int rounding = ini.readInteger(kSection, QStringLiteral("ZaokraglanieOdsetek"), 0);
    settings.ZaokraglanieOdsetek =
        rounding == 1 ? TaxRoundingChoice::AlwaysTenGrosze : TaxRoundingChoice::ByLaw;
    settings.OgraniczUmowne = ini.readBool(kSection, QStringLiteral("OgraniczUmowne"), settings.OgraniczUmowne);
    settings.Miejscowosc = ini.readString(kSection, QStringLiteral("Miejscowosc"), settings.Miejscowosc);
    settings.NumerRachunku = ini.readString(kSection, QStringLiteral("NumerRachunku"), settings.NumerRachunku);
    // A deadline of no day or of more than a year is no deadline a demand sets.
    const int demandDays = ini.readInteger(kSection, QStringLiteral("TerminWezwania"), settings.TerminWezwania);
    // An out-of-range value, for example 0, is not clamped; the default stays.
    if (demandDays >= 1 && demandDays <= kMaxDemandDays)
        settings.TerminWezwania = demandDays;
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
    // The enum is written as its integer; LoadSettings turns back only 1 into AlwaysTenGrosze, and
    // any other integer written here reads as ByLaw.
    ini.writeString(kSection, QStringLiteral("ZaokraglanieOdsetek"),
                    QString::number(static_cast<int>(settings.ZaokraglanieOdsetek)));
    ini.writeString(kSection, QStringLiteral("OgraniczUmowne"),
                    settings.OgraniczUmowne ? QStringLiteral("1") : QStringLiteral("0"));
    ini.writeString(kSection, QStringLiteral("Miejscowosc"), settings.Miejscowosc);
    ini.writeString(kSection, QStringLiteral("NumerRachunku"), settings.NumerRachunku);
    ini.writeString(kSection, QStringLiteral("TerminWezwania"), QString::number(settings.TerminWezwania));
}

std::vector<UnreadableSetting> UnreadableSettings(const QString& iniPath, const RegionalSettings& regional)
{
    const IniFile ini(iniPath);
    std::vector<UnreadableSetting> unreadable;
    // The raw text is read first, so an absent or empty Polecony is not reported.
    const QString polecony = ini.readString(kSection, QStringLiteral("Polecony"), QString());
    // A default no number can equal tells a value that does not read.
    if (!polecony.isEmpty()
        && std::isnan(ini.readFloat(kSection, QStringLiteral("Polecony"), std::nan(""), regional.decimalSeparator)))
        unreadable.push_back({QStringLiteral("Polecony"), polecony, true});
    // The string keys are not checked, since any text reads as a string.
    for (const char* key : {"DoZaplaty", "PoPrzecinku", "ZaokraglanieOdsetek", "OgraniczUmowne", "TerminWezwania"}) {
        const QString value = ini.readString(kSection, QString::fromLatin1(key), QString());
        int integer = 0;
        if (!value.isEmpty() && !ParseIniInteger(value, &integer))
            unreadable.push_back({QString::fromLatin1(key), value, false});
    }
    return unreadable;
}

QString UnreadableSettingNotice(const UnreadableSetting& setting, const QString& iniPath)
{
    const AppSettings defaults;
    QString fallback;
    // The fallback text named for each key: 0 for Polecony and ZaokraglanieOdsetek, the defaults
    // for PoPrzecinku and TerminWezwania, and 1 for DoZaplaty and OgraniczUmowne, the only other
    // keys UnreadableSettings reports.
    if (setting.key == QLatin1String("Polecony"))
        fallback = QStringLiteral("0");
    else if (setting.key == QLatin1String("PoPrzecinku"))
        fallback = QString::number(defaults.PoPrzecinku);
    else if (setting.key == QLatin1String("ZaokraglanieOdsetek"))
        fallback = QStringLiteral("0");
    else if (setting.key == QLatin1String("TerminWezwania"))
        fallback = QString::number(kDefaultDemandDays);
    else
        fallback = QStringLiteral("1");
    // A single multi-argument arg fills %1 to %5 in one pass, so a "%2" inside the user's value is
    // not replaced in turn.
    return QString::fromUtf8("Ustawienie %1=„%2” w pliku %3 nie jest %4; przyjęto %5")
        .arg(setting.key, setting.value, iniPath,
             setting.number ? QString::fromUtf8("liczbą") : QString::fromUtf8("liczbą całkowitą"), fallback);
}

AppSettings NewUserSettings()
{
    AppSettings settings;
    // Only Polecony differs from the defaults.
    settings.Polecony = kNewUserMinimumTaxInterest;
    return settings;
}

bool SeedNewUserSettings(const QString& iniPath, const RegionalSettings& regional)
{
    // QFileInfo::exists is also true for a folder of that name, which is then left alone as well.
    if (QFileInfo::exists(iniPath))
        return false;
    SaveSettings(NewUserSettings(), iniPath, regional);
    return true;
}
