#pragma once
// What the report reads from the main window, for the report tests.
#include <QString>
#include <array>

#include "base/app_settings.h"
#include "base/day_number.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/interest_kinds.h"
#include "calc/result_rows.h"
#include "report/report_source.h"

// A report source over `results` in Polish with these totals under them and no
// page or settings behind it; a test adds what its report asks for.
inline ReportSource ReportSourceOver(const TextGrid& results, const ResultTotals& totals)
{
    ReportSource source;
    source.results = &results;
    source.regional = RegionalSettings::polish();
    source.displayedTotals = [totals] { return totals; };
    return source;
}

// The window as the report sees it, held by the test so that a case can change
// any of it between questions. The single-amount page holds the worked example:
// 2500 zł due 2002-05-14 and paid on 2003-02-03.
struct ReportWindowStandIn {
    TextGrid results;
    ResultTotals totals;
    AppSettings settings;
    // The kind and the description of the single-amount, installments and advances pages.
    std::array<InterestKind, 3> kinds = {kTaxInterest, kTaxInterest, kTaxInterest};
    std::array<QString, 3> descriptions;

    // Answers from the fields as they are when asked.
    ReportSource source()
    {
        ReportSource s = ReportSourceOver(results, totals);
        s.displayedTotals = [this] { return totals; };
        s.settings = [this] { return settings; };
        ReportPageFields* pages[3] = {&s.singleAmountPage, &s.installmentsPage, &s.advancesPage};
        for (int i = 0; i < 3; ++i) {
            pages[i]->kind = [this, i] { return kinds[i]; };
            pages[i]->description = [this, i] { return descriptions[i]; };
        }
        s.singleAmountPage.dueDate = [] { return DayFromYmd(2002, 5, 14); };
        s.singleAmountPage.paymentDate = [] { return DayFromYmd(2003, 2, 3); };
        s.singleAmountPage.amount = [] { return 2500.0; };
        s.installmentsPage.paymentDate = [] { return DayFromYmd(2003, 2, 10); };
        return s;
    }
};
