/*
 * Splits a partial payment between principal and interest in whole grosze, and writes the split as
 * a line of złoty amounts.
 */
#include "calc/partial_payment.h"

#include <cmath>

#include "base/number_format.h"

namespace {

qint64 ToGrosze(long double zloty)
{
    // llround rounds halves away from zero.
    return static_cast<qint64>(std::llround(zloty * 100));
}

QString Zloty(qint64 grosze, const RegionalSettings& regional)
{
    return FormatMoney(static_cast<double>(grosze) / 100.0, regional) + QString::fromUtf8(" zł");
}

}  // namespace

PartialPayment SplitPartialPayment(double amount, double interestDue, double paid)
{
    PartialPayment split;
    split.paid = ToGrosze(paid);
    const qint64 debt = ToGrosze(amount);
    // Only the principal part is rounded; the interest part is what remains, so the two parts add
    // up to the payment. Example: 500 × 1000 / 1120,85 = 446,09; 500 − 446,09 = 53,91; 1000 −
    // 446,09 = 553,91.
    const long double share = static_cast<long double>(amount) / (static_cast<long double>(amount) + interestDue);
    split.principal = ToGrosze(static_cast<long double>(paid) * share);
    split.interest = split.paid - split.principal;
    split.stillOwed = debt - split.principal;
    return split;
}

QString PartialPaymentLine(const PartialPayment& split, const RegionalSettings& regional)
{
    return QString::fromUtf8("Wpłata %1: %2 na należność główną, %3 na odsetki; pozostaje należność główna %4")
        .arg(Zloty(split.paid, regional), Zloty(split.principal, regional), Zloty(split.interest, regional),
             Zloty(split.stillOwed, regional));
}
