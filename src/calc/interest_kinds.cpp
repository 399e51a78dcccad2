/*
 * Holds the single table of interest kinds and answers each question about a kind by a lookup in
 * it. InterestKinds builds the vector once, on first call, as a function-local static, so the
 * entry pointers it hands out stay valid while the program runs. Each query goes through
 * FindInterestKind, a linear search by kind. When the kind is not in the table, a query gives a
 * neutral answer instead: an empty name, no table, false, or the title "Odsetki". The page lists
 * take the table's order.
 */
#include "calc/interest_kinds.h"

#include "calc/maximum_interest.h"

namespace {
// The refusal shared by the reduced and the increased tax kinds, which RefuseInterestBeginning
// returns for them.
const char* const kReducedOrIncreasedTooEarly = "Stawka obniżona i podwyższona obowiązują od 1 stycznia 2016 r.";
}  // namespace

const std::vector<InterestKindEntry>& InterestKinds()
{
    // Each row follows the member order of InterestKindEntry, so a new member must be added to
    // every row in its place. The rows run in enum order 0 to 5. The contractual kind is the only
    // one with a typed rate and a maximum bound, and its Statutory table is that maximum's.
    static const std::vector<InterestKindEntry> kinds = {
        {kTaxInterest, "podatkowe", "podatkowe", RateSource::TableFile, RateTableId::Tax, 1.0, TotalRounding::Tax,
         true, "Odsetki za zwłokę od zaległości podatkowych", 0, nullptr, false, false, PaymentAllocation::Proportional,
         "art. 56 § 1 Ordynacji podatkowej"},
        {kStatutoryInterest, "ustawowe", "ustawowe", RateSource::TableFile, RateTableId::Statutory, 1.0,
         TotalRounding::None, true, "Odsetki ustawowe za zwłokę", 0, nullptr, false, false,
         PaymentAllocation::CreditorsOrder, "art. 481 § 1 i § 2 Kodeksu cywilnego"},
        {kContractualInterest, "umowne", "umowne", RateSource::TypedRate, RateTableId::Statutory, 1.0,
         TotalRounding::None, false, "Odsetki umowne za zwłokę", 0, nullptr, true, false,
         PaymentAllocation::CreditorsOrder,
         "art. 481 § 1 Kodeksu cywilnego i umowa stron, nie więcej niż odsetki maksymalne (art. 481 § 2¹)"},
        // The reduced and the increased rate are taken of the tax rate exactly,
        // without rounding, and exist since 2016-01-01 (Dz.U. 2015 poz. 1649).
        {kReducedTaxInterest, "podatkowe obniżone (50%)", "podatkowe-obnizone", RateSource::TableFile,
         RateTableId::Tax, 0.5, TotalRounding::Tax, true,
         "Odsetki za zwłokę od zaległości podatkowych według stawki obniżonej (art. 56a Ordynacji podatkowej)",
         2016, kReducedOrIncreasedTooEarly, false, false, PaymentAllocation::Proportional,
         "art. 56a Ordynacji podatkowej"},
        {kIncreasedTaxInterest, "podatkowe podwyższone (150%)", "podatkowe-podwyzszone", RateSource::TableFile,
         RateTableId::Tax, 1.5, TotalRounding::Tax, true,
         "Odsetki za zwłokę od zaległości podatkowych według stawki podwyższonej (art. 56b Ordynacji podatkowej)",
         2016, kReducedOrIncreasedTooEarly, false, false, PaymentAllocation::Proportional,
         "art. 56b Ordynacji podatkowej"},
        // Interest for delay in commercial transactions: its table begins with
        // the act's entry into force (2013-04-28), so an earlier due date is
        // refused as before any table's first row.
        {kCommercialInterest, "handlowe", "handlowe", RateSource::TableFile, RateTableId::Commercial, 1.0,
         TotalRounding::None, true, "Odsetki za opóźnienie w transakcjach handlowych", 0, nullptr, false, true,
         PaymentAllocation::CreditorsOrder,
         "art. 7 ust. 1 i art. 8 ust. 1 w związku z art. 4 pkt 3 ustawy z dnia 8 marca 2013 r. o przeciwdziałaniu "
         "nadmiernym opóźnieniom w świadczeniach pieniężnych w transakcjach handlowych"},
    };
    return kinds;
}

const InterestKindEntry* FindInterestKind(InterestKind kind)
{
    // A linear search over the rows. The pointer returned points into the static vector.
    for (const InterestKindEntry& entry : InterestKinds())
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

std::optional<InterestKind> InterestKindNamed(const QString& commandName)
{
    // Compares exactly, case included, against the command names; an unknown name gives none.
    for (const InterestKindEntry& entry : InterestKinds())
        if (commandName == QString::fromUtf8(entry.commandName))
            return entry.kind;
    return std::nullopt;
}

QString InterestKindName(InterestKind kind)
{
    const InterestKindEntry* entry = FindInterestKind(kind);
    // An unknown kind gives an empty string rather than a placeholder.
    return entry ? QString::fromUtf8(entry->name) : QString();
}

std::vector<InterestKind> SingleAmountKinds()
{
    std::vector<InterestKind> kinds;
    // Every row in table order, so the single-amount list shows the kinds 0 to 5 in that order.
    for (const InterestKindEntry& entry : InterestKinds())
        kinds.push_back(entry.kind);
    return kinds;
}

std::vector<InterestKind> ListKinds()
{
    std::vector<InterestKind> kinds;
    // Filters on onListPages; among the current rows, only the contractual kind is left out.
    for (const InterestKindEntry& entry : InterestKinds())
        if (entry.onListPages)
            kinds.push_back(entry.kind);
    return kinds;
}

QStringList InterestKindNames(const std::vector<InterestKind>& kinds)
{
    QStringList names;
    // An unknown kind adds an empty name, so the result keeps one name per kind given.
    for (InterestKind kind : kinds)
        names << InterestKindName(kind);
    return names;
}

QStringList InterestKindCommandNames(const std::vector<InterestKind>& kinds)
{
    QStringList names;
    // An unknown kind is skipped here, so the result can be shorter than `kinds`.
    for (InterestKind kind : kinds)
        if (const InterestKindEntry* entry = FindInterestKind(kind))
            names << QString::fromUtf8(entry->commandName);
    return names;
}

std::optional<RateTableId> KindRatesTable(InterestKind kind)
{
    const InterestKindEntry* entry = FindInterestKind(kind);
    // Only TableFile kinds have a table; the typed-rate kind and unknown kinds give none.
    if (!entry || entry->rateSource != RateSource::TableFile)
        return std::nullopt;
    return entry->table;
}

std::optional<TableNeed> TableNeeded(InterestKind kind, DayNumber lastInterestDay)
{
    // A kind with its own table always needs it, with mustExist true, whatever the day.
    if (const std::optional<RateTableId> own = KindRatesTable(kind))
        return TableNeed{*own, true};
    const InterestKindEntry* entry = FindInterestKind(kind);
    // For the contractual kind, the Statutory table is needed, but it may be missing (mustExist
    // false), only once ReachesMaximumInterest accepts the last day. Before that, nothing is
    // needed.
    if (entry && entry->boundedByMaximum && ReachesMaximumInterest(lastInterestDay))
        return TableNeed{entry->table, false};
    return std::nullopt;
}

RateTableId EntryDateTable(InterestKind kind)
{
    // Falls back to Statutory for the typed-rate kind and for unknown kinds such as kNoKind.
    return KindRatesTable(kind).value_or(RateTableId::Statutory);
}

QString InterestKindReportTitle(InterestKind kind)
{
    const InterestKindEntry* entry = FindInterestKind(kind);
    return entry ? QString::fromUtf8(entry->reportTitle) : QStringLiteral("Odsetki");
}

bool OffersRecoveryCompensation(InterestKind kind)
{
    const InterestKindEntry* entry = FindInterestKind(kind);
    return entry && entry->recoveryCompensation;
}

bool RoundsAsTaxInterest(InterestKind kind)
{
    const InterestKindEntry* entry = FindInterestKind(kind);
    // With the current rows, this is true for the three tax kinds.
    return entry && entry->rounding == TotalRounding::Tax;
}

std::optional<QString> RefuseInterestBeginning(const InterestKindEntry& kind, DayNumber firstInterestDay)
{
    // A firstYear of 0 means there is no limit, and it returns before tooEarly (null in those
    // rows) is read. Otherwise, 1 January of firstYear itself passes, since the check is >=, and
    // any earlier day is refused.
    if (kind.firstYear == 0 || firstInterestDay >= DayFromYmd(kind.firstYear, 1, 1))
        return std::nullopt;
    return QString::fromUtf8(kind.tooEarly);
}
