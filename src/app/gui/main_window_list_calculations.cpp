// "Oblicz" of pages "Odsetki - raty" (installmentCalculateButton) and "Odsetki - zaliczki"
// (advanceCalculateButton): the page's fields into the list calculations, their outcome into
// the results grid and the totals, then the report and the results page.
#include <QToolButton>

#include "calc/gui/kind_combo_box.h"
#include "app/gui/main_window.h"
#include "calc/list_calculations.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/field_refusal.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"

void MainWindow::calculateInstallments()
{
    if (!FieldHoldsDateOrNothing(installmentPaymentDateField, QString::fromUtf8("Data zapłaty"), *m_ui))
        return;
    const InterestKind kind = installmentKindField->kind();
    const DayNumber paymentDate = installmentPaymentDateField->date();
    const RateTables tables = m_rateTables.forCalculations();
    const ListEntries entries = ListEntries::fromGrid(m_installments.grid(), m_regional);
    if (const auto refusal = CheckInstallmentInterest(kind, paymentDate, entries, tables)) {
        m_ui->warn(*refusal);
        return;
    }
    // From here on an unreadable date or amount leaves the results cleared.
    ClearResults();
    const AppSettings& settings = m_settings.values();
    CalculationResult result = [&] {
        WaitCursor wait(*m_ui);   // a long list takes a while; the report shows its own waiting
        return ListCalculationResult(
            InstallmentInterest(kind, paymentDate, entries, tables, settings, m_regional), settings, m_regional);
    }();
    showCalculationResult(std::move(result), CalculationReport::Installments);
}

void MainWindow::calculateAdvances(QObject* sender)
{
    if (!FieldHoldsNumber(advanceDebtField, QString::fromUtf8("Kwota zaległości"), *m_ui)
        || !FieldHoldsDateOrNothing(advanceDueDateField, QString::fromUtf8("Termin płatności"), *m_ui))
        return;
    const double debt = advanceDebtField->value();
    const ListEntries entries = ListEntries::fromGrid(m_advances.grid(), m_regional);
    if (const auto refusal = CheckAdvanceDebt(debt, entries, m_regional)) {
        m_ui->warn(*refusal);
        return;
    }
    if (sender != advanceCalculateButton) {
        m_ui->notice(QString::fromUtf8("Nieprawidłowa operacja; zgłoś do autora!"));
        return;
    }
    const InterestKind kind = advanceKindField->kind();
    const DayNumber dueDate = advanceDueDateField->date();
    const RateTables tables = m_rateTables.forCalculations();
    if (const auto refusal = CheckAdvanceInterest(kind, dueDate, debt, entries, tables, m_regional)) {
        m_ui->warn(*refusal);
        return;
    }
    ClearResults();
    const AppSettings& settings = m_settings.values();
    CalculationResult result = [&] {
        WaitCursor wait(*m_ui);
        return ListCalculationResult(AdvanceInterest(kind, dueDate, debt, entries, tables, settings, m_regional),
                                     settings, m_regional);
    }();
    showCalculationResult(std::move(result), CalculationReport::Advances);
}

void MainWindow::showCalculationResult(CalculationResult&& result, CalculationReport calculation)
{
    writeResults(std::move(result.rows));
    showTotals(result.totals);
    // The results page opens whatever the report step gave.
    RunGuarded(m_ui, [&] { ShowResultsReport(calculation); });
    setResultsPageEnabled(true);
}
