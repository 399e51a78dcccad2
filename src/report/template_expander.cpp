/*
 * Expands report templates in two stages. Parse scans the HTML once into a tree of literal runs,
 * [name] variables and band nodes, checking that band comments pair up and name known data sets.
 * Emit writes that tree out, asking the bindings' value callback for each variable and walking a
 * band's data set with first, next and checkEOF. ExpandAroundBand takes a template with exactly
 * one band over a data set that offers count and moveTo. It expands the text before and after the
 * band once and keeps the band's nodes and a copy of the bindings, so appendRecords and
 * recordCells can expand any record later by moving the cursor. PlanCells reads the band once into
 * table cells for recordCells, or gives up when the band holds more than plain cells.
 */
#include "report/template_expander.h"

#include <QDate>
#include <QRegularExpression>
#include <vector>

#include "base/day_number.h"

namespace {

// One piece of the parsed template; only Band nodes have children, and bands never nest because
// Parse stops at a band opening inside another.
struct Node {
    enum Kind { Literal, Variable, Band } kind;
    QString text;                 // literal text, variable name or data set name
    std::vector<Node> children;   // the band's contents
};

// A non-empty problem means the scan stopped early and nodes are incomplete; ExpandAroundBand then
// emits nothing.
struct ParseResult {
    std::vector<Node> nodes;
    QString problem;
};

bool StartsWithAt(const QString& text, int at, QLatin1String what)
{
    // Compares case-insensitively, so <!--, <STYLE and <style all match.
    return QStringView(text).mid(at).startsWith(what, Qt::CaseInsensitive);
}

// The end (one past) of a style or script element starting at `at`, or -1 when
// `at` does not open one. Their contents are not text and are never expanded.
int RawTextElementEnd(const QString& html, int at)
{
    // Example: at '<style type=x>' the name is followed by a blank, so the result is one past the
    // '>' of the first '</style'; '<styles>' fails the next-character check and is treated as
    // ordinary markup.
    for (QLatin1String element : {QLatin1String("style"), QLatin1String("script")}) {
        const int after = at + 1 + element.size();
        // At least one character must follow the name, because that character decides whether the
        // tag name really ends there.
        if (!StartsWithAt(html, at + 1, element) || after >= html.size())
            continue;
        const QChar next = html.at(after);
        if (next != QLatin1Char('>') && !next.isSpace())
            continue;
        const QString closing = QStringLiteral("</") + element;
        const int close = html.indexOf(closing, after, Qt::CaseInsensitive);
        // An unclosed style or script element takes the rest of the template, so nothing after it
        // is expanded.
        if (close < 0)
            return html.size();
        // Without a '>' after the closing name the element still runs to the end.
        const int gt = html.indexOf(QLatin1Char('>'), close);
        return gt < 0 ? html.size() : gt + 1;
    }
    return -1;
}

bool OpensMarkup(const QString& html, int at)
{
    // A '<' at the very end, or one followed by a digit or blank as in 'a < b', stays literal
    // text.
    if (html.at(at) != QLatin1Char('<') || at + 1 >= html.size())
        return false;
    const QChar next = html.at(at + 1);
    return next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!') || next == QLatin1Char('?');
}

// A variable name: the text up to the next ']' on the same line, with no
// brackets or markup in it. -1 when `at` does not open one.
int VariableEnd(const QString& html, int at)
{
    // Example: in '[odsetki] x' the scan stops at ']' and returns its index; '[]' gives -1 because
    // the name would be empty, and '[a<b>]' or a name broken across lines is left as literal text.
    for (int i = at + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char(']'))
            return i > at + 1 ? i : -1;
        if (c == QLatin1Char('[') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('\n'))
            return -1;
    }
    return -1;
}

ParseResult Parse(const QString& html, const TemplateBindings& bindings)
{
    // Matched against the trimmed comment body: '<!-- band wplaty -->' opens a band over 'wplaty',
    // while '<!--band-->' or 'band a b' match neither pattern and are copied as plain comments.
    static const QRegularExpression bandOpen(QStringLiteral("^band\\s+(\\S+)$"));
    static const QRegularExpression bandClose(QStringLiteral("^/band$"));

    ParseResult result;
    std::vector<Node> outer;   // the top level while a band is open
    Node band{Node::Band, QString(), {}};
    bool inBand = false;
    QString literal;

    // New nodes go into the open band's children or the top level, so variables inside a band
    // belong to it.
    auto nodes = [&]() -> std::vector<Node>& { return inBand ? band.children : result.nodes; };
    auto flush = [&]() {
        if (!literal.isEmpty())
            nodes().push_back(Node{Node::Literal, literal, {}});
        literal.clear();
    };

    int i = 0;
    const int n = html.size();
    while (i < n) {
        // Comments are checked before markup and variables, so a '[' inside a comment is never
        // read as a variable; an unclosed comment runs to the end.
        if (StartsWithAt(html, i, QLatin1String("<!--"))) {
            const int close = html.indexOf(QLatin1String("-->"), i + 4);
            const int bodyEnd = close < 0 ? n : close;
            const int end = close < 0 ? n : close + 3;
            const QString body = html.mid(i + 4, bodyEnd - i - 4).trimmed();
            const QRegularExpressionMatch open = bandOpen.match(body);
            if (open.hasMatch()) {
                if (inBand) {
                    result.problem = QStringLiteral("a band opens inside another band");
                    return result;
                }
                const QString dataset = open.captured(1);
                // Checked here so Emit can look the data set up with at() without it throwing.
                if (bindings.datasets.find(dataset) == bindings.datasets.end()) {
                    result.problem = QStringLiteral("a band is bound to the unknown data set ") + dataset;
                    return result;
                }
                // Flushing before switching the target keeps the text before the band at the top
                // level.
                flush();
                band = Node{Node::Band, dataset, {}};
                inBand = true;
            } else if (bandClose.match(body).hasMatch()) {
                if (!inBand) {
                    result.problem = QStringLiteral("a band closes without being opened");
                    return result;
                }
                // Flushing before closing keeps the band's trailing text inside the band.
                flush();
                inBand = false;
                result.nodes.push_back(std::move(band));
            } else {
                // Any other comment, including a malformed band comment, is copied as it is.
                literal += html.mid(i, end - i);
            }
            i = end;
        } else if (OpensMarkup(html, i)) {
            int end = RawTextElementEnd(html, i);
            if (end < 0) {
                const int gt = html.indexOf(QLatin1Char('>'), i);
                end = gt < 0 ? n : gt + 1;
            }
            literal += html.mid(i, end - i);
            i = end;
        } else if (html.at(i) == QLatin1Char('[') && VariableEnd(html, i) > 0) {
            const int end = VariableEnd(html, i);
            flush();
            nodes().push_back(Node{Node::Variable, html.mid(i + 1, end - i - 1), {}});
            i = end + 1;
        } else {
            literal += html.at(i);
            ++i;
        }
    }
    // An unclosed band is reported rather than emitted in part.
    if (inBand) {
        result.problem = QStringLiteral("a band of ") + band.text + QStringLiteral(" is not closed");
        return result;
    }
    flush();
    return result;
}

// An invalid value, which is what a name the callback leaves unset stays, prints as nothing; dates
// print in the regional short format; everything else goes through QVariant::toString.
QString ValueText(const QVariant& value, const RegionalSettings& regional)
{
    if (!value.isValid())
        return QString();
    if (value.typeId() == QMetaType::QDate)
        return FormatShortDate(FromQDate(value.toDate()), regional);
    return value.toString();
}

QString Escaped(const QString& text)
{
    // "\r\n" is replaced before the single characters so it makes one <br/> instead of two.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br/>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    html.replace(QLatin1Char('\r'), QLatin1String("<br/>"));
    return html;
}

void Emit(const std::vector<Node>& nodes, const TemplateBindings& bindings, QString& out)
{
    for (const Node& node : nodes) {
        switch (node.kind) {
        case Node::Literal:
            out += node.text;
            break;
        case Node::Variable: {
            QVariant value;
            // With no callback every value stays invalid and prints as nothing.
            if (bindings.getValue)
                bindings.getValue(node.text, value);
            out += Escaped(ValueText(value, bindings.regional));
            break;
        }
        case Node::Band: {
            const UserDatasetEvents& dataset = bindings.datasets.at(node.text);
            // checkEOF runs before each pass, so an empty data set prints the band zero times; the
            // walk leaves the cursor past the last record.
            dataset.first();
            bool eof = false;
            dataset.checkEOF(eof);
            while (!eof) {
                Emit(node.children, bindings, out);
                dataset.next();
                dataset.checkEOF(eof);
            }
            break;
        }
        }
    }
}

// The band's nodes back as the template wrote them, variables in brackets.
void AppendMarkup(const std::vector<Node>& nodes, QString& out)
{
    // Literal nodes already hold the raw markup, so only variables need their brackets put back.
    for (const Node& node : nodes)
        out += node.kind == Node::Variable ? QLatin1Char('[') + node.text + QLatin1Char(']') : node.text;
}

}  // namespace

namespace {

// A band's cell as text: literal pieces and variable names in order.
struct CellPart {
    bool variable = false;
    QString text;   // decoded literal text, or the variable's name
};
using CellPlan = std::vector<std::vector<CellPart>>;

// The character an HTML entity at `at` (its '&') stands for, and its length;
// a null character when it is not one of the plain ones.
QChar Entity(const QString& text, int at, int* length)
{
    // Example: at '&amp;' the ';' is four characters on, so length becomes 5 and the name is
    // 'amp'; with no ';' within ten characters the '&' is not treated as an entity.
    const int semicolon = text.indexOf(QLatin1Char(';'), at);
    if (semicolon < 0 || semicolon - at > 10)
        return QChar();
    *length = semicolon - at + 1;
    const QString name = text.mid(at + 1, semicolon - at - 1);
    static const std::pair<const char*, char16_t> named[] = {
        {"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}, {"nbsp", u'\u00a0'}};
    for (const auto& [entity, character] : named)
        if (name == QLatin1String(entity))
            return QChar(character);
    bool ok = false;
    // Numeric forms are '#x' plus hex or '#' plus decimal; zero, unreadable numbers and codes at
    // or above 0xD800 give a null character, which makes PlanCells give up on the band.
    const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                      : name.startsWith(QLatin1Char('#'))                            ? name.mid(1).toUInt(&ok, 10)
                                                                                     : 0;
    return ok && code > 0 && code < 0xD800 ? QChar(char16_t(code)) : QChar();
}

// The band's cells, or an empty plan when the band is not plain cells.
CellPlan PlanCells(const std::vector<Node>& nodes)
{
    // Outside a cell only tr tags, comments and blanks are allowed; inside a td or th, text,
    // entities and variables gather in order. Any other tag, a variable outside a cell or an
    // unknown entity returns an empty plan. Example: '<tr><td>[a] zł</td></tr>' gives one cell of
    // variable a followed by the literal ' zł'.
    CellPlan cells;
    bool inCell = false;
    for (const Node& node : nodes) {
        if (node.kind == Node::Variable) {
            if (!inCell)
                return {};
            cells.back().push_back(CellPart{true, node.text});
            continue;
        }
        if (node.kind != Node::Literal)
            return {};
        const QString& html = node.text;
        QString text;
        for (int i = 0; i < html.size();) {
            const QChar c = html.at(i);
            if (c == QLatin1Char('<')) {
                const int gt = html.indexOf(QLatin1Char('>'), i);
                if (gt < 0)
                    return {};
                const QString tag = html.mid(i + 1, gt - i - 1).trimmed().toLower();
                i = gt + 1;
                // Comments are skipped wherever they stand.
                if (tag.startsWith(QLatin1String("!--")))
                    continue;
                const bool closing = tag.startsWith(QLatin1Char('/'));
                int nameEnd = closing ? 1 : 0;
                // The name stops at the first non-alphanumeric character, so '<td class=x>' still
                // counts as td.
                while (nameEnd < tag.size() && tag.at(nameEnd).isLetterOrNumber())
                    ++nameEnd;
                const QString name = tag.mid(closing ? 1 : 0, nameEnd - (closing ? 1 : 0));
                if (name == QLatin1String("td") || name == QLatin1String("th")) {
                    if (inCell && !text.isEmpty())
                        cells.back().push_back(CellPart{false, text});
                    text.clear();
                    inCell = !closing;
                    if (inCell)
                        cells.emplace_back();
                } else if (name != QLatin1String("tr") || inCell) {
                    return {};
                }
            } else if (c == QLatin1Char('&')) {
                int length = 0;
                const QChar decoded = Entity(html, i, &length);
                if (decoded.isNull() || !inCell)
                    return {};
                text += decoded;
                i += length;
            } else {
                if (inCell)
                    text += c;
                else if (!QStringLiteral(" \t\r\n\f").contains(c))
                    return {};
                ++i;
            }
        }
        if (inCell && !text.isEmpty())
            cells.back().push_back(CellPart{false, text});
    }
    // A band that ends inside an open cell yields no plan.
    return inCell ? CellPlan() : cells;
}

// Blanks run together and trimmed, as HTML shows a cell's text; a no-break
// space stays.
QString CollapsedBlanks(const QString& text)
{
    // Example: "  12\n zł " gives "12 zł": leading blanks are dropped because out is empty, a run
    // becomes one space, and trailing blanks vanish because the space is added only before the
    // next visible character. A no-break space is not in the list, so it stays.
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')
            || c == QLatin1Char('\f')) {
            blank = !out.isEmpty();
            continue;
        }
        if (blank)
            out += QLatin1Char(' ');
        blank = false;
        out += c;
    }
    return out;
}

}  // namespace

// The single band ExpandAroundBand kept; cells is empty when the band is not plain cells. It is
// held through a shared const pointer, so copies of a BandedReport share it.
struct TemplateBand {
    QString dataset;
    std::vector<Node> nodes;
    CellPlan cells;
};

QString BandedReport::bandMarkup() const
{
    QString markup;
    // Empty when the report is not banded.
    if (m_band)
        AppendMarkup(m_band->nodes, markup);
    return markup;
}

void BandedReport::appendRecords(qint64 first, qint64 count, QString& html) const
{
    if (!m_band || count <= 0)
        return;
    const UserDatasetEvents& dataset = m_bindings.datasets.at(m_band->dataset);
    // The records entry exists because m_band is set only when ExpandAroundBand found random
    // access for this data set.
    m_bindings.records.at(m_band->dataset).moveTo(first);
    bool eof = false;
    dataset.checkEOF(eof);
    // The same walk as Emit, but starting at `first` and stopping after `count` records or at the
    // end.
    for (qint64 done = 0; done < count && !eof; ++done) {
        Emit(m_band->nodes, m_bindings, html);
        dataset.next();
        dataset.checkEOF(eof);
    }
}

bool BandedReport::recordCells(qint64 record, std::vector<QString>& cells) const
{
    cells.clear();
    // The record range is checked against the count taken when the report was expanded.
    if (!m_band || m_band->cells.empty() || record < 0 || record >= m_records)
        return false;
    m_bindings.records.at(m_band->dataset).moveTo(record);
    bool eof = false;
    m_bindings.datasets.at(m_band->dataset).checkEOF(eof);
    if (eof)
        return false;
    for (const std::vector<CellPart>& parts : m_band->cells) {
        QString text;
        for (const CellPart& part : parts) {
            if (!part.variable) {
                text += part.text;
                continue;
            }
            QVariant value;
            if (m_bindings.getValue)
                m_bindings.getValue(part.text, value);
            const QString shown = ValueText(value, m_bindings.regional);
            // A value with a line break would not fit a one-line cell, so the whole record is
            // refused.
            if (shown.contains(QLatin1Char('\n')) || shown.contains(QLatin1Char('\r')))
                return false;
            text += shown;
        }
        cells.push_back(CollapsedBlanks(text));
    }
    return true;
}

BandedReport ExpandAroundBand(const QString& templateHtml, const TemplateBindings& bindings)
{
    BandedReport report;
    ParseResult parsed = Parse(templateHtml, bindings);
    // A parse problem leaves ok false and before empty.
    if (!parsed.problem.isEmpty()) {
        report.problem = parsed.problem;
        return report;
    }
    report.ok = true;
    std::vector<size_t> bands;
    for (size_t i = 0; i < parsed.nodes.size(); ++i)
        if (parsed.nodes[i].kind == Node::Band)
            bands.push_back(i);
    // Random access is looked up only when there is exactly one top-level band.
    const auto access = bands.size() == 1 ? bindings.records.find(parsed.nodes[bands[0]].text)
                                          : bindings.records.end();
    // Both count and moveTo must be set; otherwise the template, bands included, is emitted in one
    // piece into before.
    if (access == bindings.records.end() || !access->second.count || !access->second.moveTo) {
        Emit(parsed.nodes, bindings, report.before);
        return report;
    }
    const auto bandAt = parsed.nodes.begin() + static_cast<std::ptrdiff_t>(bands[0]);
    Emit(std::vector<Node>(parsed.nodes.begin(), bandAt), bindings, report.before);
    // A negative count is taken as 0.
    report.m_records = qMax<qint64>(0, access->second.count());
    // Moving to the count puts the cursor past the last record, the state a whole walk leaves,
    // before the text after the band is expanded.
    access->second.moveTo(report.m_records);
    Emit(std::vector<Node>(bandAt + 1, parsed.nodes.end()), bindings, report.after);
    // The cells are planned before the children are moved into the TemplateBand.
    CellPlan cells = PlanCells(bandAt->children);
    report.m_band = std::make_shared<const TemplateBand>(
        TemplateBand{bandAt->text, std::move(bandAt->children), std::move(cells)});
    // The bindings are copied so later appendRecords and recordCells calls use the same callbacks
    // and data sets.
    report.m_bindings = bindings;
    return report;
}
