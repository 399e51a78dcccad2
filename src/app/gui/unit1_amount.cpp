// Page "Odsetki - kwota": highlighting, the readiness of "Oblicz", the
// contractual and partial-payment fields, and the calculation itself.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "app/gui/amount_page_captions.h"
#include "calc/gui/kind_combo_box.h"
#include "app/gui/unit1.h"
#include "calc/recovery_compensation.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/field_refusal.h"
#include "widgets/user_interaction.h"

// Only the Base role changes, which is the background of an edit field. Switching off restores the
// application palette's Base, not a colour saved from the field, so a field given its own
// background would lose it after the first highlight.
void TForm1::highlight(QWidget* field, bool on)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, on ? QColor(Qt::yellow) : QApplication::palette().color(QPalette::Base));
    field->setPalette(palette);
}

// "Oblicz" is a first gate only: it opens once each of the three fields has been
// through, and is looked at again only by the handlers that call this.
void TForm1::reevaluateBitBtn1()
{
    BitBtn1->setEnabled(DueDateReady && PaymentDateReady && AmountReady);
}

// A kind that FindInterestKind does not know counts the same as one without a typed rate. Its
// contractual-rate field and GroupBox11 are disabled, and amountPageFieldsRead then skips that
// field.
void TForm1::Combo1Change()
{
    const InterestKindEntry* kind = FindInterestKind(Combo1->kind());
    const bool typedRate = kind && kind->rateSource == RateSource::TypedRate;
    RxCalcEdit2->setEnabled(typedRate);
    GroupBox11->setEnabled(typedRate);
    CompensationFrame->setEnabled(OffersRecoveryCompensation(Combo1->kind()));
}

// The euro-rate field can be edited only while the compensation box is ticked. The day label is
// refreshed each time.
void TForm1::showCompensationFields()
{
    EuroRateEdit->setEnabled(CheckBoxRekompensata->isChecked());
    showEuroRateDay();
}

// The day is worked out from the due date even when that date is not valid. The label shows it
// only for a valid date and is emptied otherwise.
void TForm1::showEuroRateDay()
{
    const QString day = FormatShortDate(EuroRateDay(DateEdit1->date()), m_regional);
    EuroRateDayLabel->setText(DateEdit1->isValidDate() ? QStringLiteral("z dnia ") + day : QString());
}

void TForm1::RxCalcEdit2Enter() { highlight(RxCalcEdit2, true); }
void TForm1::RxCalcEdit2Exit() { highlight(RxCalcEdit2, false); }

void TForm1::CEdit1Enter()
{
    highlight(CEdit1, true);
    // While the amount is being typed it counts as not ready. The button itself is not
    // re-evaluated until the field is left.
    AmountReady = false;
}

void TForm1::CEdit1Exit()
{
    highlight(CEdit1, false);
    // Only an amount strictly above zero opens "Oblicz". Zero or a negative amount keeps the
    // button closed.
    AmountReady = CEdit1->value() > 0;
    reevaluateBitBtn1();
}

void TForm1::DateEdit1Enter()
{
    highlight(DateEdit1, true);
    DueDateReady = false;
}

void TForm1::DateEdit1Exit()
{
    highlight(DateEdit1, false);
    // Leaving the field marks the date ready whatever it holds, but the button is not re-evaluated
    // here. It follows at the next handler that calls reevaluateBitBtn1.
    DueDateReady = true;
}

void TForm1::DateEdit1AcceptDate()
{
    DueDateReady = true;
    reevaluateBitBtn1();
}

void TForm1::DateEdit2Enter()
{
    highlight(DateEdit2, true);
    PaymentDateReady = false;
}

void TForm1::DateEdit2Exit()
{
    highlight(DateEdit2, false);
    PaymentDateReady = true;
}

void TForm1::DateEdit2AcceptDate()
{
    PaymentDateReady = true;
    reevaluateBitBtn1();
}

void TForm1::SpeedButton6Click()
{
    // Today comes from m_ui rather than from the system clock directly.
    DateEdit2->setDate(m_ui->today());
    DateEdit2->setFocus(Qt::OtherFocusReason);   // runs the leave handler of the field it comes from
    // The flag is set after the focus move. If DateEdit2 takes the focus here, its enter handler
    // clears the flag, and setting it earlier would be undone.
    PaymentDateReady = true;
    reevaluateBitBtn1();
}

void TForm1::RadioButton1Click()
{
    // Both radio buttons report clicks. Each acts only when it is the checked one, so the
    // paid-amount field is enabled exactly while "partial" is chosen.
    if (RadioButton1->isChecked())
        RxCalcEdit5->setEnabled(false);
}

void TForm1::RadioButton2Click()
{
    if (RadioButton2->isChecked())
        RxCalcEdit5->setEnabled(true);
}

void TForm1::RxCalcEdit5Enter() { highlight(RxCalcEdit5, true); }
void TForm1::RxCalcEdit5Exit() { highlight(RxCalcEdit5, false); }

void TForm1::DateEdit4Enter() { highlight(DateEdit4, true); }
void TForm1::DateEdit4Exit() { highlight(DateEdit4, false); }
// These handlers keep the names DateEdit3 and RxCalcEdit1, but they highlight the advance page's
// DateEdit5 and RxCalcEdit3.
void TForm1::DateEdit3Enter() { highlight(DateEdit5, true); }
void TForm1::DateEdit3Exit() { highlight(DateEdit5, false); }
void TForm1::RxCalcEdit1Enter() { highlight(RxCalcEdit3, true); }
void TForm1::RxCalcEdit1Exit() { highlight(RxCalcEdit3, false); }

SingleAmountRequest TForm1::readSingleAmountRequest() const
{
    // Every field is read, disabled ones included. The partial and compensation flags tell which
    // of the paid and euro-rate values apply.
    SingleAmountRequest request;
    request.kind = Combo1->kind();
    request.contractualRate = RxCalcEdit2->value();
    request.dueDate = DateEdit1->date();
    request.paymentDate = DateEdit2->date();
    request.amount = CEdit1->value();
    request.partial = RadioButton2->isChecked();
    request.paid = RxCalcEdit5->value();
    request.compensation = CheckBoxRekompensata->isChecked();
    request.euroRate = EuroRateEdit->value();
    return request;
}

// Every typed field of the page reads as what it stands for, or the first
// that does not is named and gets the focus.
bool TForm1::amountPageFieldsRead()
{
    // The order of this list decides which bad field is named first. Disabled fields are skipped,
    // so leftover text in a switched-off field never blocks the calculation.
    const std::pair<CalcEdit*, QString> numbers[] = {{RxCalcEdit2, kContractualRateCaption},
                                                     {CEdit1, kAmountCaption},
                                                     {RxCalcEdit5, kPaidCaption},
                                                     {EuroRateEdit, kEuroRateCaption}};
    for (const auto& [field, caption] : numbers)
        if (field->isEnabled() && !FieldHoldsNumber(field, caption, *m_ui))
            return false;
    // Empty dates pass here and are left to the later checks. The && stops at the first unreadable
    // date, so only that one is reported.
    return FieldHoldsDateOrNothing(DateEdit1, kDueDateCaption, *m_ui)
        && FieldHoldsDateOrNothing(DateEdit2, kPaymentDateCaption, *m_ui);
}

void TForm1::BitBtn1Click()
{
    if (!amountPageFieldsRead())
        return;
    const SingleAmountRequest request = readSingleAmountRequest();
    // The same tables value feeds both the check and the calculation, so both see the same rows.
    const RateTables tables = m_rateTables.forCalculations();
    const std::optional<QString> refusal = CheckSingleAmount(request, tables, m_regional);
    if (refusal) {
        m_ui->warn(*refusal);
        return;
    }
    // An unreadable table stops the calculation with the results page closed
    // and the results as they were.
    setResultsPageEnabled(false);
    CalculationResult result = CalculateSingleAmount(request, tables, m_settings.values(), m_regional);
    showCalculationResult(std::move(result), CalculationReport::SingleAmount);
}
