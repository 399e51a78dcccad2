/*
 * Maps each calculation to its template file and the Tag that ReportVariables dispatches on.
 */
#include "report/report_templates.h"

ReportTemplate ReportTemplateOf(CalculationReport report)
{
    switch (report) {
    case CalculationReport::Installments:
        return {"ods01.frf", 2};
    case CalculationReport::Advances:
        return {"ods03.frf", 3};
    case CalculationReport::SingleAmount:
        break;
    }
    // SingleAmount breaks out to here, and so would any value outside the enum.
    return {"odsetki.frf", 1};
}
