#pragma once
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include "rates/nbp_derivation.h"
#include "rates/nbp_rates.h"

// The update of the rate tables from the NBP's rates, one change of the data
// folder for the window and tamblor-calc alike. Under the folder's lock
// (DataFolderLock) the tables are read again from their files, each has to read
// as a calculation reads it, the rows the rates give are proposed over them and
// the chosen ones added; then the changed tables and OstatniaAktualizacja of
// odsetki.ini are written together, all or none (FileSetReplacement). Another
// program's rows written in the meantime are kept, since nothing is written
// from a copy read before the lock.

struct NbpUpdateFiles {
    QString tablesFolder;   // St_pod.txt, St_ust.txt, St_han.txt
    QString settingsFile;   // odsetki.ini
};

// Picks the rows to add out of the proposals, which it may show as well (the
// window asked the user before; tamblor-calc prints them). Runs under the lock.
using NbpRowChoice = std::function<std::vector<ProposedRate>(const std::vector<ProposedRate>& proposals)>;

// The rows a user chose from an earlier offer, as they are proposed again under
// the lock: a row another program added meanwhile is no longer proposed and is
// not added a second time.
NbpRowChoice ChooseRowsAgain(std::vector<ProposedRate> chosen);

struct NbpUpdateDone {
    std::vector<std::pair<QString, int>> added;   // each table file changed and how many rows it took
    bool recorded = false;                        // OstatniaAktualizacja moved on to the vouched day
};

// The rows the rates give for the tables of `tablesFolder` that follow the NBP,
// as their files hold them now; nothing is written. Throws the loading error of
// a table that does not read as a calculation reads it (LoadCalculableRateTable),
// "Nie znaleziono tabeli odsetek: …" when the folder has none of them, and
// RefusedNbpDecision's sentence.
std::vector<ProposedRate> ProposeFromTableFiles(const QString& tablesFolder, const NbpRates& nbp, DayNumber today,
                                                const RegionalSettings& regional);

// The update itself. OstatniaAktualizacja takes the day the sources vouch for
// (never after today), and only when that is later than the day it holds.
// Throws as ProposeFromTableFiles does, and when a file cannot be written
// (then no file has changed), or the lock cannot be had.
NbpUpdateDone UpdateTablesFromNbp(const NbpUpdateFiles& files, const NbpRates& nbp, DayNumber today,
                                  const RegionalSettings& regional, const NbpRowChoice& choose);
