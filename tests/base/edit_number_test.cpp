/*
 * Checks three things under regional settings: reading a number a person types into an edit field,
 * telling whether a whole text is one number, and writing a number back for editing.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/edit_number.h"

namespace {

// Settings where the dot is the declared thousands separator, next to a decimal comma.
RegionalSettings DotGrouping()   // decimal comma, '.' between thousands
{
    RegionalSettings r;
    r.decimalSeparator = QLatin1Char(',');
    r.thousandsSeparator = QLatin1Char('.');
    return r;
}

TEST(ReadEditNumber, ReadsWhatAPersonTypes)
{
    // Reading takes the leading number and stops at the first character that cannot continue it.
    // For example, "12,5,3" stops at the second comma and gives 12.5, and "7-2" stops at the minus
    // and gives 7.
    struct Case { RegionalSettings regional; const char* text; double value; } cases[] = {
        {RegionalSettings::polish(), "1\u00a0234,56 zł", 1234.56},
        {RegionalSettings::polish(), "  -0.5", -0.5},
        {RegionalSettings::polish(), "+3", 3},
        {RegionalSettings::polish(), ",25", 0.25},
        {RegionalSettings::polish(), "12,5,3", 12.5},      // a second point ends the number
        {RegionalSettings::polish(), "7-2", 7},
        {RegionalSettings::english(), "1,234.5 %", 1234.5},
        {RegionalSettings::english(), "2,5", 25},          // ',' groups under a decimal point
        {DotGrouping(), "1.234,5", 1234.5},                // '.' groups when it is the grouping mark
        // Under a decimal comma, dots that group the whole part in threes group it.
        {RegionalSettings::polish(), "10.000", 10000},
        {RegionalSettings::polish(), "1.000,50", 1000.5},
        {RegionalSettings::polish(), "1.000.000,50 zł", 1000000.5},
        {RegionalSettings::polish(), "-12.345", -12345},
        {RegionalSettings::polish(), "10.5", 10.5},          // any other dot is a point
        {RegionalSettings::polish(), "0.125", 0.125},
        {RegionalSettings::polish(), "1234.567", 1234.567},
        {RegionalSettings::polish(), "4.2345", 4.2345},
        {RegionalSettings::english(), "10.000", 10},        // under a decimal point a dot is the point
    };
    for (const auto& c : cases) {
        // The value is preset to -99 to show that a successful read writes the result.
        double value = -99;
        EXPECT_TRUE(ReadEditNumber(QString::fromUtf8(c.text), c.regional, &value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(ReadEditNumber, TextWithoutLeadingDigitsIsNotANumberAndLeavesTheValue)
{
    // A one followed by 400 zeros overflows a double to infinity, which counts as no number.
    const std::string tooLarge = "1" + std::string(400, '0');   // beyond a double: infinity
    for (const std::string& text : {std::string(), std::string("   "), std::string("abc"), std::string("zł 12"),
                                    std::string("-"), std::string(","), std::string("--3"), tooLarge,
                                    "-" + tooLarge}) {
        // The preset value must survive a failed read unchanged.
        double value = -99;
        EXPECT_FALSE(ReadEditNumber(QString::fromStdString(text), RegionalSettings::polish(), &value)) << text;
        EXPECT_EQ(value, -99) << text;
    }
}

// Unlike reading, the whole text must be one number with at most a unit after it. So "7-2" reads
// as 7 yet is no number, and a date such as "15.09.2002" typed into an amount field is refused.
TEST(IsEditNumber, OneNumberWithAtMostAUnitAfterIt)
{
    struct Case { RegionalSettings regional; const char* text; bool number; } cases[] = {
        {RegionalSettings::polish(), "1\u00a0234,56 zł", true},
        {RegionalSettings::polish(), "15,09", true},
        {RegionalSettings::polish(), "15.09", true},
        {RegionalSettings::polish(), "-200", true},
        {RegionalSettings::polish(), "12 %", true},
        {RegionalSettings::english(), "1,234.50", true},
        {DotGrouping(), "1.234,5", true},
        {RegionalSettings::polish(), "1.000.000,50", true},
        {RegionalSettings::polish(), "10.000.5", false},
        {RegionalSettings::polish(), "15.09.2002", false},    // a date typed into an amount field
        {RegionalSettings::polish(), "15,09,2002", false},
        {RegionalSettings::english(), "9/15/2002", false},
        {RegionalSettings::polish(), "12a3", false},
        {RegionalSettings::polish(), "7-2", false},
        {RegionalSettings::polish(), "abc", false},
        {RegionalSettings::polish(), "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsEditNumber(QString::fromUtf8(c.text), c.regional), c.number) << c.text;
}

// Text for editing has no grouping and no trailing decimal zeros. For example, -0.001 at two
// decimals rounds away to an empty text, and 2.25 at no decimals gives 2.
TEST(EditNumberText, PlainNumberWithTrailingZerosDropped)
{
    EXPECT_EQ(EditNumberText(13.5, 2, RegionalSettings::polish()), "13,5");
    EXPECT_EQ(EditNumberText(13.5, 2, RegionalSettings::english()), "13.5");
    EXPECT_EQ(EditNumberText(1200, 2, RegionalSettings::english()), "1200");   // zeros before the point stay
    EXPECT_EQ(EditNumberText(-0.001, 2, RegionalSettings::polish()), "");
    EXPECT_EQ(EditNumberText(2.25, 0, RegionalSettings::polish()), "2");
}

}   // namespace
