// The report step of the calculations: template, preview, print and export.
// Until the report module is wired in here, a calculation goes straight on to
// enabling the results page.
#include "app/gui/unit1.h"

void TForm1::ShowResultsReport(const QString& templateFileName, int tag)
{
    Q_UNUSED(templateFileName);
    Q_UNUSED(tag);
}
