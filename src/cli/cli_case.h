#pragma once
#include <QStringList>

#include "cli/cli_run.h"

// "tamblor-calc case FILE [--as-of D] [--kind K] [--order interest-first|principal-first]
//  [--format text|csv|json]": every claim of a case file (.json) or of a
// spreadsheet's claims (.csv) settled as of the case's day, and the totals.
//
// A CSV is read twice, a row at a time: first every row is read and checked,
// so that a row that does not read stops the run before anything is printed;
// then each claim is settled and printed as it is read. Memory stays that of
// one claim however long the file.

bool IsCaseCommand(const QStringList& arguments);

CliOutcome RunCaseCommand(const QStringList& arguments, const CliDefaults& defaults, Utf8Writer& out);
