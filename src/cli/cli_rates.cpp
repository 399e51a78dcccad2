/*
 * Handles the "rates" command line in two forms. "rates eur" looks up the NBP average euro rate
 * for a due day. "rates update" reads NBP rate sources and lists, or with --apply adds, the rows
 * they give for the rate tables. RunRatesCommand runs inside RunReportingErrors, so a UsageError
 * or TamblorError thrown anywhere below becomes exit code 2 with its message. For update,
 * ParseRatesArguments builds a RatesRequest and ReadSources merges every --from into one NbpRates
 * before any table is opened; then the rows are proposed or applied, and WriteProposal prints each
 * one. Addresses are read only through the NbpAddressFetch the caller passes in.
 */
#include "cli/cli_rates.h"

#include <QMap>
#include <algorithm>
#include <iterator>

#include "app/nbp_table_update.h"
#include "base/errors.h"
#include "base/number_format.h"
#include "base/plain_values.h"
#include "calc/recovery_compensation.h"
#include "rates/euro_rate_cache.h"
#include "cli/cli_arguments.h"
#include "cli/cli_inputs.h"
#include "rates/nbp_update.h"

namespace {

// The parsed options of "rates update"; an empty string means the option was not given, and
// RunRatesCommand then falls back to the CliDefaults folder and settings file.
struct RatesRequest {
    QStringList sources;   // --from, in the order given
    // Set by a bare "--apply", which takes no value; giving it twice is harmless.
    bool apply = false;
    QString tablesDir;
    QString configFile;
    QString localeName;
    QString caFile;   // --ca-file: trusted besides the system's authorities for an https --from
};

// The options after "rates <what>": "--name value" or "--name=value", each once.
QMap<QString, QString> RatesOptions(const QStringList& arguments, const QStringList& known)
{
    QMap<QString, QString> values;
    // Index 0 is "rates" and index 1 the subcommand, so options start at 2.
    for (int i = 2; i < arguments.size(); ++i) {
        if (!arguments.at(i).startsWith(QLatin1String("--")))
            throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(arguments.at(i)));
        const CommandLineOption option = TakeOption(arguments, i);
        const QString& name = option.name;
        const QString& value = option.value;
        // Only the names in `known` pass; for example "rates eur --apply" is refused here, before
        // anything is fetched.
        if (!known.contains(name))
            throw UsageError(QStringLiteral("unknown option --%1 of rates %2").arg(name, arguments.at(1)));
        // Here an empty value is refused directly, with no separate hasValue check as in
        // ParseRatesArguments.
        if (value.isEmpty())
            throw UsageError(QStringLiteral("--%1 needs a value").arg(name));
        // Unlike "rates update", every option of "rates eur" may appear only once, --from
        // included.
        if (values.contains(name))
            throw UsageError(QStringLiteral("--%1 is given more than once").arg(name));
        values.insert(name, value);
    }
    return values;
}

// "rates eur --for-due D [--from URL|FILE] [--cache FILE] [--ca-file FILE] [--locale L]":
// the NBP's average euro rate that converts the recovery compensation of an
// amount due on D.
void PrintEuroRate(const QStringList& arguments, const CliDefaults& defaults, const NbpAddressFetch& fetch,
                   Utf8Writer& out)
{
    const QMap<QString, QString> values =
        RatesOptions(arguments, {"for-due", "from", "cache", "ca-file", "locale", "format"});
    if (!values.contains("for-due"))
        throw UsageError(QStringLiteral("rates eur needs --for-due D"));
    const std::optional<DayNumber> due = ReadIsoDate(values.value("for-due"));
    if (!due)
        throw UsageError(QStringLiteral("--for-due: \"%1\" is not a date written yyyy-mm-dd").arg(values.value("for-due")));
    // Without --format the text form is written.
    const QString format = values.value("format", "text");
    if (format != QLatin1String("text") && format != QLatin1String("json"))
        throw UsageError(QStringLiteral("--format: \"%1\" is not one of text, json").arg(format));
    // The regional settings shape only the text line and the error message; the json line uses
    // table dates and plain rates whatever the locale.
    const RegionalSettings regional = ResolveRegionalSettings(values.value("locale"));
    // The rate is looked up for the day EuroRateDay derives from the due day, and that day is the
    // one the error names; the rate found carries its own day, which is the one printed.
    const DayNumber day = EuroRateDay(*due);
    const QString caFile = values.value("ca-file");
    QString error;
    // The lambda binds --ca-file, so the finder passes only an address and a body; the cache file
    // is --cache or, by default, the defaults' euro rates file.
    const std::optional<EuroRate> rate = FindEuroRate(
        day, {values.value("from"), values.value("cache", defaults.euroRatesFile)},
        [&](const QString& address, QByteArray* body) { return fetch(address, caFile, body); }, &error);
    // With no rate, the run fails with exit code 2 and a Polish message naming the day and the
    // reason, and asking for the rate to be typed by hand.
    if (!rate)
        throw TamblorError(QString::fromUtf8("Brak kursu średniego EUR (NBP) z dnia %1: %2 Wpisz kurs ręcznie.")
                               .arg(FormatShortDate(day, regional), error));
    if (format == QLatin1String("json"))
        out.write(QStringLiteral("{\"due\": \"%1\", \"rate_day\": \"%2\", \"mid\": \"%3\", \"table\": \"%4\"}\n")
                      .arg(FormatTableDate(*due), FormatTableDate(rate->day), PlainRate(rate->zloty()), rate->table));
    else
        out.write(QString::fromUtf8("Kurs średni EUR (NBP) z dnia %1: %2 zł (tabela %3)\n")
                      .arg(FormatShortDate(rate->day, regional), FormatGeneral(rate->zloty(), regional), rate->table));
}

RatesRequest ParseRatesArguments(const QStringList& arguments)
{
    // "eur" is handled before this is called, so only "update" is valid here; no subcommand, or
    // any other one, gets the usage text of both forms.
    if (arguments.size() < 2 || arguments.at(1) != QLatin1String("update"))
        throw UsageError(QStringLiteral("the rates command is \"rates update --from URL|FILE [--apply]\" "
                                        "or \"rates eur --for-due D [--from URL|FILE]\""));
    RatesRequest request;
    for (int i = 2; i < arguments.size(); ++i) {
        // Only the exact text "--apply" is a flag; "--apply=yes" goes on to the option branch and
        // is refused as an unknown option.
        if (arguments.at(i) == QLatin1String("--apply")) {
            request.apply = true;
            continue;
        }
        if (!arguments.at(i).startsWith(QLatin1String("--")))
            throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(arguments.at(i)));
        const CommandLineOption option = TakeOption(arguments, i);
        const QString& name = option.name;
        const QString& value = option.value;
        // An option that has no value at all is refused here; an empty value, as in "--tables=",
        // is refused just below.
        if (!option.hasValue)
            throw UsageError(QStringLiteral("--%1 needs a value").arg(name));
        // An empty path would name the program's own folder (or its odsetki.ini).
        if (value.isEmpty())
            throw UsageError(QStringLiteral("--%1 needs a value").arg(name));
        // Each --from is appended; for every other option the last one given wins.
        if (name == QLatin1String("from"))
            request.sources << value;
        else if (name == QLatin1String("tables"))
            request.tablesDir = value;
        else if (name == QLatin1String("config"))
            request.configFile = value;
        else if (name == QLatin1String("locale"))
            request.localeName = value;
        else if (name == QLatin1String("ca-file"))
            request.caFile = value;
        else
            throw UsageError(QStringLiteral("unknown option --%1 of rates update").arg(name));
    }
    if (request.sources.isEmpty())
        throw UsageError(QStringLiteral("rates update needs --from URL|FILE"));
    // At most two sources are allowed: the current table and the archive.
    if (request.sources.size() > 2)
        throw UsageError(QStringLiteral("--from is given more than twice (the current table and the archive)"));
    return request;
}

bool IsAddress(const QString& source)
{
    // Any text containing "://" counts as an address and goes to the fetch function; everything
    // else is read as a local file.
    return source.contains(QLatin1String("://"));
}

// Reads every source into one NbpRates; the first failure is thrown. A file
// fetched from the bank vouches for today.
NbpRates ReadSources(const QStringList& sources, const QString& caFile, const NbpAddressFetch& fetch, DayNumber today)
{
    // Every source adds to the same NbpRates, so the current table and the archive end up in one
    // set of rates.
    NbpRates rates;
    for (const QString& source : sources) {
        QString error;
        if (IsAddress(source)) {
            QByteArray body;
            // The fetch function returns an empty text on success; only then is the body parsed.
            error = fetch(source, caFile, &body);
            if (error.isEmpty())
                error = ReadNbpRatesXml(body, source, &rates);
            // Only a body that was fetched and parsed without error vouches for today; a local
            // file never does.
            if (error.isEmpty())
                rates.vouchFor(today);
        } else {
            error = ReadNbpRatesFile(source, &rates);
        }
        // The first failing source ends the whole command, and rates read from earlier sources are
        // discarded.
        if (!error.isEmpty())
            throw TamblorError(error);
    }
    return rates;
}

void WriteProposal(const ProposedRate& row, Utf8Writer& out)
{
    // Columns are separated by two spaces: the table file, the valid-from date, the rate text, the
    // formula and the NBP date.
    out.write(QStringLiteral("%1  %2  %3  %4  (NBP %5)")
                  .arg(row.tableFile, FormatTableDate(row.validFrom), row.rateText, row.formula,
                       FormatTableDate(row.nbpDate)));
    // A conflicting row is still printed, together with the rate the table already holds for that
    // day.
    if (row.conflict)
        out.write(QStringLiteral("  conflict: the table has %1 on that day; not added").arg(row.existingRate));
    out.put('\n');
}

}  // namespace

bool IsRatesCommand(const QStringList& arguments)
{
    // The list holds the arguments after the program name, so "rates" must be the first of them.
    return !arguments.isEmpty() && arguments.first() == QLatin1String("rates");
}

CliOutcome RunRatesCommand(const QStringList& arguments, const CliDefaults& defaults, DayNumber today,
                           const NbpAddressFetch& fetch, Utf8Writer& out)
{
    return RunReportingErrors([&](CliOutcome&) {
        // "eur" is dispatched before ParseRatesArguments, which accepts only "update".
        if (arguments.size() >= 2 && arguments.at(1) == QLatin1String("eur")) {
            PrintEuroRate(arguments, defaults, fetch, out);
            return;
        }
        const RatesRequest request = ParseRatesArguments(arguments);
        const RegionalSettings regional = ResolveRegionalSettings(request.localeName);
        const QString folder = request.tablesDir.isEmpty() ? defaults.tablesDir : request.tablesDir;
        const QString configFile = request.configFile.isEmpty() ? defaults.configFile : request.configFile;
        // Read before the tables: a fetch may take its time, and no table is locked meanwhile.
        const NbpRates nbp = ReadSources(request.sources, request.caFile, fetch, today);

        // The printed rows: either the rows proposed from the table files, or, with --apply, every
        // row offered to the chooser below.
        std::vector<ProposedRate> proposals;
        // UpdateTablesFromNbp calls this chooser with the rows it offers. The chooser keeps all of
        // them for printing but returns only those without a conflict, so conflicting rows are
        // shown as "not added" and are never written.
        auto addAllButConflicts = [&proposals](const std::vector<ProposedRate>& offered) {
            proposals = offered;
            std::vector<ProposedRate> chosen;
            std::copy_if(offered.begin(), offered.end(), std::back_inserter(chosen),
                         [](const ProposedRate& row) { return !row.conflict; });
            return chosen;
        };
        // Without --apply this stays default-constructed, so the "added" loop below prints
        // nothing.
        NbpUpdateDone done;
        if (request.apply)
            done = UpdateTablesFromNbp({folder, configFile}, nbp, today, regional, addAllButConflicts);
        else
            proposals = ProposeFromTableFiles(folder, nbp, today, regional);

        for (const ProposedRate& row : proposals)
            WriteProposal(row, out);
        // With no rows to show, the tables are reported as current as of the newest NBP decision.
        if (proposals.empty())
            out.write(TablesCurrentMessage(nbp.newestDecision()) + QLatin1Char('\n'));
        // One line per changed table file, with the number of rows added to it.
        for (const auto& [file, rows] : done.added)
            out.write(QStringLiteral("added %1 row(s) to %2\n").arg(rows).arg(file));
    });
}
