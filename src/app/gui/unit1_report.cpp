// The report step of the calculations: template, preview, print and export.
#include "app/gui/unit1.h"

#include <QLineEdit>

#include "app/gui/kind_combo_box.h"
#include "report/gui/show_results_report.h"
#include "report/results_report.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"

ReportSource TForm1::makeReportSource()
{
    ReportSource source;
    source.results = &m_results.rows();
    source.displayedTotals = [this] { return m_results.totals(); };
    source.singleAmountPage.kind = [this] { return Combo1->kind(); };
    source.singleAmountPage.dueDate = [this] { return DateEdit1->date(); };
    source.singleAmountPage.paymentDate = [this] { return DateEdit2->date(); };
    source.singleAmountPage.amount = [this] { return CEdit1->value(); };
    source.singleAmountPage.description = [this] { return Edit1->text(); };
    source.installmentsPage.kind = [this] { return Combo2->kind(); };
    source.installmentsPage.description = [this] { return Edit2->text(); };
    source.installmentsPage.paymentDate = [this] { return DateEdit4->date(); };
    source.advancesPage.kind = [this] { return Combo3->kind(); };
    source.advancesPage.description = [this] { return Edit3->text(); };
    source.settings = [this] { return m_settings.values(); };
    source.regional = m_regional;
    return source;
}

void TForm1::ShowResultsReport(CalculationReport calculation)
{
    if (!frReport1)
        frReport1 = std::make_unique<ResultsReport>(makeReportSource());
    const ReportTemplate layout = ReportTemplateOf(calculation);
    ::ShowResultsReport(*frReport1, m_programDirectory, layout.file(), layout.tag, *m_ui, this);
}
