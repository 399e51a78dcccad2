#include "calc/interest_kinds.h"

const std::vector<InterestKindEntry>& InterestKinds()
{
    static const std::vector<InterestKindEntry> kinds = {
        {kTaxInterest, "podatkowe", RateSource::TableFile, RateTableId::Tax, TotalRounding::Tax, true,
         "Odsetki za zwłokę od zaległości podatkowych"},
        {kStatutoryInterest, "ustawowe", RateSource::TableFile, RateTableId::Statutory, TotalRounding::None, true,
         "Odsetki ustawowe za zwłokę"},
        {kContractualInterest, "umowne", RateSource::TypedRate, RateTableId::Statutory, TotalRounding::None, false,
         "Odsetki umowne za zwłokę"},
    };
    return kinds;
}

const InterestKindEntry* FindInterestKind(InterestKind kind)
{
    for (const InterestKindEntry& entry : InterestKinds())
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

std::optional<InterestKind> InterestKindNamed(const QString& name)
{
    for (const InterestKindEntry& entry : InterestKinds())
        if (name == QString::fromUtf8(entry.name))
            return entry.kind;
    return std::nullopt;
}

QString InterestKindName(InterestKind kind)
{
    const InterestKindEntry* entry = FindInterestKind(kind);
    return entry ? QString::fromUtf8(entry->name) : QString();
}

std::vector<InterestKind> SingleAmountKinds()
{
    std::vector<InterestKind> kinds;
    for (const InterestKindEntry& entry : InterestKinds())
        kinds.push_back(entry.kind);
    return kinds;
}

std::vector<InterestKind> ListKinds()
{
    std::vector<InterestKind> kinds;
    for (const InterestKindEntry& entry : InterestKinds())
        if (entry.onListPages)
            kinds.push_back(entry.kind);
    return kinds;
}

QStringList InterestKindNames(const std::vector<InterestKind>& kinds)
{
    QStringList names;
    for (InterestKind kind : kinds)
        names << InterestKindName(kind);
    return names;
}

QString InterestKindReportTitle(InterestKind kind)
{
    const InterestKindEntry* entry = FindInterestKind(kind);
    return entry ? QString::fromUtf8(entry->reportTitle) : QStringLiteral("Odsetki");
}

bool RoundsAsTaxInterest(InterestKind kind)
{
    const InterestKindEntry* entry = FindInterestKind(kind);
    return entry && entry->rounding == TotalRounding::Tax;
}
