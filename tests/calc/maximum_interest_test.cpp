#include <gtest/gtest.h>

#include "base/errors.h"
#include "calc/maximum_interest.h"
#include "rates/rate_file.h"
#include "support/calc_fixture.h"

using calc_fixture::Day;

// Found by argument-dependent lookup, so beside MaximumExcess in the global namespace.
static bool operator==(const MaximumExcess& a, const MaximumExcess& b)
{
    return a.from == b.from && a.to == b.to && a.maximum == b.maximum;
}

static void PrintTo(const MaximumExcess& e, std::ostream* os)
{
    *os << FormatTableDate(e.from).toStdString() << ".." << FormatTableDate(e.to).toStdString() << " max "
        << e.maximum;
}

namespace {

const RegionalSettings kComma = RegionalSettings::polish();

RateTable ShippedStatutory()
{
    RateTable table = MakeEmptyRateTable();
    LoadRateTable(table, QStringLiteral(TAMBLOR_SHIPPED_DATA "/St_ust.txt"));
    return table;
}

struct Stretch {
    const char* from;
    const char* to;
    double maximum;
};

std::vector<MaximumExcess> Stretches(std::initializer_list<Stretch> stretches)
{
    std::vector<MaximumExcess> out;
    for (const Stretch& s : stretches)
        out.push_back({Day(s.from), Day(s.to), s.maximum});
    return out;
}

}  // namespace

// Against the shipped statutory table: 9,5 % from 2025-12-04 (maximum 19 %),
// 9,25 % from 2026-03-05 (18,5 %); 7 % in early 2016 (14 %). Nothing before 2016.
TEST(ExcessOverMaximum, StretchesOfTheShippedStatutoryTable)
{
    const RateTable statutory = ShippedStatutory();
    const struct {
        const char* name;
        double rate;
        const char* first;
        const char* last;
        std::vector<MaximumExcess> expected;
    } cases[] = {
        {"20 % within one statutory rate", 20, "2025-12-05", "2026-01-31",
         Stretches({{"2025-12-05", "2026-01-31", 19}})},
        {"20 % across a change", 20, "2025-12-05", "2026-03-31",
         Stretches({{"2025-12-05", "2026-03-04", 19}, {"2026-03-05", "2026-03-31", 18.5}})},
        {"exactly the maximum is due", 19, "2025-12-05", "2026-01-31", {}},
        {"a hundredth above it is not", 19.01, "2025-12-05", "2026-01-31",
         Stretches({{"2025-12-05", "2026-01-31", 19}})},
        {"below the later maximum only", 18.75, "2026-03-01", "2026-03-31",
         Stretches({{"2026-03-05", "2026-03-31", 18.5}})},
        {"before 2016 nothing is checked", 60, "2014-01-01", "2015-12-31", {}},
        {"from 2016-01-01 on", 60, "2015-12-01", "2016-01-10", Stretches({{"2016-01-01", "2016-01-10", 14}})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExcessOverMaximum(c.rate, statutory, Day(c.first), Day(c.last)), c.expected) << c.name;

    // The design state of a table that was not found checks nothing.
    EXPECT_TRUE(ExcessOverMaximum(20, MakeEmptyRateTable(), Day("2025-12-05"), Day("2026-01-31")).empty());
}

// Interest wholly before 2016 does not read the statutory table at all, so a
// damaged one stops it no more than a missing one; from 2016 its error stands.
TEST(ExcessOverMaximum, DamagedStatutoryTableMattersOnlyFrom2016)
{
    const RateTable damaged = calc_fixture::Table({{"2016-01-01", "7"}, {"2014-12-3x", "8"}});
    EXPECT_TRUE(ExcessOverMaximum(60, damaged, Day("2014-01-01"), Day("2015-12-31")).empty());
    EXPECT_THROW(ExcessOverMaximum(60, damaged, Day("2015-12-01"), Day("2016-01-10")), TamblorError);
}

TEST(MaximumExcessNotes, NameTheMaximumAndThePeriod)
{
    const QStringList notes =
        MaximumExcessNotes(Stretches({{"2025-12-05", "2026-03-04", 19}, {"2026-03-05", "2026-03-31", 18.5}}), kComma);
    EXPECT_EQ(notes, QStringList({QString::fromUtf8("Stawka umowna przekracza odsetki maksymalne za opóźnienie (19 %) "
                                                    "w okresie 05.12.2025 – 04.03.2026; nadwyżka nie należy się "
                                                    "(art. 481 § 2¹ KC)"),
                                  QString::fromUtf8("Stawka umowna przekracza odsetki maksymalne za opóźnienie "
                                                    "(18,5 %) w okresie 05.03.2026 – 31.03.2026; nadwyżka nie "
                                                    "należy się (art. 481 § 2¹ KC)")}));
}

// The typed rate gets the maximum for each stretch and the typed rate back
// after a stretch that ends before the next begins; a maximum takes part to
// two decimals, as the typed rate does.
TEST(CappedTypedRate, MaximumInsideTheTypedRate)
{
    const std::vector<RateChange> changes =
        CappedTypedRate(Day("2015-06-30"), 30,
                        Stretches({{"2016-01-01", "2016-02-29", 14}, {"2016-03-01", "2016-03-31", 13.005},
                                   {"2016-05-01", "2016-05-31", 12}}));
    std::vector<std::pair<DayNumber, double>> got;
    for (const RateChange& change : changes)
        got.emplace_back(change.from, change.percent);
    EXPECT_EQ(got, (std::vector<std::pair<DayNumber, double>>{{Day("2015-06-30"), 30},
                                                              {Day("2016-01-01"), 14},
                                                              {Day("2016-03-01"), 13.01},
                                                              {Day("2016-04-01"), 30},
                                                              {Day("2016-05-01"), 12},
                                                              {Day("2016-06-01"), 30}}));
}
