#pragma once
// The contents that the crash-during-save tests and their helper agree on: large
// enough that one save takes a while, different in every variant.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "app/settings.h"
#include "rates/rate_table.h"

// A rate table of `rows` data rows whose rates all read `variant`.
inline RateTable LargeRateTable(int variant, int rows = 100000)
{
    std::vector<RateRow> rateRows;
    rateRows.reserve(static_cast<size_t>(rows));
    for (int row = 1; row <= rows; ++row)
        rateRows.push_back(RateRow::read(QStringLiteral("%1-01-01").arg(9999 - row % 8000, 4, 10, QLatin1Char('0')),
                                         QString::number(variant) + QStringLiteral(",5")));
    return RateTable::ofRows(std::move(rateRows));
}

// The file of an installment list of `rows` entries whose amounts all read
// `variant`, as the program saves it under a decimal comma.
inline QByteArray LargeListFile(int variant, int rows = 100000)
{
    QByteArray bytes = "Termin p\xB3" "atnosci,Kwota\r\n";
    for (int row = 1; row <= rows; ++row)
        bytes += QStringLiteral("%1-05-15,\"%2,50\"\r\n").arg(9999 - row % 8000, 4, 10, QLatin1Char('0')).arg(variant).toLatin1();
    return bytes;
}

// Settings whose every value tells the variant (1, 2 or 3) and differs from
// the value a missing key reads as.
inline AppSettings SettingsVariant(int variant)
{
    AppSettings settings;
    settings.www_ods_pod = QStringLiteral("http://example.org/pod/%1").arg(variant);
    settings.www_ods_ust = QStringLiteral("http://example.org/ust/%1").arg(variant);
    settings.Polecony = variant * 1.5;
    settings.DoZaplaty = variant % 2 == 0;
    settings.PoPrzecinku = variant + 1;
    return settings;
}

// A settings file's other section, long enough to make each key's write slow.
inline QString LargeOtherSection(int lines = 100000)
{
    QStringList text{QStringLiteral("[Inne]")};
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("klucz%1=wartość %1").arg(i);
    return text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
