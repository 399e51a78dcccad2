#pragma once
#include <QString>
#include <QtGlobal>

#include "base/regional_settings.h"

// A payment of part of a debt with its interest (the choice "część"): the
// payment is split in proportion to the debt and the interest due on it on the
// payment day, principal part = paid × amount / (amount + interest due), kept
// to the grosz; the interest part is the rest of the payment, so the two parts
// always add up to the payment. Money in whole grosze.
//
// Example: 1 000 zł with 120,85 zł interest due, 500 zł paid: 446,09 zł to the
// debt, 53,91 zł to interest, 553,91 zł of the debt still owed.
struct PartialPayment {
    qint64 paid = 0;
    qint64 principal = 0;   // the part that pays off the debt
    qint64 interest = 0;    // paid - principal
    qint64 stillOwed = 0;   // the debt less its part of the payment
};

PartialPayment SplitPartialPayment(double amount, double interestDue, double paid);

// The line under the totals and in the report: "Wpłata 500,00 zł: 446,09 zł na
// należność główną, 53,91 zł na odsetki; pozostaje należność główna 553,91 zł".
QString PartialPaymentLine(const PartialPayment& split, const RegionalSettings& regional);
