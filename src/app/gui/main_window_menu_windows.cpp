// Menu items that open windows of their own: the configuration dialog, the help,
// the About box and the change history. The windows are made once, with the main
// window, and kept until it goes.

#include "app/gui/main_window.h"
#include "app/gui/settings_dialog.h"
#include "info/gui/help_window.h"
#include "info/gui/about_dialog.h"
#include "info/gui/change_history_dialog.h"
#include "widgets/user_interaction.h"

void MainWindow::setUpMenuWindows()
{
    m_aboutDialog = new AboutDialog(m_ui, this);
    m_settingsDialog = new SettingsDialog(&m_settings, m_regional, m_ui, this);
    m_changeHistoryDialog = new ChangeHistoryDialog(this);
    m_help = new HelpWindow(m_programDirectory, this);
}

void MainWindow::openSettings()
{
    m_ui->showModal(m_settingsDialog);
    showWebButtonStates();
}

void MainWindow::openHelp()
{
    m_help->showContents();
}

void MainWindow::openAbout()
{
    m_ui->showModal(m_aboutDialog);
}

void MainWindow::openChangeHistory()
{
    m_ui->showModal(m_changeHistoryDialog);
}
