#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "rates/rate_file.h"
#include "rates/rate_table.h"
#include "rates/rate_table_files.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

QString ExamplePath()
{
    return QStringLiteral(TAMBLOR_TEST_DATA "/rate_table_example.txt");
}

class RateFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Loads `bytes` into the design table (header and one empty row).
    RateTable load(const QByteArray& bytes)
    {
        const QString file = path("table.txt");
        WriteBytes(file, bytes);
        RateTable table = MakeEmptyRateTable();
        LoadRateTable(table, file);
        return table;
    }

    QTemporaryDir dir;
};

void ExpectRows(const RateTable& table, const std::vector<std::vector<QString>>& rows)
{
    ASSERT_EQ(table.rowCount(), static_cast<int>(rows.size()));
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c)
            EXPECT_EQ(table.cell(r, c), rows[static_cast<size_t>(r)][static_cast<size_t>(c)]) << r << "," << c;
}

}  // namespace

TEST_F(RateFileTest, ExampleFileLoadsNewestFirstWithCommaInCell)
{
    RateTable table = MakeEmptyRateTable();
    LoadRateTable(table, ExamplePath());
    ExpectRows(table, {{"Data", "Stawka"}, {"2003-01-01", "13"}, {"2002-07-25", "16"}, {"2002-01-01", "11,5"}});
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.columnWidth(0), 82);
    EXPECT_EQ(table.columnWidth(1), 43);
    EXPECT_EQ(OldestRateDate(table), DayFromYmd(2002, 1, 1));
    EXPECT_DOUBLE_EQ(table.row(3).percent(), 11.5);
}

// A rate grouped by a spreadsheet (no-break space, 0xA0 in code page 1250) or a
// person reads whole; one of hundreds of digits is refused, not taken as infinity.
TEST_F(RateFileTest, RatesOfTheFileReadGroupedWholeAndRefuseInfinity)
{
    const RateTable table = load("2,4\r\n0,1,2003-01-01\r\n1,1,1\xA0" "000,5\r\n0,2,2002-01-01\r\n1,2,2 000 %\r\n"
                                 "0,3,2001-01-01\r\n1,3,1" + QByteArray(400, '0') + "\r\n");
    EXPECT_DOUBLE_EQ(table.row(1).percent(), 1000.5);
    EXPECT_DOUBLE_EQ(table.row(2).percent(), 2000);
    EXPECT_EQ(ErrorOf([&] { table.row(3).percent(); }), "Komórka nie zawiera liczby");
}

TEST_F(RateFileTest, SaveExampleTableWritesTheExactFile)
{
    const RateTable table = RateTable::ofRows({RateRow::read("2003-01-01", "13"), RateRow::read("2002-07-25", "16"),
                                               RateRow::read("2002-01-01", "11,5")});
    SaveRateTable(table, path("out.txt"));
    EXPECT_EQ(ReadBytes(path("out.txt")), ReadBytes(ExamplePath()));
}

// A file as the program writes it (rows newest first by their text) whose cells
// are not all what the program writes: a date in another form, a date and a
// rate that do not read, a rate with a point and one with trailing zeros, an
// empty rate, a third column, a header and widths of its own.
const QByteArray kOddTableFile = "3,6\r\ncw 0,100\r\ncw 1,50\r\ncw 2,30\r\n"
                                 "0,0,Od dnia\r\n1,0,Procent\r\n2,0,Uwagi\r\n"
                                 "0,1,2004-1-1\r\n1,1,11.50\r\n2,1,uwaga\r\n"
                                 "0,2,2003-13-01\r\n1,2,1-6\r\n"
                                 "0,3,2003-01-01\r\n1,3,11,5\r\n"
                                 "0,4,2002-07-25\r\n2,4,bez stawki\r\n"
                                 "0,5,  2002-01-01\r\n1,5,7\r\n";

// Each row is read once as it loads: the values a calculation takes, or the
// reader's error it stops on; the texts stay as the file wrote them.
TEST_F(RateFileTest, RowsReadOnceKeepTheirValuesTheirErrorsAndTheirTexts)
{
    const RateTable table = load(kOddTableFile);
    EXPECT_EQ(table.row(1).validFrom(), DayFromYmd(2004, 1, 1));
    EXPECT_DOUBLE_EQ(table.row(1).percent(), 11.5);
    EXPECT_EQ(ErrorOf([&] { table.row(2).validFrom(); }), QString::fromUtf8("„2003-13-01” nie jest poprawną datą"));
    EXPECT_EQ(ErrorOf([&] { table.row(2).percent(); }), QString::fromUtf8("Komórka nie zawiera liczby"));
    EXPECT_DOUBLE_EQ(table.row(3).percent(), 11.5);
    EXPECT_DOUBLE_EQ(table.row(4).percent(), 0) << "an empty rate reads as 0";
    EXPECT_EQ(OldestRateDate(table), DayFromYmd(2002, 1, 1));
    ExpectRows(table, {{"Od dnia", "Procent", "Uwagi"},
                       {"2004-1-1", "11.50", "uwaga"},
                       {"2003-13-01", "1-6", ""},
                       {"2003-01-01", "11,5", ""},
                       {"2002-07-25", "", "bez stawki"},
                       {"  2002-01-01", "7", ""}});
}

// A date written without its year takes the year in which a calculation reads
// it, not the one in which the table was loaded: a window left open over New
// Year computes by the new year's days. A date with a year of its own reads
// alike in every year.
TEST_F(RateFileTest, ADateWithoutItsYearTakesTheYearOfReadingNotOfLoading)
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
        {"2003-1-2", loadedIn + 1, "2003-01-02"},
    };
    for (const auto& c : cases) {
        const RateTable table = load(QByteArray("2,2\r\n0,1,") + c.written + "\r\n1,1,10\r\n");
        QString read;
        try {
            read = FormatTableDate(table.row(1).validFrom(c.readIn));
        } catch (const TamblorError& error) {
            read = error.message();
        }
        EXPECT_EQ(read.toStdString(), c.read.toStdString()) << c.written << " read in " << c.readIn;
        EXPECT_EQ(table.cell(1, 0), QString::fromLatin1(c.written)) << "kept as written";
    }
}

// A table loaded and saved unchanged gives back the bytes it was read from;
// so does one a row is added to and removed from again.
TEST_F(RateFileTest, ATableLoadedAndSavedUnchangedKeepsItsBytes)
{
    const std::vector<QByteArray> files = {kOddTableFile, ReadBytes(ExamplePath()),
                                           ReadBytes(QStringLiteral(TAMBLOR_SHIPPED_DATA "/St_pod.txt")),
                                           ReadBytes(QStringLiteral(TAMBLOR_SHIPPED_DATA "/St_ust.txt")),
                                           ReadBytes(QStringLiteral(TAMBLOR_SHIPPED_DATA "/St_han.txt"))};
    for (const QByteArray& bytes : files) {
        RateTable table = load(bytes);
        EXPECT_EQ(RateTableFileBytes(table), bytes) << bytes.left(40).constData();
        table.insertRow(1, RateRow::added(DayFromYmd(2099, 1, 1), QStringLiteral("1,25")));
        table.sortNewestFirst();
        table.removeRow(1);
        EXPECT_EQ(RateTableFileBytes(table), bytes) << bytes.left(40).constData();
    }
}

TEST_F(RateFileTest, SaveThenLoadRoundTrip)
{
    TextGrid cells(5, 3);
    const QString texts[5][3] = {{"Data", "Stawka", QString::fromUtf8("Uwagi ąęłńóśźż")},
                                 {"2024-01-01", "", "a,b,,c"},
                                 {"2023-01-01", "7,25", " lead and trail "},
                                 {"2022-01-01", "8", "x\ny"},   // a lone LF is part of the line
                                 {"", "", ""}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            cells.setCell(r, c, texts[r][c]);
    cells.setColumnWidth(2, 200);
    const RateTable table = RateTable::fromGrid(cells);
    SaveRateTable(table, path("t.txt"));

    RateTable loaded = MakeEmptyRateTable();
    LoadRateTable(loaded, path("t.txt"));
    EXPECT_EQ(loaded, table);
    EXPECT_EQ(loaded.columnWidth(2), 200);
    EXPECT_TRUE(ReadBytes(path("t.txt")).contains("0,0,Data\r\n1,0,Stawka\r\n2,0,Uwagi \xB9\xEA\xB3\xF1\xF3\x9C\x9F\xBF\r\n"));
}

TEST_F(RateFileTest, CellWithLineBreakStoredAsControlBytesReadsBackAsFirstLine)
{
    const RateTable table = RateTable::ofRows({RateRow::read("2024-01-01", "5\r\nnote")});
    SaveRateTable(table, path("t.txt"));
    EXPECT_TRUE(ReadBytes(path("t.txt")).contains("1,1,5\x09\x08note\r\n"));

    RateTable loaded = MakeEmptyRateTable();
    LoadRateTable(loaded, path("t.txt"));
    EXPECT_EQ(loaded.cell(1, 1), "5");
}

TEST_F(RateFileTest, LinesInAnyOrderLaterLineWinsAndTableIsSorted)
{
    const RateTable table = load("2,4\r\n1,3,9\r\n0,3,2001-05-01\r\n0,1,1999-01-01\r\n1,1,5\r\n"
                                 "0,2,2010-01-01\r\n1,2,7\r\n1,2,8\r\n");
    ExpectRows(table, {{"Data", "Stawka"}, {"2010-01-01", "8"}, {"2001-05-01", "9"}, {"1999-01-01", "5"}});
}

TEST_F(RateFileTest, OddLinesAreSkippedOrReadByTheLineRules)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<std::vector<QString>> rows;
    };
    const std::vector<Case> cases = {
        {"ctrl-z ends the file", QByteArray("2,2\r\n0,1,2020-01-01\r\n1,1,4\x1A\r\n1,1,99\r\n"),
         {{"Data", "Stawka"}, {"2020-01-01", "4"}}},
        {"lone LF is part of the cell text", "2,2\r\n0,1,2020-01-01\r\n1,1,4\n5\r\n",
         {{"Data", "Stawka"}, {"2020-01-01", "4\n5"}}},
        {"CR alone ends a line, last line without end", "2,2\r0,1,2020-01-01\r1,1,4",
         {{"Data", "Stawka"}, {"2020-01-01", "4"}}},
        {"out of range and negative cells skipped", "2,2\r\n2,1,x\r\n0,2,x\r\n-1,1,x\r\n0,-1,x\r\n0,1,2020-01-01\r\n",
         {{"Data", "Stawka"}, {"2020-01-01", ""}}},
        {"malformed lines skipped", "2,2\r\n0,1\r\nfoo\r\na,1,x\r\n1,b,x\r\n\r\ncw x,5\r\ncw 9,5\r\n1,1,3\r\n",
         {{"Data", "Stawka"}, {"", "3"}}},
        {"growing keeps the header, new rows are empty", "2,3\r\n0,2,2020-01-01\r\n",
         {{"Data", "Stawka"}, {"2020-01-01", ""}, {"", ""}}},
        {"empty size line keeps the table's size", "\r\n0,1,2020-01-01\r\n", {{"Data", "Stawka"}, {"2020-01-01", ""}}},
        {"empty file keeps the design table", "", {{"Data", "Stawka"}, {"", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRows(load(c.bytes), c.rows);
    }
}

TEST_F(RateFileTest, ShrinkingSizeLineDropsCellsOutsideTheNewSize)
{
    const RateTable table = load("1,1\r\n1,0,x\r\n");
    EXPECT_EQ(table.columnCount(), 1);
    ExpectRows(table, {{"Data"}});
}

TEST_F(RateFileTest, UnusableSizeLineReportsCorruptFileAndKeepsTheTable)
{
    const char* sizeLines[] = {
        "0,5", "2,0", "-1,3", "2,x", "2", "x,2",
        "2,4\ncw 0,82\ncw 1,43\n0,0,Data",   // a file with LF-only line ends is one long first line
        "2,2000000000", "2000000000,2", "1001,1", "1000,2001", "2,99999999999999999999",
    };
    for (const char* sizeLine : sizeLines) {
        SCOPED_TRACE(sizeLine);
        const QString file = path("bad.txt");
        WriteBytes(file, QByteArray(sizeLine) + "\r\n0,1,2020-01-01\r\n");
        RateTable table = MakeEmptyRateTable();
        EXPECT_EQ(ErrorOf([&] { LoadRateTable(table, file); }),
                  "Plik jest pusty lub uszkodzony: " + file);
        EXPECT_EQ(table, MakeEmptyRateTable());
    }
}

TEST_F(RateFileTest, LargestAllowedTableLoads)
{
    const RateTable table = load("2,1000000\r\n0,999999,1990-01-01\r\n");
    EXPECT_EQ(table.rowCount(), 1000000);
    EXPECT_EQ(table.cell(1, 0), "1990-01-01");
}

TEST_F(RateFileTest, MissingFileReportsCannotOpen)
{
    RateTable table = MakeEmptyRateTable();
    const QString file = path("none.txt");
    EXPECT_EQ(ErrorOf([&] { LoadRateTable(table, file); }), "Nie można otworzyć pliku " + file);
    EXPECT_EQ(table, MakeEmptyRateTable());
}

TEST_F(RateFileTest, UnwritableTargetReportsCannotCreateAndKeepsTheOldFile)
{
    const RateTable table = MakeEmptyRateTable();
    const QString readOnly = path("ro.txt");
    WriteBytes(readOnly, "old contents");
    MakeReadOnly(readOnly);
    EXPECT_EQ(ErrorOf([&] { SaveRateTable(table, readOnly); }), "Nie można zapisać pliku " + readOnly);
    EXPECT_EQ(ReadBytes(readOnly), "old contents");

    const QString noFolder = path("missing/t.txt");
    EXPECT_EQ(ErrorOf([&] { SaveRateTable(table, noFolder); }), "Nie można zapisać pliku " + noFolder);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ro.txt"});
}

TEST_F(RateFileTest, ShippedTablesLoadSortedWithReadableDatesAndRates)
{
    for (const RateTableFile& file : kRateTableFiles) {
        SCOPED_TRACE(file.fileName);
        RateTable table = MakeEmptyRateTable();
        LoadRateTable(table, RateTablePath(file.id, QStringLiteral(TAMBLOR_SHIPPED_DATA)));
        ASSERT_GT(table.rowCount(), 2);
        for (int r = 1; r < table.rowCount(); ++r) {
            table.row(r).validFrom();
            EXPECT_GE(table.row(r).percent(), 0);
            if (r > 1) {
                EXPECT_GT(table.cell(r - 1, 0), table.cell(r, 0));
            }
        }
    }
}
