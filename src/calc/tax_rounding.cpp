/*
 * Picks and applies the rounding of tax interest totals: TaxRoundingOn chooses the rule from the
 * last interest day and the setting, RoundGroszeBy rounds whole grosze by it, and TaxRoundingNote
 * names the rule.
 */
#include "calc/tax_rounding.h"

#include <cmath>

namespace {

// The first day of the rounding to full złoty.
DayNumber FullZlotyFrom()
{
    // Computed once, on the first call.
    static const DayNumber day = DayFromYmd(2006, 1, 1);
    return day;
}

}  // namespace

TaxRounding TaxRoundingOn(DayNumber lastInterestDay, TaxRoundingChoice choice)
{
    if (choice == TaxRoundingChoice::AlwaysTenGrosze || lastInterestDay < FullZlotyFrom())
        return TaxRounding::TenGrosze;
    return TaxRounding::FullZloty;
}

long double RoundGroszeBy(long double grosze, TaxRounding rule)
{
    if (rule == TaxRounding::TenGrosze)
        return std::floor((grosze + 5) / 10) * 10;
    // On the magnitude, so halves go away from zero: 3249 gives 3200, -3250 gives 3300 and then
    // -3300.
    const long double away = std::floor((std::fabs(grosze) + 50) / 100) * 100;
    return grosze < 0 && away > 0 ? -away : away;   // never a negative zero
}

QString TaxRoundingNote(std::optional<TaxRounding> rule, SentenceStart start)
{
    if (!rule)
        return QString();
    QString note = *rule == TaxRounding::TenGrosze
        ? QString::fromUtf8("Kwota odsetek zaokrąglona do 10 gr")
        : QString::fromUtf8("Kwota odsetek zaokrąglona do pełnych złotych (art. 63 § 1 Ordynacji podatkowej)");
    if (start == SentenceStart::Small)
        note[0] = note[0].toLower();
    return note;
}
