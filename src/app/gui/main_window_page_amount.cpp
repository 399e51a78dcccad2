// Page "Odsetki - kwota": its controls, their frames and tab order, and the
// wiring of their events to the handlers in main_window_amount.cpp.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/gui/amount_page_captions.h"
#include "calc/gui/kind_combo_box.h"
#include "app/gui/main_window.h"
#include "widgets/window_style.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/field_refusal.h"

namespace {
// Shared by amountField and paidPartField, so both amounts are shown alike.
const QString kAmountFormat = QStringLiteral(",0.00 zł;-,0.00 zł");
const QString kRateFormat = QStringLiteral(",0.00 %;-,0.00 %");
// Four decimals, to match setDecimalPlaces(4) on euroRateField below.
const QString kEuroRateFormat = QStringLiteral("0.0000 zł");
}  // namespace

// Builds the "Odsetki - kwota" page and returns it without a parent, so the caller must take
// ownership. Every control is parented to the page and kept in a MainWindow member that other code
// reads, for example makeReportSource. The steps run in order: make the controls, then wrap them
// in frames and lay them out, then set the tab order and number refusals, and connect handlers
// last.
QWidget* MainWindow::buildAmountPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("amountPage"));
    SetPageBackground(page, QColor(192, 220, 192));

    // Offers SingleAmountKinds, while the installment and advance pages use ListKinds.
    amountKindField = new KindComboBox(SingleAmountKinds(), page);
    amountKindField->setObjectName(QStringLiteral("amountKindField"));

    contractualRateField = new CalcEdit(m_regional, page);
    contractualRateField->setObjectName(QStringLiteral("contractualRateField"));
    contractualRateField->setDisplayFormat(kRateFormat);
    // Accepts 0 to 200. The field starts disabled; showKindFields, connected to kindChanged in
    // connectAmountPage, handles changes of kind.
    contractualRateField->setLimits(0, 200);
    contractualRateField->setEnabled(false);

    amountField = new CalcEdit(m_regional, page);
    amountField->setObjectName(QStringLiteral("amountField"));
    amountField->setDisplayFormat(kAmountFormat);

    dueDateField = new DateEdit(m_regional, page);
    dueDateField->setObjectName(QStringLiteral("dueDateField"));
    paymentDateField = new DateEdit(m_regional, page);
    paymentDateField->setObjectName(QStringLiteral("paymentDateField"));

    todayButton = new QToolButton(page);
    todayButton->setObjectName(QStringLiteral("todayButton"));
    todayButton->setIcon(TodayIcon());
    todayButton->setAutoRaise(true);
    todayButton->setFocusPolicy(Qt::TabFocus);   // reached by Tab; a click leaves the focus in the date
    todayButton->setToolTip(QStringLiteral("Dzisiejsza data"));

    paidInFullButton = new QRadioButton(QStringLiteral("w całości"), page);
    paidInFullButton->setObjectName(QStringLiteral("paidInFullButton"));
    // "w całości" starts checked, which matches paidPartField starting disabled.
    paidInFullButton->setChecked(true);
    paidInPartButton = new QRadioButton(QStringLiteral("część"), page);
    paidInPartButton->setObjectName(QStringLiteral("paidInPartButton"));
    paidPartField = new CalcEdit(m_regional, page);
    paidPartField->setObjectName(QStringLiteral("paidPartField"));
    paidPartField->setDisplayFormat(kAmountFormat);
    paidPartField->setEnabled(false);

    amountDescriptionField = new QLineEdit(page);
    amountDescriptionField->setObjectName(QStringLiteral("amountDescriptionField"));

    // The recovery compensation of commercial interest: open for such a kind only.
    compensationCheckBox =
        new QCheckBox(QString::fromUtf8("Rekompensata za koszty odzyskiwania należności"), page);
    compensationCheckBox->setObjectName(QStringLiteral("compensationCheckBox"));
    euroRateField = new CalcEdit(m_regional, page);
    euroRateField->setObjectName(QStringLiteral("euroRateField"));
    euroRateField->setDisplayFormat(kEuroRateFormat);
    // Accepts 0 to 1000. The field starts disabled on its own, as well as inside the disabled
    // compensationFrame.
    euroRateField->setLimits(0, 1000);
    euroRateField->setDecimalPlaces(4);   // the NBP quotes four decimals
    euroRateField->setFixedWidth(96);
    euroRateField->setEnabled(false);
    // As the label's buddy, the field gets the focus from the label's shortcut, if
    // kEuroRateCaption has one.
    auto* euroRateLabel = new QLabel(kEuroRateCaption, page);
    euroRateLabel->setBuddy(euroRateField);
    euroRateDayLabel = new QLabel(page);
    euroRateDayLabel->setObjectName(QStringLiteral("euroRateDayLabel"));

    // Same picture, caption and minimum size as the "Oblicz" buttons of the list pages.
    amountCalculateButton = MakePictureButton(QStringLiteral("amountCalculateButton"), QStringLiteral("Oblicz"), QStyle::SP_DialogApplyButton, page);
    amountCalculateButton->setMinimumSize(96, 52);

    // Frames. Top row: kind, contractual rate, amount; then the due date above the
    // payment date with the repayment and the description and "Oblicz" to their
    // right; at the bottom the recovery compensation of commercial interest.
    QGroupBox* kindFrame = FrameAround(amountKindField, QStringLiteral("amountKindFrame"), QStringLiteral("Rodzaj odsetek"),
                                       FrameColour::kBlue, page);
    // Kept in a member, unlike kindFrame and amountFrame, so code outside this function can reach
    // the frame; repaymentFrame and compensationFrame are kept the same way.
    contractualRateFrame = FrameAround(contractualRateField, QStringLiteral("contractualRateFrame"), kContractualRateCaption,
                             FrameColour::kBlue, page);
    QGroupBox* amountFrame = FrameAround(amountField, QStringLiteral("amountFrame"), kAmountCaption,
                                         FrameColour::kRed, page);
    QGroupBox* dueFrame = FrameAround(dueDateField, QStringLiteral("dueDateFrame"), kDueDateCaption,
                                      FrameColour::kPurple, page);
    QGroupBox* paymentFrame = FrameAround(paymentDateField, QStringLiteral("paymentDateFrame"), kPaymentDateCaption,
                                          FrameColour::kPurple, page);
    // The today button goes into the payment frame's caption row rather than beside the date
    // field.
    PutInCaptionRow(paymentFrame, todayButton);

    repaymentFrame = MakeFrame(QStringLiteral("repaymentFrame"), QStringLiteral("Spłata zaległości"), FrameColour::kRed, page);
    // One line, so that the commercial frame fits under it at the opening size.
    auto* repayment = new QHBoxLayout(repaymentFrame);
    repayment->addWidget(paidInFullButton);
    repayment->addWidget(paidInPartButton);
    // Stretch 1 lets the paid part field take the spare width of the line.
    repayment->addWidget(paidPartField, 1);

    compensationFrame =
        MakeFrame(QStringLiteral("compensationFrame"), QStringLiteral("Transakcja handlowa"), FrameColour::kBlue, page);
    auto* compensation = new QGridLayout(compensationFrame);
    compensation->setVerticalSpacing(2);
    compensation->setHorizontalSpacing(4);
    // Row 0 holds the check box across all four columns. Row 1 holds label, field and day label.
    // The stretch on empty column 3 keeps those three at the left.
    compensation->addWidget(compensationCheckBox, 0, 0, 1, 4);
    compensation->addWidget(euroRateLabel, 1, 0);
    compensation->addWidget(euroRateField, 1, 1);
    compensation->addWidget(euroRateDayLabel, 1, 2);
    compensation->setColumnStretch(3, 1);
    // Disabling the frame disables every child. Because euroRateField was also disabled on its
    // own, it stays disabled if only the frame is enabled again.
    compensationFrame->setEnabled(false);

    QGroupBox* descriptionFrame = FrameAround(amountDescriptionField, QStringLiteral("amountDescriptionFrame"), QStringLiteral("Opis dodatkowy"),
                                              FrameColour::kGreen, page);

    // Three columns. Row 0 holds kind, rate and amount. Rows 1 and 2 hold the due and payment
    // dates in column 0. Repayment spans columns 1 and 2 of row 1. Description and "Oblicz" are in
    // row 2. The compensation frame spans row 3.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(kindFrame, 0, 0);
    grid->addWidget(contractualRateFrame, 0, 1);
    grid->addWidget(amountFrame, 0, 2);
    grid->addWidget(dueFrame, 1, 0);
    grid->addWidget(paymentFrame, 2, 0);
    grid->addWidget(repaymentFrame, 1, 1, 1, 2);
    grid->addWidget(descriptionFrame, 2, 1);
    grid->addWidget(amountCalculateButton, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(compensationFrame, 3, 0, 1, 3);
    // Row 4 holds no widget; its stretch takes the extra height so the frames stay at the top.
    grid->setRowStretch(4, 1);
    // Equal stretch, so the three columns share the width evenly.
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    // Each setTabOrder(a, b) puts b right after a, and the chained pairs fix the whole order. The
    // compensation controls come before the description, although they lie below it.
    setTabOrder(amountKindField, contractualRateField);
    setTabOrder(contractualRateField, amountField);
    setTabOrder(amountField, dueDateField);
    setTabOrder(dueDateField, paymentDateField);
    setTabOrder(paymentDateField, todayButton);
    setTabOrder(todayButton, paidInFullButton);
    setTabOrder(paidInFullButton, paidInPartButton);
    setTabOrder(paidInPartButton, paidPartField);
    setTabOrder(paidPartField, compensationCheckBox);
    setTabOrder(compensationCheckBox, euroRateField);
    setTabOrder(euroRateField, amountDescriptionField);
    setTabOrder(amountDescriptionField, amountCalculateButton);

    // A number field left holding no number says so and keeps the focus.
    RefuseTextThatIsNoNumber(amountField, kAmountCaption, m_ui);
    RefuseTextThatIsNoNumber(contractualRateField, kContractualRateCaption, m_ui);
    RefuseTextThatIsNoNumber(paidPartField, kPaidCaption, m_ui);
    RefuseTextThatIsNoNumber(euroRateField, kEuroRateCaption, m_ui);

    // Called last, because each connection needs its control to exist already.
    connectAmountPage();
    return page;
}

// Ties each control's signals to a MainWindow handler through connectHandler. The number and date
// fields get an entered/left pair each, and the date fields also get their acceptDate.
void MainWindow::connectAmountPage()
{
    connectHandler(amountKindField, &KindComboBox::kindChanged, &MainWindow::showKindFields);
    connectHandler(contractualRateField, &CalcEdit::focusEntered, &MainWindow::contractualRateEntered);
    connectHandler(contractualRateField, &CalcEdit::focusLeft, &MainWindow::contractualRateLeft);
    connectHandler(amountField, &CalcEdit::focusEntered, &MainWindow::amountEntered);
    connectHandler(amountField, &CalcEdit::focusLeft, &MainWindow::amountLeft);
    connectHandler(dueDateField, &DateEdit::focusEntered, &MainWindow::dueDateEntered);
    connectHandler(dueDateField, &DateEdit::focusLeft, &MainWindow::dueDateLeft);
    connectHandler(dueDateField, &DateEdit::acceptDate, &MainWindow::dueDatePicked);
    connectHandler(paymentDateField, &DateEdit::focusEntered, &MainWindow::paymentDateEntered);
    connectHandler(paymentDateField, &DateEdit::focusLeft, &MainWindow::paymentDateLeft);
    connectHandler(paymentDateField, &DateEdit::acceptDate, &MainWindow::paymentDatePicked);
    // Clicking the today button fills the payment date, not the due date.
    connectHandler(todayButton, &QToolButton::clicked, &MainWindow::putTodayAsPaymentDate);
    connectHandler(paidInFullButton, &QRadioButton::toggled, &MainWindow::paidInFullToggled);
    connectHandler(paidInPartButton, &QRadioButton::toggled, &MainWindow::paidInPartToggled);
    connectHandler(paidPartField, &CalcEdit::focusEntered, &MainWindow::paidPartEntered);
    connectHandler(paidPartField, &CalcEdit::focusLeft, &MainWindow::paidPartLeft);
    connectHandler(amountCalculateButton, &QToolButton::clicked, &MainWindow::calculateSingleAmount);
    connectHandler(compensationCheckBox, &QCheckBox::toggled, &MainWindow::showCompensationFields);
    // textChanged fires on every edit of the due date's text, not only when the field is left, so
    // showEuroRateDay runs as the user types.
    connectHandler(dueDateField, &QLineEdit::textChanged, &MainWindow::showEuroRateDay);
}
