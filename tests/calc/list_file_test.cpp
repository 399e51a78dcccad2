#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "calc/entry_list.h"
#include "base/errors.h"
#include "base/number_format.h"
#include "calc/list_file.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();
const RegionalSettings kEnglish = RegionalSettings::english();

using Rows = std::vector<std::vector<QString>>;

// The header and the entries of a list, every cell of its columns.
Rows All(const EntryList& list)
{
    Rows rows(1);
    for (int column = 0; column < list.columnCount(); ++column)
        rows[0].push_back(list.header(column));
    for (int entry = 0; entry < list.count(); ++entry) {
        rows.emplace_back();
        for (int column = 0; column < list.columnCount(); ++column)
            rows.back().push_back(list.cell(entry, column));
    }
    return rows;
}

QString SumText(const EntryList& list)
{
    return FormatMoney(list.entries().sum(), list.regional());
}

class ListFileTest : public ::testing::Test {
protected:
    QString path(const char* name = "lista.dat") const { return dir.filePath(QString::fromLatin1(name)); }

    // Reads `bytes` into `list` through a file.
    void read(EntryList& list, const QByteArray& bytes)
    {
        WriteBytes(path(), bytes);
        list.read(path());
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(ListFileTest, TwoInstallmentsWrittenUnderEitherSeparatorReadBackToTheSameList)
{
    struct Case {
        const RegionalSettings* regional;
        QByteArray bytes;
    };
    const Case cases[] = {
        {&kPolish, "Termin p\xB3" "atnosci,Kwota\r\n2003-05-15,\"7,50\"\r\n2003-04-15,\"1200,00\"\r\n"},
        {&kEnglish, "Termin p\xB3" "atnosci,Kwota\r\n2003-05-15,7.50\r\n2003-04-15,1200.00\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regional->decimalSeparator.toLatin1());
        EntryList list(ListKind::Installments, *c.regional);
        list.add(DayFromYmd(2003, 4, 15), 1200);
        list.add(DayFromYmd(2003, 5, 15), 7.5);
        list.write(path());
        EXPECT_EQ(ReadBytes(path()), c.bytes);

        EntryList loaded(ListKind::Advances, *c.regional);   // a file from one list loads into the other
        loaded.read(path());
        EXPECT_EQ(All(loaded), All(list));
        EXPECT_EQ(SumText(loaded), SumText(list));
        // Loaded and saved again unchanged, under either setting, the file keeps its bytes.
        for (const RegionalSettings* other : {&kPolish, &kEnglish}) {
            EntryList again(ListKind::Installments, *other);
            again.read(path());
            again.sort();
            again.write(path("kopia.dat"));
            EXPECT_EQ(ReadBytes(path("kopia.dat")), c.bytes);
        }
    }
}

// Cells as a list file can bring them are written back by the quoting rules:
// an empty cell as "", a cell with a comma or a line break in quotes (a line
// break as LF), inner quotes as they are. Saved once more, the file keeps its bytes.
TEST_F(ListFileTest, OddCellsWrittenByTheQuotingRules)
{
    const QByteArray bytes = "a,\"\",\"x,y\"\r\nsay \"hi\",\"two\nlines\",\"lone\nlf\"\r\n2003-01-01,7.5\r\n";
    EntryList list(ListKind::Installments, kPolish);
    read(list, bytes);
    // A line break comes back as CR LF; unquoted inner quotes stand as they are.
    EXPECT_EQ(All(list), (Rows{{"a", "", "x,y"}, {"say \"hi\"", "two\r\nlines", "lone\r\nlf"}, {"2003-01-01", "7.5", ""}}));
    list.write(path("kopia.dat"));
    EXPECT_EQ(ReadBytes(path("kopia.dat")),
              "a,\"\",\"x,y\"\r\nsay \"hi\",\"two\nlines\",\"lone\nlf\"\r\n2003-01-01,7.5,\"\"\r\n");
}

TEST_F(ListFileTest, FieldsOfALineSplitByTheQuoteAndPairRules)
{
    const std::vector<std::pair<QByteArray, std::vector<QString>>> cases = {
        {"a,b", {"a", "b"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"a\"\"b\",c", {"a\"b", "c"}},
        {"\"\",\"\"", {"", ""}},
        {"\"open,b", {"", "b"}},
        {"\"a,b\"tail", {"a,b", "tail"}},
        {"\"q\"", {"q"}},
        {"\"q\"\"\"", {"q\""}},
        {"\"x\ny\",z", {"x\r\ny", "z"}},
        {"a,", {"a"}},
        {",", {""}},
        {"a,b,c", {"a", "b", "c"}},
        {"", {}},
        // Long runs: every pair of a quoted cell is one quote, every LF of a quoted cell a line break.
        {QByteArray(200002, '"'), {QString(100000, QLatin1Char('"'))}},
        {'"' + QByteArray(200000, '"') + "\",z", {QString(100000, QLatin1Char('"')), "z"}},
        {'"' + QByteArray(100000, '\n') + "\",z", {QStringLiteral("\r\n").repeated(100000), "z"}},
    };
    for (const auto& [line, fields] : cases) {
        SCOPED_TRACE(line.left(40).toStdString());
        EntryList list(ListKind::Installments, kPolish);
        read(list, "h0,h1\r\nold0,old1\r\n");
        read(list, "header\r\n" + line + "\r\n");
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.columnCount(), std::max<int>(2, static_cast<int>(fields.size())));
        const std::vector<QString> old = {"old0", "old1"};
        for (int k = 0; k < list.columnCount(); ++k) {
            const QString expected = k < static_cast<int>(fields.size()) ? fields[static_cast<size_t>(k)]
                                     : k < 2                          ? old[static_cast<size_t>(k)]
                                                                      : QString();
            EXPECT_EQ(list.cell(0, k), expected) << k;
        }
    }
}

TEST_F(ListFileTest, OddFilesBehaveByTheLineRules)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        Rows rows;
    };
    const QString header = QString::fromUtf8("Termin płatnosci");
    const std::vector<Case> cases = {
        {"first line an entry becomes the header", "2003-05-15,\"7,50\"\r\n2003-04-15,\"1,00\"\r\n",
         {{"2003-05-15", "7,50"}, {"2003-04-15", "1,00"}}},
        {"trailing empty line gives an entry that keeps old cells", "H,K\r\n2003-05-15,\"7,50\"\r\n\r\n",
         {{"H", "K"}, {"2003-05-15", "7,50"}, {"old", "9,00"}}},
        {"empty file keeps the header and drops the entries", "", {{header, "Kwota"}}},
        {"ctrl-z ends the file", "H,K\r\n2003-01-01,1\x1A\r\n2004-01-01,2\r\n", {{"H", "K"}, {"2003-01-01", "1"}}},
        {"ctrl-z first is an empty file", "\x1AH,K\r\n", {{header, "Kwota"}}},
        {"last line without a line end, CR alone ends a line", "H,K\r2003-01-01,1\r\n2002-01-01,2",
         {{"H", "K"}, {"2003-01-01", "1"}, {"2002-01-01", "2"}}},
        {"fewer fields keep the rest of the row", "Tylko\r\n2003-01-01\r\n",
         {{"Tylko", "Kwota"}, {"2003-01-01", "9,00"}}},
        // Lists saved by other programs: an LF outside quotes ends a line as CR LF does.
        {"LF line ends", "H,K\n2003-05-15,\"7,50\"\n2003-04-15,1\n",
         {{"H", "K"}, {"2003-05-15", "7,50"}, {"2003-04-15", "1"}}},
        {"an entry after a lone LF", "H,K\r\n2003-05-15,1200\n2003-06-15,300\r\n",
         {{"H", "K"}, {"2003-05-15", "1200"}, {"2003-06-15", "300"}}},
        {"an LF inside quotes stays in the cell, a pair of quotes does not close it",
         "H,K\n2003-05-15,\"a\"\"\nb\"\n\"x\ny\"\n",
         {{"H", "K"}, {"2003-05-15", "a\"\r\nb"}, {"x\r\ny", "9,00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryList list(ListKind::Installments, kPolish);
        read(list, "Termin p\xB3" "atnosci,Kwota\r\n2010-01-01,\"9,00\"\r\nold,\"9,00\"\r\n");
        read(list, c.bytes);
        EXPECT_EQ(All(list), c.rows);
    }
}

TEST_F(ListFileTest, TrailingEmptyLineInAnEmptyListSortsLastAndSumsAsZero)
{
    EntryList list(ListKind::Installments, kPolish);
    read(list, "Termin p\xB3" "atnosci,Kwota\r\n2003-05-15,\"7,50\"\r\n\r\n2004-01-01,\"2,00\"\r\n");
    list.sort();
    EXPECT_EQ(All(list), (Rows{{QString::fromUtf8("Termin płatnosci"), "Kwota"},
                               {"2004-01-01", "2,00"},
                               {"2003-05-15", "7,50"},
                               {"", ""}}));
    EXPECT_EQ(SumText(list), "9,50");
}

// A date written without its year takes the year in which a calculation reads
// it, not the one in which the list was loaded: a window left open over New
// Year computes by the new year's days. A date with a year of its own reads
// alike in every year. The list keeps such a text as written, in the file too.
TEST_F(ListFileTest, ADateWithoutItsYearTakesTheYearOfReadingNotOfLoading)
{
    const int loadedIn = QDate::currentDate().year();
    const struct {
        const char* written;
        int readIn;
        QString read;   // the day as FormatTableDate writes it, or the reader's error
    } cases[] = {
        {"07-01", loadedIn + 1, FormatTableDate(DayFromYmd(loadedIn + 1, 7, 1))},
        {"07-01", loadedIn, FormatTableDate(DayFromYmd(loadedIn, 7, 1))},
        {"02-29", 2028, "2028-02-29"},
        {"02-29", 2027, QString::fromUtf8("„02-29” nie jest poprawną datą")},
        {"99-12-31", 2100, "2199-12-31"},
        {"0025-07-01", 2100, "2125-07-01"},   // the list reads a year below 100 in the current century
        {"2003-1-2", loadedIn + 1, "2003-01-02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.written) + " read in " + std::to_string(c.readIn));
        const QByteArray bytes = QByteArray("Data wp\xB3" "aty,Kwota\r\n2099-01-01,\"1,00\"\r\n") + c.written
                                 + ",\"2,00\"\r\n";
        EntryList list(ListKind::Advances, kPolish);
        read(list, bytes);
        ASSERT_EQ(list.cell(1, 0), QLatin1String(c.written));
        QString read;
        try {
            read = FormatTableDate(list.entries().date(1, c.readIn));
        } catch (const TamblorError& error) {
            read = error.message();
        }
        EXPECT_EQ(read.toStdString(), c.read.toStdString());
        list.write(path("zapisana.dat"));
        EXPECT_EQ(ReadBytes(path("zapisana.dat")), bytes);
    }
}

// Amounts grouped by a spreadsheet (no-break space, 0xA0 in code page 1250) or a
// person read whole; one of hundreds of digits stops the sum instead of making it infinite.
TEST_F(ListFileTest, AmountsOfTheFileReadGroupedWholeAndRefuseInfinity)
{
    const QByteArray grouped = "Termin,Kwota\r\n2003-05-15,\"1\xA0" "000,00\"\r\n2003-04-15,2 500.50\r\n";
    for (const RegionalSettings& regional : {kPolish, kEnglish}) {
        EntryList list(ListKind::Advances, regional);
        read(list, grouped);
        EXPECT_DOUBLE_EQ(list.entries().amount(0), 1000);
        EXPECT_DOUBLE_EQ(list.entries().amount(1), 2500.5);
    }
    EntryList list(ListKind::Advances, kPolish);
    read(list, grouped);
    EXPECT_EQ(SumText(list), "3" + QString(QChar(0x00A0)) + "500,50");

    read(list, "Termin,Kwota\r\n2003-05-15,1" + QByteArray(400, '0') + "\r\n");
    EXPECT_EQ(ErrorOf([&] { list.entries().sum(); }), QString::fromUtf8("Komórka nie zawiera liczby"));
    // A NUL between digits groups nothing: the amount does not read.
    read(list, "Termin,Kwota\r\n2003-05-15," + QByteArray("1\0" "000", 5) + "\r\n");
    EXPECT_EQ(ErrorOf([&] { list.entries().sum(); }), QString::fromUtf8("Komórka nie zawiera liczby"));
}

TEST_F(ListFileTest, OversizedFileReportsCorruptAndLeavesTheList)
{
    const QByteArray millionFields = "H,K\r\n" + QByteArray(1000000, ',') + "x\r\n";
    QByteArray tooManyCells = "H,K\r\n" + QByteArray(999, ',') + "x\r\n";   // 1000 columns ...
    for (int i = 0; i < 3999; ++i)
        tooManyCells += "2003-01-01,1\r\n";   // ... on 4001 rows
    const QByteArray tooManyLines = "H,K\r" + QByteArray(2000000, '\r');   // 2000001 lines of two cells
    QByteArray widestAllowed = "H,K\r\n" + QByteArray(999, ',') + "x\r\n";
    for (const QByteArray& bytes : {millionFields, tooManyCells, tooManyLines}) {
        EntryList list(ListKind::Advances, kPolish);
        list.add(DayFromYmd(2003, 1, 1), 1);
        const Rows before = All(list);
        EXPECT_EQ(ErrorOf([&] { read(list, bytes); }), "Plik jest pusty lub uszkodzony: " + path());
        EXPECT_EQ(All(list), before);
    }
    EntryList list(ListKind::Advances, kPolish);
    read(list, widestAllowed);
    EXPECT_EQ(list.columnCount(), 1000);
    EXPECT_EQ(list.cell(0, 999), "x");
}

// A file that has lines but reads as a header alone was not read as its writer
// meant it (an unclosed quote swallowed the entries): corrupt, not an empty list.
TEST_F(ListFileTest, FileOfSeveralLinesReadAsNoEntriesIsCorrupt)
{
    for (const QByteArray& bytes : {QByteArray("\"H,K\n2003-05-15,1\n2003-06-15,2\n"),
                                    QByteArray("\"H,K\r2003-05-15,1\r\n").replace('\r', '\n')}) {
        SCOPED_TRACE(bytes.toStdString());
        EntryList list(ListKind::Installments, kPolish);
        list.add(DayFromYmd(2003, 1, 1), 1);
        const Rows before = All(list);
        EXPECT_EQ(ErrorOf([&] { read(list, bytes); }), QString::fromUtf8("Plik jest pusty lub uszkodzony: ") + path());
        EXPECT_EQ(All(list), before);
    }
    for (const QByteArray& bytes : {QByteArray("H,K\r\n"), QByteArray("H,K\n\n\r\n"), QByteArray()}) {
        EntryList list(ListKind::Installments, kPolish);
        EXPECT_NO_THROW(read(list, bytes)) << bytes.toStdString();
    }
}

TEST_F(ListFileTest, MissingFileReportsCannotOpenAndLeavesTheList)
{
    EntryList list(ListKind::Installments, kPolish);
    list.add(DayFromYmd(2003, 1, 1), 1);
    const Rows before = All(list);
    EXPECT_EQ(ErrorOf([&] { list.read(path("brak.dat")); }), "Nie można otworzyć pliku " + path("brak.dat"));
    EXPECT_EQ(All(list), before);
}

TEST_F(ListFileTest, UnwritableTargetReportsCannotCreateFileAndKeepsTheOldFile)
{
    EntryList list(ListKind::Installments, kPolish);
    list.add(DayFromYmd(2003, 1, 1), 1);
    WriteBytes(path(), "old list");
    MakeReadOnly(path());
    EXPECT_EQ(ErrorOf([&] { list.write(path()); }), "Nie można zapisać pliku " + path());
    EXPECT_EQ(ReadBytes(path()), "old list");

    const QString noFolder = path("brak/lista.dat");
    EXPECT_EQ(ErrorOf([&] { list.write(noFolder); }), "Nie można zapisać pliku " + noFolder);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lista.dat"});
}
