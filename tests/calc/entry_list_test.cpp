#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "base/date_ordered_rows.h"
#include "calc/entry_list.h"
#include "support/error_text.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();
const RegionalSettings kEnglish = RegionalSettings::english();

std::vector<std::vector<QString>> Entries(const TextGrid& list)
{
    std::vector<std::vector<QString>> entries;
    for (int row = 1; row < list.rowCount(); ++row)
        entries.push_back(list.rowCells(row));
    return entries;
}

}  // namespace

TEST(EntryList, EmptyListsHaveTheirHeadersWidthsAndAZeroSum)
{
    const TextGrid installments = MakeEmptyList(ListKind::Installments);
    const TextGrid advances = MakeEmptyList(ListKind::Advances);
    EXPECT_EQ(installments.rowCount(), 1);
    EXPECT_EQ(installments.cell(0, 0), QString::fromUtf8("Termin płatnosci"));
    EXPECT_EQ(advances.cell(0, 0), QString::fromUtf8("Data wpłaty"));
    for (const TextGrid* list : {&installments, &advances}) {
        EXPECT_EQ(list->columnCount(), 2);
        EXPECT_EQ(list->cell(0, 1), "Kwota");
        EXPECT_EQ(EntryCount(*list), 0);
        EXPECT_EQ(ListSumText(*list, kPolish), "0,00");
    }
    EXPECT_EQ(installments.columnWidth(0), 131);
    EXPECT_EQ(installments.columnWidth(1), 37);
    EXPECT_EQ(advances.columnWidth(0), 109);
    EXPECT_EQ(advances.columnWidth(1), 75);
}

TEST(EntryList, AddEntryKeepsNewestFirstAndLargerAmountAbove)
{
    TextGrid list = MakeEmptyList(ListKind::Installments);
    AddEntry(list, DayFromYmd(2003, 5, 15), 7.5, kPolish);
    AddEntry(list, DayFromYmd(2004, 1, 1), 1234.5, kPolish);
    AddEntry(list, DayFromYmd(2003, 5, 15), 10, kPolish);
    AddEntry(list, DayFromYmd(2002, 12, 31), -200, kPolish);
    AddEntry(list, DayFromYmd(2003, 5, 15), 7.5, kPolish);
    const std::vector<std::vector<QString>> expected = {
        {"2004-01-01", "1234,50"}, {"2003-05-15", "10,00"}, {"2003-05-15", "7,50"},
        {"2003-05-15", "7,50"},    {"2002-12-31", "-200,00"},
    };
    EXPECT_EQ(Entries(list), expected);
    EXPECT_EQ(EntryCount(list), 5);
    EXPECT_DOUBLE_EQ(ListSum(list, kPolish), 1059.5);
    EXPECT_EQ(ListSumText(list, kPolish), QString::fromUtf8("1\u00A0059,50"));
}

// Adding by halving must leave the list exactly as putting the entry on top and
// sorting the whole list again does.
TEST(EntryList, AddEntryMatchesInsertOnTopThenSort)
{
    for (const RegionalSettings* regional : {&kPolish, &kEnglish}) {
        QRandomGenerator random(7);
        TextGrid added = MakeEmptyList(ListKind::Advances);
        TextGrid sorted = MakeEmptyList(ListKind::Advances);
        for (int i = 0; i < 300; ++i) {
            const DayNumber date = DayFromYmd(2000, 1, 1) + random.bounded(40);
            const double amount = (random.bounded(4000) - 1000) / 4.0;
            const int row = AddEntry(added, date, amount, *regional);
            sorted.insertRow(1);
            sorted.setCell(1, 0, FormatTableDate(date));
            const QString amountText = QString::number(amount, 'f', 2).replace('.', regional->decimalSeparator);
            sorted.setCell(1, 1, amountText);
            SortList(sorted, *regional);
            ASSERT_EQ(added, sorted) << i;
            ASSERT_EQ(added.cell(row, 0), FormatTableDate(date)) << i;
            ASSERT_EQ(added.cell(row, 1), amountText) << i;
        }
    }
}

TEST(EntryList, SortListOrdersALoadedListWithEmptyDatesLast)
{
    TextGrid list = MakeEmptyList(ListKind::Installments);
    const std::vector<std::vector<QString>> unsorted = {
        {"", ""}, {"2001-01-01", "5,00"}, {"2003-01-01", "-1,00"}, {"2001-01-01", "12,00"}, {"2002-06-30", "1,00"},
    };
    for (const auto& entry : unsorted) {
        list.appendRow();
        list.rowCells(list.rowCount() - 1) = entry;
    }
    SortList(list, kPolish);
    const std::vector<std::vector<QString>> expected = {
        {"2003-01-01", "-1,00"}, {"2002-06-30", "1,00"}, {"2001-01-01", "12,00"}, {"2001-01-01", "5,00"}, {"", ""},
    };
    EXPECT_EQ(Entries(list), expected);
    EXPECT_DOUBLE_EQ(ListSum(list, kPolish), 17);   // the empty amount reads as 0
}

// The sort reads each amount once; the order must be the one the row comparison
// gives, also where texts that are not numbers meet numbers on one date.
TEST(EntryList, SortListOrdersAsTheRowComparisonDoes)
{
    const QString amounts[] = {"", "abc", "1,5", "-2", "1" + QString(QChar(0x00A0)) + "000,00", "12-3", "7", "1,50", "x1"};
    // Dates that are not plain dates too: empty, prefixes, longer texts, beyond Latin-1.
    const QString oddDates[] = {"", "2001-01-0", "2001-01-01x", "2001-01-01 with a long tail", QString::fromUtf8("2001-01-0ż")};
    QRandomGenerator random(11);
    TextGrid list = MakeEmptyList(ListKind::Installments);
    for (int i = 0; i < 400; ++i) {
        list.appendRow();
        const int pick = random.bounded(12);
        const QString date = pick < static_cast<int>(std::size(oddDates)) ? oddDates[pick]
                                                                          : FormatTableDate(DayFromYmd(2001, 1, 1) + random.bounded(5));
        list.setCell(list.rowCount() - 1, 0, date);
        list.setCell(list.rowCount() - 1, 1, amounts[random.bounded(static_cast<int>(std::size(amounts)))]);
    }
    TextGrid expected = list;
    std::stable_sort(expected.rows().begin() + 1, expected.rows().end(),
                     [](const std::vector<QString>& a, const std::vector<QString>& b) {
                         return RowBelongsAbove(a, b);
                     });
    SortList(list, kPolish);
    EXPECT_EQ(list, expected);
}

// On one date the larger amount goes above, also when a blank groups its digits.
TEST(EntryList, SortListReadsGroupedAmountsWhole)
{
    const QString nbsp(QChar(0x00A0)), nnbsp(QChar(0x202F));
    TextGrid list = MakeEmptyList(ListKind::Installments);
    for (const QString& amount : {QString("2,00"), "1" + nbsp + "000,00", QString("30,00"), "2" + nnbsp + "000,00",
                                  QString("3 000,00"), QString("400,00")}) {
        list.appendRow();
        list.setCell(list.rowCount() - 1, 0, "2003-01-01");
        list.setCell(list.rowCount() - 1, 1, amount);
    }
    SortList(list, kPolish);
    EXPECT_EQ(Entries(list), (std::vector<std::vector<QString>>{{"2003-01-01", "3 000,00"},
                                                                {"2003-01-01", "2" + nnbsp + "000,00"},
                                                                {"2003-01-01", "1" + nbsp + "000,00"},
                                                                {"2003-01-01", "400,00"},
                                                                {"2003-01-01", "30,00"},
                                                                {"2003-01-01", "2,00"}}));
}

TEST(EntryList, AmountThatDoesNotReadFailsTheSum)
{
    TextGrid list = MakeEmptyList(ListKind::Installments);
    AddEntry(list, DayFromYmd(2003, 1, 1), 1, kPolish);
    list.setCell(1, 1, "1.2.3");
    EXPECT_EQ(ErrorOf([&] { ListSumText(list, kPolish); }), "Komórka nie zawiera liczby");
}

namespace {
// Records what an entry list tells its views, one line per notice.
struct RecordingViews : GridObserver {
    QStringList notices;
    void refresh() override { notices << QStringLiteral("reset"); }
    void rowsInsertedAt(int gridRow, int count) override { notices << QStringLiteral("+%1x%2").arg(gridRow).arg(count); }
    void rowsRemovedAt(int gridRow, int count) override { notices << QStringLiteral("-%1x%2").arg(gridRow).arg(count); }
    void attach(EntryList& list)
    {
        list.setRowsView(this);
        list.setSumView([this](const QString& sum) { notices << QStringLiteral("sum ") + sum; });
    }
};
}  // namespace

// Each change reaches the views by itself: the rows first, then the sum.
TEST(EntryListChanges, EveryChangeTellsTheRowsThenTheSum)
{
    EntryList list(ListKind::Installments, kPolish);
    RecordingViews views;
    views.attach(list);

    list.add(DayFromYmd(2003, 1, 20), 200);
    list.add(DayFromYmd(2002, 9, 15), 500);
    list.add(DayFromYmd(2003, 5, 1), 1.5);
    list.remove(2);
    list.remove(3);   // no such entry: nothing happens
    list.clear();
    EXPECT_EQ(views.notices, (QStringList{"+1x1", "sum 200,00", "+2x1", "sum 700,00", "+1x1", "sum 701,50", "-2x1",
                                          "sum 501,50", "reset", "sum 0,00"}));
    EXPECT_EQ(list.count(), 0);
}

// A loaded file whose amount does not read: the sum throws after the rows came
// in file order, and the next add sorts them before the entry goes in.
TEST(EntryListChanges, ReadThenSortFailedSumLeavesFileOrderUntilTheNextAdd)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zla.dat"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Data,Kwota\r\n2002-08-10,5\r\n2003-01-15,1-2\r\n");
    }
    EntryList list(ListKind::Advances, kPolish);
    RecordingViews views;
    views.attach(list);
    ASSERT_TRUE(list.read(path));
    EXPECT_EQ(ErrorOf([&] { list.sort(); }), "Komórka nie zawiera liczby");
    EXPECT_EQ(list.grid().cell(1, 0), "2002-08-10");
    EXPECT_EQ(views.notices, QStringList{"reset"});

    EXPECT_EQ(ErrorOf([&] { list.add(DayFromYmd(2002, 10, 1), 1); }), "Komórka nie zawiera liczby");
    EXPECT_EQ(views.notices, (QStringList{"reset", "reset", "+2x1"}));
    EXPECT_EQ(list.grid().cell(1, 0), "2003-01-15");
    EXPECT_EQ(list.grid().cell(2, 0), "2002-10-01");

    // A file that cannot be read leaves no stale view behind.
    EXPECT_EQ(ErrorOf([&] { list.read(folder.filePath(QStringLiteral("brak.dat"))); }).left(25),
              "Nie można otworzyć pliku ");
    EXPECT_EQ(views.notices.last(), "reset");
}
