#include "calc/payment_split.h"

#include <algorithm>

namespace {

// payment × principal / (principal + interest) rounded half up, for a payment
// below principal + interest. The product of two amounts near 10^14 grosze
// does not fit 64 bits, so it is taken in 128.
qint64 ProportionalPart(qint64 payment, qint64 principal, qint64 interest)
{
    const __int128 whole = static_cast<__int128>(principal) + interest;
    const __int128 twice = 2 * static_cast<__int128>(payment) * principal;
    return static_cast<qint64>((twice + whole) / (2 * whole));
}

}  // namespace

PaymentSplit SplitPayment(SettlementRule rule, qint64 payment, qint64 principal, qint64 interestDue)
{
    PaymentSplit split;
    switch (rule) {
    case SettlementRule::TaxProportional:
        if (payment >= principal + interestDue) {
            split.toPrincipal = principal;
            split.toInterest = interestDue;
        } else {
            split.toPrincipal = ProportionalPart(payment, principal, interestDue);
            split.toInterest = payment - split.toPrincipal;
        }
        break;
    case SettlementRule::InterestFirst:
        split.toInterest = std::min(payment, interestDue);
        split.toPrincipal = std::min(payment - split.toInterest, principal);
        break;
    case SettlementRule::PrincipalFirst:
        split.toPrincipal = std::min(payment, principal);
        split.toInterest = std::min(payment - split.toPrincipal, interestDue);
        break;
    }
    split.overpayment = payment - split.toPrincipal - split.toInterest;
    return split;
}
