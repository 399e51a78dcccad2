/*
 * Builds and runs the interest page for one overdue amount. The constructor creates the fields,
 * frames them in a grid and wires their signals, then selects the first kind. Three ready flags
 * are set as the amount and the two dates are entered and left, and updateCalculateButton turns
 * them into the state of "Oblicz". calculate first makes sure each enabled typed field reads, then
 * builds a request from the fields and lets CheckSingleAmount refuse it. Only after that does it
 * close the results page and hand the result and the fields shown to the context. Each user edit
 * of an input the calculation reads is also re-emitted as inputChanged.
 */
#include "calc/gui/single_amount_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "calc/gui/kind_combo_box.h"
#include "calc/gui/single_amount_captions.h"
#include "calc/recovery_compensation.h"
#include "rates/program_rate_tables.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/field_highlight.h"
#include "widgets/field_refusal.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/window_style.h"

namespace {
// The two amount fields share the first format, the contractual rate uses the second and the euro
// rate uses the third. The third has four places, in step with setDecimalPlaces(4) below.
const QString kAmountFormat = QStringLiteral(",0.00 zł;-,0.00 zł");
const QString kRateFormat = QStringLiteral(",0.00 %;-,0.00 %");
const QString kEuroRateFormat = QStringLiteral("0.0000 zł");
}  // namespace

SingleAmountPage::SingleAmountPage(const RegionalSettings& regional, UserInteraction* ui,
                                   CalculationPageContext context, QWidget* parent)
    : QWidget(parent), m_regional(regional), m_ui(ui), m_context(std::move(context))
{
    setObjectName(QStringLiteral("amountPage"));
    SetPageBackground(this, QColor(192, 220, 192));
    buildFields();
    layOut();
    connectFields();
    // All three ready flags still start false, so "Oblicz" starts disabled and opens only after
    // the amount and both dates have been through.
    updateCalculateButton();
    // This comes after connectFields, so any kindChanged this selection raises reaches
    // showKindFields and inputChanged.
    m_kindField->setItemIndex(0);
}

QWidget* SingleAmountPage::firstField() const
{
    return m_kindField;
}

void SingleAmountPage::buildFields()
{
    m_kindField = new KindComboBox(SingleAmountKinds(), this);
    m_kindField->setObjectName(QStringLiteral("amountKindField"));

    // The contractual rate is limited to 0–200 and starts disabled. showKindFields enables it only
    // for a kind whose rate is typed on the page.
    m_contractualRateField = new CalcEdit(m_regional, this);
    m_contractualRateField->setObjectName(QStringLiteral("contractualRateField"));
    m_contractualRateField->setDisplayFormat(kRateFormat);
    m_contractualRateField->setLimits(0, 200);
    m_contractualRateField->setEnabled(false);

    m_amountField = new CalcEdit(m_regional, this);
    m_amountField->setObjectName(QStringLiteral("amountField"));
    m_amountField->setDisplayFormat(kAmountFormat);

    m_dueDateField = new DateEdit(m_regional, this);
    m_dueDateField->setObjectName(QStringLiteral("dueDateField"));
    m_paymentDateField = new DateEdit(m_regional, this);
    m_paymentDateField->setObjectName(QStringLiteral("paymentDateField"));

    m_todayButton = new QToolButton(this);
    m_todayButton->setObjectName(QStringLiteral("todayButton"));
    m_todayButton->setIcon(TodayIcon());
    m_todayButton->setAutoRaise(true);
    m_todayButton->setFocusPolicy(Qt::TabFocus);   // reached by Tab; a click leaves the focus in the date
    m_todayButton->setToolTip(QStringLiteral("Dzisiejsza data"));

    m_paidInFullButton = new QRadioButton(QStringLiteral("w całości"), this);
    m_paidInFullButton->setObjectName(QStringLiteral("paidInFullButton"));
    // Payment in full is the default, so the partial amount starts disabled. The toggled handlers
    // in connectFields keep its enabled state in step with the two buttons.
    m_paidInFullButton->setChecked(true);
    m_paidInPartButton = new QRadioButton(QStringLiteral("część"), this);
    m_paidInPartButton->setObjectName(QStringLiteral("paidInPartButton"));
    m_paidPartField = new CalcEdit(m_regional, this);
    m_paidPartField->setObjectName(QStringLiteral("paidPartField"));
    m_paidPartField->setDisplayFormat(kAmountFormat);
    m_paidPartField->setEnabled(false);
    // The partial amount has no caption frame of its own, because it sits inside the repayment
    // frame. Its caption is therefore given as its accessible name.
    m_paidPartField->setAccessibleName(kPaidCaption);

    m_descriptionField = new QLineEdit(this);
    m_descriptionField->setObjectName(QStringLiteral("amountDescriptionField"));

    // The recovery compensation of commercial interest: open for such a kind only.
    m_compensationCheckBox =
        new QCheckBox(QString::fromUtf8("Rekompensata za koszty odzyskiwania należności"), this);
    m_compensationCheckBox->setObjectName(QStringLiteral("compensationCheckBox"));
    // The euro rate is enabled only while the compensation box is ticked (see
    // showCompensationFields), and it is limited to 0–1000.
    m_euroRateField = new CalcEdit(m_regional, this);
    m_euroRateField->setObjectName(QStringLiteral("euroRateField"));
    m_euroRateField->setDisplayFormat(kEuroRateFormat);
    m_euroRateField->setLimits(0, 1000);
    m_euroRateField->setDecimalPlaces(4);   // the NBP quotes four decimals
    m_euroRateField->setFixedWidth(96);
    m_euroRateField->setEnabled(false);
    m_euroRateLabel = new QLabel(kEuroRateCaption, this);
    m_euroRateLabel->setBuddy(m_euroRateField);
    // Filled by showEuroRateDay with "z dnia" and the rate's day, which is derived from the due
    // date.
    m_euroRateDayLabel = new QLabel(this);
    m_euroRateDayLabel->setObjectName(QStringLiteral("euroRateDayLabel"));

    m_calculateButton = MakePictureButton(QStringLiteral("amountCalculateButton"), QStringLiteral("Oblicz"),
                                          QStyle::SP_DialogApplyButton, this);
    m_calculateButton->setMinimumSize(96, 52);
}

// Top row: kind, contractual rate, amount; then the due date above the payment
// date with the repayment and the description and "Oblicz" to their right; at
// the bottom the recovery compensation of commercial interest.
void SingleAmountPage::layOut()
{
    QGroupBox* kindFrame = FrameAround(m_kindField, QStringLiteral("amountKindFrame"), QStringLiteral("Rodzaj odsetek"),
                                       FrameColour::kBlue, this);
    m_contractualRateFrame = FrameAround(m_contractualRateField, QStringLiteral("contractualRateFrame"),
                                         kContractualRateCaption, FrameColour::kBlue, this);
    QGroupBox* amountFrame =
        FrameAround(m_amountField, QStringLiteral("amountFrame"), kAmountCaption, FrameColour::kRed, this);
    QGroupBox* dueFrame =
        FrameAround(m_dueDateField, QStringLiteral("dueDateFrame"), kDueDateCaption, FrameColour::kPurple, this);
    QGroupBox* paymentFrame = FrameAround(m_paymentDateField, QStringLiteral("paymentDateFrame"), kPaymentDateCaption,
                                          FrameColour::kPurple, this);
    PutInCaptionRow(paymentFrame, m_todayButton);

    m_repaymentFrame =
        MakeFrame(QStringLiteral("repaymentFrame"), QStringLiteral("Spłata zaległości"), FrameColour::kRed, this);
    // One line, so that the commercial frame fits under it at the opening size.
    auto* repayment = new QHBoxLayout(m_repaymentFrame);
    repayment->addWidget(m_paidInFullButton);
    repayment->addWidget(m_paidInPartButton);
    repayment->addWidget(m_paidPartField, 1);

    m_compensationFrame = MakeFrame(QStringLiteral("compensationFrame"), QStringLiteral("Transakcja handlowa"),
                                    FrameColour::kBlue, this);
    auto* compensation = new QGridLayout(m_compensationFrame);
    compensation->setVerticalSpacing(2);
    compensation->setHorizontalSpacing(4);
    // The check box spans all four columns. The second row holds the caption, the rate and the
    // rate's day, and column 3 takes the spare width, so those three stay packed to the left.
    compensation->addWidget(m_compensationCheckBox, 0, 0, 1, 4);
    compensation->addWidget(m_euroRateLabel, 1, 0);
    compensation->addWidget(m_euroRateField, 1, 1);
    compensation->addWidget(m_euroRateDayLabel, 1, 2);
    compensation->setColumnStretch(3, 1);
    // The whole frame starts disabled. showKindFields enables it for a kind that offers the
    // compensation, whether or not the box is ticked.
    m_compensationFrame->setEnabled(false);

    QGroupBox* descriptionFrame = FrameAround(m_descriptionField, QStringLiteral("amountDescriptionFrame"),
                                              QStringLiteral("Opis dodatkowy"), FrameColour::kGreen, this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(kindFrame, 0, 0);
    grid->addWidget(m_contractualRateFrame, 0, 1);
    grid->addWidget(amountFrame, 0, 2);
    grid->addWidget(dueFrame, 1, 0);
    grid->addWidget(paymentFrame, 2, 0);
    // The repayment frame spans columns 1 and 2 of row 1, beside the due date.
    grid->addWidget(m_repaymentFrame, 1, 1, 1, 2);
    grid->addWidget(descriptionFrame, 2, 1);
    grid->addWidget(m_calculateButton, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(m_compensationFrame, 3, 0, 1, 3);
    // Row 4 holds nothing and takes all the spare height, so the frames stay at the top as the
    // page grows. Equal stretch in the three columns splits the width evenly between them.
    grid->setRowStretch(4, 1);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    // The tab order follows the grid's reading order, except that the compensation fields come
    // before the description. That way "Oblicz" is always reached last.
    setTabOrder(m_kindField, m_contractualRateField);
    setTabOrder(m_contractualRateField, m_amountField);
    setTabOrder(m_amountField, m_dueDateField);
    setTabOrder(m_dueDateField, m_paymentDateField);
    setTabOrder(m_paymentDateField, m_todayButton);
    setTabOrder(m_todayButton, m_paidInFullButton);
    setTabOrder(m_paidInFullButton, m_paidInPartButton);
    setTabOrder(m_paidInPartButton, m_paidPartField);
    setTabOrder(m_paidPartField, m_compensationCheckBox);
    setTabOrder(m_compensationCheckBox, m_euroRateField);
    setTabOrder(m_euroRateField, m_descriptionField);
    setTabOrder(m_descriptionField, m_calculateButton);
}

void SingleAmountPage::connectFields()
{
    // A number field left holding no number says so and keeps the focus.
    RefuseTextThatIsNoNumber(m_amountField, kAmountCaption, m_ui);
    RefuseTextThatIsNoNumber(m_contractualRateField, kContractualRateCaption, m_ui);
    RefuseTextThatIsNoNumber(m_paidPartField, kPaidCaption, m_ui);
    RefuseTextThatIsNoNumber(m_euroRateField, kEuroRateCaption, m_ui);

    // Wraps a member function pointer in Guarded with m_ui. For example,
    // guarded(&SingleAmountPage::calculate) gives a slot that runs this->calculate() through
    // Guarded.
    const auto guarded = [this](auto handler) { return Guarded(m_ui, [this, handler] { (this->*handler)(); }); };
    // kindChanged is connected twice: here to show the kind's fields, and further down to
    // inputChanged.
    connect(m_kindField, &KindComboBox::kindChanged, this, guarded(&SingleAmountPage::showKindFields));
    // Only these five fields get the edit highlight; the euro rate field does not.
    for (CalcEdit* field : {m_contractualRateField, m_amountField, m_paidPartField})
        HighlightWhileEdited(field);
    for (DateEdit* field : {m_dueDateField, m_paymentDateField})
        HighlightWhileEdited(field);

    // Each of the three fields that open "Oblicz" is not ready while it is
    // being edited; the dates are ready once left or picked, the amount once
    // left above zero.
    connect(m_amountField, &CalcEdit::focusEntered, this, [this] { m_amountReady = false; });
    connect(m_amountField, &CalcEdit::focusLeft, this, [this] {
        // An amount of 0 or less keeps the button closed. For example, leaving the field holding 0
        // leaves m_amountReady false even though the text is a number.
        m_amountReady = m_amountField->value() > 0;
        updateCalculateButton();
    });
    connect(m_dueDateField, &DateEdit::focusEntered, this, [this] { m_dueDateReady = false; });
    // Leaving a date marks it ready but does not look at the button again. So if the due date is
    // typed last and then tabbed out of, "Oblicz" stays as it was until the amount is left or a
    // date is picked.
    connect(m_dueDateField, &DateEdit::focusLeft, this, [this] { m_dueDateReady = true; });
    connect(m_dueDateField, &DateEdit::acceptDate, this, [this] {
        m_dueDateReady = true;
        updateCalculateButton();
    });
    connect(m_paymentDateField, &DateEdit::focusEntered, this, [this] { m_paymentDateReady = false; });
    connect(m_paymentDateField, &DateEdit::focusLeft, this, [this] { m_paymentDateReady = true; });
    connect(m_paymentDateField, &DateEdit::acceptDate, this, [this] {
        m_paymentDateReady = true;
        updateCalculateButton();
    });
    connect(m_todayButton, &QToolButton::clicked, this, guarded(&SingleAmountPage::putTodayAsPaymentDate));

    // Each handler acts only when its own button is the one now checked. When the choice moves,
    // both fire, and only the newly checked button changes the field.
    connect(m_paidInFullButton, &QRadioButton::toggled, this, [this] {
        if (m_paidInFullButton->isChecked())
            m_paidPartField->setEnabled(false);
    });
    connect(m_paidInPartButton, &QRadioButton::toggled, this, [this] {
        if (m_paidInPartButton->isChecked())
            m_paidPartField->setEnabled(true);
    });
    connect(m_calculateButton, &QToolButton::clicked, this, guarded(&SingleAmountPage::calculate));
    connect(m_compensationCheckBox, &QCheckBox::toggled, this, guarded(&SingleAmountPage::showCompensationFields));
    // Any change of the due date's text, typed or set, refreshes the euro rate day, because that
    // day is derived from the due date.
    connect(m_dueDateField, &QLineEdit::textChanged, this, guarded(&SingleAmountPage::showEuroRateDay));

    // Every change a user makes to what the calculation reads.
    connect(m_kindField, &KindComboBox::kindChanged, this, &SingleAmountPage::inputChanged);
    // textEdited fires only for typing, not for text the page sets itself. acceptDate covers dates
    // that are picked, and the today button's click covers the date it puts in.
    for (CalcEdit* field : {m_contractualRateField, m_amountField, m_paidPartField, m_euroRateField})
        connect(field, &QLineEdit::textEdited, this, &SingleAmountPage::inputChanged);
    for (DateEdit* field : {m_dueDateField, m_paymentDateField}) {
        connect(field, &QLineEdit::textEdited, this, &SingleAmountPage::inputChanged);
        connect(field, &DateEdit::acceptDate, this, &SingleAmountPage::inputChanged);
    }
    connect(m_todayButton, &QToolButton::clicked, this, &SingleAmountPage::inputChanged);
    // Only the "część" button is watched. The two radio buttons share a parent and are therefore
    // exclusive, so this one toggles whenever either is chosen.
    for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{m_paidInPartButton, m_compensationCheckBox})
        connect(choice, &QAbstractButton::toggled, this, &SingleAmountPage::inputChanged);
}

void SingleAmountPage::updateCalculateButton()
{
    // For example, with both dates through but the amount left at 0, the button stays disabled.
    m_calculateButton->setEnabled(m_dueDateReady && m_paymentDateReady && m_amountReady);
}

void SingleAmountPage::showKindFields()
{
    // A kind missing from the table (for example kNoKind) gives nullptr and counts as not typed,
    // so the contractual rate stays disabled.
    const InterestKindEntry* kind = FindInterestKind(m_kindField->kind());
    const bool typedRate = kind && kind->rateSource == RateSource::TypedRate;
    m_contractualRateField->setEnabled(typedRate);
    m_contractualRateFrame->setEnabled(typedRate);
    // Among the entries of InterestKinds, only the commercial kind offers the compensation.
    m_compensationFrame->setEnabled(OffersRecoveryCompensation(m_kindField->kind()));
}

void SingleAmountPage::showCompensationFields()
{
    m_euroRateField->setEnabled(m_compensationCheckBox->isChecked());
    // The day label otherwise changes only with the due date's text, so it is refreshed here as
    // well.
    showEuroRateDay();
}

void SingleAmountPage::showEuroRateDay()
{
    // The day is formatted before validity is checked. When the due date does not read as a valid
    // date, the label is emptied and that text is not shown.
    const QString day = FormatShortDate(EuroRateDay(m_dueDateField->date()), m_regional);
    m_euroRateDayLabel->setText(m_dueDateField->isValidDate() ? QStringLiteral("z dnia ") + day : QString());
}

void SingleAmountPage::putTodayAsPaymentDate()
{
    m_paymentDateField->setDate(m_ui->today());
    m_paymentDateField->setFocus(Qt::OtherFocusReason);   // runs the leave handler of the field it comes from
    // The flag is set and the button looked at again here, so that this click alone can open
    // "Oblicz" once the amount and the due date are ready.
    m_paymentDateReady = true;
    updateCalculateButton();
}

SingleAmountRequest SingleAmountPage::readRequest() const
{
    // Every field is read whether it is enabled or not. So paid and euroRate are filled even when
    // unused, and the flags partial and compensation travel with them.
    SingleAmountRequest request;
    request.kind = m_kindField->kind();
    request.contractualRate = m_contractualRateField->value();
    request.dueDate = m_dueDateField->date();
    request.paymentDate = m_paymentDateField->date();
    request.amount = m_amountField->value();
    request.partial = m_paidInPartButton->isChecked();
    request.paid = m_paidPartField->value();
    request.compensation = m_compensationCheckBox->isChecked();
    request.euroRate = m_euroRateField->value();
    return request;
}

// Every typed field of the page reads as what it stands for, or the first
// that does not is named and gets the focus.
bool SingleAmountPage::fieldsRead()
{
    // Only enabled number fields are checked, so a disabled rate or partial amount holding
    // leftover text never blocks a calculation. They are checked in this order, so when both the
    // amount and the partial amount fail, the amount is the one named.
    const std::pair<CalcEdit*, QString> numbers[] = {{m_contractualRateField, kContractualRateCaption},
                                                     {m_amountField, kAmountCaption},
                                                     {m_paidPartField, kPaidCaption},
                                                     {m_euroRateField, kEuroRateCaption}};
    for (const auto& [field, caption] : numbers)
        if (field->isEnabled() && !FieldHoldsNumber(field, caption, *m_ui))
            return false;
    // The due date is checked before the payment date, and && stops at the first that fails, so
    // only one field is named at a time.
    return FieldHoldsDateOrNothing(m_dueDateField, kDueDateCaption, *m_ui)
        && FieldHoldsDateOrNothing(m_paymentDateField, kPaymentDateCaption, *m_ui);
}

void SingleAmountPage::calculate()
{
    // The failing field has already been named and given the focus, so nothing more is shown here.
    if (!fieldsRead())
        return;
    const SingleAmountRequest request = readRequest();
    // The tables are fetched once, and this one object is used for both the check and the
    // calculation.
    const RateTables tables = m_context.rateTables->forCalculations();
    const std::optional<QString> refusal = CheckSingleAmount(request, tables, m_regional);
    if (refusal) {
        // A refusal only warns: the results page and the results stay as they were.
        m_ui->warn(*refusal);
        return;
    }
    // An unreadable table stops the calculation with the results page closed
    // and the results as they were.
    m_context.disableResults();
    PageCalculation calculation;
    calculation.result = CalculateSingleAmount(request, tables, m_context.settings(), m_regional);
    // The fields kept with the result are the kind, both dates, the amount and the description as
    // it reads at the moment of calculation.
    calculation.fields = {request.kind, request.dueDate, request.paymentDate, request.amount,
                          m_descriptionField->text()};
    // The calculation is moved into the context, which takes it from here.
    m_context.showCalculation(std::move(calculation));
}
