#include <gtest/gtest.h>

#include "base/errors.h"
#include "support/calc_fixture.h"
#include "calc/list_entries.h"
#include "support/error_text.h"

using calc_fixture::Day;
using calc_fixture::List;

namespace {

const RegionalSettings kComma = RegionalSettings::polish();

// A cell that does not read is kept, and its reader's error thrown only when
// that cell is asked for: the rest of the list reads as the grid holds it.
TEST(ListEntries, UnreadableCellsFailOnlyWhereTheyAreAsked)
{
    const ListEntries entries = ListEntries::fromRows(
        List({{"2003-01-15", "300,00"}, {"2002-02-30", "700,00"}, {"2002-08-10", "1.2.3"}}), kComma);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.date(0), Day("2003-01-15"));
    EXPECT_EQ(entries.amount(0), 300);
    EXPECT_EQ(entries.amount(1), 700);
    EXPECT_EQ(ErrorOf([&] { entries.date(1); }), "„2002-02-30” nie jest poprawną datą");
    EXPECT_EQ(entries.date(2), Day("2002-08-10"));
    EXPECT_EQ(ErrorOf([&] { entries.amount(2); }), "Komórka nie zawiera liczby");
    EXPECT_EQ(ErrorOf([&] { entries.sum(); }), "Komórka nie zawiera liczby");
}

TEST(ListEntries, OldestDateIsNoneForAnEmptyListOrAnUnreadableDate)
{
    EXPECT_EQ(ListEntries::fromRows(List({}), kComma).oldestDate(), std::nullopt);
    EXPECT_EQ(ListEntries::fromRows(List({{"2003-01-15", "1"}, {"x", "2"}}), kComma).oldestDate(), std::nullopt);
    const ListEntries records({{Day("2003-01-15"), 1}, {Day("2002-08-10"), 2.5}});
    EXPECT_EQ(records.oldestDate(), Day("2002-08-10"));
    EXPECT_EQ(records.sum(), 3.5);
}

}  // namespace
