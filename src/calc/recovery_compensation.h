#pragma once
#include <QString>

#include "base/day_number.h"
#include "base/regional_settings.h"

// The compensation for the costs of recovery in commercial transactions
// (art. 10 of the act on excessive delays in commercial transactions): a fixed
// sum in euro per late invoice, converted to złoty at the NBP's average euro
// rate of the last business day of the month before the month the payment fell
// due (art. 10 ust. 1a).
//
// Example: 12 000 zł due 2026-03-16 gives 70 EUR at the rate of 2026-02-27 (a
// Friday); at 4,2345 zł that is 296,42 zł.

// The compensation in euro for an amount due on `dueDate`: 40 EUR before
// 2020-01-01; from then 40 EUR up to 5 000 zł, 70 EUR above 5 000 zł and below
// 50 000 zł, 100 EUR from 50 000 zł. The amount is compared to the grosz.
int CompensationEuro(double amount, DayNumber dueDate);

// The day whose euro rate converts the compensation of an amount due on
// `dueDate`: the last business day of the month before, stepped back over
// Saturdays, Sundays and public holidays (due in June 2018: 30.05.2018, as
// 31 May was Corpus Christi).
DayNumber EuroRateDay(DayNumber dueDate);

struct RecoveryCompensation {
    int euro = 0;
    double euroRate = 0;   // złoty per euro, as typed
    DayNumber rateDay = 0;
    double zloty = 0;      // euro × euroRate (taken to four decimals), rounded half up to the grosz
};

RecoveryCompensation ComputeRecoveryCompensation(double amount, DayNumber dueDate, double euroRate);

// The line under the totals and in the report, short enough for the window's
// opening width: "Rekompensata: 70 EUR × 4,2345 zł (kurs z 27.02.2026) = 296,42 zł".
QString RecoveryCompensationLine(const RecoveryCompensation& compensation, const RegionalSettings& regional);

// The provisions a document names for the compensation.
QString RecoveryCompensationBasis();
