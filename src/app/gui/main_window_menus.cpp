// The windows of the menu, each made at its first use and kept until the
// main window goes, so that what was typed in it stays: the configuration,
// the help, the About box and the change history; and the update from the
// NBP's rates, for the menu and the rate pages.
#include "app/gui/main_window.h"
#include "app/gui/nbp_rates_offer.h"
#include "app/gui/settings_dialog.h"
#include "info/gui/about_dialog.h"
#include "info/gui/change_history_dialog.h"
#include "info/gui/help_window.h"
#include "rates/gui/rate_page.h"
#include "widgets/user_interaction.h"

void MainWindow::openSettings()
{
    if (!m_settingsDialog)
        m_settingsDialog = new SettingsDialog(&m_settings, m_regional, m_ui, this);
    m_ui->showModal(m_settingsDialog);
    showWebButtonStates();
}

void MainWindow::showWebButtonStates()
{
    for (RatePage* page : m_ratePages)
        if (page)
            page->showWebButtonState();
}

void MainWindow::openHelp()
{
    if (!m_help)
        m_help = new HelpWindow(m_programDirectory, this);
    m_help->showContents();
}

void MainWindow::openAbout()
{
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(m_ui, this);
    m_ui->showModal(m_aboutDialog);
}

void MainWindow::openChangeHistory()
{
    if (!m_changeHistoryDialog)
        m_changeHistoryDialog = new ChangeHistoryDialog(this);
    m_ui->showModal(m_changeHistoryDialog);
}

NbpRatesOfferTarget MainWindow::nbpTarget()
{
    return {m_programDirectory, m_settings.filePath(), &m_rateTables, m_regional, m_ui, this, [this] { ClearResults(); }};
}
