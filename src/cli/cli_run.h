#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "cli/utf8_writer.h"

// What tamblor-calc returns and says on stderr; what it prints goes to the
// writer of stdout as it is made. Exit codes: 0 a result, 1 a refusal of the
// calculation, 2 a usage error or a file that cannot be read. Nothing reaches
// stdout unless the run succeeds (or prints a JSON refusal).
struct CliOutcome {
    int exitCode = 0;
    QString err;
};

enum CliExitCode { kExitResult = 0, kExitRefusal = 1, kExitFailure = 2 };

// Where the tables and the settings are read from when no option names them.
struct CliDefaults {
    QString tablesDir;
    QString configFile;
    QString templatesDir;
    QString euroRatesFile;   // the euro rates fetched so far
};

// The defaults of a copy run from `executableDir`: its own folder, or for an
// installed copy the user's data folder (the shipped tables when the user has
// none, the shipped templates until the window program has made that folder).
CliDefaults DefaultLocations(const QString& executableDir, const QString& userDataDir);

// Runs `command`; a UsageError or TamblorError it throws becomes exit code 2
// with its message (and for a usage error the hint) on stderr.
CliOutcome RunReportingErrors(const std::function<void(CliOutcome&)>& command);

// Runs one command line (the arguments after the program name).
CliOutcome RunTamblorCalc(const QStringList& arguments, const CliDefaults& defaults, Utf8Writer& out);
