#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include "rates/nbp_derivation.h"
#include "rates/rate_table.h"
#include "rates/rate_upkeep.h"

// One rate table that the update may add rows to: its file's name, the table
// as the program holds it, and the file that keeps it.
struct NbpUpdateTarget {
    QString fileName;   // "St_pod.txt"
    RateTable* table;
    QString path;
};

// The days a decision of the bank may take effect for the tables to take it:
// from the first day the tables follow the NBP, 1998-01-01, to 60 days after
// today (the bank announces a change days ahead, never months). An empty text,
// or the Polish sentence that names the first day outside them.
constexpr int kNbpDecisionDaysAhead = 60;
QString RefusedNbpDecision(const NbpRates& nbp, DayNumber today);

// The rows the NBP's rates give for every target that follows the NBP, table by
// table in the order of the targets, each oldest first. Throws TamblorError
// with RefusedNbpDecision's sentence when a decision lies outside its days.
std::vector<ProposedRate> ProposeAllRates(const std::vector<NbpUpdateTarget>& targets, const NbpRates& nbp,
                                          DayNumber today, const RegionalSettings& regional);

// The chosen rows of one table, as rows to add (InsertRates, AddRates).
std::vector<NewRateRow> ChosenRowsOf(const QString& tableFile, const std::vector<ProposedRate>& chosen);

// "05.03.2026": the day form of the update's messages and of the provenance notes.
QString NbpDayText(DayNumber day);

// The message when nothing is to be added.
QString TablesCurrentMessage(DayNumber newestDecision);
