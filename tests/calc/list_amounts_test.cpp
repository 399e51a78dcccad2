#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cstring>

#include "base/number_format.h"
#include "calc/entry_list.h"
#include "calc/list_amounts.h"
#include "support/error_text.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

// The kept sum must be the full reading's sum to the last bit, not just close.
void ExpectSameSumAsFullReading(ListAmounts& amounts, const TextGrid& list)
{
    const double kept = amounts.sum(list, kPolish);
    const double full = ListSum(list, kPolish);
    EXPECT_EQ(std::memcmp(&kept, &full, sizeof kept), 0) << kept << " vs " << full;
    EXPECT_EQ(amounts.sumText(list, kPolish), ListSumText(list, kPolish));
}

}  // namespace

// Adding in one order and summing in row order round differently once the
// sum is too large for fifteen digits to hold its grosze: a running total of
// these three additions shows ...122,80, the list read in row order (newest
// first) ...122,70, and the label must show the latter.
TEST(ListAmounts, SumFollowsAddsAsAFullReadingInRowOrderDoes)
{
    TextGrid list = MakeEmptyList(ListKind::Installments);
    ListAmounts amounts;
    // Each newer than the one before, so each goes in on top, as a text a
    // list file can hold (the entry dialog keeps fifteen digits only).
    const std::pair<const char*, double> added[] = {
        {"-87452179809672,08", -87452179809672.08}, {"-27715449,73", -27715449.73}, {"-0,93", -0.93}};
    double runningTotal = 0;
    for (const auto& [text, amount] : added) {
        list.insertRow(1);
        list.setCell(1, 0, FormatTableDate(DayFromYmd(2003, 1, list.rowCount())));
        list.setCell(1, 1, QString::fromLatin1(text));
        amounts.inserted(list, 1, kPolish);
        runningTotal += amount;
        ExpectSameSumAsFullReading(amounts, list);
    }
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(amounts.sumText(list, kPolish), QStringList({"-87", "452", "207", "525", "122,70"}).join(nbsp));
    EXPECT_NE(FormatMoney(runningTotal, kPolish), amounts.sumText(list, kPolish));
}

// A random mix of every change a list goes through, the sum checked after each.
TEST(ListAmounts, SumStaysTheFullReadingsThroughAddsRemovalsEditsSortsAndClearing)
{
    QRandomGenerator draw(2026);
    TextGrid list = MakeEmptyList(ListKind::Installments);
    ListAmounts amounts;
    const double awkward[] = {0.1, 0.2, 0.3, -0.1, -0.2, -0.3, 0.7, -0.6, 1e9 + 0.01, -1e9};
    for (int step = 0; step < 600; ++step) {
        const int entries = EntryCount(list);
        const int what = draw.bounded(100);
        const double amount = draw.bounded(3) == 0 ? awkward[draw.bounded(10)] : draw.bounded(-50000, 50000) * 0.01;
        if (what < 55 || entries == 0) {
            const DayNumber date = DayFromYmd(2000, 1, 1) + draw.bounded(200);
            amounts.inserted(list, AddEntry(list, date, amount, kPolish), kPolish);
        } else if (what < 80) {
            const int row = 1 + draw.bounded(entries);
            list.removeRow(row);
            amounts.removed(row);
        } else if (what < 99) {
            // Rows in some other order, as a load leaves them, then sorted.
            auto& rows = list.rows();
            std::swap(rows[1], rows[static_cast<size_t>(1 + draw.bounded(entries))]);
            amounts.forget();
            ExpectSameSumAsFullReading(amounts, list);
            std::vector<int> origins;
            SortList(list, kPolish, &origins);
            amounts.reordered(origins);
        } else {
            list.truncate(1);
            amounts.cleared();
        }
        ExpectSameSumAsFullReading(amounts, list);
        if (::testing::Test::HasFailure())
            FAIL() << "after step " << step;
    }
}

TEST(ListAmounts, AmountThatDoesNotReadFailsAsTheFullReadingDoesUntilMended)
{
    TextGrid list = MakeEmptyList(ListKind::Advances);
    list.setRowCount(3);
    list.setCell(1, 0, QStringLiteral("2003-05-15"));
    list.setCell(1, 1, QStringLiteral("1,2,3"));
    list.setCell(2, 0, QStringLiteral("2003-04-15"));
    list.setCell(2, 1, QStringLiteral("7,50"));
    ListAmounts amounts;
    amounts.forget();
    EXPECT_EQ(ErrorOf([&] { amounts.sum(list, kPolish); }), "Komórka nie zawiera liczby");
    EXPECT_FALSE(amounts.known());
    // Unknown amounts are read again in full, not patched.
    amounts.inserted(list, 1, kPolish);
    EXPECT_EQ(ErrorOf([&] { amounts.sum(list, kPolish); }), "Komórka nie zawiera liczby");
    list.setCell(1, 1, QString());   // an empty amount reads as 0
    EXPECT_EQ(amounts.sumText(list, kPolish), "7,50");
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
