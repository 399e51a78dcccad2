#pragma once
#include <memory>

#include "base/regional_settings.h"
#include "calc/debt_case.h"
#include "cli/cli_arguments.h"
#include "cli/utf8_writer.h"

// The settled claims of "tamblor-calc case", written one claim at a time as
// they are settled, so a file of a million claims never sits in memory.
//
// text: one aligned line per claim (document, amount, due date, principal
//       left, interest, compensation, to pay), then the case's totals;
// csv:  the same columns under a header line, a blank line, "caption,value" totals;
// json: {"claims": [{"document", "principal_left", "interest", "compensation",
//       "to_pay", "events": [the events of settle]}, …], "totals":
//       {"principal_left", "interest", "compensation", "to_pay"}}, every figure
//       a plain decimal string ("403.97"), every date yyyy-mm-dd.
class CaseOutput {
public:
    virtual ~CaseOutput() = default;
    virtual void begin() = 0;
    virtual void claim(const CaseClaim& claim, const SettledClaim& settled) = 0;
    virtual void end(const CaseTotals& totals, DayNumber asOf) = 0;
};

std::unique_ptr<CaseOutput> MakeCaseOutput(OutputFormat format, const RegionalSettings& regional, Utf8Writer& out);
