#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "base/date_ordered_rows.h"
#include "base/number_format.h"
#include "calc/entry_list.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();
const RegionalSettings kEnglish = RegionalSettings::english();

using Rows = std::vector<std::vector<QString>>;

Rows Texts(const ListEntries& entries, const RegionalSettings& regional)
{
    Rows rows;
    for (size_t i = 0; i < entries.size(); ++i)
        rows.push_back({entries.text(i, 0, regional), entries.text(i, 1, regional)});
    return rows;
}

Rows Entries(const EntryList& list)
{
    return Texts(list.entries(), list.regional());
}

QString SumText(const EntryList& list)
{
    return FormatMoney(list.entries().sum(), list.regional());
}

// Rows sorted as a list sorts them.
Rows Sorted(const Rows& rows, const RegionalSettings& regional)
{
    ListEntries entries = ListEntries::fromRows(rows, regional);
    entries.sortNewestFirst(regional);
    return Texts(entries, regional);
}

}  // namespace

TEST(EntryList, EmptyListsHaveTheirHeadersAndAZeroSum)
{
    const EntryList installments(ListKind::Installments, kPolish);
    const EntryList advances(ListKind::Advances, kPolish);
    EXPECT_EQ(installments.header(0), QString::fromUtf8("Termin płatnosci"));
    EXPECT_EQ(advances.header(0), QString::fromUtf8("Data wpłaty"));
    for (const EntryList* list : {&installments, &advances}) {
        EXPECT_EQ(list->columnCount(), 2);
        EXPECT_EQ(list->header(1), "Kwota");
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(SumText(*list), "0,00");
    }
}

TEST(EntryList, AddKeepsNewestFirstAndLargerAmountAbove)
{
    EntryList list(ListKind::Installments, kPolish);
    list.add(DayFromYmd(2003, 5, 15), 7.5);
    list.add(DayFromYmd(2004, 1, 1), 1234.5);
    list.add(DayFromYmd(2003, 5, 15), 10);
    list.add(DayFromYmd(2002, 12, 31), -200);
    list.add(DayFromYmd(2003, 5, 15), 7.5);
    const Rows expected = {
        {"2004-01-01", "1234,50"}, {"2003-05-15", "10,00"}, {"2003-05-15", "7,50"},
        {"2003-05-15", "7,50"},    {"2002-12-31", "-200,00"},
    };
    EXPECT_EQ(Entries(list), expected);
    EXPECT_EQ(list.count(), 5);
    EXPECT_DOUBLE_EQ(list.entries().sum(), 1059.5);
    EXPECT_EQ(SumText(list), QString::fromUtf8("1\u00A0059,50"));
}

// Adding into its place must leave the list exactly as putting the entry on
// top and sorting the whole list again does, also among loaded rows that are
// not as the program writes them.
TEST(EntryList, AddMatchesInsertOnTopThenSort)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.dat"));
    WriteBytes(path, "Data,Kwota\r\n2000-01-10,7.5\r\n2000-01-10,\"7,50\"\r\n2000-1-20,3\r\n"
                     "2000-01-20x,1\r\n2000-01-05,\"1 000,00\"\r\n,\r\n");
    for (const RegionalSettings* regional : {&kPolish, &kEnglish}) {
        QRandomGenerator random(7);
        EntryList added(ListKind::Advances, *regional);
        added.read(path);
        added.sort();
        Rows sorted = Entries(added);
        for (int i = 0; i < 300; ++i) {
            const DayNumber date = DayFromYmd(2000, 1, 1) + random.bounded(40);
            const double amount = (random.bounded(4000) - 1000) / 4.0;
            added.add(date, amount);
            const QString amountText = QString::number(amount, 'f', 2).replace('.', regional->decimalSeparator);
            sorted.insert(sorted.begin(), {FormatTableDate(date), amountText});
            sorted = Sorted(sorted, *regional);
            ASSERT_EQ(Entries(added), sorted) << i;
        }
    }
}

TEST(EntryList, SortOrdersALoadedListWithEmptyDatesLast)
{
    const Rows unsorted = {
        {"", ""}, {"2001-01-01", "5,00"}, {"2003-01-01", "-1,00"}, {"2001-01-01", "12,00"}, {"2002-06-30", "1,00"},
    };
    const Rows expected = {
        {"2003-01-01", "-1,00"}, {"2002-06-30", "1,00"}, {"2001-01-01", "12,00"}, {"2001-01-01", "5,00"}, {"", ""},
    };
    EXPECT_EQ(Sorted(unsorted, kPolish), expected);
    EXPECT_DOUBLE_EQ(ListEntries::fromRows(unsorted, kPolish).sum(), 17);   // the empty amount reads as 0
}

// Entries as the program writes them are sorted by their records, the rest by
// their texts: the order must be the one the row comparison gives over the
// texts, also where texts that are not numbers or dates meet those that are.
TEST(EntryList, SortOrdersAsTheRowComparisonDoes)
{
    const QString amounts[] = {"", "abc", "1,5", "-2", "1" + QString(QChar(0x00A0)) + "000,00", "12-3", "7", "1,50",
                               "x1", "-0,00", "0,00", "3,25"};
    // Dates that are not plain dates too: empty, prefixes, longer texts, beyond Latin-1.
    const QString oddDates[] = {"", "2001-01-0", "2001-01-01x", "2001-01-01 with a long tail", QString::fromUtf8("2001-01-0ż")};
    for (const bool onlyAsWritten : {false, true}) {
        QRandomGenerator random(11);
        Rows rows;
        for (int i = 0; i < 400; ++i) {
            const int pick = random.bounded(12);
            const QString date = !onlyAsWritten && pick < static_cast<int>(std::size(oddDates))
                                     ? oddDates[pick]
                                     : FormatTableDate(DayFromYmd(2001, 1, 1) + random.bounded(5));
            const QString amount = onlyAsWritten ? FormatFixed(random.bounded(-400, 400) / 4.0, 2, kPolish)
                                                 : amounts[random.bounded(static_cast<int>(std::size(amounts)))];
            rows.push_back({date, amount});
        }
        Rows expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [](const std::vector<QString>& a, const std::vector<QString>& b) {
            return RowBelongsAbove(a, b);
        });
        EXPECT_EQ(Sorted(rows, kPolish), expected) << onlyAsWritten;
    }
}

// On one date the larger amount goes above, also when a blank groups its digits.
TEST(EntryList, SortReadsGroupedAmountsWhole)
{
    const QString nbsp(QChar(0x00A0)), nnbsp(QChar(0x202F));
    Rows rows;
    for (const QString& amount : {QString("2,00"), "1" + nbsp + "000,00", QString("30,00"), "2" + nnbsp + "000,00",
                                  QString("3 000,00"), QString("400,00")})
        rows.push_back({"2003-01-01", amount});
    EXPECT_EQ(Sorted(rows, kPolish), (Rows{{"2003-01-01", "3 000,00"},
                                           {"2003-01-01", "2" + nnbsp + "000,00"},
                                           {"2003-01-01", "1" + nbsp + "000,00"},
                                           {"2003-01-01", "400,00"},
                                           {"2003-01-01", "30,00"},
                                           {"2003-01-01", "2,00"}}));
}

TEST(EntryList, AmountThatDoesNotReadFailsTheSum)
{
    const ListEntries entries = ListEntries::fromRows({{"2003-01-01", "1,00"}, {"2002-01-01", "1.2.3"}}, kPolish);
    EXPECT_EQ(ErrorOf([&] { entries.sum(); }), "Komórka nie zawiera liczby");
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
    list.remove(1);
    list.remove(2);   // no such entry: nothing happens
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
    WriteBytes(path, "Data,Kwota\r\n2002-08-10,5\r\n2003-01-15,1-2\r\n");
    EntryList list(ListKind::Advances, kPolish);
    RecordingViews views;
    views.attach(list);
    ASSERT_TRUE(list.read(path));
    EXPECT_EQ(ErrorOf([&] { list.sort(); }), "Komórka nie zawiera liczby");
    EXPECT_EQ(list.cell(0, 0), "2002-08-10");
    EXPECT_EQ(views.notices, QStringList{"reset"});

    EXPECT_EQ(ErrorOf([&] { list.add(DayFromYmd(2002, 10, 1), 1); }), "Komórka nie zawiera liczby");
    EXPECT_EQ(views.notices, (QStringList{"reset", "reset", "+2x1"}));
    EXPECT_EQ(list.cell(0, 0), "2003-01-15");
    EXPECT_EQ(list.cell(1, 0), "2002-10-01");

    // A file that cannot be read leaves no stale view behind.
    EXPECT_EQ(ErrorOf([&] { list.read(folder.filePath(QStringLiteral("brak.dat"))); }).left(25),
              "Nie można otworzyć pliku ");
    EXPECT_EQ(views.notices.last(), "reset");
}

// Whatever a row holds, the list gives back its texts as they came: held as
// the record alone only where the program writes exactly these texts for it.
TEST(EntryList, EveryRowKeepsItsTextsWhetherHeldAsRecordOrAsLoaded)
{
    const Rows rows = {
        {"2003-05-15", "7,50"},       {"2003-05-15", "7.50"},      {"2003-05-15", "7,5"},
        {"2003-05-15", "07,50"},      {"2003-05-15", "-0,00"},     {"2003-05-15", "0,00"},
        {"2003-05-15", "-0,50"},      {"2003-05-15", "1 000,00"},  {"2003-05-15", "123456789012,34"},
        {"2003-05-15", "1234567890123,45"}, {"2003-05-15", "12345678901234567890,00"},
        {"0099-01-01", "1,00"},       {"0100-01-01", "1,00"},      {"9999-12-31", "1,00"},
        {"2003-5-15", "1,00"},        {"03-05-15", "1,00"},        {" 2003-05-15", "1,00"},
        {"2003-02-30", "1,00"},       {"2003-05-15", "1,2,3"},     {"2003-05-15"},
        {"2003-05-15", "1,00", ""},   {"", ""},                    {"2003-05-15", "1,00", "x"},
    };
    for (const RegionalSettings* regional : {&kPolish, &kEnglish}) {
        const ListEntries entries = ListEntries::fromRows(rows, *regional);
        for (size_t i = 0; i < rows.size(); ++i)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(entries.text(i, column, *regional),
                          column < static_cast<int>(rows[i].size()) ? rows[i][static_cast<size_t>(column)] : QString())
                    << i << "," << column << " " << regional->decimalSeparator.toLatin1();
    }
    // Added entries are written as the program writes them, whatever their size.
    EntryList list(ListKind::Installments, kPolish);
    for (double amount : {0.0, -0.0, 0.005, -0.004, 1e15, 123456789012345.67, -7.125})
        list.add(DayFromYmd(2003, 1, 1), amount);
    for (int entry = 0; entry < list.count(); ++entry)
        EXPECT_EQ(list.cell(entry, 1), FormatFixed(list.entries().amount(static_cast<size_t>(entry)), 2, kPolish));
}
