#pragma once
#include <QByteArrayView>

// Walks the lines of a list file by the line rules of lists. Outside a quoted
// field a line ends at CR LF, at a lone CR and at a lone LF, so a list saved
// with LF line ends by another program reads line by line; inside a quoted field
// (one that begins with a double quote) an LF belongs to the field, a cell of
// several lines, and only a CR ends the line. Ctrl-Z (0x1A) ends the file
// wherever it stands; a last line without a line end is still a line.
//
//   "a,b\nc,\"d\ne\"\r\nf" gives "a,b", "c,\"d\ne\"", "f".
//
// The walk is over the file's bytes: the structure of a line (CR, LF, the comma
// and the double quote) is ASCII, and code page 1250 turns each byte into one
// character, so the offsets are those of the decoded text as well.
class ListFileLines {
public:
    explicit ListFileLines(QByteArrayView bytes);

    // The next line as an offset and a length, without its line end; false
    // when there are no more lines.
    bool next(qsizetype* start, qsizetype* length);
    // Bytes of the file behind the walk.
    qsizetype position() const { return m_pos; }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// The number of lines of a list file, counted no further than `limit` + 1.
size_t CountListLines(QByteArrayView bytes, size_t limit);

// Whether the bytes hold text on more than one line by any line end (CR, LF or
// both), quotes or not: what a list that reads as one line must not have.
bool HasSeveralLines(QByteArrayView bytes);
