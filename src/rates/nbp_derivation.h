#pragma once
#include <QString>
#include <array>
#include <vector>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include "rates/nbp_rates.h"
#include "rates/rate_table.h"

// How a rate table follows the NBP rates, by law:
//   tax arrears (St_pod.txt)     max(200 % × lombard + 2, 8) from 2010-11-09,
//                                200 % × lombard from 1998-01-01; changes with the lombard rate;
//   statutory delay (St_ust.txt) reference + 5,5 from 2016-01-01; changes with the reference rate;
//   commercial (St_han.txt)      reference in force on 1 January / 1 July + 10
//                                (+ 8 before 2020), fixed for the half-year, from 2016-01-01.
enum class NbpFormula { TaxArrears, StatutoryDelay, CommercialHalfYear };

struct NbpTableRule {
    const char* fileName;   // the rate table's file, as in rates/rate_table_files
    NbpFormula formula;
};

// Every table that follows the NBP. A rule applies to a table of that file name
// when the program has one; a rule without a table is passed over.
inline constexpr std::array kNbpTableRules{
    NbpTableRule{"St_pod.txt", NbpFormula::TaxArrears},
    NbpTableRule{"St_ust.txt", NbpFormula::StatutoryDelay},
    NbpTableRule{"St_han.txt", NbpFormula::CommercialHalfYear},
};

// The rule of a table file; nullptr when the table does not follow the NBP.
const NbpTableRule* NbpRuleOfFile(const QString& fileName);

// A row the NBP's rates give for a rate table.
struct ProposedRate {
    QString tableFile;       // "St_pod.txt"
    DayNumber validFrom;
    double percent;          // rounded to hundredths
    QString rateText;        // as a new-rate dialog writes it: "10,5"
    QString formula;         // the formula with its inputs: "2 × 4,25 (lombardowa) + 2 = 10,5"
    DayNumber nbpDate;       // the NBP change the rate comes from
    bool conflict = false;   // the table holds another rate on that day: shown, not chosen
    QString existingRate;    // the table's rate text on that day, for a conflict
};

// The rows that `formula` gives for `table` from the NBP changes on or after the
// table's newest row, oldest first. A row is proposed only where the rate differs
// from the rate in force the day before (the table's, or an earlier proposal's);
// a day the table already has is proposed only when its rate differs, as a
// conflict. Half-year rows only for half-years that have begun by `today`.
// Days for which the NBP files hold no input rate give nothing.
std::vector<ProposedRate> ProposeRates(NbpFormula formula, const QString& tableFile, const RateTable& table,
                                       const NbpRates& nbp, DayNumber today, const RegionalSettings& regional);
