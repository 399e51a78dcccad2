#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "rates/rate_table_files.h"

// The kinds of interest the program calculates. Everything that tells one kind
// from another lives in its entry of InterestKinds(); every other place asks
// here. A new kind is one entry (and, if it has one, its rate table in
// rates/rate_table_files). Its value is its item index in the page lists.
enum InterestKind : int { kNoKind = -1, kTaxInterest = 0, kStatutoryInterest = 1, kContractualInterest = 2 };

// Where a kind takes its rates from.
enum class RateSource {
    TableFile,   // a rate table kept in a file (`table`)
    TypedRate,   // the one rate typed on the page, from the due date on
};

// How the total interest of a kind is rounded.
enum class TotalRounding {
    None,
    Tax,   // RoundTaxInterest by the rule in force on the last day of interest,
           // nothing up to the "Polecony" minimum
};

struct InterestKindEntry {
    InterestKind kind;
    const char* name;          // in the page lists and on the command line: "podatkowe"
    RateSource rateSource;
    RateTableId table;         // read only for RateSource::TableFile
    TotalRounding rounding;
    bool onListPages;          // offered on "Odsetki - raty" and "Odsetki - zaliczki"
    const char* reportTitle;   // the report's "rodzaj_odsetek"
};

// Every kind, in the order of the page lists.
const std::vector<InterestKindEntry>& InterestKinds();
// The entry of a kind; nullptr for kNoKind and any value that is not a kind.
const InterestKindEntry* FindInterestKind(InterestKind kind);
// The kind of the name, as the lists and the command line write it.
std::optional<InterestKind> InterestKindNamed(const QString& name);
QString InterestKindName(InterestKind kind);

// The kinds offered by the single-amount page (all) and by the list pages.
std::vector<InterestKind> SingleAmountKinds();
std::vector<InterestKind> ListKinds();
QStringList InterestKindNames(const std::vector<InterestKind>& kinds);

// The report's title of a kind, "Odsetki" when none is chosen.
QString InterestKindReportTitle(InterestKind kind);
// True when the kind's total is rounded as tax interest.
bool RoundsAsTaxInterest(InterestKind kind);
