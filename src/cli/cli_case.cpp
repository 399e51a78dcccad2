/*
 * Runs the "case" command: settles every claim of a case file or a claims CSV as of one day,
 * prints the results, and can also write a document to a report file. RunCaseCommand parses the
 * options, loads regional and calculation settings, and sets up a CaseTables and an
 * EuroRatesOfDays that the settling functions share through CaseRun. A CSV without a document is
 * read twice by SettleClaimsCsv: first every row is checked, then the rows are settled and
 * printed. A case file, or a CSV with a document, is settled whole by SettleWholeCase. A claim
 * that cannot be settled becomes a refusal through Refuse, which sets the refusal exit code.
 */
#include "cli/cli_case.h"

#include <QDate>
#include <QFile>
#include <set>

#include "base/errors.h"
#include "calc/case_file.h"
#include "calc/claims_csv.h"
#include "calc/maximum_interest.h"
#include "calc/recovery_compensation.h"
#include "rates/euro_rate_cache.h"
#include "report/case_document_texts.h"
#include "report/document/report_document.h"
#include "cli/cli_arguments.h"
#include "cli/cli_case_document.h"
#include "cli/cli_case_output.h"
#include "cli/cli_inputs.h"
#include "cli/cli_output.h"
#include "cli/cli_values.h"

namespace {

// The parsed options of the case command. An optional field is unset when its option was not
// given, and an empty string means the default from CliDefaults.
struct CaseRequest {
    QString file;
    std::optional<DayNumber> asOf;
    std::optional<InterestKind> kind;   // of CSV rows that name none
    std::optional<SettlementOrder> order;
    OutputFormat format = OutputFormat::Text;
    QString tablesDir;
    QString configFile;
    QString localeName;
    std::optional<TaxRoundingChoice> rounding;
    bool compensation = false;   // every "handlowe" claim of a CSV claims it
    QString cacheFile;           // the euro rates fetched so far; empty: the default
    QString caFile;
    std::optional<CaseDocument> document;   // written to reportFile as well
    QString reportFile;
    QString templatesDir;
    std::optional<DayNumber> writtenOn;     // the document's date; today when not given
};

CaseRequest ParseCaseArguments(const QStringList& arguments)
{
    CaseRequest request;
    // Starts at 1 because arguments[0] is the word "case", which IsCaseCommand requires.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // --compensation is a flag without a value, so it is matched before TakeOption; otherwise
        // TakeOption would take the next word as its value.
        if (argument == QLatin1String("--compensation")) {
            request.compensation = true;
            continue;
        }
        if (!argument.startsWith(QLatin1String("--"))) {
            if (!request.file.isEmpty())
                throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(argument));
            request.file = argument;
            continue;
        }
        const CommandLineOption option = TakeOption(arguments, i);
        const QString& name = option.name;
        const QString& value = option.value;
        // Covers both a missing value and "--name=", since TakeOption leaves the value empty in
        // either case; every branch below therefore sees a non-empty value.
        if (value.isEmpty())
            throw UsageError(QStringLiteral("--%1 needs a value").arg(name));
        if (name == QLatin1String("as-of")) {
            request.asOf = ParseDateArgument(value);
            if (!request.asOf)
                throw UsageError(QStringLiteral("--as-of: \"%1\" is not a date written yyyy-mm-dd").arg(value));
        } else if (name == QLatin1String("kind")) {
            request.kind = InterestKindNamed(value);
            if (!request.kind)
                throw UsageError(QStringLiteral("--kind: \"%1\" is not one of %2")
                                     .arg(value, InterestKindCommandNames(SingleAmountKinds()).join(QStringLiteral(", "))));
        } else if (name == QLatin1String("order")) {
            if (value == QLatin1String("interest-first"))
                request.order = SettlementOrder::InterestFirst;
            else if (value == QLatin1String("principal-first"))
                request.order = SettlementOrder::PrincipalFirst;
            else
                throw UsageError(QStringLiteral("--order: \"%1\" is not one of interest-first, principal-first").arg(value));
        } else if (name == QLatin1String("format")) {
            // The list follows the order of OutputFormat, so the index converts directly: "csv"
            // sits at 1, which is OutputFormat::Csv.
            const QStringList formats = {"text", "csv", "json"};
            if (!formats.contains(value))
                throw UsageError(QStringLiteral("--format: \"%1\" is not one of text, csv, json").arg(value));
            request.format = static_cast<OutputFormat>(formats.indexOf(value));
        } else if (name == QLatin1String("rounding")) {
            if (value != QLatin1String("law") && value != QLatin1String("10gr"))
                throw UsageError(QStringLiteral("--rounding: \"%1\" is not one of law, 10gr").arg(value));
            request.rounding = value == QLatin1String("law") ? TaxRoundingChoice::ByLaw : TaxRoundingChoice::AlwaysTenGrosze;
        } else if (name == QLatin1String("cache")) {
            request.cacheFile = value;
        } else if (name == QLatin1String("ca-file")) {
            request.caFile = value;
        } else if (name == QLatin1String("tables")) {
            request.tablesDir = value;
        } else if (name == QLatin1String("config")) {
            request.configFile = value;
        } else if (name == QLatin1String("locale")) {
            request.localeName = value;
        } else if (name == QLatin1String("document")) {
            request.document = CaseDocumentNamed(value);
        } else if (name == QLatin1String("report")) {
            // The file ending is checked while parsing; whether --document accompanies it is
            // checked after the loop.
            if (!IsReportFileType(value))
                throw UsageError(
                    QStringLiteral("--report: \"%1\" does not end in .pdf, .odt, .html, .htm, .txt or .csv").arg(value));
            request.reportFile = value;
        } else if (name == QLatin1String("templates")) {
            request.templatesDir = value;
        } else if (name == QLatin1String("date")) {
            request.writtenOn = ParseDateArgument(value);
            if (!request.writtenOn)
                throw UsageError(QStringLiteral("--date: \"%1\" is not a date written yyyy-mm-dd").arg(value));
        } else {
            throw UsageError(QStringLiteral("unknown option --%1 of case").arg(name));
        }
    }
    // --document and --report need each other: the first names what to write and the second where
    // to write it.
    if (request.document && request.reportFile.isEmpty())
        throw UsageError(QStringLiteral("--document needs --report OUT, the file to write it to"));
    if (!request.document && !request.reportFile.isEmpty())
        throw UsageError(QStringLiteral("--report of case needs --document nota|wezwanie|zestawienie"));
    // --templates and --date only shape the document, so each is refused without --document.
    for (const bool given : {!request.templatesDir.isEmpty(), request.writtenOn.has_value()})
        if (given && !request.document)
            throw UsageError(QStringLiteral("--templates and --date apply with --document only"));
    if (request.file.isEmpty())
        throw UsageError(QStringLiteral("case needs a file: a case (.json) or claims (.csv)"));
    // The ending test ignores case, so "claims.CSV" passes.
    if (request.compensation && !request.file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        throw UsageError(QStringLiteral("--compensation applies to a .csv file only (a case file says it per claim)"));
    return request;
}

// Ignores case, so the same files count as CSV here as in the --compensation check.
bool IsCsv(const QString& path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

// The rate tables of the kinds a case uses, each read once, when first needed.
class CaseTables {
public:
    // Every slot starts as an empty table, and m_pointers points at this object's slots, so
    // m_pointers can be handed out before any file is read. A later load reassigns a slot in
    // place, and pointers already handed out then see the loaded table.
    explicit CaseTables(QString folder) : m_folder(std::move(folder))
    {
        for (size_t i = 0; i < kRateTableCount; ++i) {
            m_files[i] = MakeEmptyRateTable();
            m_pointers.files[i] = &m_files[i];
        }
    }

    RateTables forKind(InterestKind kind)
    {
        // A kind needs its table when its rate comes from a table file, or when its typed rate is
        // bounded by the maximum interest and that table exists in the folder; otherwise no file
        // is read.
        const InterestKindEntry* entry = FindInterestKind(kind);
        // A typed rate is checked against the maximum interest when its table is there.
        const bool wanted = entry && (entry->rateSource == RateSource::TableFile ||
                                      (entry->boundedByMaximum && QFile::exists(RateTablePath(entry->table, m_folder))));
        const size_t table = entry ? static_cast<size_t>(entry->table) : 0;
        // m_loaded makes each table be read once, however many claims share it.
        if (wanted && !m_loaded[table]) {
            m_files[table] = LoadTableFile(entry->table, m_folder);
            m_loaded[table] = true;
        }
        // Returns the full set of pointers, not only this kind's, so one PaymentSettler can serve
        // claims of different kinds.
        return m_pointers;
    }

    // The tables read so far; their places stay while this lives.
    RateTables all() const { return m_pointers; }

private:
    QString m_folder;
    std::array<RateTable, kRateTableCount> m_files;
    // Value-initialized to all false, so no table counts as read yet.
    std::array<bool, kRateTableCount> m_loaded{};
    RateTables m_pointers;
};

// The euro rates of the claims' days, each day looked up once (in the cache of
// fetched rates, else at the NBP) and then remembered: a case needs one a month.
class EuroRatesOfDays {
public:
    EuroRatesOfDays(EuroRateSource source, NbpAddressFetch fetch, QString caFile)
        : m_source(std::move(source)), m_fetch(std::move(fetch)), m_caFile(std::move(caFile))
    {
    }

    // Gives a claim that claims the compensation without a typed rate the NBP's rate of its day.
    void fill(CaseClaim* claim, QString* notes)
    {
        // A claim that does not claim compensation, or that already carries a euro rate, is left
        // as it is.
        if (!claim->compensation || claim->euroRate)
            return;
        // Claims whose due days map to the same EuroRateDay share one lookup.
        const DayNumber day = EuroRateDay(claim->due);
        auto known = m_rates.find(day);
        if (known == m_rates.end()) {
            QString error;
            // The lambda binds m_caFile into each fetch, so FindEuroRate supplies only the address
            // and the body buffer.
            const std::optional<EuroRate> rate = FindEuroRate(
                day, m_source, [&](const QString& address, QByteArray* body) { return m_fetch(address, m_caFile, body); },
                &error);
            // A failed lookup adds one line to notes. It is cached as no rate, so later claims of
            // that day neither fetch again nor repeat the note.
            if (!rate)
                *notes += QStringLiteral("tamblor-calc: ") + error + QLatin1Char('\n');
            known = m_rates.emplace(day, rate ? std::optional<double>(rate->zloty()) : std::nullopt).first;
        }
        // The claim receives the cached value, which is empty when the lookup failed.
        claim->euroRate = known->second;
    }

private:
    EuroRateSource m_source;
    NbpAddressFetch m_fetch;
    QString m_caFile;
    // Maps a rate day to its rate in zloty, or to no value when the lookup failed.
    std::map<DayNumber, std::optional<double>> m_rates;
};

// State shared by the settling functions; SettleWholeCase and SettleClaimsCsv set asOf and order
// before they settle anything.
struct CaseRun {
    RegionalSettings regional;
    QString templatesDir;   // where a document's template is when no option names it
    AppSettings settings;
    DayNumber asOf = kZeroDate;
    SettlementOrder order = SettlementOrder::InterestFirst;
    // Points at the EuroRatesOfDays owned by RunCaseCommand's lambda, which outlives every call
    // that uses it.
    EuroRatesOfDays* euroRates = nullptr;
};

// With JSON output the refusal is written to out as JSON; with other formats it is added to the
// error text. In both cases the exit code becomes kExitRefusal.
void Refuse(const QString& refusal, OutputFormat format, CliOutcome& outcome, Utf8Writer& out)
{
    outcome.exitCode = kExitRefusal;
    if (format == OutputFormat::Json)
        out.write(FormatRefusalJson(refusal));
    else
        outcome.err += refusal + QLatin1Char('\n');
}

// Settles every claim of a case held whole, prints them, and writes the
// document asked for; a claim that cannot be settled, or a document without
// a row, stops the run before anything is printed.
void SettleWholeCase(DebtCase debtCase, const CaseRequest& request, CaseRun& run, CaseTables& tables,
                     CliOutcome& outcome, Utf8Writer& out)
{
    // Euro rates are filled first, so each claim that claims compensation carries its rate, or
    // none, when it is settled.
    for (CaseClaim& claim : debtCase.claims)
        run.euroRates->fill(&claim, &outcome.err);
    // --as-of and --order override the case's own values. They are also written back into
    // debtCase, so the document shows the same day and order as the printed results.
    run.asOf = request.asOf.value_or(debtCase.asOf);
    run.order = request.order.value_or(debtCase.order);
    debtCase.asOf = run.asOf;
    debtCase.order = run.order;
    // Loads every needed table first; the settler is built from tables.all() and reads those same
    // slots.
    for (const CaseClaim& claim : debtCase.claims)
        tables.forKind(claim.kind);
    PaymentSettler settler(tables.all(), run.settings, run.regional);
    std::vector<SettledClaim> settled;
    settled.reserve(debtCase.claims.size());
    for (const CaseClaim& claim : debtCase.claims) {
        settled.push_back(SettleCaseClaim(claim, run.asOf, run.order, settler));
        // The first refusal stops the run: the claims settled so far are discarded, and nothing
        // has been printed.
        if (settled.back().refusal) {
            Refuse(ClaimRefusal(claim, *settled.back().refusal), request.format, outcome, out);
            return;
        }
    }
    CaseTotals totals;
    for (const SettledClaim& claim : settled)
        totals.add(claim);
    const SettledCase settledCase{std::move(settled), totals};
    // The document's own refusal is also checked before printing, so a refused document leaves no
    // partial output.
    if (request.document) {
        if (const std::optional<QString> refusal = CaseDocumentRefusal(*request.document, debtCase, settledCase)) {
            Refuse(*refusal, request.format, outcome, out);
            return;
        }
    }
    const std::unique_ptr<CaseOutput> output = MakeCaseOutput(request.format, run.regional, out);
    output->begin();
    // settled holds one entry per claim in the same order, so index i pairs each claim with its
    // result.
    for (size_t i = 0; i < settledCase.claims.size(); ++i)
        output->claim(debtCase.claims[i], settledCase.claims[i]);
    output->end(totals, run.asOf);
    // The document is dated by --date, or else today, and takes its templates from --templates, or
    // else run.templatesDir.
    if (request.document)
        WriteCaseDocument(*request.document, debtCase, settledCase,
                          request.writtenOn.value_or(FromQDate(QDate::currentDate())), run.settings, run.regional,
                          request.templatesDir.isEmpty() ? run.templatesDir : request.templatesDir,
                          request.reportFile);
}

// Returns the same file so that the call can sit inside a ClaimsCsvReader constructor; a file that
// does not open throws TamblorError naming it.
QFile& OpenCsv(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw TamblorError(CannotOpenFileMessage(file.fileName()));
    return file;
}

// The claims of a CSV as one case with no parties; --compensation claims it
// for every commercial claim.
DebtCase ReadClaimsCsv(const CaseRequest& request)
{
    DebtCase debtCase;
    QFile file(request.file);
    ClaimsCsvReader reader(&OpenCsv(file), request.kind);
    // One CaseClaim is reused for every row; push_back stores a copy of the row just read.
    CaseClaim claim;
    while (reader.next(&claim)) {
        // Euro rates are not looked up here; SettleWholeCase fills them in.
        claim.compensation = request.compensation && FindInterestKind(claim.kind)->recoveryCompensation;
        debtCase.claims.push_back(claim);
    }
    return debtCase;
}

void SettleClaimsCsv(const CaseRequest& request, CaseRun& run, CaseTables& tables, CliOutcome& outcome, Utf8Writer& out)
{
    // RunCaseCommand refuses a CSV without --as-of before calling this, so the kZeroDate fallback
    // is not reached from there.
    run.asOf = request.asOf.value_or(kZeroDate);
    run.order = request.order.value_or(SettlementOrder::InterestFirst);
    QString notes;
    // Applied to each row in both passes, so the check and the settlement see the same claim.
    auto claimCompensation = [&](CaseClaim* claim) {
        claim->compensation = request.compensation && FindInterestKind(claim->kind)->recoveryCompensation;
        run.euroRates->fill(claim, &notes);
    };
    CaseClaim claim;
    // First every row read and every claim checked, printing nothing.
    {
        QFile file(request.file);
        ClaimsCsvReader reader(&OpenCsv(file), request.kind);
        while (reader.next(&claim)) {
            claimCompensation(&claim);
            std::optional<QString> refusal = CheckCaseClaim(claim, run.asOf);
            if (!refusal)
                refusal = CheckSettlement(ClaimSettlementRequest(claim, run.asOf, run.order), tables.forKind(claim.kind),
                                          run.regional);
            if (refusal) {
                // The euro rate notes gathered so far reach the error text only together with a
                // refusal.
                outcome.err += notes;
                // The row number comes from the reader, so the message points at the CSV row, as
                // in "Wiersz 7: ...".
                Refuse(QString::fromUtf8("Wiersz %1: %2").arg(reader.claimRow()).arg(ClaimRefusal(claim, *refusal)),
                       request.format, outcome, out);
                return;
            }
        }
    }
    // Every table the claims need was read by the checks.
    PaymentSettler settler(tables.all(), run.settings, run.regional);
    // The second pass reopens the file and reads it from the start, streaming each row to the
    // output as it is settled.
    QFile file(request.file);
    ClaimsCsvReader reader(&OpenCsv(file), request.kind);
    const std::unique_ptr<CaseOutput> output = MakeCaseOutput(request.format, run.regional, out);
    CaseTotals totals;
    output->begin();
    while (reader.next(&claim)) {
        claimCompensation(&claim);
        const SettledClaim settled = SettleCaseClaim(claim, run.asOf, run.order, settler);
        // Output may already be partly written, so a refusal here throws instead of going through
        // Refuse.
        if (settled.refusal)   // the file changed between the two readings
            throw TamblorError(QString::fromUtf8("Wiersz %1: %2").arg(reader.claimRow()).arg(ClaimRefusal(claim, *settled.refusal)));
        output->claim(claim, settled);
        totals.add(settled);
    }
    output->end(totals, run.asOf);
}

}  // namespace

bool IsCaseCommand(const QStringList& arguments)
{
    // True only when the first argument is exactly "case".
    return !arguments.isEmpty() && arguments.first() == QLatin1String("case");
}

CliOutcome RunCaseCommand(const QStringList& arguments, const CliDefaults& defaults, const NbpAddressFetch& fetch,
                          Utf8Writer& out)
{
    // Errors thrown inside the lambda, UsageError from parsing included, are passed to
    // RunReportingErrors.
    return RunReportingErrors([&](CliOutcome& outcome) {
        const CaseRequest request = ParseCaseArguments(arguments);
        CaseRun run;
        run.regional = ResolveRegionalSettings(request.localeName);
        QString warning;
        // Whether --config named a file is passed on, so LoadCliSettings can treat a named file
        // differently from the default one.
        const bool configNamed = !request.configFile.isEmpty();
        run.settings = LoadCliSettings(configNamed ? request.configFile : defaults.configFile, configNamed,
                                       run.regional, &warning);
        // --rounding is applied after loading, so it overrides the settings file's rounding.
        if (request.rounding)
            run.settings.ZaokraglanieOdsetek = *request.rounding;
        if (!warning.isEmpty())
            outcome.err += QStringLiteral("tamblor-calc: ") + warning + QLatin1Char('\n');
        // The cache file is --cache, or else the default euro rates file; the first field of the
        // source is left empty.
        EuroRatesOfDays euroRates({QString(), request.cacheFile.isEmpty() ? defaults.euroRatesFile : request.cacheFile},
                                  fetch, request.caFile);
        run.euroRates = &euroRates;
        // The tables live for this run only, and each is read at most once during it.
        CaseTables tables(request.tablesDir.isEmpty() ? defaults.tablesDir : request.tablesDir);
        run.templatesDir = defaults.templatesDir;
        // Checked after setup but before any case file is read: a case file carries its own day,
        // while a CSV has none.
        if (IsCsv(request.file) && !request.asOf)
            throw UsageError(QStringLiteral("case with a .csv file needs --as-of"));
        try {
            // Three paths: a CSV without a document streams in two passes, a CSV with a document
            // is read whole because the document needs every claim, and any other file is loaded
            // as a case file.
            if (IsCsv(request.file) && !request.document)
                SettleClaimsCsv(request, run, tables, outcome, out);
            else if (IsCsv(request.file))   // a document holds every claim: the file is read whole
                SettleWholeCase(ReadClaimsCsv(request), request, run, tables, outcome, out);
            else
                SettleWholeCase(LoadCaseFile(request.file), request, run, tables, outcome, out);
        } catch (const CalculationRangeError& error) {
            // A CalculationRangeError raised while settling becomes a refusal with the refusal
            // exit code, not an error.
            Refuse(error.message(), request.format, outcome, out);
        }
    });
}
