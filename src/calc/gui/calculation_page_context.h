#pragma once
#include <QString>
#include <functional>

#include "base/app_settings.h"
#include "calc/single_amount.h"

class ProgramRateTables;

// The fields of an input page that the report of its calculation shows, as
// they were read for that calculation.
struct CalculationPageFields {
    InterestKind kind = kNoKind;
    DayNumber dueDate = kZeroDate;       // "Termin płatności"
    DayNumber paymentDate = kZeroDate;   // "Data zapłaty"
    double amount = 0;                   // "Kwota zaległości"
    QString description;                 // "Opis dodatkowy"
};

// What "Oblicz" of an input page hands on, as one value: the rows and totals
// for the results page and the fields for the report.
struct PageCalculation {
    CalculationResult result;
    CalculationPageFields fields;
};

// What an input page needs of the window around it.
struct CalculationPageContext {
    ProgramRateTables* rateTables = nullptr;
    std::function<AppSettings()> settings;
    std::function<void()> clearResults;     // every results row under the header goes, the totals turn stale
    std::function<void()> disableResults;   // the results page takes no input
    std::function<void(PageCalculation&&)> showCalculation;   // every "Oblicz" that computes ends here
};
