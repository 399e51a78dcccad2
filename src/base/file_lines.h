#pragma once
#include <QString>
#include <QStringView>

// Walks the lines of a table or list file's text by the rules those files share:
// a line ends at CR, and an LF right after that CR belongs to the line end; an LF
// on its own is part of the line; Ctrl-Z (0x1A) ends the file wherever it stands;
// a last line without a line end is still a line. An empty text has no lines.
//
//   "a\r\nb\nc\r\r" gives "a", "b\nc", "".
class FileLines {
public:
    explicit FileLines(QStringView text);

    // The next line, without its line end; false when there are no more lines.
    bool next(QStringView* line);
    // How far the walk has got: characters of the text behind it.
    qsizetype position() const { return m_pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};
