#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "rates/program_rate_tables.h"
#include "rates/rate_file.h"
#include "support/calc_fixture.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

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
        SaveRateTable(Table({{"2003-01-01", "13"}, {"2002-01-01", "20"}}), tables.filePath(RateTableId::Tax));
        SaveRateTable(Table({{"2025-10-09", "9,25"}}), tables.filePath(RateTableId::Statutory));
        for (const RateTableFile& file : kRateTableFiles)
            tables.addObserver(file.id, &heard[static_cast<size_t>(file.id)]);
    }

    HeardChanges& heardBy(RateTableId id) { return heard[static_cast<size_t>(id)]; }
    RateTable onDisk(RateTableId id)
    {
        RateTable table = MakeEmptyRateTable();
        LoadRateTable(table, tables.filePath(id), kPolish);
        return table;
    }

    QTemporaryDir folder;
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
    const QString error = ErrorOf([&] { tables.load(RateTableId::Statutory); });
    EXPECT_TRUE(error.startsWith(QString::fromUtf8("Plik jest pusty lub uszkodzony"))) << error.toStdString();
    EXPECT_EQ(heardBy(RateTableId::Statutory).refreshes, 1);
}

TEST_F(ProgramRateTablesTest, AddAndRemoveWriteTheFileAndTellTheGrid)
{
    tables.load(RateTableId::Tax);
    tables.add(RateTableId::Tax, DayFromYmd(2004, 3, 1), QStringLiteral("12,5"));
    EXPECT_EQ(tables.table(RateTableId::Tax).cell(1, 0), QStringLiteral("2004-03-01"));
    EXPECT_EQ(onDisk(RateTableId::Tax), tables.table(RateTableId::Tax));
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 2);

    EXPECT_TRUE(tables.remove(RateTableId::Tax, 3));
    EXPECT_EQ(tables.table(RateTableId::Tax), Table({{"2004-03-01", "12,5"}, {"2003-01-01", "13"}}));
    EXPECT_EQ(onDisk(RateTableId::Tax), tables.table(RateTableId::Tax));
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 3);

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
    EXPECT_EQ(tables.table(RateTableId::Tax).rowCount(), 4);
    EXPECT_EQ(ErrorOf([&] { tables.remove(RateTableId::Tax, 1); }), QStringLiteral("Nie można zapisać pliku ") + path);
    EXPECT_EQ(tables.table(RateTableId::Tax).rowCount(), 3);
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 3);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(ProgramRateTablesTest, CalculationsSeeTheTablesThemselvesAndTheContractualRefillIsTold)
{
    HeardChanges contractualGrid;
    tables.addContractualObserver(&contractualGrid);
    const RateTables forCalculations = tables.forCalculations();
    for (const RateTableFile& file : kRateTableFiles)
        EXPECT_EQ(forCalculations.file(file.id), &tables.table(file.id));
    EXPECT_EQ(forCalculations.typed, &tables.contractual());

    tables.contractualRefilled();
    EXPECT_EQ(contractualGrid.refreshes, 1);
    for (const HeardChanges& grid : heard)
        EXPECT_EQ(grid.refreshes, 0);
}

TEST_F(ProgramRateTablesTest, NbpRatesGoOnlyIntoTablesWithAFileAndEachChangedGridHears)
{
    tables.load(RateTableId::Tax);
    tables.load(RateTableId::Statutory);
    heard[0] = heard[1] = HeardChanges();
    auto proposal = [](const char* file, DayNumber day, const char* rate) {
        ProposedRate row;
        row.tableFile = QString::fromLatin1(file);
        row.validFrom = day;
        row.rateText = QString::fromLatin1(rate);
        return row;
    };
    const QStringList changed = tables.addNbpRates({proposal("St_ust.txt", DayFromYmd(2025, 11, 6), "9"),
                                                    proposal("St_han.txt", DayFromYmd(2025, 11, 6), "11")});

    EXPECT_EQ(changed, QStringList{QStringLiteral("St_ust.txt")}) << "St_han.txt has no file";
    EXPECT_EQ(tables.table(RateTableId::Statutory).cell(1, 0), QStringLiteral("2025-11-06"));
    EXPECT_EQ(onDisk(RateTableId::Statutory), tables.table(RateTableId::Statutory));
    EXPECT_EQ(tables.table(RateTableId::Commercial), MakeEmptyRateTable());
    EXPECT_EQ(heardBy(RateTableId::Statutory).refreshes, 1);
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 0);
    EXPECT_EQ(heardBy(RateTableId::Commercial).refreshes, 0);

    // A file that cannot be written stops the update there; the tables before it keep their rows.
    MakeReadOnly(tables.filePath(RateTableId::Statutory));
    const RateTable statutory = tables.table(RateTableId::Statutory);
    EXPECT_EQ(ErrorOf([&] {
                  tables.addNbpRates({proposal("St_pod.txt", DayFromYmd(2025, 11, 6), "11,5"),
                                      proposal("St_ust.txt", DayFromYmd(2025, 12, 4), "9,5")});
              }),
              QStringLiteral("Nie można zapisać pliku ") + tables.filePath(RateTableId::Statutory));
    EXPECT_EQ(onDisk(RateTableId::Tax).cell(1, 1), QStringLiteral("11,5"));
    EXPECT_EQ(heardBy(RateTableId::Tax).refreshes, 1);
    EXPECT_EQ(tables.table(RateTableId::Statutory), statutory);
    EXPECT_EQ(heardBy(RateTableId::Statutory).refreshes, 1);
}
