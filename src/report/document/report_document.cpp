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
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

#include "base/errors.h"

namespace {

// The resolution a document without a paint device is laid out at: the
// screen's logical resolution, as the text layout takes it.
qreal LayoutDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

void SetPage(QTextDocument& document, const QPageLayout& layout)
{
    document.setPageSize(layout.paintRect(QPageLayout::Inch).size() * LayoutDpi());
}

// The document as PDF; empty when `progress` asked to stop.
QByteArray PdfBytes(const QTextDocument& document, const TaskProgress& progress)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(ReportPageLayout());
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("Obliczenia"));
        writer.setCreator(QStringLiteral("Tamblor"));
        if (!PrintReport(document, writer, progress))
            return QByteArray();
    }
    return bytes;
}

QString CellText(const QTextTableCell& cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char(' ')).simplified();
}

// Paragraphs one to a line; a table one row to a line, its cells separated by TABs.
void AppendPlainText(QTextFrame* frame, QString& text)
{
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            for (int row = 0; row < table->rows(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columns();) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    if (cell.row() == row)
                        cells << CellText(cell);
                    column += qMax(1, cell.columnSpan());
                }
                text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
            }
        } else if (it.currentFrame()) {
            AppendPlainText(it.currentFrame(), text);
        } else {
            text += it.currentBlock().text().replace(QChar::LineSeparator, QLatin1Char('\n')) + QLatin1Char('\n');
        }
    }
}

QString PlainText(const QTextDocument& document)
{
    QString text;
    AppendPlainText(document.rootFrame(), text);
    return text;
}

QByteArray WrittenBy(const QTextDocument& document, const QByteArray& format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, format);
    writer.write(&document);
    return bytes;
}

}  // namespace

QPageLayout ReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

std::unique_ptr<QTextDocument> LayOutReport(const QString& html)
{
    auto document = std::make_unique<QTextDocument>();
    document->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Obliczenia"));
    document->setHtml(html);
    SetPage(*document, ReportPageLayout());
    return document;
}

bool PrintReport(const QTextDocument& document, QPagedPaintDevice& device, const TaskProgress& progress)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    SetPage(*copy, device.pageLayout());
    QPainter painter(&device);
    if (!painter.isActive())
        return true;
    // What QTextDocument::print does for a paginated document, a page at a
    // time, so that the work can be watched and stopped between pages: the
    // page of the layout scaled onto the device's page, black text on white.
    const QSizeF page = copy->pageSize();
    painter.scale(device.width() / page.width(), device.height() / page.height());
    const int pages = copy->pageCount();
    const QPageRanges chosen = device.pageRanges();   // the pages asked for in the print dialog
    bool first = true;
    for (int index = 0; index < pages; ++index) {
        if (!chosen.isEmpty() && !chosen.contains(index + 1))
            continue;
        if (!first && !device.newPage())
            return true;
        first = false;
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
        if (!GoOn(progress, index + 1, pages))
            return false;
    }
    return true;
}

bool WriteReportFile(const QTextDocument& document, const QString& csvRows, const QString& path,
                     const TaskProgress& progress)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("pdf")) {
        bytes = PdfBytes(document, progress);
        if (bytes.isEmpty())
            return false;
    } else if (suffix == QLatin1String("odt"))
        bytes = WrittenBy(document, "odf");
    else if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        bytes = WrittenBy(document, "html");
    else if (suffix == QLatin1String("txt"))
        bytes = PlainText(document).toUtf8();
    else if (suffix == QLatin1String("csv"))
        bytes = csvRows.toUtf8();
    else
        throw TamblorError(QStringLiteral("Unsupported report file type: ") + path);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TamblorError(QStringLiteral("Cannot create file ") + path);
    return true;
}

bool IsReportFileType(const QString& path)
{
    static const QStringList suffixes = {QStringLiteral("pdf"), QStringLiteral("odt"), QStringLiteral("html"),
                                         QStringLiteral("htm"), QStringLiteral("txt"), QStringLiteral("csv")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

QString ReportFileFilter()
{
    return QStringLiteral("PDF (*.pdf);;OpenDocument (*.odt);;HTML (*.html *.htm);;"
                          "Tekst (*.txt);;CSV (*.csv)");
}
