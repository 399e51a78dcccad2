/*
 * Scans an NBP file in one forward pass before the XML reader sees it, counting the attributes of
 * each start tag, the nesting depth and the namespace declarations, and stopping at a DTD or at
 * the first count past its bound. CheckNbpXmlBounds picks the character width: a UTF-16 or UTF-32
 * file is decoded and scanned as char16_t, anything else as bytes, which works because the markup
 * characters are ASCII. The scanner keeps one position, depth and namespace count across its tag
 * handlers, and run() loops until a fault is set or no '<' is left.
 */
#include "rates/nbp_xml_bounds.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

template <typename Char>
class BoundsScanner {
public:
    BoundsScanner(const Char* begin, const Char* end) : m_at(begin), m_end(end) {}

    NbpXmlBounds run()
    {
        while (m_result.fault == NbpXmlBounds::Fault::None) {
            m_at = std::find(m_at, m_end, Char('<'));
            if (m_at == m_end)
                break;
            // Comments, CDATA and processing instructions are skipped whole, so a '<' or '='
            // inside them counts as no tag or attribute.
            if (startsWith("<!--"))
                skipPast("-->");
            else if (startsWith("<![CDATA["))
                skipPast("]]>");
            else if (startsWith("<?"))
                skipPast("?>");
            else if (startsWith("<!DOCTYPE"))
                m_result.fault = NbpXmlBounds::Fault::Dtd;
            else if (startsWith("</"))
                endTag();
            else
                startTag();
        }
        return m_result;
    }

private:
    bool startsWith(const char* text) const
    {
        const Char* at = m_at;
        for (; *text; ++text, ++at)
            if (at == m_end || *at != Char(static_cast<unsigned char>(*text)))
                return false;
        return true;
    }

    // Moves past the next `terminator`, or to the end when there is none.
    void skipPast(const char* terminator)
    {
        const size_t length = std::char_traits<char>::length(terminator);
        // When no terminator follows, m_at ends at m_end and run()'s next search for '<' stops the
        // loop.
        m_at += 1;
        for (; m_at != m_end; ++m_at) {
            if (startsWith(terminator)) {
                m_at += static_cast<std::ptrdiff_t>(length);
                return;
            }
        }
    }

    void endTag()
    {
        // Clamped at zero so stray end tags cannot push the depth below zero and hide later
        // nesting.
        m_depth = std::max(0, m_depth - 1);
        // m_at stops on the '>' itself; run()'s next search for '<' moves on from there.
        m_at = std::find(m_at, m_end, Char('>'));
    }

    static bool isBlank(Char c) { return c == Char(' ') || c == Char('\t') || c == Char('\n') || c == Char('\r'); }

    // Counts the attributes (their "=" outside quoted values) and the namespace
    // declarations ("xmlns" after a blank) of one start tag, up to its ">".
    void startTag()
    {
        // An '=' or '>' inside a quoted value neither counts nor ends the tag: <a x="1>2" y='=' >
        // counts 2 attributes.
        int attributes = 0;
        Char quote = 0;
        const Char* at = m_at + 1;
        for (; at != m_end; ++at) {
            const Char c = *at;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == Char('"') || c == Char('\'')) {
                quote = c;
            } else if (c == Char('=')) {
                ++attributes;
            } else if (c == Char('>')) {
                break;
            } else if (isBlank(c) && namesNamespaceAfter(at)) {
                // The namespace count is for the whole file and never goes down when a tag closes.
                ++m_namespaces;
            }
        }
        if (at == m_end) {
            m_at = m_end;   // an unclosed tag: the reader reports it
            return;
        }
        // A '/' just before '>' marks an empty element, which opens no level: <a/> leaves the
        // depth as it was.
        const bool empty = at[-1] == Char('/');
        if (!empty)
            ++m_depth;
        m_at = at + 1;
        // Only the first bound exceeded is reported, in the order attributes, depth, namespaces;
        // the fault it sets ends run().
        if (attributes > NbpXmlBounds::kMaxAttributes)
            beyond(QStringLiteral("element o ponad %1 atrybutach").arg(NbpXmlBounds::kMaxAttributes));
        else if (m_depth > NbpXmlBounds::kMaxDepth)
            beyond(QStringLiteral("elementy zagnieżdżone na ponad %1 poziomach").arg(NbpXmlBounds::kMaxDepth));
        else if (m_namespaces > NbpXmlBounds::kMaxNamespaces)
            beyond(QStringLiteral("ponad %1 deklaracji przestrzeni nazw").arg(NbpXmlBounds::kMaxNamespaces));
    }

    bool namesNamespaceAfter(const Char* blank) const
    {
        static const char kXmlns[] = "xmlns";
        const Char* at = blank + 1;
        for (const char* c = kXmlns; *c; ++c, ++at)
            if (at == m_end || *at != Char(*c))
                return false;
        // "xmlns" must be followed by ':', '=' or a blank, so xmlns:p= and xmlns = count but an
        // attribute named xmlnsx does not.
        return at != m_end && (*at == Char(':') || *at == Char('=') || isBlank(*at));
    }

    void beyond(const QString& detail)
    {
        m_result.fault = NbpXmlBounds::Fault::BeyondBounds;
        m_result.detail = detail;
    }

    const Char* m_at;
    const Char* m_end;
    int m_depth = 0;
    int m_namespaces = 0;
    NbpXmlBounds m_result;
};

bool IsWideEncoding(QStringConverter::Encoding encoding)
{
    switch (encoding) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return true;
    default:
        return false;
    }
}

}  // namespace

NbpXmlBounds CheckNbpXmlBounds(const QByteArray& xml)
{
    // encodingForData looks at the byte order mark and, failing that, at how the leading '<' is
    // encoded.
    const auto encoding = QStringConverter::encodingForData(xml, u'<');
    if (encoding && IsWideEncoding(*encoding)) {
        const QString text = QStringDecoder(*encoding).decode(xml);
        const char16_t* begin = reinterpret_cast<const char16_t*>(text.constData());
        return BoundsScanner<char16_t>(begin, begin + text.size()).run();
    }
    // Any other encoding, or none detected, is scanned byte by byte, where the ASCII markup bytes
    // stand for themselves.
    return BoundsScanner<char>(xml.constData(), xml.constData() + xml.size()).run();
}
