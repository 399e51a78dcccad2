/*
 * Builds the page of one rate table and wires its panel's buttons to the table's upkeep. LookOf
 * picks the object names, the panel look and the dialog look for the table. The constructor puts a
 * RateTableModel over the table and registers it with the program's tables, so the grid follows
 * every change. It then lays the grid and the panel side by side under a red heading. Each button
 * handler runs through Guarded with the page's UserInteraction. The web address and the two NBP
 * actions come from the RatePageContext.
 */
#include "rates/gui/rate_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/web_address.h"
#include "rates/gui/new_rate_dialog.h"
#include "rates/gui/rate_page_actions.h"
#include "rates/gui/rate_page_panel.h"
#include "rates/gui/rate_table_model.h"
#include "rates/rate_table.h"
#include "widgets/grid_view.h"
#include "widgets/guarded_handler.h"
#include "widgets/open_web_page.h"
#include "widgets/user_interaction.h"

namespace {

// The names and looks that tell the three rate pages apart.
struct RatePageLook {
    const char* name;
    const char* viewName;
    RatePagePanelLook panel;
    NewRateDialogLook dialog;
};

// Commercial, and any value outside the enumeration, falls through to the return after the switch,
// so every path yields a look.
RatePageLook LookOf(RateTableId table)
{
    switch (table) {
    case RateTableId::Tax:
        return {"taxRatesPage", "taxRatesView", RatePagePanel::taxLook(), NewRateDialogLook::tax()};
    case RateTableId::Statutory:
        return {"statutoryRatesPage", "statutoryRatesView", RatePagePanel::statutoryLook(),
                NewRateDialogLook::statutory()};
    case RateTableId::Commercial:
        break;
    }
    return {"commercialRatesPage", "commercialRatesView", RatePagePanel::commercialLook(),
            NewRateDialogLook::commercial()};
}

QLabel* MakeHeading(RateTableId table, QWidget* parent)
{
    // The heading text is the table's pageTitle, read as UTF-8.
    auto* heading = new QLabel(QString::fromUtf8(RateTableFileOf(table).pageTitle), parent);
    QFont font = heading->font();
    font.setPixelSize(16);
    font.setBold(true);
    heading->setFont(font);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    heading->setPalette(palette);
    return heading;
}

}  // namespace

RatePage::RatePage(RateTableId table, const RegionalSettings& regional, UserInteraction* ui, RatePageContext context,
                   QWidget* parent)
    : QWidget(parent), m_table(table), m_regional(regional), m_ui(ui), m_context(std::move(context))
{
    const RatePageLook look = LookOf(table);
    setObjectName(QString::fromLatin1(look.name));

    // The grid shows the table, its dates in the regional format, and follows it.
    ProgramRateTables& tables = *m_context.binding.tables;
    // The model keeps a pointer into the program's tables, which is why they must outlive the
    // page. addObserver lets the tables tell the model of each change.
    auto* model = new RateTableModel(&tables.table(table), regional, this);
    tables.addObserver(table, model);
    m_view = new GridView(this);
    m_view->setObjectName(QString::fromLatin1(look.viewName));
    m_view->setGridModel(model);
    m_view->applyColumnWidths();
    m_view->horizontalHeader()->setStretchLastSection(true);

    auto* tools = new QWidget(this);
    auto* toolColumn = new QVBoxLayout(tools);
    toolColumn->setContentsMargins(0, 0, 0, 0);
    m_panel = new RatePagePanel(look.panel, tools);
    toolColumn->addWidget(m_panel);

    // Table and panel share the page's width two to three, whatever their
    // contents ask for, so the rate pages look alike and grow with the window.
    auto* body = new QHBoxLayout;
    // The stretch factors 2 and 3 share the width. For example, of 500 pixels the grid gets 200
    // and the panel 300.
    body->addWidget(m_view, 2);
    body->addWidget(tools, 3);
    // The Ignored policies drop the size hints of both the grid and the panel, so only the stretch
    // factors count. The minimum widths, 180 and 280, still keep either side from collapsing.
    m_view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_view->setMinimumWidth(180);
    tools->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    tools->setMinimumWidth(280);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeHeading(table, this));
    layout->addLayout(body, 1);

    connect(m_panel->addButton(), &QPushButton::clicked, this, Guarded(m_ui, [this] { addRate(); }));
    connect(m_panel->deleteButton(), &QPushButton::clicked, this,
            Guarded(m_ui, [this] { DeleteCurrentRate(*m_view, m_context.binding, *m_ui, m_regional); }));
    connect(m_panel->webButton(), &QPushButton::clicked, this,
            Guarded(m_ui, [this] { OpenWebPage(*m_ui, m_context.webAddress()); }));
    connect(m_panel->updateButton(), &QPushButton::clicked, this, Guarded(m_ui, [this] { m_context.updateFromNbp(); }));
    connect(m_panel->fileButton(), &QPushButton::clicked, this, Guarded(m_ui, [this] { m_context.loadNbpFile(); }));
    // Tab order: grid, "Dodaj", "Usuń", "Sprawdź w internecie".
    setTabOrder(m_view, m_panel->addButton());
    setTabOrder(m_panel->addButton(), m_panel->deleteButton());
    setTabOrder(m_panel->deleteButton(), m_panel->webButton());
    // The page sets this state only here, so after the address changes the window must call
    // showWebButtonState again.
    showWebButtonState();
}

void RatePage::showWebButtonState()
{
    // An empty result disables the button and puts the hint in its tip. Any other result becomes
    // the tip itself.
    const QString openable = OpenableWebAddress(m_context.webAddress());
    QPushButton* button = m_panel->webButton();
    button->setEnabled(!openable.isEmpty());
    button->setToolTip(openable.isEmpty() ? QString::fromUtf8("Adres strony ze stawkami nie jest ustawiony: "
                                                              "wpisz go w menu „Konfiguracja”")
                                          : openable);
}

void RatePage::addRate()
{
    // The dialog is made at the first "Dodaj" and kept; its parent window owns it. It holds its
    // own copy of the binding taken at that moment.
    if (!m_newRateDialog)
        m_newRateDialog = new NewRateDialog(LookOf(m_table).dialog, m_context.binding, m_regional, m_ui, window());
    m_ui->showModal(m_newRateDialog);
}
