#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// A settings file of the INI kind, in code page 1250:
//
//   [Glowne]
//   www_ods_pod=http://example.org/rates
//   Polecony=2,5
//
// Section and key names match in any letter case. A value read loses the blanks
// around it and one pair of double or single quotes enclosing it, and is cut to
// 2047 characters. A UTF-8 byte order mark before the first line is no part of
// it and is written back. Each write puts one key into the file at once and
// keeps every other line as it was: the file is created when missing, a missing
// section is added at the end, an existing key's line takes the new value where
// it stands and a new key goes to the end of its section.
class IniFile {
public:
    // Reads the file; a missing or unreadable file reads as empty.
    explicit IniFile(const QString& path);

    const QString& path() const { return m_path; }

    // The value, or `defaultValue` when the section or key is missing.
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    // An integer in decimal with an optional sign, or in hexadecimal after "0x",
    // "0X" or "$"; anything else, or a value outside the int range, gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer: 0 is false, any other integer true; not an integer: the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    // A real number with `decimalSeparator` as its only point and no grouping:
    // [sign] digits [separator digits] [E [sign] digits]; anything else: the default.
    double readFloat(const QString& section, const QString& key, double defaultValue,
                     QChar decimalSeparator) const;

    // Writes one key to the file. Throws TamblorError "Nie można zapisać pliku <path>"
    // when the file cannot be read back or written; the file then stays as it was.
    void writeString(const QString& section, const QString& key, const QString& value);
    // The bytes writeString would write, for a caller that writes them along
    // with other files; throws as writeString does for a file that did not read.
    QByteArray bytesWith(const QString& section, const QString& key, const QString& value) const;

private:
    struct Line {
        QString text;
        QString end;   // the line's own line end ("\r\n", "\n", "\r" or none)
    };

    const Line* findKey(const QString& section, const QString& key) const;
    std::vector<Line> withValue(const QString& section, const QString& key, const QString& value) const;
    QByteArray bytesOf(const std::vector<Line>& lines) const;

    QString m_path;
    std::vector<Line> m_lines;
    bool m_unreadable = false;   // the file exists but could not be read: never overwrite it
    QByteArray m_byteOrderMark;  // the UTF-8 mark the file began with, if any
};

// The integer rule of readInteger, for a value already taken from the file.
bool ParseIniInteger(const QString& text, int* value);
