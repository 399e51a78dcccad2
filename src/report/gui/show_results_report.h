#pragma once
#include <QString>
#include <functional>

#include "report/template_expander.h"

class QWidget;
class ResultsReport;
class UserInteraction;

// The report step of a calculation: loads the template from the program's
// folder into the report, sets its Tag, prepares it and shows the modal preview.
// A template that cannot be opened shows its error; a report that cannot be
// prepared shows "Problemy z wygenerowaniem raportu ". Either way it returns
// normally, and the caller goes on to enable the results page.
void ShowResultsReport(ResultsReport& report, const QString& programDirectory, const QString& templateFile,
                       int tag, UserInteraction& ui, QWidget* parent = nullptr);

// The steps above for any report: `prepare` expands its template (it may throw
// the template's error), `csvRows` gives the rows the preview saves as CSV.
void ShowBandedReport(const std::function<BandedReport()>& prepare, const std::function<QString()>& csvRows,
                      UserInteraction& ui, QWidget* parent = nullptr);
