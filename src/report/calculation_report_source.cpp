/*
 * Builds the report source of one finished calculation, where every answer is a lambda that
 * returns a copy taken now. Later edits to the caller's inputs, totals or settings therefore do
 * not reach the report; only the result rows are held by pointer.
 */
#include "report/calculation_report_source.h"

ReportSource CalculationReportSource(CalculationReport calculation, const TextGrid* rows,
                                     const CalculationInputs& inputs, const ResultTotals& totals,
                                     const AppSettings& settings, const RegionalSettings& regional)
{
    ReportSource source;
    source.results = rows;
    source.displayedTotals = [totals] { return totals; };
    source.settings = [settings] { return settings; };
    source.regional = regional;

    // Each page shows only the fields its report names.
    ReportPageFields page;
    page.kind = [kind = inputs.kind] { return kind; };
    page.description = [description = inputs.description] { return description; };
    // Only the chosen report's page is filled: the advances page gets kind and description alone,
    // and installments add the payment date.
    switch (calculation) {
    case CalculationReport::SingleAmount:
        page.dueDate = [day = inputs.dueDate] { return day; };
        page.paymentDate = [day = inputs.paymentDate] { return day; };
        page.amount = [amount = inputs.amount] { return amount; };
        source.singleAmountPage = page;
        break;
    case CalculationReport::Installments:
        page.paymentDate = [day = inputs.paymentDate] { return day; };
        source.installmentsPage = page;
        break;
    case CalculationReport::Advances:
        source.advancesPage = page;
        break;
    }
    return source;
}
