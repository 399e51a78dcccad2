// The list buttons of pages "Odsetki - raty" and "Odsetki - zaliczki": each
// named handler hands the click to its page's ListPagePanel.
#include <QPushButton>
#include <QToolButton>

#include "calc/gui/kind_combo_box.h"
#include "app/gui/unit1.h"
#include "calc/gui/list_page_panel.h"
#include "calc/gui/unit4.h"
#include "calc/gui/unit6.h"

void TForm1::setUpListPages()
{
    // The entry dialogs are made after the other windows' children, so a search
    // by name finds the pages' own "BitBtn1" and "BitBtn2" first.
    Form4 = new TForm4(m_regional, m_ui, this);
    Form6 = new TForm6(m_regional, m_ui, this);
    m_installmentPanel->setEntryDialog(Form4);
    m_advancePanel->setEntryDialog(Form6);

    struct Buttons {
        ListPagePanel* panel;
        void (TForm1::*add)();
        void (TForm1::*remove)();
        void (TForm1::*clear)();
        void (TForm1::*load)();
        void (TForm1::*save)();
    };
    const Buttons pages[] = {
        {m_installmentPanel, &TForm1::BitBtn10Click, &TForm1::BitBtn11Click, &TForm1::BitBtn12Click,
         &TForm1::BitBtn16Click, &TForm1::BitBtn17Click},
        {m_advancePanel, &TForm1::BitBtn13Click, &TForm1::BitBtn14Click, &TForm1::BitBtn15Click,
         &TForm1::BitBtn18Click, &TForm1::BitBtn19Click},
    };
    for (const Buttons& page : pages) {
        connectHandler(page.panel->addButton(), &QPushButton::clicked, page.add);
        connectHandler(page.panel->removeButton(), &QPushButton::clicked, page.remove);
        connectHandler(page.panel->clearButton(), &QPushButton::clicked, page.clear);
        connectHandler(page.panel->loadButton(), &QPushButton::clicked, page.load);
        connectHandler(page.panel->saveButton(), &QPushButton::clicked, page.save);
    }
    connectHandler(BitBtn9, &QToolButton::clicked, &TForm1::BitBtn9Click);
    connect(BitBtn8, &QToolButton::clicked, this, [this] { RunGuarded(m_ui, [this] { BitBtn8Click(BitBtn8); }); });
}

void TForm1::BitBtn10Click() { m_installmentPanel->openEntryDialog(); }
void TForm1::BitBtn13Click() { m_advancePanel->openEntryDialog(); }
void TForm1::BitBtn11Click() { m_installmentPanel->removeCurrentEntry(); }
void TForm1::BitBtn14Click() { m_advancePanel->removeCurrentEntry(); }
void TForm1::BitBtn12Click() { m_installmentPanel->clear(); }
void TForm1::BitBtn15Click() { m_advancePanel->clear(); }
void TForm1::BitBtn16Click() { m_installmentPanel->load(); }
void TForm1::BitBtn18Click() { m_advancePanel->load(); }
void TForm1::BitBtn17Click() { m_installmentPanel->save(); }
void TForm1::BitBtn19Click() { m_advancePanel->save(); }

// The entry dialog checks a date against the table of the page's kind; with
// no kind selected, against the statutory table.
const RateTable& TForm1::chosenListTable(const KindComboBox& kind)
{
    return m_rateTables.table(EntryDateTable(kind.kind()));
}
