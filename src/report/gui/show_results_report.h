#pragma once
#include <QString>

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

