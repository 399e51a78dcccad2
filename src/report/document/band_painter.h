#pragma once
#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRawFont>
#include <QRectF>
#include <memory>
#include <vector>

class BandedReport;
class QPainter;
class QTextDocument;
class QTextTable;
struct ReportPageParts;

// The `index`-th table of the document in document order, or null.
QTextTable* NthTable(const QTextDocument& document, int index);

// Paints a continued page of a banded report without laying it out. A
// continued page of real records, laid out once, gives the page's head (the
// band table's header rows, painted from that page), each cell of a record
// (where its text sits, its alignment, font and colour, its background) and
// the cell borders. A page is then that head, each record's cell texts set as
// glyphs one record height apart, and the borders as lines. Laying a page of
// a bordered table out costs tens of milliseconds; this costs a few.
//
// Only a band of one table row per record, with no spans, top-aligned
// single-line cells and solid borders of one kind, in a collapsed-border
// table, is painted so; Make gives null for any other. A page whose texts do
// not all fit their cells on one line in the measured cells' fonts is refused
// by paint(), and is then laid out as usual.
class BandPainter {
public:
    // `sample` is a laid-out continued page (ReportPageParts::continuedStart,
    // `records` records from the band, the table closed), all `records` of
    // them on its first page. It must outlive this.
    static std::unique_ptr<BandPainter> Make(const BandedReport& report, const ReportPageParts& parts,
                                             const QTextDocument& sample, qint64 records);

    // Paints the page of records [first, first + count), count at most the
    // sample's; false (and nothing painted) when a text does not fit its cell.
    bool paint(qint64 first, qint64 count, QPainter& painter) const;

private:
    struct Cell {
        QRectF content;        // where the text line goes, relative to the record's top
        qreal ascent = 0;
        Qt::Alignment alignment;
        QRawFont font;
        QColor color;
        QBrush background;
    };

    BandPainter(const BandedReport& report, const QTextDocument& sample) : m_report(report), m_sample(sample) {}

    const BandedReport& m_report;
    const QTextDocument& m_sample;
    qint64 m_records = 0;
    std::vector<Cell> m_cells;
    qreal m_headBottom = 0;     // the page above the first record's border
    qreal m_firstTop = 0;       // the first record's text top
    qreal m_pitch = 0;          // from one record to the next
    qreal m_halfGapY = 0;       // from a record's text to its border
    std::vector<qreal> m_columnLines;   // the x of each vertical border
    qreal m_left = 0, m_right = 0;
    QPen m_border;
};
