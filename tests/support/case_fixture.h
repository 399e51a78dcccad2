#pragma once
// Rate tables and claims for the tests of the settlement of payments and of cases.
#include <utility>
#include <vector>

#include "calc/debt_case.h"
#include "support/calc_fixture.h"

namespace case_fixture {

// Every table at 10 % a year, so that the interest is easy to work out by hand:
// 1000 zł bear 100,00 zł in 365 days.
struct TenPercentTables {
    RateTable tax = calc_fixture::Table({{"2005-01-01", "10"}});
    RateTable statutory = calc_fixture::Table({{"2005-01-01", "10"}});
    RateTable commercial = calc_fixture::Table({{"2005-01-01", "10"}});
    RateTables pointers() const { return calc_fixture::Tables(&tax, &statutory, &commercial); }
};

// One claim of a case, with its payments as (date, grosze).
inline CaseClaim Claim(const char* document, qint64 amount, const char* due, InterestKind kind,
                       std::vector<std::pair<const char*, qint64>> payments = {})
{
    CaseClaim claim;
    claim.document = QString::fromUtf8(document);
    claim.amount = amount;
    claim.due = calc_fixture::Day(due);
    claim.kind = kind;
    for (const auto& [date, paid] : payments)
        claim.payments.push_back({calc_fixture::Day(date), paid});
    return claim;
}

}  // namespace case_fixture
