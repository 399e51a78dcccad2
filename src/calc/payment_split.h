#pragma once
#include <QtGlobal>

// How one payment on a debt is applied to the interest due and the principal,
// all in whole grosze.
//
// - TaxProportional (art. 55 § 2 Ordynacji podatkowej): a payment that does not
//   cover the arrear and its interest is split in the ratio of the arrear to
//   the interest due on the payment day; the arrear's part is rounded half up
//   to the grosz (art. 63 § 3: the parts are not rounded to złoty) and the rest
//   goes to interest. 436 zł on 883 zł with 70 zł due: 403,97 and 32,03.
// - InterestFirst (art. 451 § 1 KC): the interest due, then the principal.
// - PrincipalFirst (another order set by contract): the principal, then the interest.
// Whatever is left after both is an overpayment.
enum class SettlementRule { TaxProportional, InterestFirst, PrincipalFirst };

struct PaymentSplit {
    qint64 toInterest = 0;
    qint64 toPrincipal = 0;
    qint64 overpayment = 0;
};

// The split of `payment` (not below 0) on `principal` and `interestDue` (neither below 0).
PaymentSplit SplitPayment(SettlementRule rule, qint64 payment, qint64 principal, qint64 interestDue);
