/*
 * Builds one of two list-based calculation pages from a ListPageLook and runs its calculation;
 * whether the look names a debt field decides which of the two it becomes. The constructor lays
 * out the fields and a ListPagePanel, which gets a ListPageBinding of callbacks into this page:
 * the rate table, clearing and disabling the results, and making the entry dialog. Both share the
 * EntryList reference: the panel edits it and calculate reads it. connectFields turns edits into
 * inputChanged and routes "Oblicz" through a guarded handler to calculate. Each calculation path
 * checks the fields, then the list, clears the results, computes under a wait cursor and hands a
 * PageCalculation to the context.
 */
#include "calc/gui/list_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "calc/entry_list.h"
#include "calc/gui/kind_combo_box.h"
#include "calc/list_calculations.h"
#include "rates/program_rate_tables.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/field_highlight.h"
#include "widgets/field_refusal.h"
#include "widgets/grid_view.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"
#include "widgets/window_style.h"

namespace {
// One text serves as both the debt frame's caption and the name in the debt field's refusal
// messages, so the messages always name the field as the user sees it.
const QString kDebtCaption = QString::fromUtf8("Kwota zaległości");
}  // namespace

// The empty debt field and frame names mean build creates no debt field, and calculate then takes
// the installment path.
ListPageLook ListPageLook::installments()
{
    return {QStringLiteral("installmentPage"), QColor(240, 202, 166), QStringLiteral("installmentKindField"),
            QStringLiteral("installmentKindFrame"), QStringLiteral("installmentPaymentDateField"),
            QStringLiteral("installmentPaymentDateFrame"), QString::fromUtf8("Data zapłaty"), QString(), QString(),
            QStringLiteral("installmentListFrame"), QString::fromUtf8("Zaległe raty"),
            QStringLiteral("installmentDescriptionField"), QStringLiteral("installmentDescriptionFrame"),
            QStringLiteral("installmentCalculateButton"), ListPagePanelLook::installments(),
            EntryDialog::installmentCaptions()};
}

// The invalid QColor() makes build fall back to the palette's tool tip colour; the non-empty debt
// field name selects the advance path.
ListPageLook ListPageLook::advances()
{
    return {QStringLiteral("advancePage"), QColor(), QStringLiteral("advanceKindField"),
            QStringLiteral("advanceKindFrame"), QStringLiteral("advanceDueDateField"),
            QStringLiteral("advanceDueDateFrame"), QString::fromUtf8("Termin płatności"),
            QStringLiteral("advanceDebtField"), QStringLiteral("advanceDebtFrame"), QStringLiteral("advanceListFrame"),
            QString::fromUtf8("Wpłaty zaliczek"), QStringLiteral("advanceDescriptionField"),
            QStringLiteral("advanceDescriptionFrame"), QStringLiteral("advanceCalculateButton"),
            ListPagePanelLook::advances(), EntryDialog::advanceCaptions()};
}

ListPage::ListPage(const ListPageLook& look, EntryList& list, const RegionalSettings& regional, UserInteraction* ui,
                   CalculationPageContext context, QWidget* parent)
    : QWidget(parent), m_list(list), m_regional(regional), m_ui(ui), m_context(std::move(context)),
      m_dateCaption(look.dateCaption)
{
    // build must run before connectFields, because the connections need the widgets it creates.
    build(look);
    connectFields();
    m_kindField->setItemIndex(0);
    // The installment page's "Oblicz" opens with the first entry; the advance
    // page's is open from the start and refuses an empty list itself.
    if (!m_debtField)
        m_calculateButton->setEnabled(false);
}

// Every widget is a child of this page, so Qt deletes them with it; the m_... pointers never own
// anything.
void ListPage::build(const ListPageLook& look)
{
    setObjectName(look.name);
    // An invalid background in the look means the palette's tool tip colour.
    SetPageBackground(this, look.background.isValid() ? look.background : palette().color(QPalette::ToolTipBase));

    m_kindField = new KindComboBox(ListKinds(), this);
    m_kindField->setObjectName(look.kindField);
    m_dateField = new DateEdit(m_regional, this);
    m_dateField->setObjectName(look.dateField);
    // Only the advance look names a debt field; otherwise m_debtField stays nullptr, and the rest
    // of the class tests that null to tell the two pages apart.
    if (!look.debtField.isEmpty()) {
        m_debtField = new CalcEdit(m_regional, this);
        m_debtField->setObjectName(look.debtField);
        // Amounts show with two decimals and the currency; negatives get a leading minus.
        m_debtField->setDisplayFormat(QStringLiteral(",0.00 zł;-,0.00 zł"));
        RefuseTextThatIsNoNumber(m_debtField, kDebtCaption, m_ui);
    }
    m_descriptionField = new QLineEdit(this);
    m_descriptionField->setObjectName(look.descriptionField);
    m_calculateButton =
        MakePictureButton(look.calculateButton, QStringLiteral("Oblicz"), QStyle::SP_DialogApplyButton, this);
    m_calculateButton->setMinimumSize(96, 52);

    // The lambdas capture this. The panel is a child of listFrame, which is a child of this page,
    // so the panel never outlives the page whose members the callbacks reach.
    ListPageBinding binding{m_calculateButton, [this]() -> const RateTable& { return chosenTable(); },
                            [this] { m_context.clearResults(); }, [this] { m_context.disableResults(); },
                            [this, captions = look.entryDialog] {
                                // The dialog is parented to the top-level window as it is when the
                                // panel first asks for it.
                                return new EntryDialog(captions, m_regional, m_ui, window());
                            }};
    QGroupBox* listFrame = MakeFrame(look.listFrame, look.listCaption, FrameColour::kRed, this);
    // The panel receives the same EntryList the page reads at calculation time, so entries added
    // there are what calculate sees.
    m_panel = new ListPagePanel(look.panel, m_list, std::move(binding), m_ui, listFrame);
    (new QHBoxLayout(listFrame))->addWidget(m_panel);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(FrameAround(m_kindField, look.kindFrame, QStringLiteral("Rodzaj odsetek"), FrameColour::kBlue, this),
                    0, 0);
    grid->addWidget(FrameAround(m_dateField, look.dateFrame, look.dateCaption, FrameColour::kBlue, this), 0, 1);
    if (m_debtField)
        grid->addWidget(FrameAround(m_debtField, look.debtFrame, kDebtCaption, FrameColour::kBlue, this), 0, 2);
    // The list spans all three columns of row 1, under the kind, date and debt frames.
    grid->addWidget(listFrame, 1, 0, 1, 3);
    grid->addWidget(FrameAround(m_descriptionField, look.descriptionFrame, QStringLiteral("Opis dodatkowy"),
                                FrameColour::kGreen, this),
                    2, 0, 1, 2);
    grid->addWidget(m_calculateButton, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    // Only row 1 stretches, so spare height goes to the list; the three columns share width
    // equally.
    grid->setRowStretch(1, 1);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    // The kind, the date (and the debt), the list and its buttons, the description, "Oblicz".
    setTabOrder(m_kindField, m_dateField);
    // On the installment page the list follows the date; on the advance page it follows the debt
    // field inserted between them.
    QWidget* beforeList = m_dateField;
    if (m_debtField) {
        setTabOrder(m_dateField, m_debtField);
        beforeList = m_debtField;
    }
    setTabOrder(beforeList, m_panel->grid());
    // The panel chains its grid and buttons itself; the page continues from the last button,
    // "Zapisz".
    setTabOrder(m_panel->saveButton(), m_descriptionField);
    setTabOrder(m_descriptionField, m_calculateButton);
}

void ListPage::connectFields()
{
    HighlightWhileEdited(m_dateField);
    connect(m_kindField, &KindComboBox::kindChanged, this, &ListPage::inputChanged);
    // Typing and accepting a date both emit inputChanged; a programmatic setDate does not pass
    // through textEdited.
    connect(m_dateField, &QLineEdit::textEdited, this, &ListPage::inputChanged);
    connect(m_dateField, &DateEdit::acceptDate, this, &ListPage::inputChanged);
    if (m_debtField) {
        HighlightWhileEdited(m_debtField);
        connect(m_debtField, &QLineEdit::textEdited, this, &ListPage::inputChanged);
    }
    // Passing the button itself as sender satisfies the advance page's sender check; Guarded hands
    // anything calculate throws to m_ui.
    connect(m_calculateButton, &QToolButton::clicked, this,
            Guarded(m_ui, [this] { calculate(m_calculateButton); }));
}

const RateTable& ListPage::chosenTable() const
{
    // The kind's entry-date table is looked up on every call, so a change of kind takes effect at
    // the next date check in the entry dialog.
    return m_context.rateTables->table(EntryDateTable(m_kindField->kind()));
}

void ListPage::calculate(const QObject* sender)
{
    // A debt field exists only on the advance page, so its presence picks the path.
    if (m_debtField)
        calculateAdvances(sender);
    else
        calculateInstallments();
}

void ListPage::calculateInstallments()
{
    // A failed date check returns before anything is cleared, so the results of the previous
    // calculation stay on display.
    if (!FieldHoldsDateOrNothing(m_dateField, m_dateCaption, *m_ui))
        return;
    const InterestKind kind = m_kindField->kind();
    const DayNumber paymentDate = m_dateField->date();
    // The rate tables are taken by value here and used for both the check and the computation.
    const RateTables tables = m_context.rateTables->forCalculations();
    const ListEntries& entries = m_list.entries();
    // A refusal is only shown as a warning; the results are not cleared, because clearing comes
    // after this check.
    if (const auto refusal = CheckInstallmentInterest(kind, paymentDate, entries, tables)) {
        m_ui->warn(*refusal);
        return;
    }
    // From here on an unreadable date or amount leaves the results cleared.
    m_context.clearResults();
    // The settings are read once, so the whole computation uses one set.
    const AppSettings settings = m_context.settings();
    PageCalculation calculation;
    {
        // The wait cursor lives only for this block, so it is gone before showCalculation displays
        // the report.
        WaitCursor wait(*m_ui);   // a long list takes a while; the report shows its own waiting
        calculation.result = InstallmentInterest(kind, paymentDate, entries, tables, settings, m_regional);
    }
    // The inputs are stored with the result so the report can show what it was computed from.
    calculation.fields.kind = kind;
    calculation.fields.paymentDate = paymentDate;
    calculation.fields.description = m_descriptionField->text();
    m_context.showCalculation(std::move(calculation));
}

void ListPage::calculateAdvances(const QObject* sender)
{
    // The debt is checked before the date, and the || stops at the first failure, so only one
    // field's refusal is reported at a time.
    if (!FieldHoldsNumber(m_debtField, kDebtCaption, *m_ui)
        || !FieldHoldsDateOrNothing(m_dateField, m_dateCaption, *m_ui))
        return;
    const double debt = m_debtField->value();
    const ListEntries& entries = m_list.entries();
    // The debt is checked against the list before the sender check, so a refusal from the debt
    // wins over the fault notice.
    if (const auto refusal = CheckAdvanceDebt(debt, entries, m_regional)) {
        m_ui->warn(*refusal);
        return;
    }
    // Only a call from this page's own "Oblicz" goes on; any other sender gets a notice and
    // nothing is computed.
    if (sender != m_calculateButton) {
        m_ui->notice(QString::fromUtf8("Nieprawidłowa operacja; zgłoś do autora!"));
        return;
    }
    const InterestKind kind = m_kindField->kind();
    const DayNumber dueDate = m_dateField->date();
    const RateTables tables = m_context.rateTables->forCalculations();
    // This check also needs the kind, the due date and the rate tables; a refusal again leaves the
    // previous results in place.
    if (const auto refusal = CheckAdvanceInterest(kind, dueDate, debt, entries, tables, m_regional)) {
        m_ui->warn(*refusal);
        return;
    }
    m_context.clearResults();
    const AppSettings settings = m_context.settings();
    PageCalculation calculation;
    {
        WaitCursor wait(*m_ui);
        calculation.result = AdvanceInterest(kind, dueDate, debt, entries, tables, settings, m_regional);
    }
    calculation.fields.kind = kind;
    // Unlike the installment path, the due date is not copied into the fields; only the kind and
    // the description are.
    calculation.fields.description = m_descriptionField->text();
    m_context.showCalculation(std::move(calculation));
}
