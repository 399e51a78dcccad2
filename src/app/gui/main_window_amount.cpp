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
#include "app/gui/main_window.h"
#include "calc/recovery_compensation.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/field_refusal.h"
#include "widgets/user_interaction.h"

// Paints the field's base colour yellow while it is being edited and restores the application
// palette's base colour afterwards, so each entered/left pair below differs only in the flag it
// passes.
void MainWindow::highlight(QWidget* field, bool on)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, on ? QColor(Qt::yellow) : QApplication::palette().color(QPalette::Base));
    field->setPalette(palette);
}

// "Oblicz" is a first gate only: it opens once each of the three fields has been
// through, and is looked at again only by the handlers that call this.
void MainWindow::updateCalculateButton()
{
    // Entered handlers clear their flag, and left or picked handlers set it. For example, an
    // amount of 0 leaves m_amountReady false, so the button stays off even with both dates ready.
    amountCalculateButton->setEnabled(m_dueDateReady && m_paymentDateReady && m_amountReady);
}

void MainWindow::showKindFields()
{
    const InterestKindEntry* kind = FindInterestKind(amountKindField->kind());
    // A typed contractual rate is asked for only when the kind is found and its rate source is
    // TypedRate. With an unknown kind, both the field and its frame are disabled.
    const bool typedRate = kind && kind->rateSource == RateSource::TypedRate;
    contractualRateField->setEnabled(typedRate);
    contractualRateFrame->setEnabled(typedRate);
    // The compensation frame depends on the kind alone, not on its rate source.
    compensationFrame->setEnabled(OffersRecoveryCompensation(amountKindField->kind()));
}

void MainWindow::showCompensationFields()
{
    euroRateField->setEnabled(compensationCheckBox->isChecked());
    // The day label is refreshed whether the check box was checked or cleared.
    showEuroRateDay();
}

void MainWindow::showEuroRateDay()
{
    const QString day = FormatShortDate(EuroRateDay(dueDateField->date()), m_regional);
    // The label shows "z dnia" and the day only while the due date field holds a valid date;
    // otherwise it is emptied.
    euroRateDayLabel->setText(dueDateField->isValidDate() ? QStringLiteral("z dnia ") + day : QString());
}

void MainWindow::contractualRateEntered() { highlight(contractualRateField, true); }
void MainWindow::contractualRateLeft() { highlight(contractualRateField, false); }

void MainWindow::amountEntered()
{
    highlight(amountField, true);
    m_amountReady = false;
}

void MainWindow::amountLeft()
{
    highlight(amountField, false);
    // Only a strictly positive amount counts, so 0 or a negative value keeps "Oblicz" off.
    m_amountReady = amountField->value() > 0;
    updateCalculateButton();
}

void MainWindow::dueDateEntered()
{
    highlight(dueDateField, true);
    m_dueDateReady = false;
}

void MainWindow::dueDateLeft()
{
    highlight(dueDateField, false);
    // Leaving a date field marks it ready whatever it holds and does not refresh the button. What
    // the date holds is checked only by amountPageFieldsRead.
    m_dueDateReady = true;
}

void MainWindow::dueDatePicked()
{
    // Unlike leaving the field, picking a date refreshes the button at once.
    m_dueDateReady = true;
    updateCalculateButton();
}

void MainWindow::paymentDateEntered()
{
    highlight(paymentDateField, true);
    m_paymentDateReady = false;
}

void MainWindow::paymentDateLeft()
{
    highlight(paymentDateField, false);
    m_paymentDateReady = true;
}

void MainWindow::paymentDatePicked()
{
    m_paymentDateReady = true;
    updateCalculateButton();
}

void MainWindow::putTodayAsPaymentDate()
{
    paymentDateField->setDate(m_ui->today());
    paymentDateField->setFocus(Qt::OtherFocusReason);   // runs the leave handler of the field it comes from
    // Set after setFocus, so the flag ends true even if the focus change runs paymentDateEntered,
    // which clears it.
    m_paymentDateReady = true;
    updateCalculateButton();
}

void MainWindow::paidInFullToggled()
{
    // Only the button that becomes checked acts; the toggle of the one being unchecked changes
    // nothing.
    if (paidInFullButton->isChecked())
        paidPartField->setEnabled(false);
}

void MainWindow::paidInPartToggled()
{
    if (paidInPartButton->isChecked())
        paidPartField->setEnabled(true);
}

void MainWindow::paidPartEntered() { highlight(paidPartField, true); }
void MainWindow::paidPartLeft() { highlight(paidPartField, false); }

void MainWindow::installmentDateEntered() { highlight(installmentPaymentDateField, true); }
void MainWindow::installmentDateLeft() { highlight(installmentPaymentDateField, false); }
void MainWindow::advanceDateEntered() { highlight(advanceDueDateField, true); }
void MainWindow::advanceDateLeft() { highlight(advanceDueDateField, false); }
void MainWindow::advanceDebtEntered() { highlight(advanceDebtField, true); }
void MainWindow::advanceDebtLeft() { highlight(advanceDebtField, false); }

SingleAmountRequest MainWindow::readSingleAmountRequest() const
{
    // Reads every field, disabled ones included; whether paid and euroRate matter is left to the
    // partial and compensation flags.
    SingleAmountRequest request;
    request.kind = amountKindField->kind();
    request.contractualRate = contractualRateField->value();
    request.dueDate = dueDateField->date();
    request.paymentDate = paymentDateField->date();
    request.amount = amountField->value();
    request.partial = paidInPartButton->isChecked();
    request.paid = paidPartField->value();
    request.compensation = compensationCheckBox->isChecked();
    request.euroRate = euroRateField->value();
    return request;
}

// Every typed field of the page reads as what it stands for, or the first
// that does not is named and gets the focus.
bool MainWindow::amountPageFieldsRead()
{
    const std::pair<CalcEdit*, QString> numbers[] = {{contractualRateField, kContractualRateCaption},
                                                     {amountField, kAmountCaption},
                                                     {paidPartField, kPaidCaption},
                                                     {euroRateField, kEuroRateCaption}};
    // Disabled number fields are skipped. For example, an empty paid-part field with paid-in-full
    // checked does not stop the calculation.
    for (const auto& [field, caption] : numbers)
        if (field->isEnabled() && !FieldHoldsNumber(field, caption, *m_ui))
            return false;
    // Dates are checked only after every enabled number passed, the due date before the payment
    // date.
    return FieldHoldsDateOrNothing(dueDateField, kDueDateCaption, *m_ui)
        && FieldHoldsDateOrNothing(paymentDateField, kPaymentDateCaption, *m_ui);
}

void MainWindow::calculateSingleAmount()
{
    // A failed read has already been reported to the user, so this only stops.
    if (!amountPageFieldsRead())
        return;
    const SingleAmountRequest request = readSingleAmountRequest();
    // One snapshot of the tables serves both the check and the calculation.
    const RateTables tables = m_rateTables.forCalculations();
    const std::optional<QString> refusal = CheckSingleAmount(request, tables, m_regional);
    // Called after the check has used the tables, whether or not it refused.
    m_rateTables.contractualRefilled();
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
