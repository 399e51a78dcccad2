/*
 * Ties the calculation report together: it owns the source, the data set over its results grid and
 * the variables that read both, loads a template and hands the expander callbacks that reach them.
 * The data set and variables are built from m_source, so m_source must be constructed first.
 * PrepareBandedReport sets the order of calls: load, then set the Tag, then expand.
 */
#include "report/results_report.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "base/errors.h"
#include "report/report_csv.h"

ResultsReport::ResultsReport(ReportSource source)
    : m_source(std::move(source))
    , m_dataset(m_source.results)
    , m_variables(m_source, m_dataset)
{
}

void ResultsReport::loadFromFile(const QString& path)
{
    // Cleared first, so a failed load leaves no earlier template behind.
    m_template.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TamblorError(CannotOpenFileMessage(path));
    const QByteArray bytes = file.readAll();
    // A read error after a successful open is reported as the same cannot-open error.
    if (file.error() != QFileDevice::NoError)
        throw TamblorError(CannotOpenFileMessage(path));
    // UTF-8 unless the file says otherwise (a byte order mark or a meta charset).
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    m_template = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
}

TemplateBindings ResultsReport::bindings()
{
    TemplateBindings result;
    result.regional = m_source.regional;
    // The callbacks capture this, so the report must outlive the BandedReport made from them.
    result.getValue = [this](const QString& name, QVariant& value) {
        m_variables.frReport0GetValue(name, value);
    };
    result.datasets[QStringLiteral("frUserDataset1")] = UserDatasetEvents{
        [this] { m_dataset.frUserDataset1First(); },
        [this] { m_dataset.frUserDataset1Next(); },
        [this](bool& eof) { m_dataset.frUserDataset1CheckEOF(eof); },
    };
    // moveTo lets a page jump to a record by its number without walking First and Next.
    result.records[QStringLiteral("frUserDataset1")] = DatasetRecords{
        [this] { return qint64(m_dataset.recordCount()); },
        [this](qint64 record) { m_dataset.moveTo(record); },
    };
    return result;
}

BandedReport ResultsReport::prepareBanded()
{
    return ExpandAroundBand(m_template, bindings());
}

QString ReportTemplatePath(const QString& programDirectory, const QString& fileName)
{
    // E.g. "C:/prog" and "odsetki.frf" give "C:\prog\odsetki.frf" on Windows.
    return QDir::toNativeSeparators(QDir(programDirectory).filePath(fileName));
}

BandedReport PrepareBandedReport(ResultsReport& report, const QString& templatesDir, const QString& templateFile,
                                 int tag)
{
    report.loadFromFile(ReportTemplatePath(templatesDir, templateFile));
    report.setTag(tag);
    return report.prepareBanded();
}

QString ResultsReportCsv(const ResultsReport& report)
{
    // Without a results grid the CSV is an empty string.
    return report.source().results ? ResultRowsCsv(*report.source().results) : QString();
}
