#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "calc/engine.h"

// The inputs of the page "Odsetki - kwota".
struct SingleAmountRequest {
    int kind = kNoKind;            // InterestKind, or -1 when none is chosen
    double contractualRate = 0;    // percent per year, 0..200
    DayNumber dueDate = kZeroDate;
    DayNumber paymentDate = kZeroDate;
    double amount = 0;
    bool partial = false;
    double paid = 0;               // read only when partial
};

// The rate tables a calculation chooses from. `contractual` is refilled by the
// contractual calculation (one row: the due date and the rate in "%.2f").
struct RateTables {
    const RateTable* tax = nullptr;
    const RateTable* statutory = nullptr;
    RateTable* contractual = nullptr;
};

struct CalculationResult {
    std::optional<QString> refusal;   // set: the Polish refusal text, nothing else computed
    double principal = 0;
    TextGrid rows = MakeResultsGrid();   // header plus one row per period
    ResultTotals totals;
};

// The checks of "Oblicz" in order; the first failing one gives its refusal text.
// Refills tables.contractual for the contractual kind.
std::optional<QString> CheckSingleAmount(const SingleAmountRequest& request, RateTables tables,
                                         const RegionalSettings& regional);
// The interest-bearing principal: the amount, or for a partial payment
// paid × amount / (amount + F). Call after the checks pass.
double SingleAmountPrincipal(const SingleAmountRequest& request, RateTables tables,
                             const AppSettings& settings, const RegionalSettings& regional);
// Checks, principal, rows and totals. Throws TamblorError on an unreadable table.
CalculationResult CalculateSingleAmount(const SingleAmountRequest& request, RateTables tables,
                                        const AppSettings& settings, const RegionalSettings& regional);
