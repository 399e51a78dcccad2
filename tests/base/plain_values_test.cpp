/*
 * Checks the locale-free text of amounts and rates: a point as separator, no grouping, and amounts
 * held as integer grosze.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/plain_values.h"

// Amounts are grosze, so 40397 prints as 403.97, and even the smallest qint64 prints without
// overflow.
TEST(PlainValues, AmountsWithAPointAndNoGrouping)
{
    const struct {
        qint64 grosze;
        const char* text;
    } cases[] = {
        {40397, "403.97"},        {0, "0.00"},   {5, "0.05"},  {-5054, "-50.54"},
        {100000000000000, "1000000000000.00"}, {std::numeric_limits<qint64>::min(), "-92233720368547758.08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainAmount(c.grosze), QString::fromLatin1(c.text)) << c.grosze;
}

TEST(PlainValues, RatesKeepTheirDecimals)
{
    EXPECT_EQ(PlainRate(14.0), "14.00");
    EXPECT_EQ(PlainRate(15.75), "15.75");
    EXPECT_EQ(PlainRate(11.25), "11.25");
    EXPECT_EQ(PlainRate(7.125), "7.125");
    EXPECT_EQ(PlainRate(0.1 + 0.2), "0.30");
    EXPECT_EQ(PlainRate(12.3456), "12.3456");
}

// Reading back accepts an optional minus, digits and at most two decimals, and gives no value for
// anything else, including an amount too large for qint64.
TEST(PlainValues, ReadsAmountsBackAndRefusesTheRest)
{
    EXPECT_EQ(ReadPlainAmount("10000.00"), 1000000);
    EXPECT_EQ(ReadPlainAmount("403.9"), 40390);
    EXPECT_EQ(ReadPlainAmount("12"), 1200);
    EXPECT_EQ(ReadPlainAmount("-0.01"), -1);
    EXPECT_EQ(ReadPlainAmount("1000000000000.00"), 100000000000000);
    for (const char* bad : {"", "-", ".5", "1.", "1.234", "1,00", "1 000.00", "abc", "1e5", "+1", "99999999999999999999"})
        EXPECT_FALSE(ReadPlainAmount(QString::fromLatin1(bad)).has_value()) << bad;
}
