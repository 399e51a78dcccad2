#include <gtest/gtest.h>

#include "calc/interest_kinds.h"
#include "support/calc_fixture.h"

using calc_fixture::Day;

namespace {

struct TableCase {
    InterestKind kind;
    std::optional<RateTableId> before2016;   // the table read for interest up to 2015-12-31
    std::optional<RateTableId> from2016;     // ... and up to 2016-01-01
    bool mustExist;
    RateTableId entryDates;
};

}  // namespace

// Which table a kind reads is the registry's answer alone: a table kind its
// own (which must be there); a typed rate none, but the statutory table of its
// maximum once the interest reaches 2016, and only if the file is there.
TEST(TableNeeded, EachKindNamesTheTableItReads)
{
    const TableCase cases[] = {
        {kTaxInterest, RateTableId::Tax, RateTableId::Tax, true, RateTableId::Tax},
        {kStatutoryInterest, RateTableId::Statutory, RateTableId::Statutory, true, RateTableId::Statutory},
        {kContractualInterest, std::nullopt, RateTableId::Statutory, false, RateTableId::Statutory},
        {kReducedTaxInterest, RateTableId::Tax, RateTableId::Tax, true, RateTableId::Tax},
        {kIncreasedTaxInterest, RateTableId::Tax, RateTableId::Tax, true, RateTableId::Tax},
        {kCommercialInterest, RateTableId::Commercial, RateTableId::Commercial, true, RateTableId::Commercial},
        {kNoKind, std::nullopt, std::nullopt, false, RateTableId::Statutory},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::optional<TableNeed> before = TableNeeded(c.kind, Day("2015-12-31"));
        const std::optional<TableNeed> from = TableNeeded(c.kind, Day("2016-01-01"));
        EXPECT_EQ(before ? std::optional(before->table) : std::nullopt, c.before2016);
        EXPECT_EQ(from ? std::optional(from->table) : std::nullopt, c.from2016);
        if (from) {
            EXPECT_EQ(from->mustExist, c.mustExist);
        }
        EXPECT_EQ(EntryDateTable(c.kind), c.entryDates);
    }
    EXPECT_EQ(KindRatesTable(kContractualInterest), std::nullopt);
}
