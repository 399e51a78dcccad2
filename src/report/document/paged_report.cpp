/*
 * Splits a banded report into chunks of records, each laid out as its own text document, so that
 * only the pages that are painted get laid out. measure() lays out samples of the first page, then
 * of a continued page, doubling each sample until a page break falls inside it, and stores the
 * results as Chunks in m_known, which stay in record and page order. A report that cannot be split
 * this way is laid out whole as one chunk. chunkOfPage() finds a page's chunk by a binary search
 * in m_known, or by arithmetic from m_perPage beyond it. Painting tries the band painter first and
 * otherwise lays the chunk out, keeping the most recently used documents. Any chunk that is laid
 * out or painted right after the last known one is appended to m_known, which makes the pages
 * after it exact.
 */
#include "report/document/paged_report.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPicture>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

#include "report/document/band_painter.h"
#include "report/document/report_document.h"
#include "report/template_expander.h"

namespace {

// Records laid out to measure a page, a few more than an A4 page of the
// shipped templates holds; doubled while a page holds them all.
constexpr qint64 kFirstSample = 48;
// Laid-out pages kept for repainting: those in sight in the preview.
constexpr size_t kKeptLayouts = 8;
// The band at the foot of every page that holds its number, as a share of the
// page's height, and the number's letters (8 pt on the 180 mm of an A4 page).
constexpr qreal kFooterShare = 0.03;
constexpr qreal kFooterLetterShare = 0.0157;

// The part of a page the report's text is laid out in: all but the footer.
QSizeF TextArea(const QSizeF& page)
{
    // Only the height loses the footer band: a page 1000 high gives a text area 970 high, and the
    // footer is the remaining 30 below it.
    return QSizeF(page.width(), page.height() * (1 - kFooterShare));
}

}  // namespace

// Pairs a chunk with its document, laid out on pages of m_textSize. layOut() matches on the
// chunk's records and its first/last flags, not on its pages.
struct PagedReport::LaidOut {
    Chunk chunk;
    std::shared_ptr<QTextDocument> document;
};

PagedReport::PagedReport(const BandedReport& report, const QSizeF& pageSize)
    : m_report(report), m_pageSize(pageSize), m_textSize(TextArea(pageSize))
{
    // m_parts is filled only for a banded report. Otherwise it keeps its defaults and is never
    // read, because m_whole is set.
    if (report.banded())
        m_parts = SplitForPages(report.before, report.bandMarkup());
    m_whole = !report.banded() || !m_parts.pageable();
}

PagedReport::~PagedReport() = default;

// Each chunk is a standalone HTML document. The first starts with the report's own opening text; a
// later one starts with continuedStart, which holds the head, the band table's opening tag and its
// header rows. The last ends with the report's closing text; any other chunk only closes the
// table.
std::unique_ptr<QTextDocument> PagedReport::document(const Chunk& chunk) const
{
    QString html = chunk.isFirst ? m_report.before : m_parts.continuedStart;
    m_report.appendRecords(chunk.first, chunk.count, html);
    html += chunk.isLast ? m_report.after : m_parts.continuedEnd;
    return LayOutReportHtml(html, m_textSize);
}

qint64 PagedReport::recordsOnFirstPage(const QTextDocument& document, const Chunk& chunk, int* page) const
{
    // The first chunk keeps the report's text before the band, so its band table is found by its
    // index. A continued chunk's only table is the band table, at index 0.
    const QTextTable* table = NthTable(document, chunk.isFirst ? m_parts.firstPageTableIndex : 0);
    const int rowsBefore = chunk.isFirst ? m_parts.rowsBeforeOnFirstPage : m_parts.rowsBeforeOnContinuedPage;
    // A table with fewer rows than the header rows plus every record's rows cannot be mapped from
    // records to rows, so the result is 0 and the callers fall back.
    if (!table || chunk.count <= 0 || table->rows() < rowsBefore + chunk.count * m_parts.rowsPerRecord)
        return 0;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    auto pageOf = [&](qint64 record) {
        const QTextTableCell cell = table->cellAt(rowsBefore + int(record * m_parts.rowsPerRecord), 0);
        // A record's page is the top of its first row's first block, divided by the page height
        // and truncated. For example, with a height of 970, a top of 1500 is on page 1.
        return int(layout->blockBoundingRect(cell.firstCursorPosition().block()).top() / m_textSize.height());
    };
    *page = pageOf(0);
    // Records begin on the pages in order: the first on a later page ends the run.
    qint64 low = 1, high = chunk.count;
    // Binary search for the first record that begins on a later page; its index is the count on
    // the page. Example: with 48 records where 0–29 begin on page 0, low ends at 30. When all of
    // them begin on that page, low ends at count.
    while (low < high) {
        const qint64 middle = (low + high) / 2;
        if (pageOf(middle) == *page)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// Both loops double the sample (48, 96, 192, …) until a page break falls inside it. Each loop
// stops early when the records run out.
bool PagedReport::measure(const TaskProgress& progress)
{
    m_known.clear();
    m_laidOut.clear();
    m_bandPainter.reset();
    const qint64 records = m_report.recordCount();
    // The first page: the text before the band, then as many records as begin there.
    for (qint64 sample = kFirstSample; !m_whole; sample *= 2) {
        Chunk chunk;
        chunk.count = qMin(sample, records);
        chunk.isFirst = true;
        chunk.isLast = chunk.count == records;
        std::unique_ptr<QTextDocument> laidOut = document(chunk);
        int page = 0;
        const qint64 fit = recordsOnFirstPage(*laidOut, chunk, &page);
        // A non-empty sample whose table cannot be read means the page cannot be found by records,
        // so the report is laid out whole. With no records at all, fit and count are both 0 and
        // the next branch takes the chunk as the whole report.
        if (chunk.count > 0 && fit == 0) {
            m_whole = true;
        } else if (chunk.isLast && fit == chunk.count) {
            // Every record begins on the first page, but the closing text may run onto more pages,
            // so the chunk takes all its laid-out pages.
            chunk.pages = laidOut->pageCount();
            m_known.push_back(chunk);
            m_laidOut.push_front(std::make_unique<LaidOut>(LaidOut{chunk, std::move(laidOut)}));
            break;
        } else if (fit < chunk.count) {
            // The sample shows that page as a page of exactly those records
            // does: it is kept for painting it.
            chunk.count = fit;
            // The page the records overflow onto is not part of this chunk, so it covers just the
            // pages up to and including the one its records begin on.
            chunk.isLast = false;
            chunk.pages = page + 1;
            m_known.push_back(chunk);
            m_laidOut.push_front(std::make_unique<LaidOut>(LaidOut{chunk, std::move(laidOut)}));
            break;
        }
    }
    if (!GoOn(progress, 1, 3))
        return false;
    // A continued page: how many records it holds.
    if (!m_whole && !m_known.back().isLast) {
        const qint64 start = m_known.back().count;
        for (qint64 sample = kFirstSample;; sample *= 2) {
            Chunk chunk;
            chunk.first = start;
            chunk.count = qMin(sample, records - start);
            int page = 0;
            std::unique_ptr<QTextDocument> laidOut = document(chunk);
            const qint64 fit = recordsOnFirstPage(*laidOut, chunk, &page);
            // Header rows that push the first record off page 0 leave no page that starts with a
            // record, so the report is laid out whole.
            if (fit == 0 || page != 0) {
                m_whole = true;
                break;
            }
            if (fit < chunk.count) {
                m_perPage = fit;
                chunk.count = fit;
                chunk.firstPage = m_known.back().firstPage + m_known.back().pages;
                m_known.push_back(chunk);
                m_laidOut.push_front(std::make_unique<LaidOut>(LaidOut{chunk, std::move(laidOut)}));
                // The band painter's sample holds at most three records from the same start, so it
                // is cheap to lay out. Its cells are measured against a continued page holding fit
                // records.
                Chunk few = chunk;
                few.count = qMin<qint64>(3, fit);
                m_bandPainter = BandPainter::make(m_report, m_parts, *document(few), fit);
                break;
            }
            // The rest fits on one continued page: m_perPage is set but no chunk is stored, and
            // lastChunkAfter() then makes that page the last chunk.
            if (start + chunk.count >= records) {
                // The rest fits on one page: the last, measured below.
                m_perPage = fit;
                break;
            }
        }
    }
    if (!GoOn(progress, 2, 3))
        return false;
    if (m_whole)
        layOutWhole();
    // pageCount() lays out the last chunk through lastChunkAfter(), so the first call made by a
    // caller costs no layout.
    pageCount();   // lays out the last page
    return GoOn(progress, 3, 3);
}

// One document of every record with the report's opening and closing text; its page count is the
// report's.
void PagedReport::layOutWhole()
{
    m_known.clear();
    m_laidOut.clear();
    Chunk chunk;
    chunk.count = m_report.recordCount();
    chunk.isFirst = chunk.isLast = true;
    QString html = m_report.before;
    m_report.appendRecords(0, chunk.count, html);
    html += m_report.after;
    std::unique_ptr<QTextDocument> laidOut = LayOutReportHtml(html, m_textSize);
    chunk.pages = laidOut->pageCount();
    m_known.push_back(chunk);
    m_laidOut.push_front(std::make_unique<LaidOut>(LaidOut{chunk, std::move(laidOut)}));
}

// The remaining records go on full pages of m_perPage, and the last chunk keeps 1 to m_perPage of
// them. Example: known ends at record 30, there are 1000 records and m_perPage is 40. Then
// remaining is 970, middles is 969/40 = 24, and the last chunk starts at 990 with 10 records. With
// 960 remaining, middles is 23 and the last chunk holds 40. Subtracting 1 keeps the last chunk
// from being empty.
PagedReport::Chunk PagedReport::lastChunkAfter(const Chunk& known)
{
    const qint64 end = known.first + known.count;
    const qint64 remaining = m_report.recordCount() - end;
    const qint64 middles = (remaining - 1) / m_perPage;
    Chunk last;
    last.first = end + middles * m_perPage;
    last.count = remaining - middles * m_perPage;
    last.firstPage = known.firstPage + known.pages + int(middles);
    last.isLast = true;
    last.pages = layOut(last).document->pageCount();
    return last;
}

PagedReport::Chunk PagedReport::chunkOfPage(int page)
{
    if (m_known.empty())
        measure();
    // The first known chunk starts at page 0, so for any page from 0 up, after is past the first
    // element and after - 1 is valid.
    const auto after = std::upper_bound(m_known.begin(), m_known.end(), page,
                                        [](int p, const Chunk& chunk) { return p < chunk.firstPage; });
    const Chunk& containing = *(after - 1);
    // Known chunks cover consecutive pages, so a page before the next known chunk's start belongs
    // to this one.
    if (page < containing.firstPage + containing.pages || after != m_known.end())
        return containing;
    const Chunk known = m_known.back();
    if (known.isLast)
        return known;
    const Chunk last = lastChunkAfter(known);
    if (page >= last.firstPage)
        return last;
    Chunk middle;
    // Pages between the last known chunk and the last chunk hold m_perPage records each. Example:
    // known starts at page 1, covers 1 page and ends at record 70, with m_perPage at 40. Page 4
    // then starts at 70 + (4 − 1 − 1) × 40 = 150.
    middle.first = known.first + known.count + qint64(page - known.firstPage - known.pages) * m_perPage;
    middle.count = m_perPage;
    middle.firstPage = page;
    return middle;
}

int PagedReport::pageCount()
{
    if (m_known.empty())
        measure();
    const Chunk known = m_known.back();
    if (known.isLast)
        return known.firstPage + known.pages;
    const Chunk last = lastChunkAfter(known);
    // The count can grow later: learn() may find a page holding fewer records than m_perPage,
    // which moves every later page back.
    return last.firstPage + last.pages;
}

PagedReport::LaidOut& PagedReport::layOut(const Chunk& chunk)
{
    // Chunks are matched by their records and flags only. A middle chunk computed again for the
    // same page therefore reuses its document.
    const auto same = std::find_if(m_laidOut.begin(), m_laidOut.end(), [&](const std::unique_ptr<LaidOut>& l) {
        return l->chunk.first == chunk.first && l->chunk.count == chunk.count && l->chunk.isFirst == chunk.isFirst
            && l->chunk.isLast == chunk.isLast;
    });
    if (same != m_laidOut.end()) {
        // Moves the hit to the front, so the deque stays in most-recently-used order and eviction
        // drops the oldest.
        std::rotate(m_laidOut.begin(), same, same + 1);
        return *m_laidOut.front();
    }
    std::unique_ptr<QTextDocument> laidOut = document(chunk);
    // Forces the layout to finish, so that learn() can read the block positions.
    laidOut->pageCount();
    learn(chunk, *laidOut);
    m_laidOut.push_front(std::make_unique<LaidOut>(LaidOut{chunk, std::move(laidOut)}));
    if (m_laidOut.size() > kKeptLayouts)
        m_laidOut.pop_back();
    return *m_laidOut.front();
}

void PagedReport::learn(const Chunk& chunk, const QTextDocument& document)
{
    if (m_known.empty() || m_whole)
        return;
    const Chunk& known = m_known.back();
    // Only the chunk that starts right where the known ones end can be made exact. A chunk reached
    // by a jump is drawn but not stored.
    if (known.isLast || chunk.first != known.first + known.count || chunk.isFirst)
        return;
    Chunk next = chunk;
    next.firstPage = known.firstPage + known.pages;
    if (chunk.isLast) {
        next.pages = document.pageCount();
    } else {
        int page = 0;
        const qint64 fit = recordsOnFirstPage(document, chunk, &page);
        // The page's real count replaces the computed one when a value wraps its cell. The next
        // page then starts where this one actually ended.
        if (fit > 0 && page == 0)
            next.count = fit;
        next.pages = 1;
    }
    m_known.push_back(next);
}

// The band painter draws only pages whose texts all fit on one line, so such a page holds exactly
// its computed records and is stored as it is.
void PagedReport::learnPainted(const Chunk& chunk)
{
    const Chunk& known = m_known.back();
    if (!known.isLast && !chunk.isFirst && chunk.first == known.first + known.count) {
        Chunk next = chunk;
        next.firstPage = known.firstPage + known.pages;
        next.pages = 1;
        m_known.push_back(next);
    }
}

bool PagedReport::paintFast(const Chunk& chunk, QPainter& painter)
{
    // Only middle pages qualify: the first and last pages carry the report's own opening and
    // closing text, which the band painter does not draw.
    if (!m_bandPainter || chunk.isFirst || chunk.isLast || !m_bandPainter->paint(chunk.first, chunk.count, painter))
        return false;
    learnPainted(chunk);
    return true;
}

void PagedReport::layOutPage(int page)
{
    if (page < 0 || page >= pageCount())
        return;
    const Chunk chunk = chunkOfPage(page);
    // Drawing into a throwaway picture still runs learnPainted() when the band painter succeeds,
    // so that skipping a page keeps the later pages exact.
    QPicture unused;
    QPainter painter(&unused);
    if (!paintFast(chunk, painter))
        layOut(chunk);
}

void PagedReport::paintPage(int page, QPainter& painter)
{
    if (page < 0 || page >= pageCount())
        return;
    const Chunk chunk = chunkOfPage(page);
    if (!paintFast(chunk, painter)) {
        const QTextDocument& laidOut = *layOut(chunk).document;
        const qreal height = m_textSize.height();
        // A chunk can span several pages, so the page's offset within it selects the strip. For
        // example, page 11 of a chunk starting at page 10 draws the strip from one text height
        // down.
        DrawDocumentPart(laidOut, QRectF(0, (page - chunk.firstPage) * height, m_textSize.width(), height),
                         painter);
    }
    paintPageNumber(page, painter);
}

QString PageNumberText(int page, int pageCount)
{
    // Pages are counted from 0 and shown from 1: page 2 of 54 gives "Strona 3 z 54".
    return QStringLiteral("Strona %1 z %2").arg(page + 1).arg(pageCount);
}

void PagedReport::paintPageNumber(int page, QPainter& painter)
{
    painter.save();
    QFont font(QStringLiteral("DejaVu Sans"));
    // The letter size follows the page width, so the footer keeps its proportion on any page. It
    // is never below 1 pixel.
    font.setPixelSize(qMax(1, qRound(m_pageSize.width() * kFooterLetterShare)));
    painter.setFont(font);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    // The footer is the strip below the text area that TextArea() left free.
    const QRectF footer(0, m_textSize.height(), m_pageSize.width(), m_pageSize.height() - m_textSize.height());
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, PageNumberText(page, pageCount()));
    painter.restore();
}
