// Menu items that open windows of their own: the configuration dialog, the help,
// the About box and the change history. The windows are made once, with the main
// window, and kept until it goes.

#include "app/gui/unit1.h"
#include "app/gui/unit7.h"
#include "info/gui/help_window.h"
#include "info/gui/unit3.h"
#include "info/gui/unit8.h"
#include "widgets/user_interaction.h"

void TForm1::setUpMenuWindows()
{
    m_form3 = new TForm3(m_ui, this);
    m_form7 = new TForm7(&m_settings, m_regional, m_ui, this);
    m_form8 = new TForm8(this);
    m_help = new HelpWindow(m_programDirectory, this);
}

void TForm1::Opcje1Click()
{
    m_ui->showModal(m_form7);
    showWebButtonStates();
}

void TForm1::Pomoc1Click()
{
    m_help->showContents();
}

void TForm1::Oprogramie2Click()
{
    m_ui->showModal(m_form3);
}

void TForm1::Historiazmian1Click()
{
    m_ui->showModal(m_form8);
}
