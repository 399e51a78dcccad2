#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "base/day_number.h"
#include "rates/rate_table_files.h"

// The kinds of interest the program calculates. Everything that tells one kind
// from another lives in its entry of InterestKinds(); every other place asks
// here. A new kind is one entry (and, if it has one, its rate table in
// rates/rate_table_files). Its value is its item index in the single-amount
// page's list.
enum InterestKind : int {
    kNoKind = -1,
    kTaxInterest = 0,
    kStatutoryInterest = 1,
    kContractualInterest = 2,
    kReducedTaxInterest = 3,     // art. 56a: half the tax rate, from 2016
    kIncreasedTaxInterest = 4,   // art. 56b: 150 % of the tax rate, from 2016
    kCommercialInterest = 5,     // commercial transactions, from 2013-04-28 (St_han.txt)
};

// Where a kind takes its rates from.
enum class RateSource {
    TableFile,   // a rate table kept in a file (`table`)
    TypedRate,   // the one rate typed on the page, from the due date on
};

// How the total interest of a kind is rounded.
enum class TotalRounding {
    None,
    Tax,   // RoundTaxInterest by the rule in force on the last day of interest,
           // nothing up to the "Polecony" minimum
};

// How a payment short of the debt and its interest is applied (see calc/payment_split).
enum class PaymentAllocation {
    Proportional,    // tax arrears: split in proportion (art. 55 § 2 Ordynacji podatkowej)
    CreditorsOrder,  // civil debts: the interest first, or as the parties agreed (art. 451 § 1 KC)
};

struct InterestKindEntry {
    InterestKind kind;
    const char* name;          // in the page lists: "podatkowe obniżone (50%)"
    const char* commandName;   // on the command line: "podatkowe-obnizone"
    RateSource rateSource;
    RateTableId table;         // the rates for RateSource::TableFile; for a typed rate bounded
                               // by the maximum, the table whose rate doubled is that maximum
    double rateFactor;         // each period's rate is the table's rate times this
    TotalRounding rounding;
    bool onListPages;          // offered on "Odsetki - raty" and "Odsetki - zaliczki"
    const char* reportTitle;   // the report's "rodzaj_odsetek"
    int firstYear;             // interest may not begin before 1 January of this year; 0: any day
    const char* tooEarly;      // the refusal of an earlier beginning
    bool boundedByMaximum;     // a typed rate above the maximum interest for delay is not due
                               // (art. 481 § 2¹ KC, from 2016): see calc/maximum_interest
    bool recoveryCompensation; // the single-amount page offers the compensation for recovery
                               // costs (commercial transactions): see calc/recovery_compensation
    PaymentAllocation allocation;
    const char* legalBasis;    // the provisions a case's documents name for the kind's interest
};

// Every kind, in the order of the page lists.
const std::vector<InterestKindEntry>& InterestKinds();
// The entry of a kind; nullptr for kNoKind and any value that is not a kind.
const InterestKindEntry* FindInterestKind(InterestKind kind);
// The kind of the name, as the command line writes it ("podatkowe-obnizone").
std::optional<InterestKind> InterestKindNamed(const QString& commandName);
// The name in the page lists ("podatkowe obniżone (50%)").
QString InterestKindName(InterestKind kind);

// The kinds offered by the single-amount page (all) and by the list pages.
std::vector<InterestKind> SingleAmountKinds();
std::vector<InterestKind> ListKinds();
QStringList InterestKindNames(const std::vector<InterestKind>& kinds);
QStringList InterestKindCommandNames(const std::vector<InterestKind>& kinds);

// Which rate table a calculation of the kind reads. Asked here alone: the
// calculations, the pages and tamblor-calc load and pass what this says.
struct TableNeed {
    RateTableId table;
    bool mustExist;   // false: the calculation runs without the file (the maximum
                      // interest of a typed rate is then not checked)
};
// The file table of the kind's rates; none for a typed rate, which is its own.
std::optional<RateTableId> KindRatesTable(InterestKind kind);
// Every file table a calculation of the kind up to `lastInterestDay` reads:
// the kind's rates table, and for a typed rate bounded by the maximum interest
// the table of that maximum once the interest reaches its time (2016).
std::optional<TableNeed> TableNeeded(InterestKind kind, DayNumber lastInterestDay);
// The table whose first row an entry date of a list of the kind may not lie
// before: the kind's rates table, the statutory one for a typed rate or when
// no kind is chosen.
RateTableId EntryDateTable(InterestKind kind);

// The report's title of a kind, "Odsetki" when none is chosen.
QString InterestKindReportTitle(InterestKind kind);
// True when the single-amount page offers the kind the recovery compensation.
bool OffersRecoveryCompensation(InterestKind kind);
// True when the kind's total is rounded as tax interest.
bool RoundsAsTaxInterest(InterestKind kind);
// The refusal of a calculation of the kind whose interest would begin on
// `firstInterestDay`, a day before the kind's rates exist; none when it may.
std::optional<QString> RefuseInterestBeginning(const InterestKindEntry& kind, DayNumber firstInterestDay);
