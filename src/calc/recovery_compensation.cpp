/*
 * Works out the recovery compensation: the euro tier from the amount and due date, the day whose
 * euro rate applies, and the złoty sum at a typed rate. ComputeRecoveryCompensation combines the
 * tier and rate-day helpers, and the line and basis texts only format what it returns.
 */
#include "calc/recovery_compensation.h"

#include <QDate>
#include <cmath>

#include "base/number_format.h"
#include "base/public_holidays.h"

namespace {

const DayNumber kTiersFrom = DayFromYmd(2020, 1, 1);
constexpr long long kLowerTierLimitGrosze = 500000;    // 5 000 zł: still 40 EUR
constexpr long long kUpperTierFromGrosze = 5000000;    // 50 000 zł: 100 EUR

}  // namespace

int CompensationEuro(double amount, DayNumber dueDate)
{
    if (dueDate < kTiersFrom)
        return 40;
    // The amount is taken to whole grosze before the tiers are compared, so 5 000,004 zł becomes
    // 500000 grosze and stays at 40 EUR.
    const long long grosze = std::llround(static_cast<long double>(amount) * 100);
    if (grosze <= kLowerTierLimitGrosze)
        return 40;
    return grosze < kUpperTierFromGrosze ? 70 : 100;
}

DayNumber EuroRateDay(DayNumber dueDate)
{
    const QDate due = ToQDate(dueDate);
    // Day 1 of the due month minus one day is the last day of the month before; the loop then
    // steps back over every day IsPolishBusinessDay rejects.
    QDate day = QDate(due.year(), due.month(), 1).addDays(-1);
    while (!IsPolishBusinessDay(day))
        day = day.addDays(-1);
    return FromQDate(day);
}

RecoveryCompensation ComputeRecoveryCompensation(double amount, DayNumber dueDate, double euroRate)
{
    RecoveryCompensation compensation;
    compensation.euro = CompensationEuro(amount, dueDate);
    compensation.euroRate = euroRate;
    compensation.rateDay = EuroRateDay(dueDate);
    // The NBP quotes the rate to four decimals: taken so, the product is exact
    // in ten-thousandths of a złoty and rounds half up to the grosz
    // (70 × 4,2345 = 296,415 gives 296,42, where binary fractions would give 296,41).
    const long long rateTenThousandths = std::llround(static_cast<long double>(euroRate) * 10000);
    const long long product = compensation.euro * rateTenThousandths;
    // Adding 50 and dividing by 100 turns ten-thousandths of a złoty into grosze rounded half up:
    // 70 × 42345 = 2964150 gives 29642 grosze.
    compensation.zloty = static_cast<double>((product + 50) / 100) / 100.0;
    return compensation;
}

QString RecoveryCompensationLine(const RecoveryCompensation& compensation, const RegionalSettings& regional)
{
    return QString::fromUtf8("Rekompensata: %1 EUR × %2 zł (kurs z %3) = %4 zł")
        .arg(QString::number(compensation.euro), FormatGeneral(compensation.euroRate, regional),
             FormatShortDate(compensation.rateDay, regional), FormatMoney(compensation.zloty, regional));
}

QString RecoveryCompensationBasis()
{
    return QString::fromUtf8("art. 10 ust. 1 i 1a ustawy z dnia 8 marca 2013 r. o przeciwdziałaniu nadmiernym "
                             "opóźnieniom w świadczeniach pieniężnych w transakcjach handlowych");
}
