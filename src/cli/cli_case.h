#pragma once
#include <QStringList>

#include "cli/cli_rates.h"
#include "cli/cli_run.h"

// "tamblor-calc case FILE [--as-of D] [--kind K] [--order interest-first|principal-first]
//  [--compensation] [--cache FILE] [--ca-file PEM] [--format text|csv|json]": every claim of a case file (.json) or of a
// spreadsheet's claims (.csv) settled as of the case's day, and the totals.
//
// A CSV is read twice, a row at a time: first every row is read and checked,
// so that a row that does not read stops the run before anything is printed;
// then each claim is settled and printed as it is read. Memory stays that of
// one claim however long the file.
//
// A claim that claims the recovery compensation without a typed euro rate
// takes the NBP's rate of its day from the cache of fetched rates, else from
// the NBP (through `fetch`); --compensation claims it for every "handlowe"
// claim of a CSV.

bool IsCaseCommand(const QStringList& arguments);

CliOutcome RunCaseCommand(const QStringList& arguments, const CliDefaults& defaults, const NbpAddressFetch& fetch,
                          Utf8Writer& out);
