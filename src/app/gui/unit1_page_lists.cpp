// Pages "Odsetki - raty" and "Odsetki - zaliczki", built by one function: the
// kind, the date (and on the advance page the debt), the list with its panel,
// the description and "Oblicz".
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <tuple>

#include "calc/gui/kind_combo_box.h"
#include "app/gui/unit1.h"
#include "widgets/window_style.h"
#include "calc/gui/list_page_panel.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/field_refusal.h"
#include "widgets/grid_view.h"

// What tells the installment page from the advance page: the names and
// captions of its controls.
struct TForm1::ListPageLook {
    const char* page;
    QColor background;   // invalid: the colour of tool tips
    const char* kind;
    const char* kindFrame;
    const char* date;
    const char* dateFrame;
    const char* dateCaption;
    const char* debtFrame;   // null: the page has no debt field
    const char* listFrame;
    const char* listCaption;
    const char* description;
    const char* descriptionFrame;
    const char* calculate;
    ListPagePanelLook panel;
};

TForm1::ListPageControls TForm1::buildListPage(const ListPageLook& look, EntryList& list)
{
    ListPageControls c;
    auto* page = new QWidget;
    c.page = page;
    page->setObjectName(QString::fromLatin1(look.page));
    SetPageBackground(page, look.background.isValid() ? look.background
                                                      : page->palette().color(QPalette::ToolTipBase));

    c.kind = new KindComboBox(ListKinds(), page);
    c.kind->setObjectName(QString::fromLatin1(look.kind));
    c.date = new DateEdit(m_regional, page);
    c.date->setObjectName(QString::fromLatin1(look.date));
    if (look.debtFrame) {
        c.debt = new CalcEdit(m_regional, page);
        c.debt->setObjectName(QStringLiteral("RxCalcEdit3"));
        c.debt->setDisplayFormat(QStringLiteral(",0.00 zł;-,0.00 zł"));
        RefuseTextThatIsNoNumber(c.debt, QString::fromUtf8("Kwota zaległości"), m_ui);
    }
    c.description = new QLineEdit(page);
    c.description->setObjectName(QString::fromLatin1(look.description));
    c.calculate = MakePictureButton(QString::fromLatin1(look.calculate), QStringLiteral("Oblicz"),
                                    QStyle::SP_DialogApplyButton, page);
    c.calculate->setMinimumSize(96, 52);

    KindComboBox* kind = c.kind;
    ListPageBinding binding{c.calculate, [this, kind]() -> const RateTable& { return chosenListTable(*kind); },
                            [this] { ClearResults(); }, [this] { setResultsPageEnabled(false); }};
    QGroupBox* listFrame = MakeFrame(QString::fromLatin1(look.listFrame), QString::fromUtf8(look.listCaption),
                                     FrameColour::kRed, page);
    c.panel = new ListPagePanel(look.panel, list, std::move(binding), m_ui, listFrame);
    c.sum = c.panel->sumLabel();
    (new QHBoxLayout(listFrame))->addWidget(c.panel);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(FrameAround(c.kind, QString::fromLatin1(look.kindFrame), QStringLiteral("Rodzaj odsetek"),
                                FrameColour::kBlue, page), 0, 0);
    grid->addWidget(FrameAround(c.date, QString::fromLatin1(look.dateFrame), QString::fromUtf8(look.dateCaption),
                                FrameColour::kBlue, page), 0, 1);
    if (c.debt)
        grid->addWidget(FrameAround(c.debt, QString::fromLatin1(look.debtFrame), QStringLiteral("Kwota zaległości"),
                                    FrameColour::kBlue, page), 0, 2);
    grid->addWidget(listFrame, 1, 0, 1, 3);
    grid->addWidget(FrameAround(c.description, QString::fromLatin1(look.descriptionFrame),
                                QStringLiteral("Opis dodatkowy"), FrameColour::kGreen, page), 2, 0, 1, 2);
    grid->addWidget(c.calculate, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(1, 1);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    // The kind, the date (and the debt), the list and its buttons, the description, "Oblicz".
    setTabOrder(c.kind, c.date);
    QWidget* beforeList = c.date;
    if (c.debt) {
        setTabOrder(c.date, c.debt);
        beforeList = c.debt;
    }
    setTabOrder(beforeList, c.panel->grid());
    setTabOrder(c.panel->saveButton(), c.description);
    setTabOrder(c.description, c.calculate);
    return c;
}

QWidget* TForm1::buildInstallmentPage()
{
    static const ListPageLook look{"TabSheet4", QColor(240, 202, 166), "Combo2", "GroupBox6", "DateEdit4", "GroupBox7", "Data zapłaty",
                                   nullptr, "GroupBox8", "Zaległe raty", "Edit2", "GroupBox9", "BitBtn9",
                                   ListPagePanelLook::installments()};
    const ListPageControls c = buildListPage(look, m_installments);
    std::tie(Combo2, DateEdit4, Edit2, BitBtn9, m_installmentPanel, Label2) =
        std::tie(c.kind, c.date, c.description, c.calculate, c.panel, c.sum);
    connectHandler(DateEdit4, &DateEdit::focusEntered, &TForm1::DateEdit4Enter);
    connectHandler(DateEdit4, &DateEdit::focusLeft, &TForm1::DateEdit4Exit);
    return c.page;
}

QWidget* TForm1::buildAdvancePage()
{
    static const ListPageLook look{"TabSheet6", QColor(), "Combo3", "GroupBox10", "DateEdit5", "GroupBox12",
                                   "Termin płatności", "GroupBox13", "GroupBox14", "Wpłaty zaliczek", "Edit3",
                                   "GroupBox15", "BitBtn8", ListPagePanelLook::advances()};
    const ListPageControls c = buildListPage(look, m_advances);
    std::tie(Combo3, DateEdit5, RxCalcEdit3, Edit3, BitBtn8, m_advancePanel, Label1) =
        std::tie(c.kind, c.date, c.debt, c.description, c.calculate, c.panel, c.sum);
    connectHandler(DateEdit5, &DateEdit::focusEntered, &TForm1::DateEdit3Enter);
    connectHandler(DateEdit5, &DateEdit::focusLeft, &TForm1::DateEdit3Exit);
    connectHandler(RxCalcEdit3, &CalcEdit::focusEntered, &TForm1::RxCalcEdit1Enter);
    connectHandler(RxCalcEdit3, &CalcEdit::focusLeft, &TForm1::RxCalcEdit1Exit);
    return c.page;
}
