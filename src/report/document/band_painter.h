#pragma once
#include <QBrush>
#include <QColor>
#include <QGlyphRun>
#include <QPen>
#include <QRawFont>
#include <QRectF>
#include <memory>
#include <optional>
#include <vector>

class BandedReport;
class QPainter;
class QTextDocument;
class QTextTable;
struct ReportPageParts;

// The `index`-th table of the document in document order, or null.
QTextTable* NthTable(const QTextDocument& document, int index);

// Paints a continued page of a banded report without laying it out. A
// continued page of real records, laid out once, gives the cells of the band
// table's header rows and of a record (where each text sits, its alignment,
// font and colour, its background) and the cell borders. A page is then the
// header rows, each record's cell texts set as glyphs one record height
// apart, and the borders as lines. Laying a page of
// a bordered table out costs tens of milliseconds; this costs a few.
//
// Only a band of one table row per record under header rows of the same
// cells, with no spans, top-aligned single-line cells and solid borders of
// one kind, in a collapsed-border table, is painted so; make() gives null for
// any other. A page whose texts do not all fit their cells on one line in the
// measured cells' fonts is refused by paint(), and is then laid out as usual.
class BandPainter {
public:
    // `sample` is a laid-out continued page (ReportPageParts::continuedStart,
    // two or more records from the band, the table closed); a continued page
    // holds `pageRecords` records.
    static std::unique_ptr<BandPainter> make(const BandedReport& report, const ReportPageParts& parts,
                                             const QTextDocument& sample, qint64 pageRecords);

    // Paints the page of records [first, first + count), count at most a
    // page's; false (and nothing painted) when a text does not fit its cell.
    bool paint(qint64 first, qint64 count, QPainter& painter) const;

private:
    struct Cell {
        QRectF content;        // where the text line goes, relative to the record's top
        qreal ascent = 0;
        Qt::Alignment alignment;
        QRawFont font;
        QColor color;
        QBrush background;
        QString text;          // a header cell's own text
    };

    // A text set in its cell: the glyphs and where their baseline starts.
    struct Placed {
        const Cell* cell;
        QGlyphRun run;
        QPointF at;
    };
    // None when the text does not fit the cell or its font lacks a character.
    static std::optional<Placed> place(const Cell& cell, const QString& text, qreal top);

    explicit BandPainter(const BandedReport& report) : m_report(report) {}

    const BandedReport& m_report;
    std::vector<Cell> m_headCells;      // the header rows' cells, row by row
    std::vector<Placed> m_head;         // their texts, set once
    std::vector<qreal> m_headLines;     // the y of each header row's top border
    qint64 m_records = 0;
    std::vector<Cell> m_cells;
    qreal m_firstTop = 0;       // the first record's text top
    qreal m_pitch = 0;          // from one record to the next
    qreal m_halfGapY = 0;       // from a record's text to its border
    std::vector<qreal> m_columnLines;   // the x of each vertical border
    qreal m_left = 0, m_right = 0;
    QPen m_border;
};
