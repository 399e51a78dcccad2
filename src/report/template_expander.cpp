#include "report/template_expander.h"

#include <QDate>
#include <QRegularExpression>
#include <vector>

#include "base/day_number.h"

namespace {

struct Node {
    enum Kind { Literal, Variable, Band } kind;
    QString text;                 // literal text, variable name or data set name
    std::vector<Node> children;   // the band's contents
};

struct ParseResult {
    std::vector<Node> nodes;
    QString problem;
};

bool StartsWithAt(const QString& text, int at, QLatin1String what)
{
    return QStringView(text).mid(at).startsWith(what, Qt::CaseInsensitive);
}

// The end (one past) of a style or script element starting at `at`, or -1 when
// `at` does not open one. Their contents are not text and are never expanded.
int RawTextElementEnd(const QString& html, int at)
{
    for (QLatin1String element : {QLatin1String("style"), QLatin1String("script")}) {
        const int after = at + 1 + element.size();
        if (!StartsWithAt(html, at + 1, element) || after >= html.size())
            continue;
        const QChar next = html.at(after);
        if (next != QLatin1Char('>') && !next.isSpace())
            continue;
        const QString closing = QStringLiteral("</") + element;
        const int close = html.indexOf(closing, after, Qt::CaseInsensitive);
        if (close < 0)
            return html.size();
        const int gt = html.indexOf(QLatin1Char('>'), close);
        return gt < 0 ? html.size() : gt + 1;
    }
    return -1;
}

bool OpensMarkup(const QString& html, int at)
{
    if (html.at(at) != QLatin1Char('<') || at + 1 >= html.size())
        return false;
    const QChar next = html.at(at + 1);
    return next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!') || next == QLatin1Char('?');
}

// A variable name: the text up to the next ']' on the same line, with no
// brackets or markup in it. -1 when `at` does not open one.
int VariableEnd(const QString& html, int at)
{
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
    static const QRegularExpression bandOpen(QStringLiteral("^band\\s+(\\S+)$"));
    static const QRegularExpression bandClose(QStringLiteral("^/band$"));

    ParseResult result;
    std::vector<Node> outer;   // the top level while a band is open
    Node band{Node::Band, QString(), {}};
    bool inBand = false;
    QString literal;

    auto nodes = [&]() -> std::vector<Node>& { return inBand ? band.children : result.nodes; };
    auto flush = [&]() {
        if (!literal.isEmpty())
            nodes().push_back(Node{Node::Literal, literal, {}});
        literal.clear();
    };

    int i = 0;
    const int n = html.size();
    while (i < n) {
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
                if (bindings.datasets.find(dataset) == bindings.datasets.end()) {
                    result.problem = QStringLiteral("a band is bound to the unknown data set ") + dataset;
                    return result;
                }
                flush();
                band = Node{Node::Band, dataset, {}};
                inBand = true;
            } else if (bandClose.match(body).hasMatch()) {
                if (!inBand) {
                    result.problem = QStringLiteral("a band closes without being opened");
                    return result;
                }
                flush();
                inBand = false;
                result.nodes.push_back(std::move(band));
            } else {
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
    if (inBand) {
        result.problem = QStringLiteral("a band of ") + band.text + QStringLiteral(" is not closed");
        return result;
    }
    flush();
    return result;
}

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
            if (bindings.getValue)
                bindings.getValue(node.text, value);
            out += Escaped(ValueText(value, bindings.regional));
            break;
        }
        case Node::Band: {
            const UserDatasetEvents& dataset = bindings.datasets.at(node.text);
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
    for (const Node& node : nodes)
        out += node.kind == Node::Variable ? QLatin1Char('[') + node.text + QLatin1Char(']') : node.text;
}

}  // namespace

struct TemplateBand {
    QString dataset;
    std::vector<Node> nodes;
};

QString BandedReport::bandMarkup() const
{
    QString markup;
    if (m_band)
        AppendMarkup(m_band->nodes, markup);
    return markup;
}

void BandedReport::appendRecords(qint64 first, qint64 count, QString& html) const
{
    if (!m_band || count <= 0)
        return;
    const UserDatasetEvents& dataset = m_bindings.datasets.at(m_band->dataset);
    m_bindings.records.at(m_band->dataset).moveTo(first);
    bool eof = false;
    dataset.checkEOF(eof);
    for (qint64 done = 0; done < count && !eof; ++done) {
        Emit(m_band->nodes, m_bindings, html);
        dataset.next();
        dataset.checkEOF(eof);
    }
}

BandedReport ExpandAroundBand(const QString& templateHtml, const TemplateBindings& bindings)
{
    BandedReport report;
    ParseResult parsed = Parse(templateHtml, bindings);
    if (!parsed.problem.isEmpty()) {
        report.problem = parsed.problem;
        return report;
    }
    report.ok = true;
    std::vector<size_t> bands;
    for (size_t i = 0; i < parsed.nodes.size(); ++i)
        if (parsed.nodes[i].kind == Node::Band)
            bands.push_back(i);
    const auto access = bands.size() == 1 ? bindings.records.find(parsed.nodes[bands[0]].text)
                                          : bindings.records.end();
    if (access == bindings.records.end() || !access->second.count || !access->second.moveTo) {
        Emit(parsed.nodes, bindings, report.before);
        return report;
    }
    const auto bandAt = parsed.nodes.begin() + static_cast<std::ptrdiff_t>(bands[0]);
    Emit(std::vector<Node>(parsed.nodes.begin(), bandAt), bindings, report.before);
    report.m_records = qMax<qint64>(0, access->second.count());
    access->second.moveTo(report.m_records);
    Emit(std::vector<Node>(bandAt + 1, parsed.nodes.end()), bindings, report.after);
    report.m_band = std::make_shared<const TemplateBand>(TemplateBand{bandAt->text, std::move(bandAt->children)});
    report.m_bindings = bindings;
    return report;
}

PreparedReport ExpandTemplate(const QString& templateHtml, const TemplateBindings& bindings)
{
    PreparedReport report;
    const ParseResult parsed = Parse(templateHtml, bindings);
    if (!parsed.problem.isEmpty()) {
        report.problem = parsed.problem;
        return report;
    }
    Emit(parsed.nodes, bindings, report.html);
    report.ok = true;
    return report;
}
