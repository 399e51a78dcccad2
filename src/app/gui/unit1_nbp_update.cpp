// "Aktualizuj stawki z NBP…" and "Wczytaj plik NBP…" of the "Program" menu and
// of the rate pages: the NBP's rates, fetched or read from a file, give rows
// for the rate tables; the user picks which to add.
#include <memory>

#include "app/gui/unit1.h"
#include "base/errors.h"
#include "rates/gui/nbp_update_dialog.h"
#include "rates/nbp_update.h"
#include "widgets/user_interaction.h"

void TForm1::AktualizujstawkizNBP1Click()
{
    const auto fetch = std::make_unique<NbpFetchDialog>(nbpSources, this);
    if (m_ui->showModal(fetch.get()) == QDialog::Accepted) {
        offerNbpRates(fetch->rates());
        return;
    }
    if (!fetch->error().isEmpty())
        throw TamblorError(fetch->error());
}

void TForm1::wczytajplikNBP1Click()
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

void TForm1::offerNbpRates(const NbpRates& nbp)
{
    const DayNumber today = m_ui->today();

    const std::vector<ProposedRate> proposals = m_rateTables.proposeNbpRates(nbp, today);
    if (proposals.empty()) {
        m_ui->notice(TablesCurrentMessage(nbp.newestDecision()));
        m_settings.recordRateUpdate(today);
        return;
    }
    const auto dialog = std::make_unique<NbpUpdateDialog>(proposals, nbp.newestDecision(), m_regional, this);
    if (m_ui->showModal(dialog.get()) != QDialog::Accepted)
        return;
    // A file that cannot be written ends here; the tables written before it keep their new rows.
    const QStringList changed = m_rateTables.addNbpRates(dialog->chosen());
    if (!changed.isEmpty())
        ClearResults();
    m_settings.recordRateUpdate(today);
}
