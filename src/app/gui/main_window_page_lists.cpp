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
#include "app/gui/main_window.h"
#include "widgets/window_style.h"
#include "calc/gui/list_page_panel.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/field_refusal.h"
#include "widgets/grid_view.h"

// What tells the installment page from the advance page: the names and
// captions of its controls.
struct MainWindow::ListPageLook {
    // Object name given to the page widget.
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
    // Passed on unchanged to the ListPagePanel of the list.
    ListPagePanelLook panel;
};

// Makes one list page from look and list, and returns its controls in c. The caller copies them
// into its members and adds its own handlers. c.debt is assigned only when look.debtFrame is set,
// and the layout and tab order below test c.debt.
MainWindow::ListPageControls MainWindow::buildListPage(const ListPageLook& look, EntryList& list)
{
    ListPageControls c;
    auto* page = new QWidget;
    c.page = page;
    page->setObjectName(QString::fromLatin1(look.page));
    // The advance page passes an invalid QColor(), so it is drawn in the palette's tool-tip
    // colour.
    SetPageBackground(page, look.background.isValid() ? look.background
                                                      : page->palette().color(QPalette::ToolTipBase));

    c.kind = new KindComboBox(ListKinds(), page);
    c.kind->setObjectName(QString::fromLatin1(look.kind));
    c.date = new DateEdit(m_regional, page);
    c.date->setObjectName(QString::fromLatin1(look.date));
    if (look.debtFrame) {
        c.debt = new CalcEdit(m_regional, page);
        // The name is fixed rather than taken from look; only the advance look sets debtFrame.
        c.debt->setObjectName(QStringLiteral("advanceDebtField"));
        // Same format as the amount fields of the "Odsetki - kwota" page.
        c.debt->setDisplayFormat(QStringLiteral(",0.00 zł;-,0.00 zł"));
        RefuseTextThatIsNoNumber(c.debt, QString::fromUtf8("Kwota zaległości"), m_ui);
    }
    c.description = new QLineEdit(page);
    c.description->setObjectName(QString::fromLatin1(look.description));
    c.calculate = MakePictureButton(QString::fromLatin1(look.calculate), QStringLiteral("Oblicz"),
                                    QStyle::SP_DialogApplyButton, page);
    c.calculate->setMinimumSize(96, 52);

    // The kind pointer is copied into a local so the lambda below captures it by value; c is a
    // local that ends when this function returns.
    KindComboBox* kind = c.kind;
    // The panel gets the calculate button and three callbacks. The first gives the rate table for
    // the kind chosen at the moment of the call. The second clears the results, and the third
    // disables the results page.
    ListPageBinding binding{c.calculate, [this, kind]() -> const RateTable& { return chosenListTable(*kind); },
                            [this] { ClearResults(); }, [this] { setResultsPageEnabled(false); }};
    QGroupBox* listFrame = MakeFrame(QString::fromLatin1(look.listFrame), QString::fromUtf8(look.listCaption),
                                     FrameColour::kRed, page);
    // list is held by reference, so it must outlive the panel; the callers pass the members
    // m_installments and m_advances.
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
    // Without a debt field, column 2 of row 0 stays empty.
    if (c.debt)
        grid->addWidget(FrameAround(c.debt, QString::fromLatin1(look.debtFrame), QStringLiteral("Kwota zaległości"),
                                    FrameColour::kBlue, page), 0, 2);
    // The list spans all three columns; row 1 takes all extra height.
    grid->addWidget(listFrame, 1, 0, 1, 3);
    grid->addWidget(FrameAround(c.description, QString::fromLatin1(look.descriptionFrame),
                                QStringLiteral("Opis dodatkowy"), FrameColour::kGreen, page), 2, 0, 1, 2);
    grid->addWidget(c.calculate, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(1, 1);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    // The kind, the date (and the debt), the list and its buttons, the description, "Oblicz".
    setTabOrder(c.kind, c.date);
    // The control from which Tab enters the list's grid: the debt field when present, else the
    // date.
    QWidget* beforeList = c.date;
    if (c.debt) {
        setTabOrder(c.date, c.debt);
        beforeList = c.debt;
    }
    // Only the panel's grid and its save button are linked to the outside; the order between them
    // is not set here.
    setTabOrder(beforeList, c.panel->grid());
    setTabOrder(c.panel->saveButton(), c.description);
    setTabOrder(c.description, c.calculate);
    return c;
}

QWidget* MainWindow::buildInstallmentPage()
{
    // Static, so the look is built once. The null debtFrame means this page gets no debt field.
    static const ListPageLook look{"installmentPage", QColor(240, 202, 166), "installmentKindField", "installmentKindFrame", "installmentPaymentDateField", "installmentPaymentDateFrame", "Data zapłaty",
                                   nullptr, "installmentListFrame", "Zaległe raty", "installmentDescriptionField", "installmentDescriptionFrame", "installmentCalculateButton",
                                   ListPagePanelLook::installments()};
    const ListPageControls c = buildListPage(look, m_installments);
    // Assigns six members at once from c; both tie lists must keep the same order and length.
    std::tie(installmentKindField, installmentPaymentDateField, installmentDescriptionField, installmentCalculateButton, m_installmentPanel, installmentSum) =
        std::tie(c.kind, c.date, c.description, c.calculate, c.panel, c.sum);
    // Only the date gets extra handlers here; the list's buttons are wired through the panel
    // binding.
    connectHandler(installmentPaymentDateField, &DateEdit::focusEntered, &MainWindow::installmentDateEntered);
    connectHandler(installmentPaymentDateField, &DateEdit::focusLeft, &MainWindow::installmentDateLeft);
    return c.page;
}

QWidget* MainWindow::buildAdvancePage()
{
    // The invalid QColor() gives the tool-tip background, and the set debtFrame makes the debt
    // field exist.
    static const ListPageLook look{"advancePage", QColor(), "advanceKindField", "advanceKindFrame", "advanceDueDateField", "advanceDueDateFrame",
                                   "Termin płatności", "advanceDebtFrame", "advanceListFrame", "Wpłaty zaliczek", "advanceDescriptionField",
                                   "advanceDescriptionFrame", "advanceCalculateButton", ListPagePanelLook::advances()};
    const ListPageControls c = buildListPage(look, m_advances);
    std::tie(advanceKindField, advanceDueDateField, advanceDebtField, advanceDescriptionField, advanceCalculateButton, m_advancePanel, advanceSum) =
        std::tie(c.kind, c.date, c.debt, c.description, c.calculate, c.panel, c.sum);
    connectHandler(advanceDueDateField, &DateEdit::focusEntered, &MainWindow::advanceDateEntered);
    connectHandler(advanceDueDateField, &DateEdit::focusLeft, &MainWindow::advanceDateLeft);
    // advanceDebtField is not null here because this look sets debtFrame.
    connectHandler(advanceDebtField, &CalcEdit::focusEntered, &MainWindow::advanceDebtEntered);
    connectHandler(advanceDebtField, &CalcEdit::focusLeft, &MainWindow::advanceDebtLeft);
    return c.page;
}
