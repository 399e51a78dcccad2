#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstring>

#include "base/errors.h"
#include "base/number_format.h"
#include "calc/entry_list.h"
#include "calc/list_entries.h"
#include "calc/list_file.h"
#include "support/error_text.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

// What a calculation asks of entry i, or the error it meets.
QString Asked(const ListEntries& entries, size_t i)
{
    QString date, amount;
    try {
        date = QString::number(entries.date(i));
    } catch (const TamblorError& error) {
        date = error.message();
    }
    try {
        const double value = entries.amount(i);
        amount = QString::number(value, 'g', 17);
    } catch (const TamblorError& error) {
        amount = error.message();
    }
    return date + QLatin1Char('|') + amount;
}

// The entries kept along with the rows are the rows read afresh, entry by
// entry and error by error; their sum is the full reading's to the last bit.
void ExpectSameAsFullReading(const ListEntries& kept, const TextGrid& list)
{
    const ListEntries full = ListEntries::fromGrid(list, kPolish);
    ASSERT_EQ(kept.size(), full.size());
    for (size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(Asked(kept, i), Asked(full, i)) << "entry " << i;
    QString keptSum, fullSum;
    try {
        const double sum = kept.sum();
        const double listSum = ListSum(list, kPolish);
        EXPECT_EQ(std::memcmp(&sum, &listSum, sizeof sum), 0) << sum << " vs " << listSum;
        keptSum = FormatMoney(sum, kPolish);
    } catch (const TamblorError& error) {
        keptSum = error.message();
    }
    try {
        fullSum = ListSumText(list, kPolish);
    } catch (const TamblorError& error) {
        fullSum = error.message();
    }
    EXPECT_EQ(keptSum, fullSum);
}

}  // namespace

// Adding in one order and summing in row order round differently once the
// sum is too large for fifteen digits to hold its grosze: a running total of
// these three additions shows ...122,80, the list read in row order (newest
// first) ...122,70, and the label must show the latter.
TEST(ListEntries, SumFollowsInsertsAsAFullReadingInRowOrderDoes)
{
    TextGrid list = MakeEmptyList(ListKind::Installments);
    ListEntries entries;
    // Each newer than the one before, so each goes in on top, as a text a
    // list file can hold (the entry dialog keeps fifteen digits only).
    const std::pair<const char*, double> added[] = {
        {"-87452179809672,08", -87452179809672.08}, {"-27715449,73", -27715449.73}, {"-0,93", -0.93}};
    double runningTotal = 0;
    for (const auto& [text, amount] : added) {
        list.insertRow(1);
        list.setCell(1, 0, FormatTableDate(DayFromYmd(2003, 1, list.rowCount())));
        list.setCell(1, 1, QString::fromLatin1(text));
        entries.insert(0, list.cell(1, 0), list.cell(1, 1), kPolish);
        runningTotal += amount;
        ExpectSameAsFullReading(entries, list);
    }
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(FormatMoney(entries.sum(), kPolish), QStringList({"-87", "452", "207", "525", "122,70"}).join(nbsp));
    EXPECT_NE(FormatMoney(runningTotal, kPolish), FormatMoney(entries.sum(), kPolish));
}

// A random mix of every change a list goes through, unreadable cells among
// them, the kept entries checked against a fresh reading after each.
TEST(ListEntries, KeptEntriesStayTheFullReadingThroughInsertsRemovalsSortsAndClearing)
{
    QRandomGenerator draw(2026);
    TextGrid list = MakeEmptyList(ListKind::Installments);
    ListEntries entries;
    const double awkward[] = {0.1, 0.2, 0.3, -0.1, -0.2, -0.3, 0.7, -0.6, 1e9 + 0.01, -1e9};
    const char* unreadable[][2] = {{"2003-02-30", "1,00"}, {"2003-01-01", "1,2,3"}, {"x", "y"}, {"", ""}};
    for (int step = 0; step < 600; ++step) {
        const int count = EntryCount(list);
        const int what = draw.bounded(100);
        const double amount = draw.bounded(3) == 0 ? awkward[draw.bounded(10)] : draw.bounded(-50000, 50000) * 0.01;
        if (what < 50 || count == 0) {
            const DayNumber date = DayFromYmd(2000, 1, 1) + draw.bounded(200);
            const int row = AddEntry(list, date, amount, kPolish);
            entries.insert(static_cast<size_t>(row - 1), list.cell(row, 0), list.cell(row, 1), kPolish);
        } else if (what < 58) {
            // A row as a list file can hold it, put anywhere.
            const auto& cells = unreadable[draw.bounded(4)];
            const int row = 1 + draw.bounded(count + 1);
            list.insertRow(row);
            list.setCell(row, 0, QString::fromLatin1(cells[0]));
            list.setCell(row, 1, QString::fromLatin1(cells[1]));
            entries.insert(static_cast<size_t>(row - 1), list.cell(row, 0), list.cell(row, 1), kPolish);
        } else if (what < 80) {
            const int row = 1 + draw.bounded(count);
            list.removeRow(row);
            entries.erase(static_cast<size_t>(row - 1));
        } else if (what < 99) {
            std::vector<int> origins;
            SortList(list, kPolish, &origins);
            entries.reorder(origins);
        } else {
            list.truncate(1);
            entries.clear();
        }
        ExpectSameAsFullReading(entries, list);
        if (::testing::Test::HasFailure())
            FAIL() << "after step " << step;
    }
}

// The list a page holds: its entries follow every change of its rows, a load
// of a file with a cell that does not read among them.
TEST(EntryList, EntriesFollowTheRowsThroughAddsRemovalsAndALoad)
{
    EntryList list(ListKind::Advances, kPolish);
    list.add(DayFromYmd(2003, 4, 15), 7.5);
    list.add(DayFromYmd(2003, 5, 15), 1200);
    list.add(DayFromYmd(2003, 1, 1), 10);
    list.remove(2);
    ExpectSameAsFullReading(list.entries(), list.grid());
    EXPECT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries().date(0), DayFromYmd(2003, 5, 15));

    TextGrid file = MakeEmptyList(ListKind::Advances);
    file.setRowCount(4);
    const char* cells[][2] = {{"2003-04-15", "7,50"}, {"2003-05-15", "1,2,3"}, {"2003-06-31", "2,00"}};
    for (int row = 1; row < 4; ++row) {
        file.setCell(row, 0, QString::fromLatin1(cells[row - 1][0]));
        file.setCell(row, 1, QString::fromLatin1(cells[row - 1][1]));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.dat"));
    ASSERT_TRUE(WriteListFile(file, path));
    ASSERT_TRUE(list.read(path));
    ExpectSameAsFullReading(list.entries(), list.grid());
    EXPECT_EQ(ErrorOf([&] { list.sort(); }), "Komórka nie zawiera liczby");
    // Sorts the rows left in file order first; the sum still fails.
    EXPECT_EQ(ErrorOf([&] { list.add(DayFromYmd(2002, 1, 1), 1); }), "Komórka nie zawiera liczby");
    ExpectSameAsFullReading(list.entries(), list.grid());
    EXPECT_EQ(list.entries().date(list.entries().size() - 1), DayFromYmd(2002, 1, 1));
}

TEST(SortList, OriginsNameTheRowEachSortedRowCameFrom)
{
    TextGrid list = MakeEmptyList(ListKind::Installments);
    const char* rows[][2] = {{"2003-01-01", "5,00"}, {"2004-01-01", "1,00"}, {"2003-01-01", "9,00"}, {"", "2,00"}};
    for (const auto& row : rows) {
        list.appendRow();
        list.setCell(list.rowCount() - 1, 0, QString::fromLatin1(row[0]));
        list.setCell(list.rowCount() - 1, 1, QString::fromLatin1(row[1]));
    }
    const TextGrid before = list;
    std::vector<int> origins;
    SortList(list, kPolish, &origins);
    EXPECT_EQ(origins, (std::vector<int>{2, 3, 1, 4}));
    for (int row = 1; row < list.rowCount(); ++row)
        EXPECT_EQ(list.rowCells(row), before.rowCells(origins[static_cast<size_t>(row - 1)]));
}
