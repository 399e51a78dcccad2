#pragma once
#include <QByteArray>
#include <QString>

// A look over an NBP file before the XML reader parses it, in one pass that
// never goes back. QXmlStreamReader checks every attribute of an element
// against all before it, and a prefixed name against every namespace
// declaration in scope: a 2 MiB element of 200 000 attributes kept it busy for
// minutes. The bank's files have at most eight attributes on an element, three
// levels of elements and two namespace declarations; anything far beyond that
// is refused here, before the reader spends any time on it. A DTD is refused
// here too, before the reader reads a byte of it.
//
// Comments, CDATA sections and processing instructions are passed over whole;
// whatever is not well-formed is left to the reader, which says so.
struct NbpXmlBounds {
    static constexpr int kMaxAttributes = 32;    // on one element
    static constexpr int kMaxDepth = 16;         // elements inside elements
    static constexpr int kMaxNamespaces = 16;    // xmlns declarations in the file

    enum class Fault { None, Dtd, BeyondBounds };
    Fault fault = Fault::None;
    QString detail;   // for BeyondBounds: what exceeds the bound, in the words of the messages
};

// Looks over the file as the XML reader will decode it (UTF-8 or another code
// page that keeps ASCII, or UTF-16/32 by its byte order mark).
NbpXmlBounds CheckNbpXmlBounds(const QByteArray& xml);
