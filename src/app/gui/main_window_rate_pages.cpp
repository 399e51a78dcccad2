// The buttons of the rate pages ("Dodaj", "Usuń", "Sprawdź w internecie") and
// their handlers, on the panel right of each table (taxRatesTools, statutoryRatesTools,
// commercialRatesTools).
#include <QLayout>
#include <QPushButton>

#include "app/gui/main_window.h"
#include "rates/gui/new_rate_dialog.h"
#include "rates/gui/rate_page_actions.h"
#include "rates/gui/rate_page_panel.h"
#include "rates/gui/new_rate_dialog.h"
#include "rates/gui/new_rate_dialog.h"
#include "base/web_address.h"
#include "widgets/grid_view.h"
#include "widgets/open_web_page.h"
#include "widgets/user_interaction.h"

namespace {

// What the upkeep of one of the window's rate tables acts on.
RateTableBinding RateBinding(MainWindow* window, RateTableId table)
{
    // Bundles the window's rate tables, the table id and two callbacks: one clears the results,
    // one disables the results page. Both capture window, so the binding must not outlive it.
    return {&window->rateTables(), table, [window] { window->ClearResults(); },
            [window] { window->setResultsPageEnabled(false); }};
}

}  // namespace

// Makes the three "add rate" dialogs once, parented to the window; addTaxRate and the others reuse
// them. It then puts one panel into each table's tools widget and wires its buttons.
void MainWindow::setUpRatePages()
{
    m_taxRateDialog = new NewRateDialog(NewRateDialogLook::tax(), RateBinding(this, RateTableId::Tax), m_regional, m_ui, this);
    m_statutoryRateDialog = new NewRateDialog(NewRateDialogLook::statutory(), RateBinding(this, RateTableId::Statutory), m_regional, m_ui, this);
    m_commercialRateDialog = new NewRateDialog(
        NewRateDialogLook::commercial(), RateBinding(this, RateTableId::Commercial), m_regional,
        m_ui, this);

    // One entry per rate page: where its panel goes, its grid for the tab order, its look and its
    // three handlers.
    struct Page {
        QWidget* tools;
        GridView* grid;
        RatePagePanelLook look;
        void (MainWindow::*add)();
        void (MainWindow::*remove)();
        void (MainWindow::*web)();
    };
    const Page pages[] = {
        {taxRatesTools, taxRatesView, RatePagePanel::taxLook(), &MainWindow::addTaxRate, &MainWindow::deleteTaxRate,
         &MainWindow::openTaxRatesWebPage},
        {statutoryRatesTools, statutoryRatesView, RatePagePanel::statutoryLook(), &MainWindow::addStatutoryRate, &MainWindow::deleteStatutoryRate,
         &MainWindow::openStatutoryRatesWebPage},
        {commercialRatesTools, commercialRatesView, RatePagePanel::commercialLook(), &MainWindow::addCommercialRate, &MainWindow::deleteCommercialRate,
         &MainWindow::openCommercialRatesWebPage},
    };
    for (const Page& page : pages) {
        auto* panel = new RatePagePanel(page.look, page.tools);
        // Each tools widget must already have a layout, because the panel is added to it.
        page.tools->layout()->addWidget(panel);
        connectHandler(panel->addButton(), &QPushButton::clicked, page.add);
        connectHandler(panel->deleteButton(), &QPushButton::clicked, page.remove);
        connectHandler(panel->webButton(), &QPushButton::clicked, page.web);
        // All three panels send "update" and "file" to the same two NBP handlers.
        connectHandler(panel->updateButton(), &QPushButton::clicked, &MainWindow::updateRatesFromNbp);
        connectHandler(panel->fileButton(), &QPushButton::clicked, &MainWindow::loadNbpRatesFile);
        // Tab order: grid, "Dodaj", "Usuń", "Sprawdź w internecie".
        setTabOrder(page.grid, panel->addButton());
        setTabOrder(panel->addButton(), panel->deleteButton());
        setTabOrder(panel->deleteButton(), panel->webButton());
    }
}

// Finds each web button by object name among the window's descendants, so these names have to
// match the ones the panels give. A button is enabled only when OpenableWebAddress gives a
// non-empty address, and its tool tip then shows that address. Otherwise the tool tip points the
// user to the "Konfiguracja" menu.
void MainWindow::showWebButtonStates()
{
    const AppSettings& values = m_settings.values();
    const std::pair<const char*, QString> buttons[] = {
        {"taxWebPageButton", values.www_ods_pod}, {"statutoryWebPageButton", values.www_ods_ust}, {"commercialWebPageButton", values.www_ods_han}};
    for (const auto& [name, address] : buttons) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
        const QString openable = OpenableWebAddress(address);
        button->setEnabled(!openable.isEmpty());
        button->setToolTip(openable.isEmpty()
                               ? QString::fromUtf8("Adres strony ze stawkami nie jest ustawiony: "
                                                   "wpisz go w menu „Konfiguracja”")
                               : openable);
    }
}

void MainWindow::addTaxRate()
{
    m_ui->showModal(m_taxRateDialog);
}

void MainWindow::addStatutoryRate()
{
    m_ui->showModal(m_statutoryRateDialog);
}

void MainWindow::deleteTaxRate()
{
    // Works on the current row of the tax grid, with the same kind of binding the add dialog got.
    DeleteCurrentRate(*taxRatesView, RateBinding(this, RateTableId::Tax), *m_ui, m_regional);
}

void MainWindow::deleteStatutoryRate()
{
    DeleteCurrentRate(*statutoryRatesView, RateBinding(this, RateTableId::Statutory), *m_ui, m_regional);
}

void MainWindow::openTaxRatesWebPage()
{
    // Passes the stored address as it is; showWebButtonStates is what judges it through
    // OpenableWebAddress.
    OpenWebPage(*m_ui, m_settings.values().www_ods_pod);
}

void MainWindow::openStatutoryRatesWebPage()
{
    OpenWebPage(*m_ui, m_settings.values().www_ods_ust);
}

void MainWindow::addCommercialRate()
{
    m_ui->showModal(m_commercialRateDialog);
}

void MainWindow::deleteCommercialRate()
{
    DeleteCurrentRate(*commercialRatesView, RateBinding(this, RateTableId::Commercial), *m_ui, m_regional);
}

void MainWindow::openCommercialRatesWebPage()
{
    OpenWebPage(*m_ui, m_settings.values().www_ods_han);
}
