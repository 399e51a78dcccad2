/*
 * Draws a banded report's table records directly as glyph runs, using positions, fonts and borders
 * measured once from a one-page sample layout. make accepts only a simple shape: one row per
 * record, single-line cells that span nothing and are top-aligned, collapsed borders of one solid
 * kind, and evenly spaced records and columns. For any other shape it returns null. place fits one
 * cell's text into its measured box. paint fills backgrounds, draws header then record texts, then
 * draws the grid lines, and returns false without drawing when a record does not fit.
 */
#include "report/document/band_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <optional>

#include "report/document/report_page_parts.h"
#include "report/template_expander.h"

namespace {

// How far two measures may differ and still count as the same, in layout units.
constexpr qreal kSame = 0.5;

// A table is added before the tables nested inside it, so NthTable counts tables in this
// depth-first order.
void CollectTables(QTextFrame* frame, std::vector<QTextTable*>& tables)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables.push_back(table);
        CollectTables(child, tables);
    }
}

// The cells of a table row left to right; none when a cell spans rows or
// columns, or is not top-aligned.
std::vector<QTextTableCell> PlainRow(const QTextTable& table, int row)
{
    std::vector<QTextTableCell> cells;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        const QTextCharFormat::VerticalAlignment vertical = cell.format().toTableCellFormat().verticalAlignment();
        // One unfit cell rejects the whole row with an empty vector, which callers treat as
        // failure through a size check.
        if (cell.rowSpan() != 1 || cell.columnSpan() != 1
            || (vertical != QTextCharFormat::AlignNormal && vertical != QTextCharFormat::AlignTop))
            return {};
        cells.push_back(cell);
    }
    return cells;
}

// The line a one-line cell's text sits on, in document coordinates.
std::optional<QRectF> TextLine(const QAbstractTextDocumentLayout& layout, const QTextTableCell& cell,
                               qreal* ascent = nullptr)
{
    // Rejects cells with more than one block or with a wrapped line. The rectangle is the line
    // offset by its block: a block at (100, 40) with its line at x 2, y 0 gives a rectangle
    // starting at (102, 40).
    const QTextBlock block = cell.firstCursorPosition().block();
    if (block != cell.lastCursorPosition().block() || !block.layout() || block.layout()->lineCount() != 1)
        return std::nullopt;
    const QTextLine line = block.layout()->lineAt(0);
    const QRectF origin = layout.blockBoundingRect(block);
    if (ascent)
        *ascent = line.ascent();
    return QRectF(origin.left() + line.x(), origin.top() + line.y(), line.width(), line.height());
}

// The cell's one border kind, when all four sides have it.
std::optional<QPen> CellBorder(const QTextTableCell& cell)
{
    // All four sides must match the top in width, brush and style. A zero width passes with any
    // style and gives a zero-width pen, which paint treats as no border; a brush with no style
    // falls back to dark gray.
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    const qreal width = format.topBorder();
    const QBrush brush = format.topBorderBrush();
    const QTextFrameFormat::BorderStyle style = format.topBorderStyle();
    const bool same = format.leftBorder() == width && format.rightBorder() == width && format.bottomBorder() == width
                   && format.leftBorderBrush() == brush && format.rightBorderBrush() == brush
                   && format.bottomBorderBrush() == brush && format.leftBorderStyle() == style
                   && format.rightBorderStyle() == style && format.bottomBorderStyle() == style;
    if (!same || (width > 0 && style != QTextFrameFormat::BorderStyle_Solid))
        return std::nullopt;
    QPen pen(brush.style() == Qt::NoBrush ? QBrush(Qt::darkGray) : brush, width);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

}  // namespace

QTextTable* NthTable(const QTextDocument& document, int index)
{
    std::vector<QTextTable*> tables;
    CollectTables(document.rootFrame(), tables);
    // An index outside the collected tables gives nullptr rather than failing.
    return index >= 0 && index < int(tables.size()) ? tables[size_t(index)] : nullptr;
}

std::unique_ptr<BandPainter> BandPainter::make(const BandedReport& report, const ReportPageParts& parts,
                                               const QTextDocument& sample, qint64 pageRecords)
{
    // head counts the header rows repeated on continued pages; the table needs at least two record
    // rows after them so a pitch can be measured.
    if (sample.pageCount() != 1)
        return nullptr;
    const QTextTable* table = NthTable(sample, 0);
    const int head = parts.rowsBeforeOnContinuedPage;
    if (parts.rowsPerRecord != 1 || !table || table->rows() < head + 2 || !table->format().borderCollapse())
        return nullptr;
    const qint64 records = table->rows() - head;
    const QAbstractTextDocumentLayout& layout = *sample.documentLayout();
    std::unique_ptr<BandPainter> painter(new BandPainter(report));
    // The most records one page holds; paint refuses any larger count.
    painter->m_records = pageRecords;

    // A row's cells: the text's place, font and look, and the one border kind.
    std::optional<QPen> border;
    // Fails on fewer than two cells, a cell without a single line or uniform border, a border that
    // differs from any measured earlier (border is shared across rows), or a line top more than
    // kSame from the first cell's. The font comes from the first fragment's format, or from the
    // block's when the block is empty.
    auto measureRow = [&](int row, std::vector<Cell>& into, std::vector<QRectF>& lines) {
        const std::vector<QTextTableCell> cells = PlainRow(*table, row);
        if (cells.size() < 2)
            return false;
        for (const QTextTableCell& cell : cells) {
            Cell drawn;
            const std::optional<QRectF> line = TextLine(layout, cell, &drawn.ascent);
            const std::optional<QPen> pen = CellBorder(cell);
            if (!line || !pen || (border && (pen->widthF() != border->widthF() || pen->brush() != border->brush())))
                return false;
            border = pen;
            if (!lines.empty() && qAbs(line->top() - lines.front().top()) > kSame)
                return false;
            lines.push_back(*line);
            const QTextBlock block = cell.firstCursorPosition().block();
            const QTextCharFormat format = block.begin() != block.end() ? block.begin().fragment().charFormat()
                                                                       : block.charFormat();
            drawn.font = QRawFont::fromFont(format.font().resolve(sample.defaultFont()));
            if (!drawn.font.isValid())
                return false;
            drawn.color = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
            drawn.alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
            drawn.background = cell.format().background();
            drawn.content = *line;
            drawn.text = block.text();
            into.push_back(drawn);
        }
        return true;
    };
    std::vector<QRectF> lines;
    // Row head is the first record row; its cells become the template every record is drawn with.
    if (!measureRow(head, painter->m_cells, lines))
        return nullptr;
    const qreal top = lines.front().top();
    qreal height = 0;
    for (const QRectF& line : lines)
        height = qMax(height, line.height());
    std::vector<qreal> headTops;
    // Each header row must have as many cells as a record, with every text's left and right edges
    // within kSame of the matching record column.
    for (int row = 0; row < head; ++row) {
        std::vector<QRectF> headLines;
        if (!measureRow(row, painter->m_headCells, headLines) || headLines.size() != lines.size())
            return nullptr;
        for (size_t c = 0; c < lines.size(); ++c)
            if (qAbs(headLines[c].left() - lines[c].left()) > kSame
                || qAbs(headLines[c].right() - lines[c].right()) > kSame)
                return nullptr;
        headTops.push_back(headLines.front().top());
    }

    // Every record one pitch below the one before.
    std::vector<qreal> tops;
    // Row head is measured again as record 0; each record row needs the same column count and a
    // single-line first cell.
    for (qint64 record = 0; record < records; ++record) {
        const std::vector<QTextTableCell> row = PlainRow(*table, head + int(record));
        const std::optional<QRectF> line = row.size() == painter->m_cells.size() ? TextLine(layout, row.front())
                                                                      : std::nullopt;
        if (!line)
            return nullptr;
        tops.push_back(line->top());
    }
    // The pitch comes from the first two records, and every record must keep it: tops 200, 220 and
    // 240.4 give a pitch of 20 and pass, since 240.4 is only 0.4 off.
    const qreal pitch = tops[1] - tops[0];
    for (size_t record = 0; record < tops.size(); ++record)
        if (qAbs(tops[record] - tops[0] - qreal(record) * pitch) > kSame)
            return nullptr;

    // Borders midway between the texts of neighbouring cells and records.
    const qreal halfGapX = (lines[1].left() - lines[0].right()) / 2;
    for (size_t c = 1; c < lines.size(); ++c)
        if (qAbs((lines[c].left() - lines[c - 1].right()) / 2 - halfGapX) > kSame)
            return nullptr;
    painter->m_left = lines.front().left() - halfGapX;
    painter->m_right = lines.back().right() + halfGapX;
    // n columns get n + 1 vertical lines, from the left edge through each text's right edge plus
    // the half gap.
    painter->m_columnLines.push_back(painter->m_left);
    for (const QRectF& line : lines)
        painter->m_columnLines.push_back(line.right() + halfGapX);
    for (size_t c = 0; c < lines.size(); ++c)
        painter->m_cells[c].content = lines[c].translated(0, -top);
    painter->m_firstTop = top;
    painter->m_pitch = pitch;
    // With a pitch of 20 and a tallest line of 14, the horizontal borders sit 3 above each
    // record's text.
    painter->m_halfGapY = (pitch - height) / 2;
    painter->m_border = *border;
    // The header rows: their texts set once, a border above each.
    for (const qreal headTop : headTops)
        painter->m_headLines.push_back(headTop - painter->m_halfGapY);
    // Header texts are placed once at top 0 because their boxes are already in document
    // coordinates; empty texts are skipped, and one that cannot be placed rejects the whole
    // painter.
    for (const Cell& cell : painter->m_headCells) {
        if (cell.text.isEmpty())
            continue;
        const std::optional<Placed> placed = place(cell, cell.text, 0);
        if (!placed)
            return nullptr;
        painter->m_head.push_back(*placed);
    }
    return painter;
}

// Glyphs are laid left to right by kerned advances from x 0. The 0.01 tolerance absorbs rounding,
// right or trailing alignment wins over centering, and the baseline is top plus the box top plus
// the ascent.
std::optional<BandPainter::Placed> BandPainter::place(const Cell& cell, const QString& text, qreal top)
{
    const QList<quint32> glyphs = cell.font.glyphIndexesForString(text);
    if (glyphs.contains(0))
        return std::nullopt;   // a character the cell's font lacks: the layout finds another font
    const QList<QPointF> advances = cell.font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal width = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(width, 0));
        width += advance.x();
    }
    if (width > cell.content.width() + 0.01)
        return std::nullopt;   // it would wrap
    qreal left = cell.content.left();
    if (cell.alignment & (Qt::AlignRight | Qt::AlignTrailing))
        left = cell.content.right() - width;
    else if (cell.alignment & Qt::AlignHCenter)
        left += (cell.content.width() - width) / 2;
    QGlyphRun run;
    run.setRawFont(cell.font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return Placed{&cell, run, QPointF(left, top + cell.content.top() + cell.ascent)};
}

// Every non-empty text of the requested records is placed before the painter is touched, so a
// failure leaves nothing drawn; recordCells must return exactly one text per measured column.
bool BandPainter::paint(qint64 first, qint64 count, QPainter& painter) const
{
    if (count > m_records)
        return false;
    std::vector<Placed> placed;
    placed.reserve(size_t(count) * m_cells.size());
    std::vector<QString> texts;
    for (qint64 record = 0; record < count; ++record) {
        if (!m_report.recordCells(first + record, texts) || texts.size() != m_cells.size())
            return false;
        const qreal top = m_firstTop + qreal(record) * m_pitch;
        for (size_t c = 0; c < texts.size(); ++c) {
            if (texts[c].isEmpty())
                continue;
            const std::optional<Placed> set = place(m_cells[c], texts[c], top);
            if (!set)
                return false;
            placed.push_back(*set);
        }
    }

    painter.save();
    // The border line above the first record, half the vertical gap over its text.
    const qreal top = m_firstTop - m_halfGapY;
    const qreal bottom = top + qreal(count) * m_pitch;
    const size_t columns = m_cells.size();
    // Backgrounds: the header rows', then the records'.
    for (size_t i = 0; i < m_headCells.size(); ++i) {
        // Header cells are stored row by row with columns cells each, so i / columns is the row;
        // the last header row ends where the first record row begins.
        const size_t row = i / columns, c = i % columns;
        const qreal rowBottom = row + 1 < m_headLines.size() ? m_headLines[row + 1] : top;
        if (m_headCells[i].background.style() != Qt::NoBrush)
            painter.fillRect(QRectF(QPointF(m_columnLines[c], m_headLines[row]), QPointF(m_columnLines[c + 1], rowBottom)),
                             m_headCells[i].background);
    }
    for (qint64 record = 0; record < count; ++record)
        for (size_t c = 0; c < columns; ++c)
            if (m_cells[c].background.style() != Qt::NoBrush)
                painter.fillRect(QRectF(QPointF(m_columnLines[c], top + qreal(record) * m_pitch),
                                        QPointF(m_columnLines[c + 1], top + qreal(record + 1) * m_pitch)),
                                 m_cells[c].background);
    // Header texts are drawn before record texts, over the backgrounds filled above.
    for (const std::vector<Placed>* texts : {&m_head, static_cast<const std::vector<Placed>*>(&placed)})
        for (const Placed& p : *texts) {
            painter.setPen(p.cell->color);
            painter.drawGlyphRun(p.at, p.run);
        }
    // A zero-width border draws no lines. Records get count + 1 horizontal lines, and vertical
    // lines run from the first header line, or the record top when there is no header, down to the
    // last record's bottom.
    if (m_border.widthF() > 0) {
        painter.setPen(m_border);
        const qreal tableTop = m_headLines.empty() ? top : m_headLines.front();
        for (const qreal y : m_headLines)
            painter.drawLine(QPointF(m_left, y), QPointF(m_right, y));
        for (qint64 record = 0; record <= count; ++record) {
            const qreal y = top + qreal(record) * m_pitch;
            painter.drawLine(QPointF(m_left, y), QPointF(m_right, y));
        }
        for (const qreal x : m_columnLines)
            painter.drawLine(QPointF(x, tableTop), QPointF(x, bottom));
    }
    painter.restore();
    return true;
}
