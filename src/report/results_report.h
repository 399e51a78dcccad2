#pragma once
#include <QString>

#include "report/report_source.h"
#include "report/report_variables.h"
#include "report/results_dataset.h"
#include "report/template_expander.h"

// The report of the calculations, one for the window: the template last
// loaded, the Tag of the calculation it belongs to, the data set over the results
// grid and the value callback. Template and Tag stay until the next load; the data
// set's cursor is shared by all reports.
class ResultsReport {
public:
    explicit ResultsReport(ReportSource source);
    ResultsReport(const ResultsReport&) = delete;
    ResultsReport& operator=(const ResultsReport&) = delete;

    // The report title, carried by the preview's caption.
    static QString title() { return QStringLiteral("Obliczenia"); }

    // Replaces the loaded template with the file's. Throws TamblorError
    // "Nie można otworzyć pliku <path>" when the file is missing or cannot be read.
    void loadFromFile(const QString& path);
    const QString& templateText() const { return m_template; }

    int tag() const { return m_variables.Tag; }
    void setTag(int tag) { m_variables.Tag = tag; }

    // The loaded template expanded around its band, the records' rows made
    // when a page asks for them. The report must outlive what this returns; a
    // template that cannot be prepared gives ok = false.
    BandedReport prepareBanded();

    // The answers of the calculation just run (CalculationReportSource), over
    // the same rows: the data set and its cursor stay.
    void setSource(ReportSource source) { m_source = std::move(source); }

    ResultsDataset& frUserDataset1() { return m_dataset; }
    const ReportVariables& variables() const { return m_variables; }
    const ReportSource& source() const { return m_source; }

private:
    // The expander's view of this report.
    TemplateBindings bindings();

    ReportSource m_source;
    ResultsDataset m_dataset;
    ReportVariables m_variables;
    QString m_template;
};

// The text of a template file: UTF-8 unless the file says otherwise. Throws
// TamblorError "Cannot open file <path>" when it is missing or cannot be read.
QString ReadReportTemplate(const QString& path);

// The full path of a template beside the program, in native separators.
QString ReportTemplatePath(const QString& programDirectory, const QString& fileName);

// Loads the template from `templatesDir` into the report, marks it with `tag`
// and expands it around its band, for a report made page by page: the steps
// shared by the preview and the written report.
BandedReport PrepareBandedReport(ResultsReport& report, const QString& templatesDir, const QString& templateFile,
                                 int tag);

// The report's rows as CSV (ResultRowsCsv), empty when it has no results grid.
QString ResultsReportCsv(const ResultsReport& report);
