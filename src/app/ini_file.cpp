/*
 * Keeps an INI settings file as a list of lines, each with its own line end, so that a write
 * changes or adds only the lines it needs and leaves the rest as they were. The constructor splits
 * the decoded text into lines once. Reads find a key through findKey, and readInteger, readBool
 * and readFloat parse what readString returns. Writes build a changed copy of the lines in
 * withValue and encode it, with any byte order mark, in bytesOf; writeString keeps that copy only
 * after the file was replaced, while bytesWith hands the bytes to the caller.
 */
#include "app/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <climits>

#include "base/bounded_file.h"
#include "base/code_page.h"
#include "base/errors.h"
#include "base/safe_save.h"

namespace {

// Values read are cut to this many characters; values written are not cut.
constexpr int kMaxValueLength = 2047;
// The line end of every line a write adds, and of a last line that lacks one when a line goes
// after it.
const QString kNewLine = QStringLiteral("\r\n");

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlank(text.at(begin)))
        ++begin;
    while (end > begin && IsBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// "[name]" (blanks allowed around it): true with the name.
bool IsSectionLine(const QString& line, QString* name)
{
    const QString text = TrimBlanks(line);
    if (!text.startsWith(QLatin1Char('[')))
        return false;
    // A missing ']' takes the rest of the line as the name, and text after ']' is ignored: "[a] x"
    // names section a.
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    *name = TrimBlanks(text.mid(1, close < 0 ? -1 : close - 1));
    return true;
}

// "key=value": true with the key as written.
bool IsKeyLine(const QString& line, QString* key)
{
    // The first '=' splits the line, so a value may itself hold '='; a line such as "=x", with no
    // key before it, is no key line.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    *key = TrimBlanks(line.left(equals));
    return !key->isEmpty();
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsDigit(QChar c, int base)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return true;
    const QChar lower = c.toLower();
    return base == 16 && lower >= QLatin1Char('a') && lower <= QLatin1Char('f');
}

bool AllDigits(QStringView text, int base)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!IsDigit(c, base))
            return false;
    return true;
}

}  // namespace

// The sign comes before the hex prefix: "-0x10" gives -16 and "$FF" gives 255; "0x" or "+" alone
// give false, since AllDigits needs at least one digit and nothing else.
bool ParseIniInteger(const QString& text, int* value)
{
    QStringView rest(text);
    bool negative = false;
    if (rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('-'))) {
        negative = rest.front() == QLatin1Char('-');
        rest = rest.mid(1);
    }
    int base = 10;
    if (rest.startsWith(QLatin1String("0x")) || rest.startsWith(QLatin1String("0X"))) {
        base = 16;
        rest = rest.mid(2);
    } else if (rest.startsWith(QLatin1Char('$'))) {
        base = 16;
        rest = rest.mid(1);
    }
    if (!AllDigits(rest, base))
        return false;
    bool ok = false;
    const qlonglong magnitude = rest.toLongLong(&ok, base);   // fails on overflow
    if (!ok)
        return false;
    const qlonglong signedValue = negative ? -magnitude : magnitude;
    // The range is checked after the sign: "-2147483648" gives INT_MIN, while "2147483648" gives
    // false.
    if (signedValue < INT_MIN || signedValue > INT_MAX)
        return false;
    *value = static_cast<int>(signedValue);
    return true;
}

IniFile::IniFile(const QString& path)
    : m_path(path)
{
    QFile file(path);
    if (!file.exists())
        return;
    // A file too large to be settings is read as empty and never overwritten.
    QByteArray bytes;
    if (QFileInfo(path).isDir() || ReadWholeFile(path, &bytes) != FileRead::Read) {
        m_unreadable = true;
        return;
    }
    // An editor that saves UTF-8 may begin the file with a byte order mark; it
    // is kept apart, so that the first line still names its section, and
    // written back in front of the lines.
    static const QByteArray kUtf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(kUtf8Mark)) {
        m_byteOrderMark = kUtf8Mark;
        bytes.remove(0, kUtf8Mark.size());
    }
    const QString text = DecodeCp1250(bytes);
    qsizetype pos = 0;
    // Splits at "\r\n", "\n" or a lone "\r": "a\r\nb" gives ("a", "\r\n") and ("b", ""), and no
    // empty line follows a final line end.
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        Line line{text.mid(pos, end - pos), QString()};
        pos = end;
        if (pos < text.size()) {
            const qsizetype endLength =
                text.at(pos) == QLatin1Char('\r') && pos + 1 < text.size() && text.at(pos + 1) == QLatin1Char('\n') ? 2 : 1;
            line.end = text.mid(pos, endLength);
            pos += endLength;
        }
        m_lines.push_back(std::move(line));
    }
}

// Only the first section of that name is searched, and within it the first matching key; keys
// above any section header belong to no section.
const IniFile::Line* IniFile::findKey(const QString& section, const QString& key) const
{
    bool inSection = false;
    for (const Line& line : m_lines) {
        QString name;
        if (IsSectionLine(line.text, &name)) {
            if (inSection)
                return nullptr;   // only the first section of that name counts
            inSection = SameName(name, section);
        } else if (inSection && IsKeyLine(line.text, &name) && SameName(name, key)) {
            return &line;
        }
    }
    return nullptr;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Line* line = findKey(section, key);
    if (!line)
        return defaultValue;
    // Everything after the first '=' is the value: "k = 'a b' " reads as a b.
    QString value = TrimBlanks(line->text.mid(line->text.indexOf(QLatin1Char('=')) + 1));
    // One pair of double or of single quotes around the value is no part of it.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    value.truncate(kMaxValueLength);
    return value;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    int value = 0;
    // A missing key reads as an empty string, which ParseIniInteger rejects, so the default covers
    // both a missing and a malformed value.
    return ParseIniInteger(readString(section, key, QString()), &value) ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString& section, const QString& key, double defaultValue,
                          QChar decimalSeparator) const
{
    // Only the given separator is taken as the point: with ',' the text "2,5" becomes "2.5",
    // giving 2.5, while "2.5" stops at the '.' and gives the default.
    const QString text = readString(section, key, QString());
    QString plain;   // the number with '.' as its point, for the C-locale conversion
    qsizetype i = 0;
    auto takeDigits = [&] {
        const qsizetype start = i;
        while (i < text.size() && IsDigit(text.at(i), 10))
            plain += text.at(i++);
        return i - start;
    };
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        plain += text.at(i++);
    qsizetype digits = takeDigits();
    if (i < text.size() && text.at(i) == decimalSeparator) {
        plain += QLatin1Char('.');
        ++i;
        digits += takeDigits();
    }
    // Digits on either side of the point suffice: with ',' the text ",5" reads as 0.5, and a sign
    // alone gives the default.
    if (digits == 0)
        return defaultValue;
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        plain += QLatin1Char('e');
        ++i;
        if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            plain += text.at(i++);
        if (takeDigits() == 0)
            return defaultValue;
    }
    // Any character left over, such as the space in "1 000", gives the default for the whole
    // value.
    if (i != text.size())
        return defaultValue;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? value : defaultValue;
}

std::vector<IniFile::Line> IniFile::withValue(const QString& section, const QString& key,
                                              const QString& value) const
{
    std::vector<Line> lines = m_lines;
    // Where the section starts and where its last non-blank line stands.
    qsizetype header = -1, last = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
        Line& line = lines[static_cast<size_t>(i)];
        QString name;
        if (IsSectionLine(line.text, &name)) {
            // The scan stops at the next header, so as in findKey only the first section of that
            // name changes.
            if (header >= 0)
                break;
            // last starts at the header, so a section with no keys gets the new key right below
            // it; blank lines ending a section stay after the new key.
            if (SameName(name, section))
                header = last = i;
        } else if (header >= 0) {
            if (IsKeyLine(line.text, &name) && SameName(name, key)) {
                // The key keeps its spelling from the file; blanks around '=' are dropped, and the
                // line keeps its own end.
                line.text = name + QLatin1Char('=') + value;
                return lines;
            }
            if (!TrimBlanks(line.text).isEmpty())
                last = i;
        }
    }
    std::vector<Line> added{Line{key + QLatin1Char('=') + value, kNewLine}};
    if (header < 0) {
        added.insert(added.begin(), Line{QLatin1Char('[') + section + QLatin1Char(']'), kNewLine});
        // A new section goes after the file's last line; for an empty file last is -1, and the two
        // lines begin the file.
        last = static_cast<qsizetype>(lines.size()) - 1;
    }
    // Only the file's last line can lack a line end; it needs one before a new line.
    if (last >= 0 && lines[static_cast<size_t>(last)].end.isEmpty())
        lines[static_cast<size_t>(last)].end = kNewLine;
    lines.insert(lines.begin() + (last + 1), added.begin(), added.end());
    return lines;
}

QByteArray IniFile::bytesOf(const std::vector<Line>& lines) const
{
    QString text;
    for (const Line& line : lines)
        text += line.text + line.end;
    return m_byteOrderMark + EncodeCp1250(text);
}

QByteArray IniFile::bytesWith(const QString& section, const QString& key, const QString& value) const
{
    if (m_unreadable)
        throw TamblorError(CannotCreateFileMessage(m_path));
    return bytesOf(withValue(section, key, value));
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const TamblorError failure(CannotCreateFileMessage(m_path));
    if (m_unreadable)
        throw failure;
    std::vector<Line> lines = withValue(section, key, value);
    if (!ReplaceFileContents(m_path, bytesOf(lines)))
        throw failure;
    // m_lines takes the new lines only after the file was replaced, so after a failed write the
    // object still matches the file.
    m_lines = std::move(lines);
}
