#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include "rates/nbp_derivation.h"
#include "rates/rate_table.h"

// One rate table that the update may add rows to: its file's name, the table
// as the program holds it, and the file that keeps it.
struct NbpUpdateTarget {
    QString fileName;   // "St_pod.txt"
    RateTable* table;
    QString path;
};

// The rows the NBP's rates give for every target that follows the NBP, table by
// table in the order of the targets, each oldest first.
std::vector<ProposedRate> ProposeAllRates(const std::vector<NbpUpdateTarget>& targets, const NbpRates& nbp,
                                          DayNumber today, const RegionalSettings& regional);

// Adds the chosen rows as the new-rate dialogs add a row (AddRates: sorted,
// written at once through a temporary file). A table takes its rows only after
// its file is written: when that fails the table stays as it was and the
// writer's TamblorError is thrown. Returns the names of the files changed.
QStringList AddProposedRates(const std::vector<NbpUpdateTarget>& targets, const std::vector<ProposedRate>& chosen,
                             const RegionalSettings& regional);

// "05.03.2026": the day form of the update's messages and of the provenance notes.
QString NbpDayText(DayNumber day);

// The message when nothing is to be added.
QString TablesCurrentMessage(DayNumber newestDecision);
