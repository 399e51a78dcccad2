/*
 * Writes a banded report as plain text, one run of records at a time. WriteReportPlainText builds
 * each run's HTML from one of two openings: the text before the band for the first run, or the
 * continued-page start for later runs. It closes the run with the text after the band on the last
 * run, or the continued-page end otherwise. PlainText loads that HTML into a QTextDocument, and
 * AppendPlainText walks its frames. It writes blocks as lines and table rows as TAB-separated
 * lines, dropping the header rows a continued run repeats. A report that cannot be paged is made
 * into text in one piece.
 */
#include "report/document/report_plain_text.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "report/document/report_page_parts.h"
#include "report/template_expander.h"

namespace {

// Records made into text at a time.
constexpr qint64 kRecordsAtATime = 1000;

// Selects from the cell's first to its last cursor position. Paragraph breaks inside the cell
// become spaces and white space collapses, so one cell never breaks its row's line.
QString CellText(const QTextTableCell& cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char(' ')).simplified();
}

// A run of records after the first repeats the band table's header rows:
// `skipRows` of the first table met are left out.
void AppendPlainText(QTextFrame* frame, int& skipRows, QString& text)
{
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            // qMin stops a skip larger than the table from passing its last row. Zeroing skipRows
            // at once means only the first table met, at any depth, loses rows.
            const int firstRow = qMin(skipRows, table->rows());
            skipRows = 0;
            for (int row = firstRow; row < table->rows(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columns();) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    // A cell spanning several rows is written on its first row only; on the rows
                    // below, its columns are stepped over without text.
                    if (cell.row() == row)
                        cells << CellText(cell);
                    // qMax(1, …) keeps the loop moving even if a cell reports a span of 0.
                    column += qMax(1, cell.columnSpan());
                }
                text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
            }
        } else if (it.currentFrame()) {
            // Frames that are not tables are walked recursively, sharing the same skipRows.
            AppendPlainText(it.currentFrame(), skipRows, text);
        } else {
            // Line separators inside a paragraph become real line breaks.
            text += it.currentBlock().text().replace(QChar::LineSeparator, QLatin1Char('\n')) + QLatin1Char('\n');
        }
    }
}

QString PlainText(const QString& html, int skipRows)
{
    QTextDocument document;
    document.setHtml(html);
    QString text;
    AppendPlainText(document.rootFrame(), skipRows, text);
    return text;
}

}  // namespace

bool WriteReportPlainText(const BandedReport& report, const std::function<void(const QString&)>& write,
                          const TaskProgress& progress)
{
    // A report without a band gets default parts, which are not pageable.
    const ReportPageParts parts = report.banded() ? SplitForPages(report.before, report.bandMarkup())
                                                  : ReportPageParts();
    const qint64 records = report.recordCount();
    if (!parts.pageable()) {
        QString html = report.before;
        report.appendRecords(0, records, html);
        write(PlainText(html + report.after, 0));
        return true;
    }
    qint64 first = 0;
    do {
        const bool isFirst = first == 0;
        // With 2500 records, the runs start at 0, 1000 and 2000, and only the run at 2000 is last.
        // With 0 records, one pass is both first and last: before plus after.
        const bool isLast = first + kRecordsAtATime >= records;
        QString html = isFirst ? report.before : parts.continuedStart;
        report.appendRecords(first, kRecordsAtATime, html);
        html += isLast ? report.after : parts.continuedEnd;
        write(PlainText(html, isFirst ? 0 : parts.rowsBeforeOnContinuedPage));
        // qMin keeps first at most at records, so progress never reports more than exist.
        first = qMin(records, first + kRecordsAtATime);
        if (!GoOn(progress, first, records))
            return false;
    } while (first < records);
    return true;
}
