/*
 * Turns the words after the program name into a checked CliRequest for one of the commands single,
 * installments, advances or settle. ParseArguments first answers --help, -h and --version. It then
 * has CollectOptions split the words into one command word and a map of option values, calling
 * TakeOption for each "--" word. The command's entry in Commands() decides which options apply and
 * which are required. Each given value is converted by its own reader, which throws UsageError
 * naming the option, and the first failing check ends parsing before any file is opened.
 */
#include "cli/cli_arguments.h"

#include <QMap>
#include <algorithm>
#include <vector>

#include "base/plain_values.h"
#include "calc/single_amount.h"
#include "cli/cli_values.h"
#include "report/document/report_document.h"

namespace {

// Required makes a command refuse to run without the option; Optional lets it be absent.
enum class Need { Required, Optional };

// A command of tamblor-calc and the options it takes.
struct CommandOptions {
    const char* name;
    CliCommand command;
    // ParseArguments checks the options named here per command; the ones in kCommonOptions apply
    // to every command.
    std::vector<std::pair<QString, Need>> options;   // besides the common ones
};

// Built once on the first call as a function-local static and shared by every later call; the
// names differ, so at most one entry matches a command word.
const std::vector<CommandOptions>& Commands()
{
    static const std::vector<CommandOptions> commands = {
        {"single", CliCommand::Single,
         {{"kind", Need::Required}, {"amount", Need::Required}, {"due", Need::Required},
          {"paid-on", Need::Required}, {"paid", Need::Optional}, {"rate", Need::Optional},
          {"compensation-eur-rate", Need::Optional}}},
        {"installments", CliCommand::Installments,
         {{"kind", Need::Required}, {"paid-on", Need::Required}, {"list", Need::Required}}},
        {"advances", CliCommand::Advances,
         {{"kind", Need::Required}, {"due", Need::Required}, {"debt", Need::Required},
          {"list", Need::Required}}},
        {"settle", CliCommand::Settle,
         {{"kind", Need::Required}, {"debt", Need::Required}, {"due", Need::Required}, {"as-of", Need::Required},
          {"list", Need::Required}, {"order", Need::Optional}, {"rate", Need::Optional}}},
    };
    return commands;
}

// The kinds that take --rate, as the messages name them: "umowne".
QString TypedRateKindNames()
{
    // Built from the kinds table at each call, so the error message follows whichever kinds carry
    // RateSource::TypedRate.
    QStringList names;
    for (const InterestKindEntry& kind : InterestKinds())
        if (kind.rateSource == RateSource::TypedRate)
            names << QString::fromUtf8(kind.commandName);
    return names.join(QStringLiteral(" or "));
}

// The kinds that take --order: "ustawowe, umowne or handlowe".
QString CreditorsOrderKindNames()
{
    // Collects the kinds whose payments follow PaymentAllocation::CreditorsOrder, joined with
    // commas for the --order error message.
    QStringList names;
    for (const InterestKindEntry& kind : InterestKinds())
        if (kind.allocation == PaymentAllocation::CreditorsOrder)
            names << QString::fromUtf8(kind.commandName);
    return names.join(QStringLiteral(", "));
}

// The kinds that take --compensation-eur-rate: "handlowe".
QString CompensationKindNames()
{
    // Collects the kinds flagged for recovery compensation, for the --compensation-eur-rate error
    // message.
    QStringList names;
    for (const InterestKindEntry& kind : InterestKinds())
        if (kind.recoveryCompensation)
            names << QString::fromUtf8(kind.commandName);
    return names.join(QStringLiteral(" or "));
}

// ParseArguments lets these through whatever the command is.
const QStringList kCommonOptions = {"tables", "config", "locale", "format", "rounding", "report", "description",
                                    "templates"};

// The union of the common options and every command's options, each name once: all four commands
// list "kind", yet it appears a single time. CollectOptions uses it to reject a name that no
// command knows, before the command word is identified.
QStringList KnownOptions()
{
    QStringList known = kCommonOptions;
    for (const CommandOptions& described : Commands())
        for (const auto& option : described.options)
            if (!known.contains(option.first))
                known << option.first;
    return known;
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Reads an option that the caller has already seen in values; a text that ParseDecimalArgument
// refuses throws UsageError quoting it, so --amount abc reports that "abc" is not a decimal
// number.
double DecimalValue(const QMap<QString, QString>& values, const QString& option)
{
    const QString text = values.value(option);
    const std::optional<double> value = ParseDecimalArgument(text);
    if (!value)
        throw UsageError(QStringLiteral("--%1: %2 is not a decimal number (\".\" or \",\" as the point)")
                             .arg(option, Quoted(text)));
    return *value;
}

// Same pattern as DecimalValue, for a date written yyyy-mm-dd.
DayNumber DateValue(const QMap<QString, QString>& values, const QString& option)
{
    const QString text = values.value(option);
    const std::optional<DayNumber> day = ParseDateArgument(text);
    if (!day)
        throw UsageError(QStringLiteral("--%1: %2 is not a date written yyyy-mm-dd").arg(option, Quoted(text)));
    return *day;
}

// Splits "--name value" and "--name=value" pairs from the one positional command word.
void CollectOptions(const QStringList& arguments, QString* commandWord, QMap<QString, QString>* values)
{
    // The command word may come after its options, so here a name is checked only against all
    // known options; ParseArguments checks it against the command's own list later.
    const QStringList known = KnownOptions();
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Words without "--" are positional. A value taken by TakeOption never reaches this test,
        // because TakeOption moves i past it.
        if (!argument.startsWith(QLatin1String("--"))) {
            // Only one positional word is allowed: in "single extra --amount 5" the word "extra"
            // throws.
            if (!commandWord->isEmpty())
                throw UsageError(QStringLiteral("unexpected argument %1").arg(Quoted(argument)));
            *commandWord = argument;
            continue;
        }
        const CommandLineOption option = TakeOption(arguments, i);
        if (!known.contains(option.name))
            throw UsageError(QStringLiteral("unknown option --%1").arg(option.name));
        // A repeated option is refused rather than letting the later value win.
        if (values->contains(option.name))
            throw UsageError(QStringLiteral("--%1 is given more than once").arg(option.name));
        // An option without "=" that is followed by another "--" word, or by nothing, has no
        // value, as in "--paid --due ...".
        if (!option.hasValue)
            throw UsageError(QStringLiteral("--%1 needs a value").arg(option.name));
        values->insert(option.name, option.value);
    }
}

// A sum of money with "." or "," as the point and at most two decimals, in grosze.
qint64 MoneyValue(const QMap<QString, QString>& values, const QString& option)
{
    // The value is copied before it is edited, so the map keeps the text as typed and the error
    // message quotes it unchanged.
    QString text = values.value(option);
    // Commas become points before ReadPlainAmount reads the text, so "12,50" is read as "12.50".
    const std::optional<qint64> grosze = ReadPlainAmount(text.replace(QLatin1Char(','), QLatin1Char('.')));
    if (!grosze)
        throw UsageError(QStringLiteral("--%1: %2 is not an amount (\".\" or \",\" as the point, at most two decimals)")
                             .arg(option, Quoted(values.value(option))));
    return *grosze;
}

// The match is exact and case-sensitive; any other text, "Interest-First" included, throws.
SettlementOrder OrderValue(const QString& text)
{
    if (text == QLatin1String("interest-first"))
        return SettlementOrder::InterestFirst;
    if (text == QLatin1String("principal-first"))
        return SettlementOrder::PrincipalFirst;
    throw UsageError(QStringLiteral("--order: %1 is not one of interest-first, principal-first").arg(Quoted(text)));
}

// Exact, case-sensitive match on the three format names.
OutputFormat FormatValue(const QString& text)
{
    if (text == QLatin1String("text"))
        return OutputFormat::Text;
    if (text == QLatin1String("csv"))
        return OutputFormat::Csv;
    if (text == QLatin1String("json"))
        return OutputFormat::Json;
    throw UsageError(QStringLiteral("--format: %1 is not one of text, csv, json").arg(Quoted(text)));
}

// "law" gives TaxRoundingChoice::ByLaw and "10gr" gives AlwaysTenGrosze; any other text throws.
TaxRoundingChoice RoundingValue(const QString& text)
{
    if (text == QLatin1String("law"))
        return TaxRoundingChoice::ByLaw;
    if (text == QLatin1String("10gr"))
        return TaxRoundingChoice::AlwaysTenGrosze;
    throw UsageError(QStringLiteral("--rounding: %1 is not one of law, 10gr").arg(Quoted(text)));
}

}  // namespace

ParsedArguments ParseArguments(const QStringList& arguments)
{
    ParsedArguments parsed;
    // Help is answered before any other check, so "single --help" with required options missing
    // still yields help and a default request.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        parsed.help = true;
        return parsed;
    }
    // Checked after help, so help wins when both are given.
    if (arguments.contains(QLatin1String("--version"))) {
        parsed.version = true;
        return parsed;
    }

    QString commandWord;
    QMap<QString, QString> values;
    CollectOptions(arguments, &commandWord, &values);
    // Options given without a command word end here.
    if (commandWord.isEmpty())
        throw UsageError(QStringLiteral("no command given: single, installments, advances or settle"));

    const CommandOptions* described = nullptr;
    for (const CommandOptions& candidate : Commands())
        if (commandWord == QLatin1String(candidate.name))
            described = &candidate;
    if (!described)
        throw UsageError(QStringLiteral("unknown command %1: single, installments, advances or settle").arg(Quoted(commandWord)));

    // A second filter after CollectOptions: an option known to some command but not to this one is
    // refused here, such as --list with single.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const bool applies = kCommonOptions.contains(it.key())
            || std::any_of(described->options.begin(), described->options.end(),
                           [&](const auto& option) { return option.first == it.key(); });
        if (!applies)
            throw UsageError(QStringLiteral("--%1 does not apply to %2").arg(it.key(), commandWord));
    }
    // The first missing option in Commands() order is named: single given --kind and --amount but
    // no --due reports "single needs --due".
    for (const auto& option : described->options)
        if (option.second == Need::Required && !values.contains(option.first))
            throw UsageError(QStringLiteral("%1 needs --%2").arg(commandWord, option.first));

    CliRequest& request = parsed.request;
    request.command = described->command;

    // Every command lists --kind as required, so the check above guarantees it is present.
    const QString kindText = values.value(QStringLiteral("kind"));
    const std::optional<InterestKind> kind = InterestKindNamed(kindText);
    if (!kind)
        throw UsageError(QStringLiteral("--kind: %1 is not one of %2")
                             .arg(Quoted(kindText), InterestKindCommandNames(SingleAmountKinds()).join(QStringLiteral(", "))));
    // The entry of the named kind supplies the flags that the later checks use: list pages, rate
    // source, allocation and recovery compensation.
    const InterestKindEntry& entry = *FindInterestKind(*kind);
    // installments and advances accept only kinds shown on list pages, while single and settle
    // accept every named kind.
    const bool listCommand = request.command == CliCommand::Installments || request.command == CliCommand::Advances;
    if (!entry.onListPages && listCommand)
        throw UsageError(QStringLiteral("--kind %1 applies to single and settle only").arg(kindText));
    request.kind = *kind;
    // A kind with a typed rate must have --rate and other kinds must not; this flag drives both
    // checks below.
    const bool typedRate = entry.rateSource == RateSource::TypedRate;

    // Each value is converted only when it is given, so an absent option leaves the CliRequest
    // default in place.
    if (values.contains(QStringLiteral("amount")))
        request.amount = DecimalValue(values, QStringLiteral("amount"));
    if (values.contains(QStringLiteral("due")))
        request.dueDate = DateValue(values, QStringLiteral("due"));
    if (values.contains(QStringLiteral("paid-on")))
        request.paymentDate = DateValue(values, QStringLiteral("paid-on"));
    if (values.contains(QStringLiteral("paid")))
        request.paid = DecimalValue(values, QStringLiteral("paid"));
    // settle reads --debt as an exact amount in grosze with at most two decimals, while advances
    // reads it as a decimal number.
    if (values.contains(QStringLiteral("debt")) && request.command == CliCommand::Settle)
        request.debtGrosze = MoneyValue(values, QStringLiteral("debt"));
    else if (values.contains(QStringLiteral("debt")))
        request.debt = DecimalValue(values, QStringLiteral("debt"));
    if (values.contains(QStringLiteral("as-of")))
        request.settlementDay = DateValue(values, QStringLiteral("as-of"));
    // settle's options list allows --order, but the kind must also allocate payments in the
    // creditor's order.
    if (values.contains(QStringLiteral("order"))) {
        if (FindInterestKind(*kind)->allocation != PaymentAllocation::CreditorsOrder)
            throw UsageError(QStringLiteral("--order applies to --kind %1 only").arg(CreditorsOrderKindNames()));
        request.order = OrderValue(values.value(QStringLiteral("order")));
    }
    // Empty when --list is absent, which happens only for commands that do not require it.
    request.listFile = values.value(QStringLiteral("list"));

    if (values.contains(QStringLiteral("rate"))) {
        if (!typedRate)
            throw UsageError(QStringLiteral("--rate applies to --kind %1 only").arg(TypedRateKindNames()));
        const double rate = DecimalValue(values, QStringLiteral("rate"));
        // The bounds are inclusive: 0 and 200 pass, while 200.01 throws.
        if (rate < 0 || rate > 200)
            throw UsageError(QStringLiteral("--rate: %1 lies outside 0 to 200 percent").arg(values.value("rate")));
        request.rate = rate;
    } else if (typedRate) {
        throw UsageError(QStringLiteral("--kind %1 needs --rate").arg(kindText));
    }

    const QString compensation = QStringLiteral("compensation-eur-rate");
    if (values.contains(compensation)) {
        if (!entry.recoveryCompensation)
            throw UsageError(QStringLiteral("--%1 applies to --kind %2 only").arg(compensation, CompensationKindNames()));
        const double euroRate = DecimalValue(values, compensation);
        // The range test is negated, so a NaN value, for which every comparison is false, is
        // refused too.
        if (!(euroRate >= kMinEuroRate && euroRate <= kMaxEuroRate))
            throw UsageError(QStringLiteral("--%1: %2 lies outside 0.0001 to 1000 zloty per euro")
                                 .arg(compensation, values.value(compensation)));
        request.compensationEuroRate = euroRate;
    }

    // "--tables=" passes CollectOptions with an empty value. For these path options an empty text
    // is refused, because an empty field in CliRequest already stands for the default location.
    for (const QString& path : {QStringLiteral("list"), QStringLiteral("tables"), QStringLiteral("config"),
                                QStringLiteral("locale"), QStringLiteral("report"), QStringLiteral("templates")})
        if (values.contains(path) && values.value(path).isEmpty())
            throw UsageError(QStringLiteral("--%1 needs a value").arg(path));
    request.tablesDir = values.value(QStringLiteral("tables"));
    request.configFile = values.value(QStringLiteral("config"));
    request.localeName = values.value(QStringLiteral("locale"));
    if (values.contains(QStringLiteral("format")))
        request.format = FormatValue(values.value(QStringLiteral("format")));
    if (values.contains(QStringLiteral("rounding")))
        request.rounding = RoundingValue(values.value(QStringLiteral("rounding")));

    request.reportFile = values.value(QStringLiteral("report"));
    request.description = values.value(QStringLiteral("description"));
    request.templatesDir = values.value(QStringLiteral("templates"));
    // --description and --templates only shape a report, so they are refused without --report.
    for (const QString& option : {QStringLiteral("description"), QStringLiteral("templates")})
        if (values.contains(option) && request.reportFile.isEmpty())
            throw UsageError(QStringLiteral("--%1 applies with --report only").arg(option));
    // IsReportFileType decides by the file name, and the message lists the accepted endings.
    if (!request.reportFile.isEmpty() && !IsReportFileType(request.reportFile))
        throw UsageError(QStringLiteral("--report: %1 does not end in .pdf, .odt, .html, .htm, .txt or .csv")
                             .arg(Quoted(request.reportFile)));
    return parsed;
}

CommandLineOption TakeOption(const QStringList& arguments, int& i)
{
    CommandLineOption option;
    // Drops the leading "--", so "--amount=12,5" leaves "amount=12,5".
    option.name = arguments.at(i).mid(2);
    // Splits at the first "=", so a value may itself contain "=". "amount=12,5" gives the name
    // "amount" and the value "12,5". An empty text after "=" still counts as a given value.
    const int equals = option.name.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        option.value = option.name.mid(equals + 1);
        option.name.truncate(equals);
        option.hasValue = true;
    } else if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1String("--"))) {
        option.value = arguments.at(++i);
        option.hasValue = true;
    }
    return option;
}
