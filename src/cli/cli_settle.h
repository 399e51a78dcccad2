#pragma once
#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "calc/payment_settlement.h"
#include "cli/cli_arguments.h"
#include "cli/utf8_writer.h"
#include "rates/rate_tables.h"

// tamblor-calc settle: the settlement of the payments of a list file (the list
// form the advances are kept in) on one debt.

// Reads the list and settles it. Throws TamblorError for a list that cannot be read.
SettlementResult SettleFromCommandLine(const CliRequest& request, RateTables tables, const AppSettings& settings,
                                       const RegionalSettings& regional);

// The report "Rozliczenie wpłat" of a finished settlement written to
// request.reportFile from the template in templatesDir, --description standing
// for "Opis dodatkowy". Throws TamblorError as WriteCliReport does.
void WriteSettlementReport(const SettlementResult& result, const CliRequest& request, const AppSettings& settings,
                           const RegionalSettings& regional, const QString& templatesDir);

// One payment as the json form writes it: {"date", "payment", "interest_accrued",
// "interest_due", "to_interest", "to_principal", "overpayment", "principal_left",
// "interest_left"}.
QString SettlementEventJson(const SettlementEvent& event);

// The settlement in the requested format.
// text: the payment rows and the periods, each aligned under its captions, then
//       the balance on the settlement day, the rule and the rate table's state;
// csv:  the same rows, a blank line between the parts, then "caption,value" lines;
// json: {"events": [{"date", "payment", "interest_accrued", "interest_due",
//       "to_interest", "to_principal", "overpayment", "principal_left",
//       "interest_left"}, …], "periods": [{"from", "to", "amount", "days", "rate",
//       "interest"}, …], "totals": {"principal_left", "interest", "to_pay"},
//       "rule": "…"}, every figure a plain decimal string ("403.97"), every date yyyy-mm-dd.
void WriteSettlement(const SettlementResult& result, const CliRequest& request, const AppSettings& settings,
                     const RegionalSettings& regional, Utf8Writer& out);
