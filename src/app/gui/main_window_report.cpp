// The report step of the calculations: template, preview, print and export.
#include "app/gui/main_window.h"

#include <QLineEdit>

#include "calc/gui/kind_combo_box.h"
#include "report/gui/show_results_report.h"
#include "report/results_report.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"

// Every page field is given as a lambda, so the report reads the controls when it needs them, not
// when the source is built. results points into m_results, which must outlive the report. regional
// is copied once, here.
ReportSource MainWindow::makeReportSource()
{
    ReportSource source;
    source.results = &m_results.rows();
    source.displayedTotals = [this] { return m_results.totals(); };
    source.singleAmountPage.kind = [this] { return amountKindField->kind(); };
    source.singleAmountPage.dueDate = [this] { return dueDateField->date(); };
    source.singleAmountPage.paymentDate = [this] { return paymentDateField->date(); };
    source.singleAmountPage.amount = [this] { return amountField->value(); };
    source.singleAmountPage.description = [this] { return amountDescriptionField->text(); };
    source.installmentsPage.kind = [this] { return installmentKindField->kind(); };
    source.installmentsPage.description = [this] { return installmentDescriptionField->text(); };
    source.installmentsPage.paymentDate = [this] { return installmentPaymentDateField->date(); };
    source.advancesPage.kind = [this] { return advanceKindField->kind(); };
    source.advancesPage.description = [this] { return advanceDescriptionField->text(); };
    source.settings = [this] { return m_settings.values(); };
    source.regional = m_regional;
    return source;
}

void MainWindow::ShowResultsReport(CalculationReport calculation)
{
    // Built at the first call and then reused; the live lambdas of its source keep it current.
    if (!m_report)
        m_report = std::make_unique<ResultsReport>(makeReportSource());
    const ReportTemplate layout = ReportTemplateOf(calculation);
    ::ShowResultsReport(*m_report, m_programDirectory, layout.file(), layout.tag, *m_ui, this);
}
