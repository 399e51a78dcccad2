#include "cli/cli_run.h"

#include <QDir>

#include "app/program_directory.h"
#include "base/errors.h"
#include "calc/list_calculations.h"
#include "calc/single_amount.h"
#include "cli/cli_arguments.h"
#include "cli/cli_inputs.h"
#include "cli/cli_output.h"
#include "cli/cli_report.h"
#include "cli/cli_usage.h"
#include "version.h"

namespace {

const QString kProgram = QStringLiteral("tamblor-calc: ");

CalculationResult Calculate(const CliRequest& request, const CliDefaults& defaults,
                            const AppSettings& settings, const RegionalSettings& regional)
{
    const QString tablesDir = request.tablesDir.isEmpty() ? defaults.tablesDir : request.tablesDir;
    // Only the table of the chosen kind is read; the others stay empty.
    RateTable tax = MakeEmptyRateTable();
    RateTable statutory = MakeEmptyRateTable();
    RateTable contractual = MakeEmptyRateTable();
    if (request.kind == kTaxInterest)
        tax = LoadKindTable(request.kind, tablesDir, regional);
    else if (request.kind == kStatutoryInterest)
        statutory = LoadKindTable(request.kind, tablesDir, regional);
    const RateTables tables{&tax, &statutory, &contractual};

    switch (request.command) {
    case CliCommand::Single: {
        SingleAmountRequest single;
        single.kind = request.kind;
        single.contractualRate = request.rate.value_or(0);
        single.dueDate = request.dueDate;
        single.paymentDate = request.paymentDate;
        single.amount = request.amount;
        single.partial = request.paid.has_value();
        single.paid = request.paid.value_or(0);
        return CalculateSingleAmount(single, tables, settings, regional);
    }
    case CliCommand::Installments: {
        const TextGrid list = LoadEntryList(request.listFile, ListKind::Installments, regional);
        return InstallmentInterest(request.kind, request.paymentDate, list, tables, settings, regional);
    }
    case CliCommand::Advances: {
        const TextGrid list = LoadEntryList(request.listFile, ListKind::Advances, regional);
        return AdvanceInterest(request.kind, request.dueDate, request.debt, list, tables, settings, regional);
    }
    }
    return {};
}

QString FormatResult(const CalculationResult& result, OutputFormat format, const RegionalSettings& regional)
{
    switch (format) {
    case OutputFormat::Csv:
        return FormatResultCsv(result);
    case OutputFormat::Json:
        return FormatResultJson(result, regional);
    case OutputFormat::Text:
        break;
    }
    return FormatResultText(result);
}

}  // namespace

CliDefaults DefaultLocations(const QString& executableDir, const QString& userDataDir)
{
    const bool installed = IsInstalledCopy(executableDir);
    const QString settingsDir = installed ? userDataDir : executableDir;
    QString templatesDir = executableDir;
    if (installed)
        templatesDir = QDir(userDataDir).exists() ? userDataDir : InstalledDataDirectory(executableDir);
    return {TablesDirectoryForReading(executableDir, userDataDir),
            QDir(settingsDir).filePath(QStringLiteral("odsetki.ini")), templatesDir};
}

CliOutcome RunTamblorCalc(const QStringList& arguments, const CliDefaults& defaults)
{
    CliOutcome outcome;
    try {
        const ParsedArguments parsed = ParseArguments(arguments);
        if (parsed.help) {
            outcome.out = UsageText();
            return outcome;
        }
        if (parsed.version) {
            outcome.out = QStringLiteral("tamblor-calc " TAMBLOR_VERSION_TEXT "\n");
            return outcome;
        }
        const CliRequest& request = parsed.request;
        const RegionalSettings regional = ResolveRegionalSettings(request.localeName);

        QString warning;
        const bool configNamed = !request.configFile.isEmpty();
        const QString configPath = configNamed ? request.configFile : defaults.configFile;
        const AppSettings settings = LoadCliSettings(configPath, configNamed, regional, &warning);
        if (!warning.isEmpty())
            outcome.err += kProgram + warning + QLatin1Char('\n');

        const CalculationResult result = Calculate(request, defaults, settings, regional);
        if (result.refusal) {
            outcome.exitCode = kExitRefusal;
            if (request.format == OutputFormat::Json)
                outcome.out = FormatRefusalJson(*result.refusal);
            else
                outcome.err += *result.refusal + QLatin1Char('\n');
            return outcome;
        }
        if (!request.reportFile.isEmpty()) {
            const QString templatesDir = request.templatesDir.isEmpty() ? defaults.templatesDir : request.templatesDir;
            WriteCliReport(request, result, settings, regional, templatesDir);
        }
        outcome.out = FormatResult(result, request.format, regional);
    } catch (const UsageError& error) {
        outcome.exitCode = kExitFailure;
        outcome.err += kProgram + error.message() + QLatin1Char('\n') + UsageHint() + QLatin1Char('\n');
    } catch (const TamblorError& error) {
        outcome.exitCode = kExitFailure;
        outcome.err += kProgram + error.message() + QLatin1Char('\n');
    }
    return outcome;
}
