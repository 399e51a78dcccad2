#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "base/app_settings.h"
#include "base/day_number.h"
#include "base/regional_settings.h"
#include "calc/interest_kinds.h"
#include "calc/payment_settlement.h"
#include "calc/recovery_compensation.h"
#include "rates/rate_tables.h"

// A case ("sprawa"): all the claims of one creditor against one debtor, each
// settled as of the case's day by the settlement of payments, with the
// recovery compensation of a commercial claim paid late, and the case's
// totals. Money is in whole grosze throughout.

struct CaseParty {
    QString name;
    QString address;
    QString nip;
};

struct CasePayment {
    DayNumber date = kZeroDate;
    qint64 amount = 0;   // grosze
};

// One claim: an invoice or another title of debt.
struct CaseClaim {
    QString document;              // "FV 12/2025"
    qint64 amount = 0;             // grosze
    DayNumber due = kZeroDate;
    InterestKind kind = kNoKind;
    std::optional<double> rate;    // percent per year, for a kind with a typed rate ("umowne")
    bool compensation = false;     // "handlowe": the recovery compensation is claimed
    std::optional<double> euroRate;   // złoty per euro that converts it, when known
    std::vector<CasePayment> payments;
};

struct DebtCase {
    CaseParty creditor;
    CaseParty debtor;
    DayNumber asOf = kZeroDate;    // kZeroDate: not set (the command line then takes --as-of)
    SettlementOrder order = SettlementOrder::InterestFirst;   // civil kinds
    std::vector<CaseClaim> claims;
};

// One claim settled as of the case's day.
struct SettledClaim {
    std::optional<QString> refusal;   // set: the claim cannot be settled so, and why
    SettlementResult settlement;
    std::optional<RecoveryCompensation> compensation;   // claimed, and the claim was paid late
    qint64 compensationGrosze = 0;
    qint64 principalLeft = 0;
    qint64 interest = 0;
    qint64 toPay = 0;   // principal left + interest + compensation
};

struct CaseTotals {
    qint64 principalLeft = 0;
    qint64 interest = 0;
    qint64 compensation = 0;
    qint64 toPay = 0;
    void add(const SettledClaim& claim);
};

// The checks of one claim that need no rate table, in order; the first failing
// one gives its refusal. A commercial claim with the compensation claimed needs
// its euro rate.
std::optional<QString> CheckCaseClaim(const CaseClaim& claim, DayNumber asOf);

// True when some of the claim was still owed after its due date: then interest
// runs and a commercial claim earns the compensation (art. 10 ust. 1 of the
// commercial-transactions act); a claim paid in full by its due date earns none.
bool PaidLate(const CaseClaim& claim);

// What the settlement of payments is asked for one claim as of `asOf`.
SettlementRequest ClaimSettlementRequest(const CaseClaim& claim, DayNumber asOf, SettlementOrder order);

// Settles one claim as of `asOf` in `order` (civil kinds). The compensation is
// one per claim, by the claim's own amount (amounts are not added up to reach
// a higher tier). Throws TamblorError as SettlePayments does.
SettledClaim SettleCaseClaim(const CaseClaim& claim, DayNumber asOf, SettlementOrder order, PaymentSettler& settler);

// "Dokument „FV 12/2025”: <refusal>", the refusal of one claim of a case.
QString ClaimRefusal(const CaseClaim& claim, const QString& refusal);

struct SettledCase {
    std::vector<SettledClaim> claims;   // in the case's order; a refused claim is in no total
    CaseTotals totals;
};

SettledCase SettleCase(const DebtCase& debtCase, RateTables tables, const AppSettings& settings,
                       const RegionalSettings& regional);
