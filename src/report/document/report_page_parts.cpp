/*
 * Cuts the report's HTML from before the band so that a continued page can be made as its own
 * document. A small tag scanner lists the element tags. SplitForPages finds where the head ends,
 * the one table still open where the band begins, and that table's header rows. From these it
 * builds the text that opens and closes a continued page, along with the row counts and table
 * index that PagedReport uses to find records in a laid-out page.
 */
#include "report/document/report_page_parts.h"

#include <vector>

namespace {

struct Tag {
    QString name;   // lower case, without the slash
    bool closing = false;
    int begin = 0;  // the '<'
    // begin and end are offsets into the scanned string, so the tag's markup is html.mid(begin,
    // end - begin).
    int end = 0;    // one past the '>'
};

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-');
}

// The element tags of the HTML in order; comments, declarations and the
// contents of style and script elements are passed over.
std::vector<Tag> Tags(const QString& html)
{
    std::vector<Tag> tags;
    const int n = html.size();
    int i = 0;
    while (i < n) {
        const int lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0 || lt + 1 >= n)
            break;
        // An unterminated comment ends the scan, because everything after it is comment.
        if (QStringView(html).mid(lt).startsWith(QLatin1String("<!--"))) {
            const int close = html.indexOf(QLatin1String("-->"), lt + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        const int gt = html.indexOf(QLatin1Char('>'), lt);
        if (gt < 0)
            break;
        Tag tag;
        int at = lt + 1;
        tag.closing = html.at(at) == QLatin1Char('/');
        if (tag.closing)
            ++at;
        int nameEnd = at;
        // A name stops at the first character that is not a letter, digit or '-'. Declarations
        // such as "<!…" therefore get an empty name and are dropped.
        while (nameEnd < gt && IsNameChar(html.at(nameEnd)))
            ++nameEnd;
        tag.name = html.mid(at, nameEnd - at).toLower();
        tag.begin = lt;
        tag.end = gt + 1;
        i = gt + 1;
        if (tag.name.isEmpty())
            continue;
        if (!tag.closing && (tag.name == QLatin1String("style") || tag.name == QLatin1String("script"))) {
            const int close = html.indexOf(QLatin1String("</") + tag.name, i, Qt::CaseInsensitive);
            // Jumps to the closing tag without reading the element's content. The closing tag
            // itself is still scanned and listed on the next pass.
            i = close < 0 ? n : close;
        }
        tags.push_back(tag);
    }
    return tags;
}

int CountOpening(const std::vector<Tag>& tags, const char* name)
{
    int count = 0;
    for (const Tag& tag : tags)
        count += !tag.closing && tag.name == QLatin1String(name);
    return count;
}

}  // namespace

ReportPageParts SplitForPages(const QString& before, const QString& bandMarkup)
{
    ReportPageParts parts;
    // Each record's band markup opens this many rows, so a record's first row is rowsBefore +
    // record × rowsPerRecord.
    parts.rowsPerRecord = CountOpening(Tags(bandMarkup), "tr");
    const std::vector<Tag> tags = Tags(before);

    // The head: everything up to the end of <body>, or of </head> without one.
    int headEnd = 0;
    // An opening body tag ends the search. A closing head tag only counts until a body tag
    // appears.
    for (const Tag& tag : tags) {
        if (!tag.closing && tag.name == QLatin1String("body")) {
            headEnd = tag.end;
            break;
        }
        if (tag.closing && tag.name == QLatin1String("head"))
            headEnd = tag.end;
    }

    // The tables still open where the band begins: exactly one is paged.
    std::vector<size_t> open;   // indices into tags
    // A stack of opening table tags, popped by each closing tag; what is left are the tables open
    // when the band starts.
    for (size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].name != QLatin1String("table"))
            continue;
        if (!tags[i].closing)
            open.push_back(i);
        else if (!open.empty())
            open.pop_back();
    }
    // Nested open tables, no open table, or a table inside the head leave the parts at their
    // defaults.
    if (open.size() != 1 || tags[open.back()].begin < headEnd)
        return parts;
    const size_t tableTag = open.back();
    int bandTableIndex = 0;   // tables begun before it, in document order
    for (size_t i = 0; i < tableTag; ++i)
        bandTableIndex += !tags[i].closing && tags[i].name == QLatin1String("table");

    int theadBegin = -1, theadEnd = -1;
    for (size_t i = tableTag + 1; i < tags.size(); ++i) {
        // Counts every row opened inside the band table before the band, including the header
        // rows, because the first page keeps them all.
        if (tags[i].name == QLatin1String("tr") && !tags[i].closing)
            ++parts.rowsBeforeOnFirstPage;
        if (tags[i].name == QLatin1String("thead")) {
            if (!tags[i].closing && theadBegin < 0)
                theadBegin = tags[i].begin;
            else if (tags[i].closing && theadBegin >= 0)
                theadEnd = tags[i].end;
        }
    }
    QString header;
    if (theadBegin >= 0 && theadEnd > theadBegin) {
        header = before.mid(theadBegin, theadEnd - theadBegin);
        parts.rowsBeforeOnContinuedPage = CountOpening(Tags(header), "tr");
    }
    const Tag& table = tags[tableTag];
    // Example: "<html><body><h1>T</h1><table><thead><tr>…</tr></thead><tr>…" gives
    // "<html><body><table><thead><tr>…</tr></thead>". The heading stays on the first page only,
    // and the table's attributes and header rows repeat on every continued page.
    parts.continuedStart = before.left(headEnd) + before.mid(table.begin, table.end - table.begin) + header;
    parts.continuedEnd = QStringLiteral("</table>");
    parts.firstPageTableIndex = bandTableIndex;
    return parts;
}
