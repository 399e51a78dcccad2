/*
 * Tests ResultsSheet, which keeps the results rows under its own fixed header, along with the
 * totals and their notes. It tells a GridObserver and a totals callback when these change. The
 * fixture registers HeardRows and a counting callback before each test. HeardRows fails the test
 * on any insert or remove notice, so writes and clears may announce themselves only by refresh.
 * The cases cover the first state, write and clear, taking over a large grid's storage, totals
 * that outlive a clear, and clipboard text.
 */
#include <gtest/gtest.h>

#include "report/results_sheet.h"

namespace {

// What the results grid hears.
struct HeardRows : GridObserver {
    int refreshes = 0;
    void refresh() override { ++refreshes; }
    void rowsInsertedAt(int, int) override { ADD_FAILURE() << "the results tell only refresh"; }
    void rowsRemovedAt(int, int) override { ADD_FAILURE() << "the results tell only refresh"; }
};

// A calculation's rows: the results header and `count` rows whose first cell names them.
TextGrid CalculationRows(int count)
{
    // Only cells 0 and 3 are filled; the other four stay empty, which the clipboard test relies
    // on.
    TextGrid rows = MakeResultsGrid();
    for (int row = 1; row <= count; ++row) {
        rows.appendRow();
        rows.setCell(row, 0, QStringLiteral("row %1").arg(row));
        rows.setCell(row, 3, QString::number(row * 10));
    }
    return rows;
}

class ResultsSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registered before each test so that every notice is counted.
        sheet.setRowsView(&heard);
        sheet.setTotalsView([this] { ++totalsShown; });
    }

    ResultsSheet sheet;
    HeardRows heard;
    int totalsShown = 0;
};

}  // namespace

TEST_F(ResultsSheetTest, BeforeAnyCalculationTheHeaderAndOneEmptyRow)
{
    // Before any calculation there are two rows, the header and one empty row, and hasRows is
    // still true.
    EXPECT_EQ(sheet.rows().rowCount(), 2);
    EXPECT_EQ(sheet.rows().rowCells(0), MakeResultsGrid().rowCells(0));
    EXPECT_TRUE(sheet.hasRows());
    EXPECT_EQ(sheet.totals().interest, QStringLiteral("0,00"));
}

TEST_F(ResultsSheetTest, WriteAndClearReplaceTheRowsUnderTheHeaderAndTellTheGrid)
{
    const TextGrid rows = CalculationRows(3);
    sheet.write(rows);
    EXPECT_EQ(sheet.rows(), rows);
    EXPECT_GE(heard.refreshes, 1);

    // Reset so that the clear must send exactly one refresh.
    heard.refreshes = 0;
    sheet.clear();
    EXPECT_EQ(sheet.rows().rowCount(), 1);
    EXPECT_FALSE(sheet.hasRows());
    EXPECT_EQ(heard.refreshes, 1);

    heard.refreshes = 0;
    sheet.write(CalculationRows(2));
    EXPECT_EQ(sheet.rows(), CalculationRows(2));
    EXPECT_GE(heard.refreshes, 1);
    EXPECT_EQ(totalsShown, 0) << "the rows alone change";
}

TEST_F(ResultsSheetTest, ALargeResultMovesOverWithoutACopyAndTheSheetsHeaderStays)
{
    TextGrid rows = CalculationRows(100000);
    // The incoming header is overwritten; the sheet keeps its own.
    rows.setCell(0, 0, QStringLiteral("not the header"));
    // The address of the last row's cell vector is saved to prove that the sheet keeps the moved
    // storage instead of copying it.
    const std::vector<QString>* lastRow = &rows.rows().back();
    sheet.write(std::move(rows));

    ASSERT_EQ(sheet.rows().rowCount(), 100001);
    EXPECT_EQ(&sheet.rows().rowCells(100000), lastRow) << "the rows are the calculation's own";
    EXPECT_EQ(sheet.rows().rowCells(0), MakeResultsGrid().rowCells(0));
    EXPECT_EQ(sheet.rows().cell(100000, 0), QStringLiteral("row 100000"));
    EXPECT_EQ(heard.refreshes, 1);

    // Rows of another shape are copied under the header as far as they go.
    TextGrid narrow(3, 2);
    // Three rows of only two columns.
    narrow.setCell(2, 0, QStringLiteral("x"));
    sheet.write(std::move(narrow));
    ASSERT_EQ(sheet.rows().rowCount(), 3);
    EXPECT_EQ(sheet.rows().cell(2, 0), QStringLiteral("x"));
    EXPECT_EQ(sheet.rows().rowCells(0), MakeResultsGrid().rowCells(0));
}

TEST_F(ResultsSheetTest, TotalsAndTheirNotesAreShownAndKeptAcrossAClear)
{
    ResultTotals totals;
    totals.interest = QStringLiteral("1 234,00");
    totals.taxRounding = TaxRounding::FullZloty;
    totals.maximumNotes = QStringList{QStringLiteral("first"), QStringLiteral("second")};
    totals.rateTable = RateTableState{DayFromYmd(2025, 1, 1), DayFromYmd(2026, 1, 1), std::nullopt};
    sheet.showTotals(totals);

    EXPECT_EQ(totalsShown, 1);
    EXPECT_EQ(sheet.totals().interest, QStringLiteral("1 234,00"));
    EXPECT_EQ(sheet.roundingNote(), TaxRoundingNote(TaxRounding::FullZloty));
    // Several notes are joined by a line break.
    EXPECT_EQ(sheet.maximumNote(), QStringLiteral("first\nsecond"));
    EXPECT_EQ(sheet.ratesNote(), StaleRatesNote(totals.rateTable));
    EXPECT_FALSE(sheet.ratesNote().isEmpty());

    // A clear leaves the totals in place and does not call the totals view.
    sheet.clear();
    EXPECT_EQ(sheet.totals().interest, QStringLiteral("1 234,00"));
    EXPECT_EQ(totalsShown, 1);
}

TEST_F(ResultsSheetTest, ClipboardTextOfABlockOfRows)
{
    sheet.write(CalculationRows(3));
    // Rows 2 to 3: each is six cells joined by five tabs ("row 2", "", "", "20", "", "") and ended
    // by CRLF. A single row gets no trailing CRLF.
    EXPECT_EQ(sheet.clipboardText(2, 3), QStringLiteral("row 2\t\t\t20\t\t\r\nrow 3\t\t\t30\t\t\r\n"));
    EXPECT_EQ(sheet.clipboardText(1, 1), QStringLiteral("row 1\t\t\t10\t\t"));
}
