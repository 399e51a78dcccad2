#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "calc/calculation_result.h"
#include "calc/kind_rates.h"
#include "calc/maximum_interest.h"
#include "calc/partial_payment.h"
#include "calc/result_rows.h"
#include "rates/rate_tables.h"

// The inputs of the page "Odsetki - kwota".
struct SingleAmountRequest {
    InterestKind kind = kNoKind;   // kNoKind when none is chosen
    double contractualRate = 0;    // percent per year, 0..200
    DayNumber dueDate = kZeroDate;
    DayNumber paymentDate = kZeroDate;
    double amount = 0;
    bool partial = false;
    double paid = 0;               // read only when partial
    bool compensation = false;     // the recovery compensation, for a kind that offers it
    double euroRate = 0;           // "Kurs średni EUR (NBP)", read only with the compensation
};

// The state of the kind's file table for a calculation whose last day is
// `lastInterestDay`; none for a kind with a typed rate.
std::optional<RateTableState> KindRateTableState(const InterestKindEntry& kind, RateTables tables,
                                                 DayNumber lastInterestDay);

// The checks of "Oblicz" in order; the first failing one gives its refusal text.
std::optional<QString> CheckSingleAmount(const SingleAmountRequest& request, RateTables tables,
                                         const RegionalSettings& regional);
// The amount of one calculation is at most 10^13 zł (10^15 grosze): every
// figure up to there shows exactly (PeriodInterest).
inline constexpr double kMaxSingleAmount = 1e13;
// The recovery compensation's euro rate, złoty per euro: quoted to four
// decimals, and a thousand złoty is far beyond any rate the NBP has published.
inline constexpr double kMinEuroRate = 0.0001;
inline constexpr double kMaxEuroRate = 1000;

// The debt with its interest on the day of payment: the amount plus the
// interest on the whole of it (rounded as the kind's total is). A partial
// payment lies above 0 and not above it. Call after the checks pass.
double SingleAmountDebt(const SingleAmountRequest& request, RateTables tables, const AppSettings& settings);
// The refusal of a partial payment outside that range, for callers that take
// the paid amount as it was given (the command line); none for a full payment.
std::optional<QString> RefusePaidAmount(const SingleAmountRequest& request, RateTables tables,
                                        const AppSettings& settings, const RegionalSettings& regional);
// For a partial payment, the payment split into its principal and interest
// parts (SplitPartialPayment with F, the rounded interest due on the amount on
// the payment day); none for a payment in full. Call after the checks pass.
std::optional<PartialPayment> SingleAmountPartialPayment(const SingleAmountRequest& request, RateTables tables,
                                                        const AppSettings& settings);
// Checks, principal, periods and totals. A contractual rate above the maximum
// interest is named in the totals' notes and, with OgraniczUmowne, taken at the
// maximum there; the recovery compensation is added to the amount to pay.
// Throws TamblorError on an unreadable table.
CalculationResult CalculateSingleAmount(const SingleAmountRequest& request, RateTables tables,
                                        const AppSettings& settings, const RegionalSettings& regional);
