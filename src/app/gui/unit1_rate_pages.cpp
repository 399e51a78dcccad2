// The buttons of the rate pages ("Dodaj", "Usuń", "Sprawdź w internecie") and
// their handlers, on the panel right of each table (ASG1Tools, ASG4Tools,
// ASG10Tools).
#include <QLayout>
#include <QPushButton>

#include "app/gui/unit1.h"
#include "rates/gui/new_rate_dialog.h"
#include "rates/gui/rate_page_actions.h"
#include "rates/gui/rate_page_panel.h"
#include "rates/gui/unit2.h"
#include "rates/gui/unit5.h"
#include "widgets/grid_view.h"
#include "widgets/open_web_page.h"
#include "widgets/user_interaction.h"

namespace {

// What the upkeep of one of the window's rate tables acts on.
RateTableBinding RateBinding(TForm1* window, RateTableId table)
{
    return {&window->rateTables(), table, [window] { window->ClearResults(); },
            [window] { window->setResultsPageEnabled(false); }};
}

}  // namespace

void TForm1::setUpRatePages()
{
    m_form2 = new TForm2(RateBinding(this, RateTableId::Tax), m_regional, m_ui, this);
    m_form5 = new TForm5(RateBinding(this, RateTableId::Statutory), m_regional, m_ui, this);
    m_commercialRateDialog = new NewRateDialog(
        CommercialRateDialogLook(), RateBinding(this, RateTableId::Commercial), m_regional,
        m_ui, this);
    m_commercialRateDialog->setObjectName(QStringLiteral("CommercialRateDialog"));

    struct Page {
        QWidget* tools;
        GridView* grid;
        RatePagePanelLook look;
        void (TForm1::*add)();
        void (TForm1::*remove)();
        void (TForm1::*web)();
    };
    const Page pages[] = {
        {ASG1Tools, ASG1, RatePagePanel::taxLook(), &TForm1::BitBtn3Click, &TForm1::BitBtn4Click,
         &TForm1::BitBtn2Click},
        {ASG4Tools, ASG4, RatePagePanel::statutoryLook(), &TForm1::BitBtn5Click, &TForm1::BitBtn6Click,
         &TForm1::BitBtn7Click},
        {ASG10Tools, ASG10, RatePagePanel::commercialLook(), &TForm1::BitBtn20Click, &TForm1::BitBtn21Click,
         &TForm1::BitBtn22Click},
    };
    for (const Page& page : pages) {
        auto* panel = new RatePagePanel(page.look, page.tools);
        page.tools->layout()->addWidget(panel);
        connectHandler(panel->addButton(), &QPushButton::clicked, page.add);
        connectHandler(panel->deleteButton(), &QPushButton::clicked, page.remove);
        connectHandler(panel->webButton(), &QPushButton::clicked, page.web);
        connectHandler(panel->updateButton(), &QPushButton::clicked, &TForm1::AktualizujstawkizNBP1Click);
        connectHandler(panel->fileButton(), &QPushButton::clicked, &TForm1::WczytajplikNBP1Click);
        // Tab order: grid, "Dodaj", "Usuń", "Sprawdź w internecie".
        setTabOrder(page.grid, panel->addButton());
        setTabOrder(panel->addButton(), panel->deleteButton());
        setTabOrder(panel->deleteButton(), panel->webButton());
    }
}

void TForm1::BitBtn3Click()
{
    m_ui->showModal(m_form2);
}

void TForm1::BitBtn5Click()
{
    m_ui->showModal(m_form5);
}

void TForm1::BitBtn4Click()
{
    DeleteCurrentRate(*ASG1, RateBinding(this, RateTableId::Tax), *m_ui, m_regional);
}

void TForm1::BitBtn6Click()
{
    DeleteCurrentRate(*ASG4, RateBinding(this, RateTableId::Statutory), *m_ui, m_regional);
}

void TForm1::BitBtn2Click()
{
    OpenWebPage(*m_ui, m_settings.values().www_ods_pod);
}

void TForm1::BitBtn7Click()
{
    OpenWebPage(*m_ui, m_settings.values().www_ods_ust);
}

void TForm1::BitBtn20Click()
{
    m_ui->showModal(m_commercialRateDialog);
}

void TForm1::BitBtn21Click()
{
    DeleteCurrentRate(*ASG10, RateBinding(this, RateTableId::Commercial), *m_ui, m_regional);
}

void TForm1::BitBtn22Click()
{
    OpenWebPage(*m_ui, m_settings.values().www_ods_han);
}
