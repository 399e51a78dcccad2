/*
 * Gathers a debt, its interest kind and rate, due date, settlement day, payment order and a list
 * of payments, settles the payments and shows the outcome on the page itself, then emits settled.
 * The payments are an EntryList held by value and shown through a ListPagePanel whose binding
 * points at this page's "Oblicz", its rate table and its context's results. The events grid is a
 * TextGridModel over the m_paymentRows member, so showing a settlement means replacing that member
 * and refreshing the model. The constructor builds the controls, lays them out and connects them
 * in that order, and only then selects the first kind and enables the fields that kind uses.
 */
#include "calc/gui/settlement_page.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <cmath>

#include "calc/gui/kind_combo_box.h"
#include "calc/gui/list_page_panel.h"
#include "calc/gui/entry_dialog.h"
#include "calc/list_entries.h"
#include "calc/settlement_texts.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/field_highlight.h"
#include "widgets/grid_view.h"
#include "widgets/guarded_handler.h"
#include "widgets/text_grid_model.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"
#include "widgets/window_style.h"

namespace {

// A display format with two decimals and the currency, with a leading minus for negatives.
const QString kAmountFormat = QStringLiteral(",0.00 zł;-,0.00 zł");
// The rate field shows a percent sign in the same two-decimal format.
const QString kRateFormat = QStringLiteral(",0.00 %;-,0.00 %");

// The object names and the entry word for the panel's grid, sum and five buttons, in the panel's
// add, remove, clear, load, save order.
ListPagePanelLook PaymentsLook()
{
    return {QStringLiteral("paymentsGrid"),
            QStringLiteral("paymentsSum"),
            {QStringLiteral("addPaymentButton"), QStringLiteral("removePaymentButton"),
             QStringLiteral("clearPaymentsButton"), QStringLiteral("loadPaymentsButton"),
             QStringLiteral("savePaymentsButton")},
            QString::fromUtf8("wpłatę")};
}

}  // namespace

SettlementPage::SettlementPage(const RegionalSettings& regional, UserInteraction* ui, SettlementPageContext context,
                               QWidget* parent)
    : QWidget(parent),
      m_regional(regional),
      m_ui(ui),
      m_context(std::move(context)),
      m_payments(ListKind::Advances, regional),
      m_paymentRows(SettlementEventsGrid(SettlementResult{}, regional))
{
    setObjectName(QStringLiteral("settlementPage"));
    SetPageBackground(this, QColor(214, 226, 240));
    // The controls must exist before layOut frames them, and before connectControls wires them.
    buildControls();
    layOut();
    connectControls();
    m_kind->setItemIndex(0);
    // showKindFields enables or disables m_rateFrame, which layOut creates, so this call must
    // follow layOut.
    showKindFields();
    // The panel enables this button after an add or a load that leaves entries.
    m_calculate->setEnabled(false);   // opens once the list has a payment, as on the advance page
}

SettlementPage::~SettlementPage() = default;

QWidget* SettlementPage::firstField() const
{
    // The kind combo is the page's first field and the start of the tab chain set in layOut.
    return m_kind;
}

void SettlementPage::buildControls()
{
    m_kind = new KindComboBox(SingleAmountKinds(), this);
    m_kind->setObjectName(QStringLiteral("settlementKind"));
    m_rate = new CalcEdit(m_regional, this);
    m_rate->setObjectName(QStringLiteral("settlementRate"));
    m_rate->setDisplayFormat(kRateFormat);
    // The typed rate is limited to 0 to 200.
    m_rate->setLimits(0, 200);
    m_debt = new CalcEdit(m_regional, this);
    m_debt->setObjectName(QStringLiteral("settlementDebt"));
    m_debt->setDisplayFormat(kAmountFormat);
    m_dueDate = new DateEdit(m_regional, this);
    m_dueDate->setObjectName(QStringLiteral("settlementDueDate"));
    m_settlementDay = new DateEdit(m_regional, this);
    m_settlementDay->setObjectName(QStringLiteral("settlementDay"));

    m_today = new QToolButton(this);
    m_today->setObjectName(QStringLiteral("settlementTodayButton"));
    m_today->setIcon(TodayIcon());
    m_today->setAutoRaise(true);
    // With no focus, clicking "today" fills the settlement day without moving the cursor out of
    // the field being edited.
    m_today->setFocusPolicy(Qt::NoFocus);   // a flat button: the focus stays where it is
    m_today->setToolTip(QStringLiteral("Dzisiejsza data"));

    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("settlementOrder"));
    // calculate reads the order by index: index 1 means principal first, any other index interest
    // first.
    m_order->addItems(SettlementOrderChoices());

    // The button and the dialog factory are left null here and filled in once the button exists.
    ListPageBinding binding{nullptr, [this]() -> const RateTable& { return chosenTable(); },
                            [this] { m_context.clearResults(); }, [this] { m_context.disableResults(); }, nullptr};
    m_calculate = MakePictureButton(QStringLiteral("settlementCalculate"), QStringLiteral("Oblicz"),
                                    QStyle::SP_DialogApplyButton, this);
    m_calculate->setMinimumSize(96, 52);
    binding.calculate = m_calculate;
    // A window of its own, not a child of the page, made at the first "Dodaj wpłatę do listy".
    binding.makeEntryDialog = [this] {
        EntryDialog::Captions captions = EntryDialog::advanceCaptions();
        // The advance captions are reused with the window, the amount and the object name renamed
        // for payments.
        captions.name = QStringLiteral("paymentDialog");
        captions.window = QString::fromUtf8("Wpłata");
        captions.amount = QString::fromUtf8("Kwota wpłaty");
        m_entryDialog = std::make_unique<EntryDialog>(captions, m_regional, m_ui);
        return m_entryDialog.get();
    };
    // The panel is created as a child of the page; layOut then moves it into the payments frame's
    // layout.
    m_panel = new ListPagePanel(PaymentsLook(), m_payments, std::move(binding), m_ui, this);

    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("settlementDescription"));

    // The model keeps a pointer to m_paymentRows; showSettlement replaces that member in place so
    // the pointer stays valid.
    m_paymentRowsModel = new TextGridModel(&m_paymentRows, this);
    m_paymentRowsView = new GridView(this);
    m_paymentRowsView->setObjectName(QStringLiteral("settlementRows"));
    m_paymentRowsView->setGridModel(m_paymentRowsModel);
    // Columns fit their contents, so long event texts widen the grid rather than being cut.
    m_paymentRowsView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_balance = new QLabel(this);
    m_balance->setObjectName(QStringLiteral("settlementBalance"));
    m_balance->setWordWrap(true);
    QFont bold = m_balance->font();
    bold.setBold(true);
    m_balance->setFont(bold);
}

void SettlementPage::layOut()
{
    // The frame is kept in a member so showKindFields can disable the rate together with its
    // caption.
    m_rateFrame = FrameAround(m_rate, QStringLiteral("settlementRateFrame"), QStringLiteral("Odsetki umowne"),
                              FrameColour::kBlue, this);
    QGroupBox* settlementDayFrame = FrameAround(m_settlementDay, QStringLiteral("settlementDayFrame"),
                                                QString::fromUtf8("Stan na dzień"), FrameColour::kPurple, this);
    // The "today" button sits in the settlement day frame's caption row, beside the caption.
    PutInCaptionRow(settlementDayFrame, m_today);
    QGroupBox* listFrame = MakeFrame(QStringLiteral("settlementPaymentsFrame"), QString::fromUtf8("Wpłaty"),
                                     FrameColour::kRed, this);
    (new QHBoxLayout(listFrame))->addWidget(m_panel);
    QGroupBox* resultsFrame = MakeFrame(QStringLiteral("settlementResultsFrame"),
                                        QString::fromUtf8("Rozliczenie wpłat"), FrameColour::kGreen, this);
    // The balance first, where it shows without scrolling whatever the number of payments.
    auto* results = new QVBoxLayout(resultsFrame);
    results->addWidget(m_balance);
    results->addWidget(m_paymentRowsView, 1);
    // Both grids give way to the window's height; they scroll.
    m_paymentRowsView->setMinimumHeight(80);
    m_panel->grid()->setMinimumHeight(80);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(FrameAround(m_kind, QStringLiteral("settlementKindFrame"), QStringLiteral("Rodzaj odsetek"),
                                FrameColour::kBlue, this), 0, 0);
    grid->addWidget(m_rateFrame, 0, 1);
    grid->addWidget(FrameAround(m_debt, QStringLiteral("settlementDebtFrame"), QString::fromUtf8("Kwota zaległości"),
                                FrameColour::kRed, this), 0, 2);
    grid->addWidget(FrameAround(m_dueDate, QStringLiteral("settlementDueDateFrame"),
                                QString::fromUtf8("Termin płatności"), FrameColour::kPurple, this), 1, 0);
    grid->addWidget(settlementDayFrame, 1, 1);
    grid->addWidget(FrameAround(m_order, QStringLiteral("settlementOrderFrame"),
                                QString::fromUtf8("Kolejność zaliczania wpłat"), FrameColour::kBlue, this), 1, 2);
    grid->addWidget(listFrame, 2, 0, 1, 3);
    grid->addWidget(FrameAround(m_description, QStringLiteral("settlementDescriptionFrame"),
                                QStringLiteral("Opis dodatkowy"), FrameColour::kGreen, this), 3, 0, 1, 2);
    grid->addWidget(m_calculate, 3, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(resultsFrame, 4, 0, 1, 3);
    grid->setRowStretch(2, 1);
    // The payments row gets one share of spare height and the results row two, so the results grow
    // twice as fast.
    grid->setRowStretch(4, 2);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    // The fields row by row, the list and its buttons, the description, "Oblicz", the results.
    setTabOrder(m_kind, m_rate);
    setTabOrder(m_rate, m_debt);
    setTabOrder(m_debt, m_dueDate);
    setTabOrder(m_dueDate, m_settlementDay);
    setTabOrder(m_settlementDay, m_order);
    setTabOrder(m_order, m_panel->grid());
    // The panel chains its grid through its buttons; the page continues from the last button,
    // "Zapisz".
    setTabOrder(m_panel->saveButton(), m_description);
    setTabOrder(m_description, m_calculate);
    setTabOrder(m_calculate, m_paymentRowsView);
}

void SettlementPage::connectControls()
{
    // A kind change only updates which fields are enabled; this page emits no input-changed
    // signal.
    connect(m_kind, &KindComboBox::kindChanged, this, [this] { showKindFields(); });
    connect(m_today, &QToolButton::clicked, this, [this] { m_settlementDay->setDate(m_ui->today()); });
    HighlightWhileEdited(m_rate);
    HighlightWhileEdited(m_debt);
    HighlightWhileEdited(m_dueDate);
    HighlightWhileEdited(m_settlementDay);
    // RunGuarded hands an error thrown during the calculation to m_ui instead of letting it leave
    // the slot.
    connect(m_calculate, &QToolButton::clicked, this, [this] { RunGuarded(m_ui, [this] { calculate(); }); });
}

// A typed rate for the kind that has one; the order for the kinds the creditor applies payments to.
void SettlementPage::showKindFields()
{
    // An unknown kind gives null, and then both the rate frame and the order are disabled.
    const InterestKindEntry* kind = FindInterestKind(m_kind->kind());
    m_rateFrame->setEnabled(kind && kind->rateSource == RateSource::TypedRate);
    m_order->setEnabled(kind && kind->allocation == PaymentAllocation::CreditorsOrder);
}

// The table an entry's date is checked against, as the kinds registry names it.
const RateTable& SettlementPage::chosenTable() const
{
    // The context's tables are asked for the kind's entry-date table, and the pointer it returns
    // is dereferenced without a check.
    return *m_context.tables().file(EntryDateTable(m_kind->kind()));
}

void SettlementPage::calculate()
{
    SettlementRequest request;
    request.kind = m_kind->kind();
    request.contractualRate = m_rate->value();
    // The debt becomes whole hundredths, rounded to the nearest one. For example, 19.99 × 100 may
    // come out just below 1999 in binary floating point; llround still gives 1999, where
    // truncating could give 1998.
    request.debt = std::llround(m_debt->value() * 100);
    request.dueDate = m_dueDate->date();
    request.settlementDay = m_settlementDay->date();
    request.order = m_order->currentIndex() == 1 ? SettlementOrder::PrincipalFirst : SettlementOrder::InterestFirst;
    // The payments are taken from the list as it stands now; later edits to the list do not change
    // this request.
    request.payments = PaymentsFromEntries(m_payments.entries());
    const RateTables tables = m_context.tables();
    // A refused request is only warned about; the previous results on this page and in the context
    // stay as they were.
    if (const auto refusal = CheckSettlement(request, tables, m_regional)) {
        m_ui->warn(*refusal);
        return;
    }
    m_context.clearResults();
    SettledPayments settlement;
    {
        WaitCursor wait(*m_ui);
        // The settings are read once, inside the wait cursor's scope, which ends before anything
        // is shown.
        settlement.result = SettlePayments(request, tables, m_context.settings(), m_regional);
    }
    settlement.request = std::move(request);
    settlement.description = m_description->text();
    // The page shows its own copy of the result before the settled signal passes the whole
    // settlement on.
    showSettlement(settlement.result, settlement.request.settlementDay);
    emit settled(settlement);
}

void SettlementPage::showSettlement(const SettlementResult& result, DayNumber settlementDay)
{
    // The grid member is replaced whole and then the model is refreshed, because the model reads
    // the member through its pointer.
    m_paymentRows = SettlementEventsGrid(result, m_regional);
    m_paymentRowsModel->refresh();
    const QStringList& captions = SettlementTotalCaptions();
    const QStringList values = SettlementTotalTexts(result, m_regional);
    QStringList parts;
    // Captions and values are paired by index. For example, a caption "Razem" with the value "1
    // 234,56" gives "Razem 1 234,56 zł"; the parts are joined by three spaces.
    for (int i = 0; i < captions.size(); ++i)
        parts << captions.at(i) + QLatin1Char(' ') + values.at(i) + QString::fromUtf8(" zł");
    // The balance title and the totals form the first line; the text of the rule the result
    // applied follows on the second line.
    m_balance->setText(SettlementBalanceTitle(settlementDay, m_regional) + QStringLiteral(" — ") +
                       parts.join(QStringLiteral("   ")) + QLatin1Char('\n') + SettlementRuleText(result.rule));
}
