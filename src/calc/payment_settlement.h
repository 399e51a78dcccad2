#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

#include "base/app_settings.h"
#include "base/day_number.h"
#include "base/regional_settings.h"
#include "calc/interest_kinds.h"
#include "calc/list_entries.h"
#include "calc/maximum_interest.h"
#include "calc/payment_split.h"
#include "calc/rate_periods.h"
#include "calc/rate_table_state.h"
#include "rates/rate_tables.h"

// The settlement of payments on one debt: what each payment paid of the
// interest and of the principal, and what is owed on the settlement day
// ("Stan na dzień"). The tax kinds settle by art. 55 § 2 Ordynacji podatkowej,
// "ustawowe", "umowne" and "handlowe" by art. 451 § 1 KC in the chosen order.
//
// Interest runs on the principal left only, never on interest: over each
// stretch from the day after the previous payment (or the due date) to the next
// payment day inclusive, the stretch's interest is what the single-amount
// calculation gives for that principal over those days (the same periods and
// rates; for tax kinds rounded by the rule of the stretch's last day, and not
// charged up to the minimum). A payment on or before the due date goes to the
// principal. Money is in whole grosze throughout.

enum class SettlementOrder { InterestFirst, PrincipalFirst };

struct SettlementPayment {
    DayNumber date = kZeroDate;
    qint64 amount = 0;   // grosze
};

struct SettlementRequest {
    InterestKind kind = kNoKind;
    double contractualRate = 0;   // percent per year, for a kind with a typed rate
    qint64 debt = 0;              // grosze
    DayNumber dueDate = kZeroDate;
    DayNumber settlementDay = kZeroDate;
    std::vector<SettlementPayment> payments;   // in list order; taken by date, same day in this order
    SettlementOrder order = SettlementOrder::InterestFirst;   // civil kinds only
};

// One payment as it was applied, in grosze.
struct SettlementEvent {
    DayNumber date = kZeroDate;
    qint64 payment = 0;
    qint64 interestAccrued = 0;   // the stretch's interest up to this day
    qint64 interestDue = 0;       // interest left before the payment plus the stretch's
    qint64 toInterest = 0;
    qint64 toPrincipal = 0;
    qint64 overpayment = 0;
    qint64 principalLeft = 0;
    qint64 interestLeft = 0;
};

struct SettlementResult {
    std::optional<QString> refusal;   // set: the Polish refusal text, nothing else computed
    SettlementRule rule = SettlementRule::TaxProportional;
    std::vector<SettlementEvent> events;     // by date
    std::vector<RatePeriod> periods;         // every stretch's rate periods, oldest first
    std::vector<qint64> periodInterest;      // PeriodInterest of each period
    // On the settlement day:
    qint64 principalLeft = 0;
    qint64 interestLeft = 0;   // left from the payments plus the last stretch's interest
    qint64 toPay = 0;          // the two together
    qint64 lastStretchInterest = 0;   // from the day after the last payment to the settlement day
    qint64 overpaid = 0;              // the payments' overpayments together
    std::optional<RateTableState> rateTable;
    QStringList maximumNotes;   // a contractual rate above the maximum interest
};

// The rule the kind settles by with the order chosen.
SettlementRule SettlementRuleOf(InterestKind kind, SettlementOrder order);
// The rule with its legal basis, as the results, the report and tamblor-calc
// name it: "Podział proporcjonalny wpłaty ... (art. 55 § 2 Ordynacji podatkowej)".
QString SettlementRuleText(SettlementRule rule);

// The entries of a list (newest first, as the list keeps them) as payments in
// list order, amounts taken to the grosz. Throws the list's TamblorError for a
// cell that does not read.
std::vector<SettlementPayment> PaymentsFromEntries(const ListEntries& entries);

// The checks in order; the first failing one gives its refusal text.
std::optional<QString> CheckSettlement(const SettlementRequest& request, RateTables tables,
                                       const RegionalSettings& regional);
// Checks, then every payment applied by date, then the balance on the settlement
// day. Throws TamblorError on an unreadable table or an interest beyond the
// calculation's range.
SettlementResult SettlePayments(const SettlementRequest& request, RateTables tables, const AppSettings& settings,
                                const RegionalSettings& regional);

class StretchInterest;

// Settles one debt after another over the same tables, as SettlePayments
// does, reading the rates of a kind's table once for all of them (a case of
// many claims). A kind with a typed rate has its rates read for each debt.
class PaymentSettler {
public:
    PaymentSettler(RateTables tables, const AppSettings& settings, const RegionalSettings& regional);
    ~PaymentSettler();
    PaymentSettler(const PaymentSettler&) = delete;
    PaymentSettler& operator=(const PaymentSettler&) = delete;

    SettlementResult settle(const SettlementRequest& request);

private:
    // The interest of the kind's stretches; for a typed rate made for this
    // request, with its stretches above the maximum interest in `excess`.
    const StretchInterest& stretchInterest(const InterestKindEntry& kind, const SettlementRequest& request,
                                           std::vector<MaximumExcess>* excess);

    RateTables m_tables;
    // Copies: a caller may hand over settings made for the call (the window
    // asks for the settings of the moment), and the settler outlives the call.
    const AppSettings m_settings;
    const RegionalSettings m_regional;
    std::vector<std::pair<InterestKind, std::unique_ptr<StretchInterest>>> m_byKind;
    std::unique_ptr<StretchInterest> m_typed;
};
