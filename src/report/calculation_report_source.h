#pragma once
#include <QString>

#include "report/report_source.h"
#include "report/report_templates.h"

// What a calculation's report shows of its input, taken once when the
// calculation runs: the window reads it off the page, tamblor-calc off its
// command line.
struct CalculationInputs {
    InterestKind kind = kNoKind;
    DayNumber dueDate = kZeroDate;       // single amount: "Termin płatności"
    DayNumber paymentDate = kZeroDate;   // single amount, installments: "Data zapłaty"
    double amount = 0;                   // single amount: "Kwota zaległości"
    QString description;                 // "Opis dodatkowy"
};

// The report's source of one finished calculation, every answer a value: its
// rows (`rows` must outlive the report), the totals as shown, the inputs as
// the page of `calculation`, and the settings it ran under.
ReportSource CalculationReportSource(CalculationReport calculation, const TextGrid* rows,
                                     const CalculationInputs& inputs, const ResultTotals& totals,
                                     const AppSettings& settings, const RegionalSettings& regional);
