/*
 * Covers ProgramRateTables, which holds one RateTable per RateTableId, reads each from its own
 * file in a folder, and tells the GridObserver registered for that id about every change only
 * through refresh. Load works on one table at a time and leaves the design table when the file is
 * missing. Add and remove first read the file again, change it there and write it back. A row is
 * removed by its date and rate, so rows another program wrote in the meantime are kept. A write
 * that fails throws, but the change stays in memory and the grid is still told. reloadChanged
 * reads again only the files changed on disk.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "rates/program_rate_tables.h"
#include "rates/rate_file.h"
#include "support/calc_fixture.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

// The regional settings the tables are built with.
const RegionalSettings kPolish = RegionalSettings::polish();
using calc_fixture::Table;

// What a grid showing a table hears.
struct HeardChanges : GridObserver {
    int refreshes = 0;
    void refresh() override { ++refreshes; }
    void rowsInsertedAt(int, int) override { ADD_FAILURE() << "the tables tell only refresh"; }
    void rowsRemovedAt(int, int) override { ADD_FAILURE() << "the tables tell only refresh"; }
};

class ProgramRateTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the Tax and Statutory files exist; Commercial is left without a file for the
        // missing-file case.
        SaveRateTable(Table({{"2003-01-01", "13"}, {"2002-01-01", "20"}}), tables.filePath(RateTableId::Tax));
        SaveRateTable(Table({{"2025-10-09", "9,25"}}), tables.filePath(RateTableId::Statutory));
        // One observer per id, indexed by the id cast to size_t, so heard must have
        // kRateTableCount entries.
        for (const RateTableFile& file : kRateTableFiles)
            tables.addObserver(file.id, &heard[static_cast<size_t>(file.id)]);
    }

    HeardChanges& heardBy(RateTableId id) { return heard[static_cast<size_t>(id)]; }
    // Reads the file afresh into a design table, to compare what was written with what is held in
    // memory.
    RateTable onDisk(RateTableId id)
    {
        RateTable table = MakeEmptyRateTable();
        LoadRateTable(table, tables.filePath(id));
        return table;
    }

    QTemporaryDir folder;
    // Declared after folder, so the folder already exists when its path is taken here.
    ProgramRateTables tables{folder.path(), kPolish};
    HeardChanges heard[kRateTableCount];
};

}  // namespace

TEST_F(ProgramRateTablesTest, LoadReadsEachTableFromItsFileAndTellsItsGrid)
{
    EXPECT_TRUE(tables.load(RateTableId::Tax));
    EXPECT_EQ(tables.table(RateTableId::Tax), Table({{"2003-01-01", "13"}, {"2002-01-01", "20"}}));
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 1);
    EXPECT_EQ(heardBy(RateTableId::Statutory).refreshes, 0) << "only the loaded table's grid hears";

    // No file: the design state stays, nothing to tell, the caller gives the notice.
    EXPECT_FALSE(tables.load(RateTableId::Commercial));
    EXPECT_EQ(tables.table(RateTableId::Commercial), MakeEmptyRateTable());
    EXPECT_EQ(heardBy(RateTableId::Commercial).refreshes, 0);
    EXPECT_EQ(MissingRateTableNotice(tables.filePath(RateTableId::Commercial)),
              QStringLiteral("Nie znaleziono tabeli odsetek: \"") + tables.filePath(RateTableId::Commercial) + "\"");
}

TEST_F(ProgramRateTablesTest, AFileThatDoesNotReadThrowsAndTheGridStillHears)
{
    WriteBytes(tables.filePath(RateTableId::Statutory), "not a table\r\n");
    // Load throws the reader's error, yet the grid still hears one refresh.
    const QString error = ErrorOf([&] { tables.load(RateTableId::Statutory); });
    EXPECT_TRUE(error.startsWith(QString::fromUtf8("Plik jest pusty lub uszkodzony"))) << error.toStdString();
    EXPECT_EQ(heardBy(RateTableId::Statutory).refreshes, 1);
}

TEST_F(ProgramRateTablesTest, AddAndRemoveWriteTheFileAndTellTheGrid)
{
    tables.load(RateTableId::Tax);
    tables.add(RateTableId::Tax, DayFromYmd(2004, 3, 1), QStringLiteral("12,5"));
    // The new row sorts in newest first: 2004-03-01 lands at row 1, above 2003 and 2002, with row
    // 0 as the header.
    EXPECT_EQ(tables.table(RateTableId::Tax).cell(1, 0), QStringLiteral("2004-03-01"));
    EXPECT_EQ(onDisk(RateTableId::Tax), tables.table(RateTableId::Tax));
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 2);

    // After the add, row 3 is 2002-01-01: header, then 2004, 2003, 2002.
    EXPECT_TRUE(tables.remove(RateTableId::Tax, 3));
    EXPECT_EQ(tables.table(RateTableId::Tax), Table({{"2004-03-01", "12,5"}, {"2003-01-01", "13"}}));
    EXPECT_EQ(onDisk(RateTableId::Tax), tables.table(RateTableId::Tax));
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 3);

    // Row 0 is the header, 3 is now past the last row (rows 0 to 2), and -1 is negative; none of
    // them is a rate row.
    for (int notARateRow : {0, 3, -1})
        EXPECT_FALSE(tables.remove(RateTableId::Tax, notARateRow)) << notARateRow;
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 3) << "nothing removed, nothing told";
}

TEST_F(ProgramRateTablesTest, AChangeWhoseFileCannotBeWrittenStaysInTheTableAndIsTold)
{
    tables.load(RateTableId::Tax);
    const QString path = tables.filePath(RateTableId::Tax);
    MakeReadOnly(path);
    const QByteArray before = ReadBytes(path);

    EXPECT_EQ(ErrorOf([&] { tables.add(RateTableId::Tax, DayFromYmd(2004, 3, 1), QStringLiteral("12")); }),
              QStringLiteral("Nie można zapisać pliku ") + path);
    // The failed add still leaves four rows in memory, the header and three rates; after the
    // failed remove, three are left.
    EXPECT_EQ(tables.table(RateTableId::Tax).rowCount(), 4);
    EXPECT_EQ(ErrorOf([&] { tables.remove(RateTableId::Tax, 1); }), QStringLiteral("Nie można zapisać pliku ") + path);
    EXPECT_EQ(tables.table(RateTableId::Tax).rowCount(), 3);
    // Three refreshes: the load, the add and the remove, each told even though its write threw.
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 3);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(ProgramRateTablesTest, CalculationsSeeTheTablesThemselves)
{
    const RateTables forCalculations = tables.forCalculations();
    for (const RateTableFile& file : kRateTableFiles)
        EXPECT_EQ(forCalculations.file(file.id), &tables.table(file.id));
    for (const HeardChanges& grid : heard)
        EXPECT_EQ(grid.refreshes, 0);
}

TEST_F(ProgramRateTablesTest, AChangeGoesIntoTheFileAsAnotherProgramLeftItNeverOverItsRows)
{
    tables.load(RateTableId::Tax);
    const QString path = tables.filePath(RateTableId::Tax);
    // Another program adds a row after this one read the table.
    SaveRateTable(Table({{"2005-01-01", "11"}, {"2003-01-01", "13"}, {"2002-01-01", "20"}}), path);
    // The add reads the file first, so the 2005 row the other program wrote sits next to the new
    // 2006 row instead of being overwritten.
    tables.add(RateTableId::Tax, DayFromYmd(2006, 1, 1), QStringLiteral("10"));
    EXPECT_EQ(onDisk(RateTableId::Tax),
              Table({{"2006-01-01", "10"}, {"2005-01-01", "11"}, {"2003-01-01", "13"}, {"2002-01-01", "20"}}));
    EXPECT_EQ(tables.table(RateTableId::Tax), onDisk(RateTableId::Tax));

    // "Usuń" of the row 2005-01-01 (row 2 here) after the other program moved it
    // to row 3: the row of that date and rate goes, not what now stands at row 2.
    SaveRateTable(Table({{"2007-01-01", "9"}, {"2006-01-01", "10"}, {"2005-01-01", "11"}, {"2002-01-01", "20"}}),
                  path);
    ASSERT_EQ(tables.table(RateTableId::Tax).cell(2, 0), QStringLiteral("2005-01-01"));
    // In memory row 2 holds 2005-01-01 at rate 11, and in the file that row now sits at row 3; the
    // row matching that date and rate is the one that goes.
    EXPECT_TRUE(tables.remove(RateTableId::Tax, 2));
    EXPECT_EQ(onDisk(RateTableId::Tax), Table({{"2007-01-01", "9"}, {"2006-01-01", "10"}, {"2002-01-01", "20"}}));

    // A row the other program already removed: nothing more is removed.
    SaveRateTable(Table({{"2007-01-01", "9"}, {"2002-01-01", "20"}}), path);
    // Row 2 in memory is now 2006-01-01, which the other program has already removed, so remove
    // finds no match and returns false.
    EXPECT_FALSE(tables.remove(RateTableId::Tax, 2));
    EXPECT_EQ(onDisk(RateTableId::Tax), Table({{"2007-01-01", "9"}, {"2002-01-01", "20"}}));
    EXPECT_EQ(tables.table(RateTableId::Tax), onDisk(RateTableId::Tax)) << "the grid shows the table as read again";

    // A file left damaged is not written over with this program's copy.
    WriteBytes(path, "not a table\r\n");
    // The file is read before any write, so its damage stops the add with the reader's error
    // before anything is written.
    EXPECT_TRUE(ErrorOf([&] { tables.add(RateTableId::Tax, DayFromYmd(2008, 1, 1), QStringLiteral("8")); })
                    .startsWith(QString::fromUtf8("Plik jest pusty lub uszkodzony")));
    EXPECT_EQ(ReadBytes(path), QByteArray("not a table\r\n"));
}

TEST_F(ProgramRateTablesTest, ReloadChangedReadsOnlyTheTablesChangedOnDiskAndReportsADamagedFileOnce)
{
    tables.load(RateTableId::Tax);
    tables.load(RateTableId::Statutory);
    // Resets the counts left by the two loads, so the checks below count only what reloadChanged
    // tells.
    heard[0] = heard[1] = HeardChanges();
    // With no file changed since the loads, nothing is read again and no grid hears anything.
    EXPECT_EQ(tables.reloadChanged(), QStringList());
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 0);

    // A new newest row is written to the Statutory file only, so only that table is read again,
    // with no message.
    SaveRateTable(Table({{"2025-11-06", "9,75"}, {"2025-10-09", "9,25"}}), tables.filePath(RateTableId::Statutory));
    EXPECT_EQ(tables.reloadChanged(), QStringList());
    EXPECT_EQ(tables.table(RateTableId::Statutory).cell(1, 1), QStringLiteral("9,75"));
    EXPECT_EQ(heardBy(RateTableId::Statutory).refreshes, 1);
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 0);

    const RateTable tax = tables.table(RateTableId::Tax);
    WriteBytes(tables.filePath(RateTableId::Tax), "2,x\r\n");
    EXPECT_EQ(tables.reloadChanged(),
              QStringList{QString::fromUtf8("Plik jest pusty lub uszkodzony: ") + tables.filePath(RateTableId::Tax)});
    EXPECT_EQ(tables.reloadChanged(), QStringList()) << "the same damage is reported once";
    // The table in memory stays as it was before the damaged file was written.
    EXPECT_EQ(tables.table(RateTableId::Tax), tax);
}
