#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "base/day_number.h"
#include "cli/cli_run.h"

// "tamblor-calc rates update --from URL|FILE [--from ...] [--apply]": the rows
// the NBP's published rates give for the rate tables, printed, and with
// --apply added to the tables (sorted, each file written at once). --from may
// be given twice, for the current table and the archive; --ca-file FILE trusts
// a PEM file's certificates besides the system's for an https address.

// True when the command line is a "rates" command.
bool IsRatesCommand(const QStringList& arguments);

// Fetches an https address into `body`, trusting the certificates of `caFile`
// (when not empty) besides the system's; returns an empty text or why it failed.
using NbpAddressFetch = std::function<QString(const QString& address, const QString& caFile, QByteArray* body)>;

// Runs "rates ..." (the arguments after the program name); `today` decides which
// half-years have begun; `fetch` reads an address given to --from.
CliOutcome RunRatesCommand(const QStringList& arguments, const CliDefaults& defaults, DayNumber today,
                           const NbpAddressFetch& fetch, Utf8Writer& out);
