/*
 * Runs one tamblor-calc command line. RunTamblorCalc parses it and answers --help or --version;
 * otherwise Calculate resolves the locale, loads the settings and only the rate table the kind
 * needs, then runs a single-amount, settlement or list calculation. Each calculation ends either
 * in a refusal (exit code 1; JSON on stdout or text on stderr) or in an optional report file
 * followed by the result as text, csv or json. RunReportingErrors turns a UsageError or
 * TamblorError into exit code 2 with a prefixed message, while a CalculationRangeError is caught
 * earlier and becomes a refusal. DefaultLocations picks the folders for a copy run from its own
 * folder and for an installed copy.
 */
#include "cli/cli_run.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/last_rate_update.h"
#include "app/program_directory.h"
#include "base/errors.h"
#include "calc/list_calculations.h"
#include "calc/single_amount.h"
#include "cli/cli_arguments.h"
#include "cli/cli_inputs.h"
#include "cli/cli_output.h"
#include "cli/cli_report.h"
#include "cli/cli_settle.h"
#include "cli/cli_usage.h"
#include "version.h"

namespace {

// Every message written to stderr starts with this prefix.
const QString kProgram = QStringLiteral("tamblor-calc: ");

// The tables of a calculation: only the file table the chosen kind needs is
// read, the others stay empty.
struct LoadedTables {
    // `pointers` points into `files`, so the pointers are valid only while this object lives where
    // it was filled; a copy would keep pointing at the original's tables.
    std::array<RateTable, kRateTableCount> files;
    RateTables pointers;
};

// The last day of interest of the request, by which the kinds registry tells
// whether a typed rate needs the table of its maximum.
DayNumber LastInterestDay(const CliRequest& request)
{
    // A settlement runs up to its settlement day; every other command runs up to the payment date.
    return request.command == CliCommand::Settle ? request.settlementDay : request.paymentDate;
}

void LoadTables(const CliRequest& request, const CliDefaults& defaults, LoadedTables* tables)
{
    const QString tablesDir = request.tablesDir.isEmpty() ? defaults.tablesDir : request.tablesDir;
    // Every table starts out empty with its pointer set, so a calculation always sees an empty
    // table rather than a missing one.
    for (size_t i = 0; i < kRateTableCount; ++i) {
        tables->files[i] = MakeEmptyRateTable();
        tables->pointers.files[i] = &tables->files[i];
    }
    const std::optional<TableNeed> need = TableNeeded(request.kind, LastInterestDay(request));
    // The needed table is loaded when the kind requires it, or when its file happens to exist; an
    // optional table whose file is absent stays empty.
    if (need && (need->mustExist || QFileInfo::exists(RateTablePath(need->table, tablesDir))))
        tables->files[static_cast<size_t>(need->table)] = LoadTableFile(need->table, tablesDir);
}

SingleAmountRequest SingleRequest(const CliRequest& request)
{
    SingleAmountRequest single;
    single.kind = request.kind;
    // An absent rate becomes 0. A partial payment is flagged by whether --paid was given, and
    // compensation by whether a euro rate was given.
    single.contractualRate = request.rate.value_or(0);
    single.dueDate = request.dueDate;
    single.paymentDate = request.paymentDate;
    single.amount = request.amount;
    single.partial = request.paid.has_value();
    single.paid = request.paid.value_or(0);
    single.compensation = request.compensationEuroRate.has_value();
    single.euroRate = request.compensationEuroRate.value_or(0);
    return single;
}

CalculationResult CalculateList(const CliRequest& request, RateTables tables, const AppSettings& settings,
                          const RegionalSettings& regional)
{
    // Any other command reaching here is handled as advances, which use the due date and the debt
    // instead of the payment date.
    if (request.command == CliCommand::Installments) {
        const ListEntries entries = LoadListEntries(request.listFile, ListKind::Installments, regional);
        return InstallmentInterest(request.kind, request.paymentDate, entries, tables, settings, regional);
    }
    const ListEntries entries = LoadListEntries(request.listFile, ListKind::Advances, regional);
    return AdvanceInterest(request.kind, request.dueDate, request.debt, entries, tables, settings, regional);
}

void WriteResult(const CalculationResult& result, OutputFormat format, const RegionalSettings& regional,
                 Utf8Writer& out)
{
    // Text, and any value not listed in the switch, falls through to the text writer.
    switch (format) {
    case OutputFormat::Csv:
        WriteResultCsv(result, regional, out);
        return;
    case OutputFormat::Json:
        WriteResultJson(result, regional, out);
        return;
    case OutputFormat::Text:
        break;
    }
    WriteResultText(result, regional, out);
}

void Refuse(const QString& refusal, OutputFormat format, CliOutcome* outcome, Utf8Writer& out)
{
    // A refusal exits with code 1. In JSON form it goes to stdout; otherwise it is added to
    // stderr.
    outcome->exitCode = kExitRefusal;
    if (format == OutputFormat::Json)
        out.write(FormatRefusalJson(refusal));
    else
        outcome->err += refusal + QLatin1Char('\n');
}

// The report of a finished calculation, written before its rows are printed.
void WriteReport(const CliRequest& request, const CalculationResult& result, const AppSettings& settings,
                 const RegionalSettings& regional, const CliDefaults& defaults)
{
    const QString templatesDir = request.templatesDir.isEmpty() ? defaults.templatesDir : request.templatesDir;
    WriteCliReport(request, result, settings, regional, templatesDir);
}

// Whether the rates may have changed since the table's newest row depends on
// when they were last updated, which the settings file keeps.
void StampLastRateUpdate(const QString& configPath, ResultTotals* totals)
{
    // The stamp is made only when the totals refer to a rate table.
    if (totals->rateTable)
        totals->rateTable->lastUpdate = ReadLastRateUpdate(configPath);
}

// One calculation of the request, its refusal or its result written out.
void Calculate(const CliRequest& request, const CliDefaults& defaults, CliOutcome& outcome, Utf8Writer& out)
{
    const RegionalSettings regional = ResolveRegionalSettings(request.localeName);

    QString warning;
    // Whether --config was given is passed on along with the path. A warning from loading is
    // printed to stderr but does not stop the run.
    const bool configNamed = !request.configFile.isEmpty();
    const QString configPath = configNamed ? request.configFile : defaults.configFile;
    AppSettings settings = LoadCliSettings(configPath, configNamed, regional, &warning);
    // --rounding overrides the settings file's rounding for this run only, since `settings` is a
    // local copy.
    if (request.rounding)
        settings.ZaokraglanieOdsetek = *request.rounding;
    if (!warning.isEmpty())
        outcome.err += kProgram + warning + QLatin1Char('\n');

    LoadedTables loaded;
    LoadTables(request, defaults, &loaded);
    const RateTables tables = loaded.pointers;
    if (request.command == CliCommand::Single) {
        const SingleAmountRequest single = SingleRequest(request);
        CalculationResult result = CalculateSingleAmount(single, tables, settings, regional);
        // The window's field holds what was paid; here it is taken as typed.
        if (!result.refusal)
            result.refusal = RefusePaidAmount(single, tables, settings, regional);
        StampLastRateUpdate(configPath, &result.totals);
        if (result.refusal) {
            Refuse(*result.refusal, request.format, &outcome, out);
            return;
        }
        // The report is written before any rows are printed; if it throws, stdout stays empty and
        // the run exits with code 2.
        if (!request.reportFile.isEmpty())
            WriteReport(request, result, settings, regional, defaults);
        WriteResult(result, request.format, regional, out);
        return;
    }
    if (request.command == CliCommand::Settle) {
        SettlementResult result = SettleFromCommandLine(request, tables, settings, regional);
        // The settlement stamps its own rate table reference rather than going through
        // ResultTotals.
        if (result.rateTable)
            result.rateTable->lastUpdate = ReadLastRateUpdate(configPath);
        if (result.refusal) {
            Refuse(*result.refusal, request.format, &outcome, out);
            return;
        }
        if (!request.reportFile.isEmpty())
            WriteSettlementReport(result, request, settings, regional,
                                  request.templatesDir.isEmpty() ? defaults.templatesDir : request.templatesDir);
        WriteSettlement(result, request, settings, regional, out);
        return;
    }
    CalculationResult result = CalculateList(request, tables, settings, regional);
    StampLastRateUpdate(configPath, &result.totals);
    if (result.refusal) {
        Refuse(*result.refusal, request.format, &outcome, out);
        return;
    }
    if (!request.reportFile.isEmpty())
        WriteReport(request, result, settings, regional, defaults);
    WriteResult(result, request.format, regional, out);
}

}  // namespace

CliDefaults DefaultLocations(const QString& executableDir, const QString& userDataDir)
{
    // An installed copy keeps its settings in the user's data folder; a copy run from its own
    // folder keeps them there too.
    const bool installed = IsInstalledCopy(executableDir);
    const QString settingsDir = installed ? userDataDir : executableDir;
    QString templatesDir = executableDir;
    if (installed)
        templatesDir = QDir(userDataDir).exists() ? userDataDir : InstalledDataDirectory(executableDir);
    // An installed copy keeps the fetched euro rates in the user's cache folder,
    // so that fetching one never makes the user's data folder (whose presence
    // says the window program has seeded it).
    const QString euroRatesDir =
        installed ? QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).filePath("tamblor")
                  : executableDir;
    return {TablesDirectoryForReading(executableDir, userDataDir),
            QDir(settingsDir).filePath(QStringLiteral("odsetki.ini")), templatesDir,
            QDir(euroRatesDir).filePath(QStringLiteral("kursy_eur.json"))};
}

CliOutcome RunReportingErrors(const std::function<void(CliOutcome&)>& command)
{
    CliOutcome outcome;
    try {
        // Only these two error types are caught here; any other exception leaves this function.
        command(outcome);
    } catch (const UsageError& error) {
        outcome.exitCode = kExitFailure;
        // A usage error also gets the usage hint on a line of its own.
        outcome.err += kProgram + error.message() + QLatin1Char('\n') + UsageHint() + QLatin1Char('\n');
    } catch (const TamblorError& error) {
        outcome.exitCode = kExitFailure;
        outcome.err += kProgram + error.message() + QLatin1Char('\n');
    }
    return outcome;
}

CliOutcome RunTamblorCalc(const QStringList& arguments, const CliDefaults& defaults, Utf8Writer& out)
{
    return RunReportingErrors([&](CliOutcome& outcome) {
        const ParsedArguments parsed = ParseArguments(arguments);
        if (parsed.help) {
            out.write(UsageText());
            return;
        }
        if (parsed.version) {
            out.write(QStringLiteral("tamblor-calc " TAMBLOR_VERSION_TEXT "\n"));
            return;
        }
        // A CalculationRangeError is turned into a refusal here, so it exits with code 1 instead
        // of the 2 that RunReportingErrors would give.
        try {
            Calculate(parsed.request, defaults, outcome, out);
        } catch (const CalculationRangeError& error) {
            // Figures beyond the range are asked for, not a file gone wrong.
            Refuse(error.message(), parsed.request.format, &outcome, out);
        }
    });
}
