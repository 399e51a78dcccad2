/*
 * Splits the bytes of a list file into lines for the list reader. The text is cut at the first
 * Ctrl-Z, and ListFileLines then walks it line by line, keeping track of whether it is inside a
 * quoted field. A quote opens a quoted field only where a field begins, a doubled quote stays
 * inside it, and a lone quote closes it. CountListLines uses the same walk, and HasSeveralLines
 * uses the same Ctrl-Z cut.
 */
#include "calc/list_lines.h"

#include <cstring>

namespace {
constexpr char kCtrlZ = 0x1A;
constexpr char kQuote = '"';
constexpr char kSeparator = ',';

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Ctrl-Z ends the file wherever it stands.
QByteArrayView BeforeCtrlZ(QByteArrayView bytes)
{
    // An empty view is returned as it is and is not searched.
    const void* end = bytes.empty() ? nullptr : std::memchr(bytes.data(), kCtrlZ, static_cast<size_t>(bytes.size()));
    return end ? bytes.first(static_cast<const char*>(end) - bytes.data()) : bytes;
}
}  // namespace

ListFileLines::ListFileLines(QByteArrayView bytes)
    : m_bytes(BeforeCtrlZ(bytes))
{
}

bool ListFileLines::next(qsizetype* start, qsizetype* length)
{
    const qsizetype size = m_bytes.size();
    if (m_pos >= size)
        return false;
    const char* text = m_bytes.data();
    qsizetype at = m_pos;
    bool fieldStart = true;
    bool quoted = false;
    for (; at < size; ++at) {
        const char c = text[at];
        // A CR ends the line even inside a quoted field; an LF ends it only outside one.
        if (c == '\r' || (c == '\n' && !quoted))
            break;
        if (quoted) {
            if (c == kQuote) {
                if (at + 1 < size && text[at + 1] == kQuote)
                    ++at;   // a pair stands for one quote inside the field
                else
                    quoted = false;
            }
            continue;
        }
        if (fieldStart && c == kQuote)
            quoted = true;
        // A field begins only at the line start or right after a comma, so in ab"c the quote does
        // not open quoting.
        fieldStart = c == kSeparator;
    }
    *start = m_pos;
    *length = at - m_pos;
    // A CR LF pair is skipped whole. After a last line with no line end, m_pos passes size, so the
    // next call returns false.
    m_pos = at + 1;
    if (at < size && text[at] == '\r' && m_pos < size && text[m_pos] == '\n')
        ++m_pos;
    return true;
}

size_t CountListLines(QByteArrayView bytes, size_t limit)
{
    ListFileLines lines(bytes);
    size_t count = 0;
    qsizetype start = 0, length = 0;
    // The walk stops at limit + 1 lines, so a caller can test for more than limit without walking
    // the rest of a huge file.
    while (count <= limit && lines.next(&start, &length))
        ++count;
    return count;
}

bool HasSeveralLines(QByteArrayView bytes)
{
    bool brokenLine = false;
    // Only text after a line end counts: "abc\r\n" gives false, "a\nb" gives true.
    for (const char c : BeforeCtrlZ(bytes)) {
        if (IsLineEnd(c))
            brokenLine = true;
        else if (brokenLine)
            return true;
    }
    return false;
}
