/*
 * Tests IniFile against files written byte for byte into a temporary directory. Each test writes
 * the bytes, builds an IniFile on that path, then either reads values back or calls writeString
 * and compares the file's exact bytes. All calls in one test share a single path, so a later
 * withBytes overwrites the file an earlier IniFile was made on. The cases cover name and value
 * rules, number parsing, the byte order mark, code page 1250 and failed writes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/ini_file.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // The same name on every call; QTemporaryDir removes the directory with the fixture, so no
    // test sees another's file.
    QString path() const { return dir.filePath(QStringLiteral("odsetki.ini")); }

    // The bytes are on disk before the IniFile is made, so the object is built on exactly this
    // content.
    IniFile withBytes(const QByteArray& bytes)
    {
        WriteBytes(path(), bytes);
        return IniFile(path());
    }

    // The file after writing one key into `before`.
    QByteArray afterWrite(const QByteArray& before, const char* section, const char* key, const char* value)
    {
        IniFile ini = withBytes(before);
        ini.writeString(section, key, value);
        // Read raw so that comparisons catch line ends and encoding, not just values.
        return ReadBytes(path());
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(IniFileTest, ReadStringFollowsTheNameAndValueRules)
{
    // Expected below: text before any section and in other sections is ignored; the header match
    // is trimmed and case-blind; only the first [Glowne] counts, so Later falls back; the first of
    // two equal keys wins; lone LF and lone CR also end lines.
    const QByteArray file = "top=before any section\r\n"
                            "[Other]\r\nkey=other section\r\n"
                            "  [gLOWNE]  \r\n"
                            "Plain=abc\r\n"
                            "  Spaced   =   two words  \t\r\n"
                            "Quoted=\"  kept blanks  \"\r\n"
                            "OneQuote=\"open\r\n"
                            "Single= '0' \r\n"
                            "Mixed='x\"\r\n"
                            "Apostrophe='\r\n"
                            "Twice=first\r\nTWICE=second\r\n"
                            "Empty=\r\n"
                            "noequals\r\n"
                            "Lf=unix\nCr=mac\r"
                            "Long=" + QByteArray(3000, 'x') + "\r\n"
                            "[Glowne]\r\nLater=second section of that name\r\n";
    const IniFile ini = withBytes(file);
    const QString d = QStringLiteral("<default>");
    // A value in matching quotes keeps its inner blanks and loses the quotes; an unmatched or
    // mixed quote is kept as text; 3000 x's come back as 2047.
    const std::vector<std::pair<const char*, QString>> cases = {
        {"plain", "abc"},       {"SPACED", "two words"}, {"quoted", "  kept blanks  "},
        {"OneQuote", "\"open"}, {"twice", "first"},      {"Empty", ""},
        {"Single", "0"},        {"Mixed", "'x\""},      {"Apostrophe", "'"},
        {"lf", "unix"},         {"cr", "mac"},           {"Long", QString(2047, 'x')},
        {"top", d},             {"key", d},              {"noequals", d},
        {"Later", d},           {"missing", d},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(ini.readString("Glowne", key, d), expected) << key;
    EXPECT_EQ(ini.readString("Missing", "Plain", d), d);
    EXPECT_EQ(ini.readString("other", "KEY", d), "other section");
}

TEST_F(IniFileTest, ReadIntegerDecimalOrHexElseDefault)
{
    // Accepted: a sign, 0x, 0X or $ for hex, surrounding blanks and quotes. Anything outside int,
    // trailing text, a bare prefix or a blank after the sign gives the default 99.
    const std::vector<std::pair<const char*, int>> cases = {
        {"12", 12},         {"-7", -7},        {"+7", 7},          {"0x1F", 31},    {"0X1f", 31},
        {"$ff", 255},       {"-$10", -16},     {" 5 ", 5},         {"\"5\"", 5},    {"2147483647", 2147483647},
        {"-2147483648", INT_MIN},
        {"2147483648", 99}, {"12abc", 99},     {"abc", 99},        {"", 99},        {"0x", 99},
        {"$", 99},          {"1.5", 99},       {"- 5", 99},        {"0xG", 99},     {"99999999999999999999", 99},
    };
    for (const auto& [text, expected] : cases) {
        const IniFile ini = withBytes(QByteArray("[s]\r\nk=") + text + "\r\n");
        EXPECT_EQ(ini.readInteger("s", "k", 99), expected) << text;
    }
    const IniFile ini = withBytes("[s]\r\nzero=0\r\ntwo=2\r\nword=tak\r\n");
    // Zero reads false, 2 reads true, and a missing key gives the default.
    EXPECT_FALSE(ini.readBool("s", "zero", true));
    EXPECT_TRUE(ini.readBool("s", "two", false));
    EXPECT_TRUE(ini.readBool("s", "word", true));
    EXPECT_FALSE(ini.readBool("s", "missing", false));
}

TEST_F(IniFileTest, ReadFloatOnlyTheGivenSeparatorWithoutGrouping)
{
    // Only the given separator is taken; either side of it may be empty, and exponents are
    // allowed. Grouping blanks, the other separator, trailing text or a result that overflows to
    // infinity give the default -1.
    const std::vector<std::tuple<const char*, QChar, double>> cases = {
        {"2,5", ',', 2.5},   {"-0,25", ',', -0.25}, {",5", ',', 0.5},   {"5,", ',', 5},     {"1E3", ',', 1000},
        {"1,5e-2", ',', 0.015}, {"2.5", '.', 2.5}, {"7", '.', 7},
        {"2.5", ',', -1},    {"2,5", '.', -1},      {"1 000", ',', -1}, {"1.000,5", ',', -1}, {"", ',', -1},
        {",", ',', -1},      {"1e", ',', -1},       {"abc", ',', -1},   {"1,5 zł", ',', -1},
        {"1e400", ',', -1},  {"-1e400", ',', -1},   // beyond a double: infinity
    };
    for (const auto& [text, separator, expected] : cases) {
        const IniFile ini = withBytes(QByteArray("[s]\r\nk=") + text + "\r\n");
        EXPECT_DOUBLE_EQ(ini.readFloat("s", "k", -1, separator), expected) << text;
    }
    // A 1 followed by 400 zeros is about 1e400, beyond a double, so the default comes back.
    const IniFile ini = withBytes("[s]\r\nk=1" + QByteArray(400, '0') + "\r\n");
    EXPECT_DOUBLE_EQ(ini.readFloat("s", "k", -1, ','), -1);
}

// A file saved by an editor that writes UTF-8 with a byte order mark keeps its
// first section; a write keeps the mark and adds no second section.
TEST_F(IniFileTest, Utf8ByteOrderMarkIsSkippedAndKept)
{
    // The UTF-8 byte order mark.
    const QByteArray mark = "\xEF\xBB\xBF";
    IniFile ini = withBytes(mark + "[Glowne]\r\nDoZaplaty=0\r\n");
    EXPECT_EQ(ini.readString("Glowne", "DoZaplaty", "<default>"), "0");
    ini.writeString("Glowne", "PoPrzecinku", "2");
    EXPECT_EQ(ReadBytes(path()), mark + "[Glowne]\r\nDoZaplaty=0\r\nPoPrzecinku=2\r\n");
    // Only at the very start is it a mark.
    EXPECT_EQ(withBytes("\r\n" + mark + "[Glowne]\r\nDoZaplaty=0\r\n").readString("Glowne", "DoZaplaty", "d"), "d");
}

TEST_F(IniFileTest, WriteStringChangesOneKeyAndKeepsEveryOtherLine)
{
    struct Case {
        const char* name;
        QByteArray before, after;
    };
    // Lines written by writeString end in CRLF even in a file that uses LF, and the line before an
    // appended section gets a CRLF if it lacked one.
    const std::vector<Case> cases = {
        {"file created when missing", QByteArray(), "[Glowne]\r\nKey=v\r\n"},
        {"section appended at the end", "; note\n[Other]\nx = 1 ",
         "; note\n[Other]\nx = 1 \r\n[Glowne]\r\nKey=v\r\n"},
        {"existing key updated where it stands, any case",
         "[glowne]\r\n  KEY = old \r\nNext=1\r\n[Other]\r\nKey=untouched\r\n",
         "[glowne]\r\nKEY=v\r\nNext=1\r\n[Other]\r\nKey=untouched\r\n"},
        {"new key at the end of its section, before blank lines",
         "[Glowne]\r\nA=1\r\n\r\n[Other]\r\nB=2\r\n", "[Glowne]\r\nA=1\r\nKey=v\r\n\r\n[Other]\r\nB=2\r\n"},
        {"new key in a last section without a final line end", "[Glowne]\nA=1",
         "[Glowne]\nA=1\r\nKey=v\r\n"},
        {"empty section", "[Glowne]\r\n[Other]\r\n", "[Glowne]\r\nKey=v\r\n[Other]\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no file, which the first case needs.
        QFile::remove(path());
        IniFile ini(path());
        // A null QByteArray marks the case without a file; "" would be written as an empty file.
        if (!c.before.isNull())
            ini = withBytes(c.before);
        ini.writeString("Glowne", "Key", "v");
        EXPECT_EQ(ReadBytes(path()), c.after);
        // Reading back through the same object with other key case shows the write is seen without
        // reopening.
        EXPECT_EQ(ini.readString("Glowne", "key", QString()), "v");
    }
}

TEST_F(IniFileTest, PolishTextIsStoredInCodePage1250)
{
    // Section and value go to disk in code page 1250 with CRLF.
    EXPECT_EQ(afterWrite("", "Główne", "Adres", "żółć"), "[G\xB3\xF3wne]\r\nAdres=\xBF\xF3\xB3\xE6\r\n");
    // An upper-case Polish section name still matches, so the case-blind match covers Polish
    // letters.
    EXPECT_EQ(IniFile(path()).readString("GŁÓWNE", "adres", QString()), QString::fromUtf8("żółć"));
}

TEST_F(IniFileTest, UnwritableFileReportsUnableToWriteAndKeepsTheFile)
{
    IniFile ini = withBytes("[Glowne]\r\nKey=old\r\n");
    MakeReadOnly(path());
    // The message is the fixed text plus the path, and the old content stays.
    EXPECT_EQ(ErrorOf([&] { ini.writeString("Glowne", "Key", "new"); }), "Nie można zapisać pliku " + path());
    EXPECT_EQ(ReadBytes(path()), "[Glowne]\r\nKey=old\r\n");

    // The missing folder is not created by the write.
    const QString inMissingFolder = dir.filePath("missing/odsetki.ini");
    IniFile nowhere(inMissingFolder);
    EXPECT_EQ(ErrorOf([&] { nowhere.writeString("Glowne", "Key", "new"); }),
              "Nie można zapisać pliku " + inMissingFolder);

    IniFile folder(dir.path());   // a folder in the place of the file is never replaced
    EXPECT_EQ(ErrorOf([&] { folder.writeString("Glowne", "Key", "new"); }), "Nie można zapisać pliku " + dir.path());
}
