// The report step of the calculations: template, preview, print and export.
#include "app/gui/unit1.h"

#include <QLineEdit>

#include "calc/gui/kind_combo_box.h"
#include "report/calculation_report_source.h"
#include "report/gui/show_results_report.h"
#include "report/results_report.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"

// The report of the calculation just run, filled in once from its page, its
// totals and the settings it ran under.
ReportSource TForm1::makeReportSource(CalculationReport calculation)
{
    CalculationInputs inputs;
    switch (calculation) {
    case CalculationReport::SingleAmount:
        inputs.kind = Combo1->kind();
        inputs.dueDate = DateEdit1->date();
        inputs.paymentDate = DateEdit2->date();
        inputs.amount = CEdit1->value();
        inputs.description = Edit1->text();
        break;
    case CalculationReport::Installments:
        inputs.kind = Combo2->kind();
        inputs.paymentDate = DateEdit4->date();
        inputs.description = Edit2->text();
        break;
    case CalculationReport::Advances:
        inputs.kind = Combo3->kind();
        inputs.description = Edit3->text();
        break;
    }
    return CalculationReportSource(calculation, &m_results.rows(), inputs, m_results.totals(), m_settings.values(),
                                   m_regional);
}

void TForm1::ShowResultsReport(CalculationReport calculation)
{
    if (!frReport1)
        frReport1 = std::make_unique<ResultsReport>(makeReportSource(calculation));
    else
        frReport1->setSource(makeReportSource(calculation));
    const ReportTemplate layout = ReportTemplateOf(calculation);
    ::ShowResultsReport(*frReport1, m_programDirectory, layout.file(), layout.tag, *m_ui, this);
}
