// "Aktualizuj stawki z NBP…" and "Wczytaj plik NBP…" of the "Program" menu and
// of the rate pages: the NBP's rates, fetched or read from a file, give rows
// for the rate tables; the user picks which to add.
#include <QFileInfo>
#include <memory>

#include "app/gui/unit1.h"
#include "app/last_rate_update.h"
#include "base/errors.h"
#include "rates/gui/nbp_update_dialog.h"
#include "rates/nbp_update.h"
#include "widgets/text_grid_model.h"
#include "widgets/user_interaction.h"

void TForm1::AktualizujstawkizNBP1Click()
{
    const auto fetch = std::make_unique<NbpFetchDialog>(nbpSources, this);
    if (m_ui->showModal(fetch.get()) == QDialog::Accepted) {
        OfferNbpRates(fetch->rates());
        return;
    }
    if (!fetch->error().isEmpty())
        throw TamblorError(fetch->error());
}

void TForm1::WczytajplikNBP1Click()
{
    const QString path = m_ui->openFileName(QStringLiteral("Pliki stóp procentowych NBP (*.xml);;Wszystkie pliki (*)"),
                                            QStringLiteral("xml"));
    if (path.isEmpty())
        return;
    NbpRates nbp;
    const QString error = ReadNbpRatesFile(path, &nbp);
    if (!error.isEmpty())
        throw TamblorError(error);
    OfferNbpRates(nbp);
}

void TForm1::OfferNbpRates(const NbpRates& nbp)
{
    // A table whose file was not there at start holds no rates to continue from;
    // it is not rebuilt from the NBP's changes of many years.
    std::vector<NbpUpdateTarget> targets;
    for (const RateTableFile& file : kRateTableFiles)
        if (QFileInfo::exists(RateTableFilePath(file.id)))
            targets.push_back({QString::fromUtf8(file.fileName), &RateGrid(file.id).grid, RateTableFilePath(file.id)});
    const QString iniPath = SettingsFilePath();
    const DayNumber today = m_ui->today();

    const std::vector<ProposedRate> proposals = ProposeAllRates(targets, nbp, today, m_regional);
    if (proposals.empty()) {
        m_ui->notice(TablesCurrentMessage(nbp.newestDecision()));
        WriteLastRateUpdate(iniPath, today);
        return;
    }
    const auto dialog = std::make_unique<NbpUpdateDialog>(proposals, nbp.newestDecision(), m_regional, this);
    if (m_ui->showModal(dialog.get()) != QDialog::Accepted)
        return;
    QStringList changed;
    try {
        changed = AddProposedRates(targets, dialog->chosen(), m_regional);
    } catch (const TamblorError&) {
        // The tables written before the one that failed keep their new rows.
        for (const RateTableFile& file : kRateTableFiles)
            RateGrid(file.id).model->refresh();
        throw;
    }
    for (const RateTableFile& file : kRateTableFiles)
        if (changed.contains(QString::fromUtf8(file.fileName)))
            RateGrid(file.id).model->refresh();
    if (!changed.isEmpty())
        ClearResults();
    WriteLastRateUpdate(iniPath, today);
}
