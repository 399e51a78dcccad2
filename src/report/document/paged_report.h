#pragma once
#include <QSizeF>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

#include "base/task_progress.h"
#include "report/document/report_page_parts.h"

class BandPainter;
class BandedReport;
class QPainter;
class QTextDocument;

// A banded report made a page at a time, so that its cost is the pages shown,
// not the rows computed. The first page, a page that continues the band and
// the last page are laid out once: how many records the first page holds and
// how many a continued page holds. From then on a page is found by arithmetic
// and made only when it is painted: a continued page by the band painter from
// the measured page when its texts fit their cells, any other page laid out
// (a few laid-out pages are kept for repainting).
//
// Pages met in order are exact: where a page holds fewer records than measured
// (a value that wraps its cell), the next page starts where it ended. A page
// reached by a jump starts where the measure puts it until the pages before it
// have been painted; the page count can then grow. A report whose band is not
// a table's rows is laid out whole, as one document.
//
// The report must outlive this.
// "Strona 3 z 54" of page 2 (from 0) of 54.
QString PageNumberText(int page, int pageCount);

class PagedReport {
public:
    // `pageSize` in the units of the text layout (see ReportLayoutPageSize).
    PagedReport(const BandedReport& report, const QSizeF& pageSize);
    ~PagedReport();
    PagedReport(const PagedReport&) = delete;
    PagedReport& operator=(const PagedReport&) = delete;

    // Measures the pages (a few layouts); false when `progress` asked to stop.
    bool measure(const TaskProgress& progress = {});

    int pageCount();
    const QSizeF& pageSize() const { return m_pageSize; }

    // Paints page `page` (from 0) with its top-left corner at the painter's
    // origin, in layout units, black text, its number at its foot. A record whose value cannot be made
    // throws TamblorError.
    void paintPage(int page, QPainter& painter);
    // Lays the page out without painting it, so that the pages after it are
    // found exactly (a printer skipping pages outside the range asked for).
    void layOutPage(int page);

private:
    // A run of records laid out together, with the pages of it that are shown.
    struct Chunk {
        qint64 first = 0;
        qint64 count = 0;
        int firstPage = 0;
        int pages = 1;
        bool isFirst = false;
        bool isLast = false;
    };
    struct LaidOut;

    void layOutWhole();
    Chunk chunkOfPage(int page);
    Chunk lastChunkAfter(const Chunk& known);
    LaidOut& layOut(const Chunk& chunk);
    std::unique_ptr<QTextDocument> document(const Chunk& chunk) const;
    // How many records, from the chunk's first, begin on the page where the
    // first of them begins; and that page. 0 records when the page cannot be read.
    qint64 recordsOnFirstPage(const QTextDocument& document, const Chunk& chunk, int* page) const;
    void learn(const Chunk& chunk, const QTextDocument& document);
    void learnPainted(const Chunk& chunk);
    // Paints the chunk's page by the band painter; false when it cannot.
    bool paintFast(const Chunk& chunk, QPainter& painter);

    // "Strona 3 z 54" at the foot of the page, right.
    void paintPageNumber(int page, QPainter& painter);

    const BandedReport& m_report;
    QSizeF m_pageSize;
    QSizeF m_textSize;   // the page less the band of its number
    ReportPageParts m_parts;
    bool m_whole = false;
    qint64 m_perPage = 1;
    std::vector<Chunk> m_known;   // exact, from the first page on
    std::deque<std::unique_ptr<LaidOut>> m_laidOut;   // the most recent first
    std::unique_ptr<BandPainter> m_bandPainter;
};
