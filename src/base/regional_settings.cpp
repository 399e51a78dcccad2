/*
 * Builds the number and date formats shown on screen: fixed Polish or English sets, or ones read
 * from a locale name. Unnamed and unknown locales fall back to the Polish set, and Polish locales
 * keep its two-digit-day date format.
 */
#include "base/regional_settings.h"

#include <QLocale>

RegionalSettings RegionalSettings::polish()
{
    return RegionalSettings{};
}

RegionalSettings RegionalSettings::english()
{
    RegionalSettings r;
    r.decimalSeparator = QLatin1Char('.');
    r.thousandsSeparator = QLatin1Char(',');
    r.shortDateFormat = QStringLiteral("M/d/yyyy");
    return r;
}

QString WithFourDigitYear(QString format)
{
    // Checked first because yyyy itself contains yy: without this check "dd.MM.yyyy" would become
    // "dd.MM.yyyyyy"; "M/d/yy" turns into "M/d/yyyy".
    if (format.contains(QLatin1String("yyyy")))
        return format;
    const int at = format.indexOf(QLatin1String("yy"));
    if (at >= 0)
        format.replace(at, 2, QLatin1String("yyyy"));
    return format;
}

RegionalSettings RegionalSettings::fromLocaleName(const QString& name)
{
    // Drops an encoding suffix, so "pl_PL.UTF-8" is read as "pl_PL".
    const QString bare = name.section(QLatin1Char('.'), 0, 0);
    if (bare.isEmpty() || bare == QLatin1String("C") || bare == QLatin1String("POSIX"))
        return polish();
    const QLocale locale(bare);
    // A name QLocale does not know yields the C locale, which also gets the Polish set.
    if (locale.language() == QLocale::C)
        return polish();
    RegionalSettings r;
    r.decimalSeparator = locale.decimalPoint().at(0);
    const QString group = locale.groupSeparator();
    // A locale without a grouping character gets a plain space.
    r.thousandsSeparator = group.isEmpty() ? QChar(QLatin1Char(' ')) : group.at(0);
    r.shortDateFormat = locale.language() == QLocale::Polish
                            ? polish().shortDateFormat
                            : WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    return r;
}

RegionalSettings RegionalSettings::fromSystemLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return polish();
    return fromLocaleName(system.name());
}
