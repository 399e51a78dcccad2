/*
 * Writes a report to a file or prints it onto a paged device. Printing goes through PagedReport:
 * the device's page is converted to layout units, and each page is painted after the painter is
 * scaled to the device. File writing picks a writer by the file's suffix and writes into a
 * QSaveFile, which is committed only when everything was written. HTML is streamed in runs of
 * records, text goes through the plain-text writer, PDF is printed onto a PDF writer, and ODT is
 * built as one whole document.
 */
#include "report/document/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include "base/errors.h"
#include "report/document/paged_report.h"
#include "report/document/report_plain_text.h"
#include "report/template_expander.h"

namespace {

// Records made into text at a time by the HTML and text files.
constexpr qint64 kRecordsAtATime = 1000;

// The resolution a document without a paint device is laid out at: the
// screen's logical resolution, as the text layout takes it.
qreal LayoutDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The DPI is rounded to whole dots per inch, and 96 is used without a screen, so that layouts
    // made with and without one agree.
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

[[noreturn]] void CannotCreate(const QString& path)
{
    throw TamblorError(CannotCreateFileMessage(path));
}

void Write(QSaveFile& file, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // A short write of any run is treated as a failure to create the file. The exception leaves
    // the QSaveFile uncommitted.
    if (file.write(bytes) != bytes.size())
        CannotCreate(file.fileName());
}

bool WritePdf(const BandedReport& report, QSaveFile& file, const TaskProgress& progress)
{
    QPdfWriter writer(&file);
    writer.setPageLayout(ReportPageLayout());
    // The PDF device then has many more pixels than the layout has units; PrintReport scales the
    // painter to make up the difference.
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Obliczenia"));
    writer.setCreator(QStringLiteral("Tamblor"));
    return PrintReport(report, writer, progress);
}

// The HTML the template made, streamed as it is expanded.
bool WriteHtml(const BandedReport& report, QSaveFile& file, const TaskProgress& progress)
{
    Write(file, report.before);
    const qint64 records = report.recordCount();
    // Progress is reported after each run. With 2500 records, the runs start at 0, 1000 and 2000,
    // and report 1000, 2000 and 2500 of 2500.
    for (qint64 first = 0; first < records; first += kRecordsAtATime) {
        QString html;
        report.appendRecords(first, kRecordsAtATime, html);
        Write(file, html);
        if (!GoOn(progress, qMin(records, first + kRecordsAtATime), records))
            return false;
    }
    Write(file, report.after);
    return true;
}

bool WriteText(const BandedReport& report, QSaveFile& file, const TaskProgress& progress)
{
    return WriteReportPlainText(report, [&](const QString& text) { Write(file, text); }, progress);
}

bool WriteOdt(const BandedReport& report, QSaveFile& file)
{
    QString html = report.before;
    report.appendRecords(0, report.recordCount(), html);
    html += report.after;
    QTextDocument document;
    document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Obliczenia"));
    document.setHtml(html);
    // The writer closes its device when done, which a QSaveFile must not be.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed ODT write returns false, and the caller turns that into an error.
    if (!QTextDocumentWriter(&buffer, "odf").write(&document))
        return false;
    return file.write(bytes) == bytes.size();
}

}  // namespace

QPageLayout ReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QSizeF ReportLayoutPageSize(const QPageLayout& layout)
{
    // The area inside the margins, in layout units. An A4 page with 15 mm margins is 180 mm wide,
    // which is about 7.09 in, or about 680 units at 96 DPI.
    return layout.paintRect(QPageLayout::Inch).size() * LayoutDpi();
}

std::unique_ptr<QTextDocument> LayOutReportHtml(const QString& html, const QSizeF& pageSize)
{
    auto document = std::make_unique<QTextDocument>();
    document->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Obliczenia"));
    document->setHtml(html);
    document->setPageSize(pageSize);
    return document;
}

void DrawDocumentPart(const QTextDocument& document, const QRectF& part, QPainter& painter)
{
    painter.save();
    // After the translation the clip is given in document coordinates, so only the strip `part`
    // shows, with its top at the painter's origin.
    painter.translate(-part.topLeft());
    painter.setClipRect(part, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout also skips drawing anything outside the strip, not just clipping it.
    context.clip = part;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

bool PrintReport(const BandedReport& report, QPagedPaintDevice& device, const TaskProgress& progress)
{
    PagedReport pages(report, ReportLayoutPageSize(device.pageLayout()));
    pages.measure();
    QPainter painter(&device);
    // When the painter cannot begin on the device, nothing is printed.
    if (!painter.isActive())
        return true;
    // The page of the layout scaled onto the device's page, black text on white.
    const QSizeF page = pages.pageSize();
    // Maps layout units onto device pixels, so a page laid out for one resolution fills the
    // device's page.
    painter.scale(device.width() / page.width(), device.height() / page.height());
    const QPageRanges chosen = device.pageRanges();   // the pages asked for in the print dialog
    bool first = true;
    // pageCount() is read on each pass because laying out earlier pages can increase it.
    for (int index = 0; index < pages.pageCount(); ++index) {
        // Page ranges count from 1. A skipped page is still laid out, so the pages after it start
        // at the right record.
        if (!chosen.isEmpty() && !chosen.contains(index + 1)) {
            pages.layOutPage(index);
            continue;
        }
        // A new page is started only between printed pages; the device already has the first one.
        if (!first && !device.newPage())
            return true;
        first = false;
        pages.paintPage(index, painter);
        if (!GoOn(progress, index + 1, pages.pageCount()))
            return false;
    }
    return true;
}

bool WriteReportFile(const BandedReport& report, const QString& csvRows, const QString& path,
                     const TaskProgress& progress)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!IsReportFileType(path))
        throw TamblorError(QString::fromUtf8("Nieobsługiwany rodzaj pliku raportu: ") + path);
    // Never committed when the writing stops or fails: the file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        CannotCreate(path);
    bool complete = true;
    if (suffix == QLatin1String("pdf"))
        complete = WritePdf(report, file, progress);
    else if (suffix == QLatin1String("odt")) {
        if (!WriteOdt(report, file))
            CannotCreate(path);
    } else if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        complete = WriteHtml(report, file, progress);
    else if (suffix == QLatin1String("txt"))
        complete = WriteText(report, file, progress);
    else
        Write(file, csvRows);
    if (!complete)
        return false;
    // An earlier write error also blocks the commit, so a partly written file never replaces the
    // old one.
    if (file.error() != QFileDevice::NoError || !file.commit())
        CannotCreate(path);
    return true;
}

bool IsReportFileType(const QString& path)
{
    static const QStringList suffixes = {QStringLiteral("pdf"), QStringLiteral("odt"), QStringLiteral("html"),
                                         QStringLiteral("htm"), QStringLiteral("txt"), QStringLiteral("csv")};
    // The suffix is compared in lower case, so ".PDF" is accepted too.
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

QString ReportFileFilter()
{
    return QStringLiteral("PDF (*.pdf);;OpenDocument (*.odt);;HTML (*.html *.htm);;"
                          "Tekst (*.txt);;CSV (*.csv)");
}
