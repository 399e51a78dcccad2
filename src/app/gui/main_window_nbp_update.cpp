// "Aktualizuj stawki z NBP…" and "Wczytaj plik NBP…" of the "Program" menu and
// of the rate pages: the NBP's rates, fetched or read from a file, give rows
// for the rate tables; the user picks which to add.
#include <memory>

#include "app/gui/main_window.h"
#include "app/nbp_table_update.h"
#include "base/errors.h"
#include "rates/gui/nbp_update_dialog.h"
#include "rates/nbp_update.h"
#include "widgets/user_interaction.h"

void MainWindow::updateRatesFromNbp()
{
    const auto fetch = std::make_unique<NbpFetchDialog>(nbpSources, this);
    if (m_ui->showModal(fetch.get()) == QDialog::Accepted) {
        // Fetched from the bank just now: the rates are its rates as of today.
        NbpRates nbp = fetch->rates();
        nbp.vouchFor(m_ui->today());
        offerNbpRates(nbp);
        return;
    }
    if (!fetch->error().isEmpty())
        throw TamblorError(fetch->error());
}

void MainWindow::loadNbpRatesFile()
{
    const QString path = m_ui->openFileName(QStringLiteral("Pliki stóp procentowych NBP (*.xml);;Wszystkie pliki (*)"),
                                            QStringLiteral("xml"));
    if (path.isEmpty())
        return;
    NbpRates nbp;
    const QString error = ReadNbpRatesFile(path, &nbp);
    if (!error.isEmpty())
        throw TamblorError(error);
    offerNbpRates(nbp);
}

void MainWindow::offerNbpRates(const NbpRates& nbp)
{
    const DayNumber today = m_ui->today();

    // The offer starts from the tables as their files are now.
    showRateTableErrors(m_rateTables.reloadChanged());
    const std::vector<ProposedRate> proposals = m_rateTables.proposeNbpRates(nbp, today);
    std::vector<ProposedRate> chosen;
    if (proposals.empty()) {
        m_ui->notice(TablesCurrentMessage(nbp.newestDecision()));
    } else {
        const auto dialog = std::make_unique<NbpUpdateDialog>(proposals, nbp.newestDecision(), m_regional, this);
        if (m_ui->showModal(dialog.get()) != QDialog::Accepted)
            return;
        chosen = dialog->chosen();
    }
    // The files are read again under the lock: rows another program added
    // while the offer was open are kept, and not added twice.
    const NbpUpdateDone done = UpdateTablesFromNbp({m_programDirectory, m_settings.filePath()}, nbp, today,
                                                   m_regional, ChooseRowsAgain(chosen));
    showRateTableErrors(m_rateTables.reloadChanged());
    if (!done.added.empty())
        ClearResults();
}

void MainWindow::showRateTableErrors(const QStringList& errors)
{
    for (const QString& error : errors)
        m_ui->showError(error);
}
