#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "base/app_settings.h"
#include "base/day_number.h"
#include "calc/interest_kinds.h"
#include "calc/payment_settlement.h"

// What the command line asks tamblor-calc to do, read and checked before any
// file is opened.
enum class CliCommand { Single, Installments, Advances, Settle };
enum class OutputFormat { Text, Csv, Json };

struct CliRequest {
    CliCommand command = CliCommand::Single;
    InterestKind kind = kNoKind;
    double amount = 0;              // single: --amount
    DayNumber dueDate = kZeroDate;  // single, advances: --due
    DayNumber paymentDate = kZeroDate;   // single, installments: --paid-on
    std::optional<double> paid;     // single: --paid, a partial payment
    std::optional<double> rate;     // single, umowne: --rate, percent per year
    std::optional<double> compensationEuroRate;   // single, handlowe: --compensation-eur-rate,
                                                  // the recovery compensation at this euro rate
    double debt = 0;                // advances: --debt
    QString listFile;               // installments, advances, settle: --list
    qint64 debtGrosze = 0;          // settle: --debt, read straight into grosze
    DayNumber settlementDay = kZeroDate;   // settle: --as-of
    SettlementOrder order = SettlementOrder::InterestFirst;   // settle: --order

    QString reportFile;             // --report: write the calculation's report there
    QString description;            // --description: the report's "Opis dodatkowy"
    QString templatesDir;           // --templates; empty: the program's folder

    QString tablesDir;              // empty: the program's folder
    QString configFile;             // empty: odsetki.ini in the program's folder
    QString localeName;             // empty: the system's
    std::optional<TaxRoundingChoice> rounding;   // --rounding law|10gr; none: the settings file's
    OutputFormat format = OutputFormat::Text;
};

struct ParsedArguments {
    bool help = false;
    bool version = false;
    CliRequest request;             // meaningful only when neither help nor version
};

// A command line that cannot be carried out as written; the message names the problem.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The arguments after the program name. Options take their value as the next
// argument or after "=" (--amount 12,5 or --amount=12,5). Throws UsageError.
ParsedArguments ParseArguments(const QStringList& arguments);

// The option at arguments[i], which begins with "--": "--name=value", or
// "--name value" when the next argument does not begin with "--" (a value may
// begin with "-", a negative amount). `i` moves past a value taken from the
// next argument; hasValue is false when neither form gave one.
struct CommandLineOption {
    QString name;
    QString value;
    bool hasValue = false;
};
CommandLineOption TakeOption(const QStringList& arguments, int& i);
