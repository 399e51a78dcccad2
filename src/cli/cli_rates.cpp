#include "cli/cli_rates.h"

#include <algorithm>
#include <iterator>

#include "app/nbp_table_update.h"
#include "base/errors.h"
#include "cli/cli_arguments.h"
#include "cli/cli_inputs.h"
#include "rates/nbp_update.h"

namespace {

struct RatesRequest {
    QStringList sources;   // --from, in the order given
    bool apply = false;
    QString tablesDir;
    QString configFile;
    QString localeName;
    QString caFile;   // --ca-file: trusted besides the system's authorities for an https --from
};

RatesRequest ParseRatesArguments(const QStringList& arguments)
{
    if (arguments.size() < 2 || arguments.at(1) != QLatin1String("update"))
        throw UsageError(QStringLiteral("the rates command is \"rates update --from URL|FILE [--apply]\""));
    RatesRequest request;
    for (int i = 2; i < arguments.size(); ++i) {
        QString name = arguments.at(i);
        if (name == QLatin1String("--apply")) {
            request.apply = true;
            continue;
        }
        if (!name.startsWith(QLatin1String("--")))
            throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(name));
        name = name.mid(2);
        QString value;
        const int equals = name.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        } else if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1String("--"))) {
            value = arguments.at(++i);
        } else {
            throw UsageError(QStringLiteral("--%1 needs a value").arg(name));
        }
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
    if (request.sources.size() > 2)
        throw UsageError(QStringLiteral("--from is given more than twice (the current table and the archive)"));
    return request;
}

bool IsAddress(const QString& source)
{
    return source.contains(QLatin1String("://"));
}

// Reads every source into one NbpRates; the first failure is thrown. A file
// fetched from the bank vouches for today.
NbpRates ReadSources(const QStringList& sources, const QString& caFile, const NbpAddressFetch& fetch, DayNumber today)
{
    NbpRates rates;
    for (const QString& source : sources) {
        QString error;
        if (IsAddress(source)) {
            QByteArray body;
            error = fetch(source, caFile, &body);
            if (error.isEmpty())
                error = ReadNbpRatesXml(body, source, &rates);
            if (error.isEmpty())
                rates.vouchFor(today);
        } else {
            error = ReadNbpRatesFile(source, &rates);
        }
        if (!error.isEmpty())
            throw TamblorError(error);
    }
    return rates;
}

void WriteProposal(const ProposedRate& row, Utf8Writer& out)
{
    out.write(QStringLiteral("%1  %2  %3  %4  (NBP %5)")
                  .arg(row.tableFile, FormatTableDate(row.validFrom), row.rateText, row.formula,
                       FormatTableDate(row.nbpDate)));
    if (row.conflict)
        out.write(QStringLiteral("  conflict: the table has %1 on that day; not added").arg(row.existingRate));
    out.put('\n');
}

}  // namespace

bool IsRatesCommand(const QStringList& arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String("rates");
}

CliOutcome RunRatesCommand(const QStringList& arguments, const CliDefaults& defaults, DayNumber today,
                           const NbpAddressFetch& fetch, Utf8Writer& out)
{
    return RunReportingErrors([&](CliOutcome&) {
        const RatesRequest request = ParseRatesArguments(arguments);
        const RegionalSettings regional = ResolveRegionalSettings(request.localeName);
        const QString folder = request.tablesDir.isEmpty() ? defaults.tablesDir : request.tablesDir;
        const QString configFile = request.configFile.isEmpty() ? defaults.configFile : request.configFile;
        // Read before the tables: a fetch may take its time, and no table is locked meanwhile.
        const NbpRates nbp = ReadSources(request.sources, request.caFile, fetch, today);

        std::vector<ProposedRate> proposals;
        auto addAllButConflicts = [&proposals](const std::vector<ProposedRate>& offered) {
            proposals = offered;
            std::vector<ProposedRate> chosen;
            std::copy_if(offered.begin(), offered.end(), std::back_inserter(chosen),
                         [](const ProposedRate& row) { return !row.conflict; });
            return chosen;
        };
        NbpUpdateDone done;
        if (request.apply)
            done = UpdateTablesFromNbp({folder, configFile}, nbp, today, regional, addAllButConflicts);
        else
            proposals = ProposeFromTableFiles(folder, nbp, today, regional);

        for (const ProposedRate& row : proposals)
            WriteProposal(row, out);
        if (proposals.empty())
            out.write(TablesCurrentMessage(nbp.newestDecision()) + QLatin1Char('\n'));
        for (const auto& [file, rows] : done.added)
            out.write(QStringLiteral("added %1 row(s) to %2\n").arg(rows).arg(file));
    });
}
