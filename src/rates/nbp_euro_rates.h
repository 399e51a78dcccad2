#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "base/day_number.h"

// The NBP's average euro rates (table A) as its web API gives them, in JSON:
//
//   {"table":"A","currency":"euro","code":"EUR",
//    "rates":[{"no":"103/A/NBP/2025","effectiveDate":"2025-05-30","mid":4.2345}]}
//
// or in XML (<ExchangeRatesSeries><Table>A</Table><Code>EUR</Code><Rates><Rate>
// <No>…</No><EffectiveDate>…</EffectiveDate><Mid>4.2345</Mid></Rate>…).
struct EuroRate {
    DayNumber day = kZeroDate;   // the table's day
    qint64 tenThousandths = 0;   // złoty per euro × 10 000: 4,2345 is 42345
    QString table;               // "103/A/NBP/2025"
    double zloty() const { return static_cast<double>(tenThousandths) / 10000.0; }
};

// The address of the API's answer for one day (JSON); a day without a table
// answers 404.
QString NbpEuroRateAddress(DayNumber day);

// The rates of an answer, by day. Returns an empty text or a Polish sentence
// saying why `source` is no table A of the euro: no JSON or XML of that shape,
// another table or currency, a day or a rate that does not read or lies
// outside 0,0001 to 1000 zł.
QString ReadNbpEuroRates(const QByteArray& answer, const QString& source, std::vector<EuroRate>* rates);
