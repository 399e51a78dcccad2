#pragma once
#include <QString>
#include <optional>

#include "base/app_settings.h"
#include "base/day_number.h"

// The rounding of a tax interest total (art. 63 § 1 Ordynacji podatkowej).
// Up to 2005-12-31 the total went to full tens of groszy; since 2006-01-01 it
// goes to full złoty: "końcówki kwot wynoszące mniej niż 50 groszy pomija się,
// a końcówki kwot wynoszące 50 i więcej groszy podwyższa się do pełnych złotych".
enum class TaxRounding { TenGrosze, FullZloty };

// The rule for a total whose last day of interest is `lastInterestDay`: the rule
// in force on that day, or 10 groszy whatever the day when the setting asks so.
TaxRounding TaxRoundingOn(DayNumber lastInterestDay, TaxRoundingChoice choice);

// The total in whole grosze rounded by the rule: tens of groszy half up as the
// program always did (-1,05 gives -1,00), full złoty half away from zero
// (32,49 gives 32, 32,50 gives 33, -32,50 gives -33).
long double RoundGroszeBy(long double grosze, TaxRounding rule);

// The sentence that tells which rule rounded a total, as the results page and
// the single-amount report print it ("Kwota odsetek zaokrąglona do 10 gr"), or
// with a small initial as the list reports print it; empty for no rule.
enum class SentenceStart { Capital, Small };
QString TaxRoundingNote(std::optional<TaxRounding> rule, SentenceStart start = SentenceStart::Capital);
