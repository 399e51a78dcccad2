#pragma once
#include <QString>
#include <QVariant>

#include "report/report_source.h"
#include "report/results_dataset.h"

// The report's value callback: answers every variable a template names, from the
// results row under the data set's cursor, the displayed totals and the input
// page of the calculation that `Tag` names (1 single amount, 2 installments,
// 3 advances). Text variables come back as QString, the two dates as QDate.
class ReportVariables {
public:
    ReportVariables(const ReportSource& source, const ResultsDataset& dataset)
        : m_source(source), m_dataset(dataset) {}

    int Tag = 0;

    // Passes the call on by Tag; for any other Tag it leaves the value empty
    // (invalid) so that the engine resolves the name itself.
    void frReport0GetValue(const QString& name, QVariant& value) const;
    void frReport1GetValue(const QString& name, QVariant& value) const;
    void frReport2GetValue(const QString& name, QVariant& value) const;
    void frReport3GetValue(const QString& name, QVariant& value) const;

private:
    bool rowVariable(const QString& name, QVariant& value) const;
    bool totalsVariable(const QString& name, QVariant& value) const;
    bool rateTableVariable(const QString& name, QVariant& value) const;
    void listReportValue(const ReportPageFields& page, const QString& name, QVariant& value) const;

    const ReportSource& m_source;
    const ResultsDataset& m_dataset;
};
