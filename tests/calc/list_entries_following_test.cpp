#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstring>

#include "base/errors.h"
#include "base/number_format.h"
#include "calc/entry_list.h"
#include "calc/list_entries.h"
#include "calc/list_file.h"
#include "base/date_ordered_rows.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

// What a calculation asks of entry i, or the error it meets; the date also
// as a calculation of a leap year reads it, where a date without its year
// ("02-29") reads otherwise than in most years.
QString Asked(const ListEntries& entries, size_t i)
{
    QString date, amount;
    try {
        date = QString::number(entries.date(i));
    } catch (const TamblorError& error) {
        date = error.message();
    }
    try {
        date += QLatin1Char('|') + QString::number(entries.date(i, 2028));
    } catch (const TamblorError& error) {
        date += QLatin1Char('|') + error.message();
    }
    try {
        const double value = entries.amount(i);
        amount = QString::number(value, 'g', 17);
    } catch (const TamblorError& error) {
        amount = error.message();
    }
    return date + QLatin1Char('|') + amount;
}

using Rows = std::vector<std::vector<QString>>;

// The entries kept through the changes are the rows read afresh, entry by
// entry and error by error, with the same texts; their sum is the fresh
// reading's to the last bit.
void ExpectSameAsFullReading(const ListEntries& kept, const Rows& rows)
{
    const ListEntries full = ListEntries::fromRows(rows, kPolish);
    ASSERT_EQ(kept.size(), full.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        ASSERT_EQ(Asked(kept, i), Asked(full, i)) << "entry " << i;
        for (int column = 0; column < 3; ++column)
            ASSERT_EQ(kept.text(i, column, kPolish), full.text(i, column, kPolish)) << "entry " << i;
    }
    QString keptSum, fullSum;
    try {
        keptSum = FormatMoney(kept.sum(), kPolish);
    } catch (const TamblorError& error) {
        keptSum = error.message();
    }
    try {
        fullSum = FormatMoney(full.sum(), kPolish);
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
    Rows rows;
    ListEntries entries;
    // Each newer than the one before, so each goes in on top, as a text a
    // list file can hold (the entry dialog keeps fifteen digits only).
    const std::pair<const char*, double> added[] = {
        {"-87452179809672,08", -87452179809672.08}, {"-27715449,73", -27715449.73}, {"-0,93", -0.93}};
    double runningTotal = 0;
    for (const auto& [text, amount] : added) {
        const std::vector<QString> row{FormatTableDate(DayFromYmd(2003, 1, static_cast<int>(rows.size()) + 2)),
                                       QString::fromLatin1(text)};
        rows.insert(rows.begin(), row);
        entries.insertRow(0, row, kPolish);
        runningTotal += amount;
        ExpectSameAsFullReading(entries, rows);
    }
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(FormatMoney(entries.sum(), kPolish), QStringList({"-87", "452", "207", "525", "122,70"}).join(nbsp));
    EXPECT_NE(FormatMoney(runningTotal, kPolish), FormatMoney(entries.sum(), kPolish));
}

// A random mix of every change a list goes through, rows as a file can hold
// them among them (cells that do not read, texts the program writes
// otherwise, a third field), the kept entries checked against a fresh
// reading after each.
TEST(ListEntries, KeptEntriesStayTheFullReadingThroughInsertsRemovalsSortsAndClearing)
{
    QRandomGenerator draw(2026);
    Rows rows;
    ListEntries entries;
    const double awkward[] = {0.1, 0.2, 0.3, -0.1, -0.2, -0.3, 0.7, -0.6, 1e9 + 0.01, -1e9};
    const std::vector<QString> loaded[] = {{"2003-02-30", "1,00"}, {"2003-01-01", "1,2,3"}, {"x", "y"}, {"", ""},
                                           {"2003-01-01", "1.5"},  {"2003-01-01"},          {"2003-01-01", "2,00", "z"},
                                           {"07-01", "1,00"},      {"02-29", "2,00"}};
    for (int step = 0; step < 600; ++step) {
        const auto count = static_cast<int>(rows.size());
        const int what = draw.bounded(100);
        const double amount = draw.bounded(3) == 0 ? awkward[draw.bounded(10)] : draw.bounded(-50000, 50000) * 0.01;
        if (what < 50 || count == 0) {
            const DayNumber date = DayFromYmd(2000, 1, 1) + draw.bounded(200);
            const auto at = static_cast<size_t>(draw.bounded(count + 1));
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at),
                        {FormatTableDate(date), FormatFixed(amount, 2, kPolish)});
            entries.insert(at, date, amount, kPolish);
        } else if (what < 58) {
            const std::vector<QString>& cells = loaded[draw.bounded(static_cast<int>(std::size(loaded)))];
            const auto at = static_cast<size_t>(draw.bounded(count + 1));
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), cells);
            entries.insertRow(at, cells, kPolish);
        } else if (what < 80) {
            const auto at = static_cast<size_t>(draw.bounded(count));
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
            entries.erase(at);
        } else if (what < 99) {
            std::stable_sort(rows.begin(), rows.end(), [](const std::vector<QString>& a, const std::vector<QString>& b) {
                return RowBelongsAbove(a, b);
            });
            entries.sortNewestFirst(kPolish);
        } else {
            rows.clear();
            entries.clear();
        }
        ExpectSameAsFullReading(entries, rows);
        if (::testing::Test::HasFailure())
            FAIL() << "after step " << step;
    }
}

// A list file read into a list that already holds entries: a line of fewer
// fields keeps the rest of the row that stood in its place, and the entry is
// read from what the row then holds.
TEST(EntryList, ShortLinesOfAFileKeepTheCellsOfTheRowsBefore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.dat"));
    EntryList list(ListKind::Advances, kPolish);
    list.add(DayFromYmd(2003, 5, 15), 1200);
    list.add(DayFromYmd(2003, 4, 15), 7.5);
    WriteBytes(path, "Data\r\n2003-06-30\r\n2003-01-02,\"1,00\"\r\n2002-01-01\r\n");
    ASSERT_TRUE(list.read(path));
    EXPECT_EQ(list.header(0), "Data");
    EXPECT_EQ(list.header(1), "Kwota");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.cell(0, 1), "1200,00");
    EXPECT_EQ(list.entries().amount(0), 1200);
    EXPECT_EQ(list.cell(1, 1), "1,00");
    EXPECT_EQ(list.cell(2, 1), "");
    EXPECT_EQ(list.entries().amount(2), 0);
}
