#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "calc/entry_list.h"
#include "calc/list_file.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();
const RegionalSettings kEnglish = RegionalSettings::english();

using Rows = std::vector<std::vector<QString>>;

TextGrid GridOf(const Rows& rows)
{
    TextGrid grid(0, static_cast<int>(rows.front().size()));
    for (const auto& row : rows) {
        grid.appendRow();
        grid.rowCells(grid.rowCount() - 1) = row;
    }
    return grid;
}

class ListFileTest : public ::testing::Test {
protected:
    QString path(const char* name = "lista.dat") const { return dir.filePath(QString::fromLatin1(name)); }

    // Reads `bytes` into `list` through a file.
    void read(TextGrid& list, const QByteArray& bytes)
    {
        WriteBytes(path(), bytes);
        ReadListFile(list, path());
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
        TextGrid list = MakeEmptyList(ListKind::Installments);
        AddEntry(list, DayFromYmd(2003, 4, 15), 1200, *c.regional);
        AddEntry(list, DayFromYmd(2003, 5, 15), 7.5, *c.regional);
        WriteListFile(list, path());
        EXPECT_EQ(ReadBytes(path()), c.bytes);

        TextGrid loaded = MakeEmptyList(ListKind::Advances);   // a file from one list loads into the other
        ReadListFile(loaded, path());
        EXPECT_EQ(loaded, list);
        EXPECT_EQ(ListSumText(loaded, *c.regional), ListSumText(list, *c.regional));
    }
}

TEST_F(ListFileTest, OddCellsWrittenByTheQuotingRules)
{
    const TextGrid list = GridOf({{"a", "", "x,y"}, {"say \"hi\"", "two\r\nlines", "lone\nlf"}});
    WriteListFile(list, path());
    EXPECT_EQ(ReadBytes(path()), "a,\"\",\"x,y\"\r\nsay \"hi\",\"two\nlines\",\"lone\nlf\"\r\n");

    TextGrid loaded(1, 1);
    ReadListFile(loaded, path());
    // A line break comes back as CR LF; unquoted inner quotes stand as they are.
    EXPECT_EQ(loaded, GridOf({{"a", "", "x,y"}, {"say \"hi\"", "two\r\nlines", "lone\r\nlf"}}));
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
        {"x\ny,z", {"x\r\ny", "z"}},
        {"a,", {"a"}},
        {",", {""}},
        {"a,b,c", {"a", "b", "c"}},
        {"", {}},
        // Long runs: every pair of a quoted cell is one quote, every lone LF a line break.
        {QByteArray(200002, '"'), {QString(100000, QLatin1Char('"'))}},
        {'"' + QByteArray(200000, '"') + "\",z", {QString(100000, QLatin1Char('"')), "z"}},
        {QByteArray(100000, '\n') + ",z", {QStringLiteral("\r\n").repeated(100000), "z"}},
    };
    for (const auto& [line, fields] : cases) {
        SCOPED_TRACE(line.left(40).toStdString());
        TextGrid list = GridOf({{"h0", "h1"}, {"old0", "old1"}});
        read(list, "header\r\n" + line + "\r\n");
        ASSERT_EQ(list.rowCount(), 2);
        EXPECT_EQ(list.columnCount(), std::max<int>(2, static_cast<int>(fields.size())));
        const std::vector<QString> old = {"old0", "old1"};
        for (int k = 0; k < list.columnCount(); ++k) {
            const QString expected = k < static_cast<int>(fields.size()) ? fields[static_cast<size_t>(k)]
                                     : k < 2                          ? old[static_cast<size_t>(k)]
                                                                      : QString();
            EXPECT_EQ(list.cell(1, k), expected) << k;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextGrid list = MakeEmptyList(ListKind::Installments);
        AddEntry(list, DayFromYmd(2010, 1, 1), 9, kPolish);
        AddEntry(list, DayFromYmd(2009, 1, 1), 9, kPolish);
        list.setCell(2, 0, "old");
        read(list, c.bytes);
        EXPECT_EQ(list, GridOf(c.rows));
    }
}

TEST_F(ListFileTest, TrailingEmptyLineInAnEmptyListSortsLastAndSumsAsZero)
{
    TextGrid list = MakeEmptyList(ListKind::Installments);
    read(list, "Termin p\xB3" "atnosci,Kwota\r\n2003-05-15,\"7,50\"\r\n\r\n2004-01-01,\"2,00\"\r\n");
    SortList(list, kPolish);
    EXPECT_EQ(list, GridOf({{QString::fromUtf8("Termin płatnosci"), "Kwota"},
                            {"2004-01-01", "2,00"},
                            {"2003-05-15", "7,50"},
                            {"", ""}}));
    EXPECT_EQ(ListSumText(list, kPolish), "9,50");
}

// Amounts grouped by a spreadsheet (no-break space, 0xA0 in code page 1250) or a
// person read whole; one of hundreds of digits stops the sum instead of making it infinite.
TEST_F(ListFileTest, AmountsOfTheFileReadGroupedWholeAndRefuseInfinity)
{
    TextGrid list = MakeEmptyList(ListKind::Advances);
    read(list, "Termin,Kwota\r\n2003-05-15,\"1\xA0" "000,00\"\r\n2003-04-15,2 500.50\r\n");
    for (const RegionalSettings& regional : {kPolish, kEnglish}) {
        EXPECT_DOUBLE_EQ(ListAmount(list, 1, regional), 1000);
        EXPECT_DOUBLE_EQ(ListAmount(list, 2, regional), 2500.5);
    }
    EXPECT_EQ(ListSumText(list, kPolish), "3" + QString(QChar(0x00A0)) + "500,50");

    read(list, "Termin,Kwota\r\n2003-05-15,1" + QByteArray(400, '0') + "\r\n");
    EXPECT_EQ(ErrorOf([&] { ListSum(list, kPolish); }), "Komórka nie zawiera liczby");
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
        TextGrid list = MakeEmptyList(ListKind::Advances);
        AddEntry(list, DayFromYmd(2003, 1, 1), 1, kPolish);
        const TextGrid before = list;
        EXPECT_EQ(ErrorOf([&] { read(list, bytes); }), "Plik jest pusty lub uszkodzony: " + path());
        EXPECT_EQ(list, before);
    }
    TextGrid list = MakeEmptyList(ListKind::Advances);
    read(list, widestAllowed);
    EXPECT_EQ(list.columnCount(), 1000);
    EXPECT_EQ(list.cell(1, 999), "x");
}

TEST_F(ListFileTest, MissingFileReportsCannotOpenAndLeavesTheList)
{
    TextGrid list = MakeEmptyList(ListKind::Installments);
    AddEntry(list, DayFromYmd(2003, 1, 1), 1, kPolish);
    const TextGrid before = list;
    EXPECT_EQ(ErrorOf([&] { ReadListFile(list, path("brak.dat")); }), "Nie można otworzyć pliku " + path("brak.dat"));
    EXPECT_EQ(list, before);
}

TEST_F(ListFileTest, UnwritableTargetReportsCannotCreateFileAndKeepsTheOldFile)
{
    TextGrid list = MakeEmptyList(ListKind::Installments);
    AddEntry(list, DayFromYmd(2003, 1, 1), 1, kPolish);
    WriteBytes(path(), "old list");
    MakeReadOnly(path());
    EXPECT_EQ(ErrorOf([&] { WriteListFile(list, path()); }), "Nie można zapisać pliku " + path());
    EXPECT_EQ(ReadBytes(path()), "old list");

    const QString noFolder = path("brak/lista.dat");
    EXPECT_EQ(ErrorOf([&] { WriteListFile(list, noFolder); }), "Nie można zapisać pliku " + noFolder);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lista.dat"});
}
