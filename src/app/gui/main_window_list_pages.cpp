// The list buttons of pages "Odsetki - raty" and "Odsetki - zaliczki": each
// named handler hands the click to its page's ListPagePanel.
#include <QPushButton>
#include <QToolButton>

#include "calc/gui/kind_combo_box.h"
#include "app/gui/main_window.h"
#include "calc/gui/list_page_panel.h"
#include "calc/gui/entry_dialog.h"
#include "calc/gui/entry_dialog.h"

void MainWindow::setUpListPages()
{
    // The entry dialogs are made after the other windows' children, so a search
    // by name finds the pages' own "amountCalculateButton" and "taxWebPageButton" first.
    installmentDialog = new EntryDialog(EntryDialog::installmentCaptions(), m_regional, m_ui, this);
    advanceDialog = new EntryDialog(EntryDialog::advanceCaptions(), m_regional, m_ui, this);
    m_installmentPanel->setEntryDialog(installmentDialog);
    m_advancePanel->setEntryDialog(advanceDialog);

    struct Buttons {
        ListPagePanel* panel;
        void (MainWindow::*add)();
        void (MainWindow::*remove)();
        void (MainWindow::*clear)();
        void (MainWindow::*load)();
        void (MainWindow::*save)();
    };
    const Buttons pages[] = {
        {m_installmentPanel, &MainWindow::addInstallment, &MainWindow::removeInstallment, &MainWindow::clearInstallments,
         &MainWindow::loadInstallments, &MainWindow::saveInstallments},
        {m_advancePanel, &MainWindow::addAdvance, &MainWindow::removeAdvance, &MainWindow::clearAdvances,
         &MainWindow::loadAdvances, &MainWindow::saveAdvances},
    };
    for (const Buttons& page : pages) {
        connectHandler(page.panel->addButton(), &QPushButton::clicked, page.add);
        connectHandler(page.panel->removeButton(), &QPushButton::clicked, page.remove);
        connectHandler(page.panel->clearButton(), &QPushButton::clicked, page.clear);
        connectHandler(page.panel->loadButton(), &QPushButton::clicked, page.load);
        connectHandler(page.panel->saveButton(), &QPushButton::clicked, page.save);
    }
    connectHandler(installmentCalculateButton, &QToolButton::clicked, &MainWindow::calculateInstallments);
    connect(advanceCalculateButton, &QToolButton::clicked, this, [this] { RunGuarded(m_ui, [this] { calculateAdvances(advanceCalculateButton); }); });
}

void MainWindow::addInstallment() { m_installmentPanel->openEntryDialog(); }
void MainWindow::addAdvance() { m_advancePanel->openEntryDialog(); }
void MainWindow::removeInstallment() { m_installmentPanel->removeCurrentEntry(); }
void MainWindow::removeAdvance() { m_advancePanel->removeCurrentEntry(); }
void MainWindow::clearInstallments() { m_installmentPanel->clear(); }
void MainWindow::clearAdvances() { m_advancePanel->clear(); }
void MainWindow::loadInstallments() { m_installmentPanel->load(); }
void MainWindow::loadAdvances() { m_advancePanel->load(); }
void MainWindow::saveInstallments() { m_installmentPanel->save(); }
void MainWindow::saveAdvances() { m_advancePanel->save(); }

// The entry dialog checks a date against the table of the page's kind; with
// no kind selected, against the statutory table.
const RateTable& MainWindow::chosenListTable(const KindComboBox& kind)
{
    const InterestKindEntry* entry = FindInterestKind(kind.kind());
    const bool ownTable = entry && entry->rateSource == RateSource::TableFile;
    return m_rateTables.table(ownTable ? entry->table : RateTableId::Statutory);
}
