#include "app/gui/nbp_rates_offer.h"

#include <memory>

#include "app/nbp_table_update.h"
#include "base/errors.h"
#include "rates/gui/nbp_update_dialog.h"
#include "rates/nbp_update.h"
#include "rates/program_rate_tables.h"
#include "widgets/user_interaction.h"

namespace {

// The rows the NBP's rates give, offered in a dialog and the chosen ones added.
void OfferNbpRates(const NbpRates& nbp, const NbpRatesOfferTarget& target)
{
    UserInteraction& ui = *target.ui;
    const DayNumber today = ui.today();

    // The offer starts from the tables as their files are now.
    ShowRateTableErrors(ui, target.tables->reloadChanged());
    const std::vector<ProposedRate> proposals = target.tables->proposeNbpRates(nbp, today);
    std::vector<ProposedRate> chosen;
    if (proposals.empty()) {
        ui.notice(TablesCurrentMessage(nbp.newestDecision()));
    } else {
        const auto dialog =
            std::make_unique<NbpUpdateDialog>(proposals, nbp.newestDecision(), target.regional, target.window);
        if (ui.showModal(dialog.get()) != QDialog::Accepted)
            return;
        chosen = dialog->chosen();
    }
    // The files are read again under the lock: rows another program added
    // while the offer was open are kept, and not added twice.
    const NbpUpdateDone done = UpdateTablesFromNbp({target.programDirectory, target.settingsPath}, nbp, today,
                                                   target.regional, ChooseRowsAgain(chosen));
    ShowRateTableErrors(ui, target.tables->reloadChanged());
    if (!done.added.empty())
        target.clearResults();
}

}  // namespace

void UpdateRatesFromNbp(const NbpSources& sources, const NbpRatesOfferTarget& target)
{
    const auto fetch = std::make_unique<NbpFetchDialog>(sources, target.window);
    if (target.ui->showModal(fetch.get()) == QDialog::Accepted) {
        // Fetched from the bank just now: the rates are its rates as of today.
        NbpRates nbp = fetch->rates();
        nbp.vouchFor(target.ui->today());
        OfferNbpRates(nbp, target);
        return;
    }
    if (!fetch->error().isEmpty())
        throw TamblorError(fetch->error());
}

void LoadNbpRatesFile(const NbpRatesOfferTarget& target)
{
    const QString path = target.ui->openFileName(
        QStringLiteral("Pliki stóp procentowych NBP (*.xml);;Wszystkie pliki (*)"), QStringLiteral("xml"));
    if (path.isEmpty())
        return;
    NbpRates nbp;
    const QString error = ReadNbpRatesFile(path, &nbp);
    if (!error.isEmpty())
        throw TamblorError(error);
    OfferNbpRates(nbp, target);
}

void ShowRateTableErrors(UserInteraction& ui, const QStringList& errors)
{
    for (const QString& error : errors)
        ui.showError(error);
}
