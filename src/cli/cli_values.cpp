/*
 * Reads numbers and dates typed as arguments, where a value reads whole or is refused.
 */
#include "cli/cli_values.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

std::optional<double> ParseDecimalArgument(const QString& text)
{
    // Admits "5", "5.", ".5" and "+3,25". Refuses "", ".", "1e3" and "1 000" before any conversion
    // is tried.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    QString plain = text;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);   // QString::toDouble reads the C locale
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<DayNumber> ParseDateArgument(const QString& text)
{
    return ReadIsoDate(text);
}
