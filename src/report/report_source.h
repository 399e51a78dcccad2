#pragma once
#include <QString>
#include <functional>

#include "base/app_settings.h"
#include "base/day_number.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/result_rows.h"

// The fields of one input page as the report reads them; CalculationReportSource
// answers them from the values a calculation ran on. A getter left empty reads
// as an untouched field: no kind, the zero date, 0, "".
struct ReportPageFields {
    std::function<InterestKind()> kind;     // kNoKind when none is chosen
    std::function<DayNumber()> dueDate;     // "Termin płatności"
    std::function<DayNumber()> paymentDate; // "Data zapłaty"
    std::function<double()> amount;         // "Kwota zaległości"
    std::function<QString()> description;   // "Opis dodatkowy"
};

// Everything the report's variables are answered from: the results grid, the
// totals as the window displays them, the three input pages and the settings.
struct ReportSource {
    const TextGrid* results = nullptr;
    std::function<ResultTotals()> displayedTotals;
    ReportPageFields singleAmountPage;   // "Odsetki - kwota"
    ReportPageFields installmentsPage;   // "Odsetki - raty"
    ReportPageFields advancesPage;       // "Odsetki - zaliczki"
    std::function<AppSettings()> settings;
    RegionalSettings regional;
};
