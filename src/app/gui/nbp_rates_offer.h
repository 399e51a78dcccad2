#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "base/regional_settings.h"
#include "rates/gui/nbp_fetch_dialog.h"

class ProgramRateTables;
class QWidget;
class UserInteraction;

// What the update of the rate tables from the NBP's rates acts on.
struct NbpRatesOfferTarget {
    QString programDirectory;
    QString settingsPath;   // odsetki.ini, which keeps the day of the last update
    ProgramRateTables* tables = nullptr;
    RegionalSettings regional;
    UserInteraction* ui = nullptr;
    QWidget* window = nullptr;          // the parent of the dialogs
    std::function<void()> clearResults; // rows were added: the results are stale
};

// "Aktualizuj stawki z NBP…": the NBP's rates fetched over https, the rows
// they give for the rate tables offered in a dialog and the chosen ones added.
// A failed fetch throws its error.
void UpdateRatesFromNbp(const NbpSources& sources, const NbpRatesOfferTarget& target);
// "Wczytaj plik NBP…": the same from a file saved by hand.
void LoadNbpRatesFile(const NbpRatesOfferTarget& target);
// The errors of rate tables read again (ProgramRateTables::reloadChanged), each in the error box.
void ShowRateTableErrors(UserInteraction& ui, const QStringList& errors);
