#pragma once
#include <QChar>
#include <QString>

// The user's regional formats: what numbers and dates look like on screen and
// in the cells of grids. Taken from the system locale once at start and handed
// to whatever formats or reads a number; tests pass their own.
struct RegionalSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandsSeparator = QChar(0x00A0);
    QString shortDateFormat = QStringLiteral("dd.MM.yyyy");   // QDate format, always a four-digit year

    // ',' / no-break space / dd.MM.yyyy: the day with two digits, as Polish
    // offices write dates ("03.02.2003"), where Qt's Polish locale says d.MM.yyyy.
    static RegionalSettings polish();
    static RegionalSettings english();        // '.' / ',' / M/d/yyyy
    // From a locale name such as "pl_PL" or "en_US"; "C" and "POSIX" give Polish.
    static RegionalSettings fromLocaleName(const QString& name);
    static RegionalSettings fromSystemLocale();
};

// A QDate format with every two-digit year widened to four digits.
QString WithFourDigitYear(QString dateFormat);
