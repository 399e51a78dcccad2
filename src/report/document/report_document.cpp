#include "report/document/report_document.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPagedPaintDevice>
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

QByteArray PdfBytes(const QTextDocument& document)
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
        PrintReport(document, writer);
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

void PrintReport(const QTextDocument& document, QPagedPaintDevice& device)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    SetPage(*copy, device.pageLayout());
    copy->print(&device);
}

void WriteReportFile(const QTextDocument& document, const QString& csvRows, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("pdf"))
        bytes = PdfBytes(document);
    else if (suffix == QLatin1String("odt"))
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
