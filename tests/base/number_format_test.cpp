#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <tuple>

#include "base/code_page.h"
#include "base/errors.h"
#include "base/number_format.h"
#include "support/error_text.h"
#include "support/regional_texts.h"

namespace {

struct PatternCase {
    const char* pattern;
    double value;
    QString comma;
    QString point;
};

TEST(FormatFloat, PatternsOfTheProgram)
{
    const PatternCase cases[] = {
        {"#,##0.00", 2802.9, "2" + kNbsp + "802,90", "2,802.90"},
        {"#,##0.00", 0, "0,00", "0.00"},
        {"#,##0.00", -1234567.891, "-1" + kNbsp + "234" + kNbsp + "567,89", "-1,234,567.89"},
        {"#,##0.00", 0.005, "0,01", "0.01"},          // half away from zero
        {"#,##0.00", 1.005, "1,01", "1.01"},          // binary 1.00499999... still rounds up
        {"#,##0.00", -0.004, "0,00", "0.00"},         // no minus on a zero
        {"   ###0.0 %", 13, "   13,0 %", "   13.0 %"},
        {"   ###0.0 %", 9.25, "   9,3 %", "   9.3 %"},
        {"   ###0.000 %", 12.5, "   12,500 %", "   12.500 %"},
        {"(#,##0.0000) !", 0.01, "(0,0100) !", "(0.0100) !"},
        {"(#,##0.0000) !", -5, "-(5,0000) !", "-(5.0000) !"},
        {",0.00 zł;-,0.00 zł", -1500.5, "-1" + kNbsp + "500,50 zł", "-1,500.50 zł"},
        {",0.00 %;-,0.00 %", 12.5, "12,50 %", "12.50 %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value, kComma), c.comma) << c.pattern << " " << c.value;
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value, kPoint), c.point) << c.pattern << " " << c.value;
    }
}

TEST(FormatFixed, TwoDecimalsNoGrouping)
{
    EXPECT_EQ(FormatFixed(12.345, 2, kComma), "12,35");
    EXPECT_EQ(FormatFixed(891.93333, 2, kComma), "891,93");
    EXPECT_EQ(FormatFixed(-200, 2, kPoint), "-200.00");
    EXPECT_EQ(FormatFixed(1234567.5, 2, kComma), "1234567,50");
    EXPECT_EQ(FormatFixed(0.125, 2, kPoint), "0.13");
}

// Rounding edges: carries into new digits, values far below or above the digits
// shown, no decimals, and values that are not numbers.
TEST(FormatFixed, RoundingEdges)
{
    const std::tuple<double, int, QString> cases[] = {
        {9.995, 2, "10,00"},
        {99.999, 2, "100,00"},
        {-999.9951, 2, "-1000,00"},
        {0.006, 2, "0,01"},     // the first digit kept is the rounding digit
        {0.004, 2, "0,00"},
        {0.0006, 2, "0,00"},
        {1e-20, 2, "0,00"},
        {1e20, 2, "100000000000000000000,00"},
        {123456789012345.678, 2, "123456789012346,00"},   // 15 significant digits first
        {2.5, 0, "3"},
        {0.4, 0, "0"},
        {-0.0, 2, "0,00"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "0,00"},
        {std::numeric_limits<double>::infinity(), 1, "0,0"},
        {1.23456, 4, "1,2346"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FormatFixed(value, decimals, kComma), text) << value << " " << decimals;
}

// Amounts and interest are sums and multiples of grosze that carry binary
// remainders; their text must be the exact count of grosze, however they were
// added up, and a value half a grosz away must still round half away from zero.
TEST(FormatFixed, SumsOfGroszeShowTheirExactCount)
{
    auto exact = [](long long grosze) {
        const long long whole = std::llabs(grosze);
        return QStringLiteral("%1%2,%3")
            .arg(grosze < 0 ? "-" : "")
            .arg(whole / 100)
            .arg(whole % 100, 2, 10, QLatin1Char('0'));
    };
    std::mt19937_64 draw(3);
    double sum = 0;
    long long sumGrosze = 0;
    for (int i = 0; i < 200000; ++i) {
        const long long grosze = static_cast<long long>(draw() % 4000001) - 2000000;
        sum += grosze / 100.0;
        sumGrosze += grosze;
        ASSERT_EQ(FormatFixed(sum, 2, kComma), exact(sumGrosze)) << i;
        const auto interest = static_cast<std::int32_t>(draw());
        ASSERT_EQ(FormatFixed(interest * 0.01, 2, kComma), exact(interest)) << interest;
    }
    const std::tuple<double, QString> halves[] = {
        {1.005, "1,01"}, {2.675, "2,68"}, {-2.675, "-2,68"}, {1000000.125, "1000000,13"}, {0.285, "0,29"},
        {99999999.995, "100000000,00"}, {-0.005, "-0,01"}, {0.0049999999, "0,00"},
    };
    for (const auto& [value, text] : halves)
        EXPECT_EQ(FormatFixed(value, 2, kComma), text) << value;
}

// A typed rate takes part as its "%.2f" text reads back; the value made
// without the text must be that same double, bit for bit, halves and binary
// remainders included.
TEST(RoundedToDecimals, IsTheValueOfTheFixedText)
{
    std::vector<double> values = {0, 12.5, 12.345, 1.005, 2.675, -2.675, 0.125, 0.285, 13.005, 199.995,
                                  200, 0.0049999999, -0.005, 19.000000000000004, 7.1, 8.1234};
    std::mt19937_64 draw(11);
    for (int i = 0; i < 20000; ++i)
        values.push_back(static_cast<double>(draw() % 20000001) / 100000.0);
    for (double value : values)
        for (int decimals : {0, 2, 4})
            ASSERT_EQ(RoundedToDecimals(value, decimals), ReadStoredNumber(FormatFixed(value, decimals, kComma), kComma))
                << value << " " << decimals;
}

TEST(FormatGeneral, ShortestText)
{
    EXPECT_EQ(FormatGeneral(265, kComma), "265");
    EXPECT_EQ(FormatGeneral(0, kComma), "0");
    EXPECT_EQ(FormatGeneral(12.5, kComma), "12,5");
    EXPECT_EQ(FormatGeneral(0.1 + 0.2, kPoint), "0.3");
    EXPECT_EQ(FormatGeneral(-3.25, kPoint), "-3.25");
    EXPECT_EQ(FormatGeneral(1e20, kPoint), "1E20");
}

TEST(ReadCellNumber, UnderDecimalComma)
{
    const std::pair<QString, double> cases[] = {
        {"13,5", 13.5}, {"13.5", 13.5}, {"13,50 %", 13.5}, {"(2,5)", -2.5}, {"20", 20},
        {"", 0}, {"-200,00", -200}, {"2" + kNbsp + "802,90", 2802.9}, {"   13,0 %", 13},
        {" %", 0}, {"zł", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_DOUBLE_EQ(ReadCellNumber(text, kComma), number) << text.toStdString();
}

TEST(ReadStoredNumber, CommaAndPointAreThePointUnderEveryLocale)
{
    // A table shipped with "10,5" must not read as 105 where "," groups thousands.
    for (const RegionalSettings& regional : {kComma, kPoint, RegionalSettings::fromLocaleName("de_DE")}) {
        EXPECT_DOUBLE_EQ(ReadStoredNumber("10,5", regional), 10.5);
        EXPECT_DOUBLE_EQ(ReadStoredNumber("10.5", regional), 10.5);
        EXPECT_DOUBLE_EQ(ReadStoredNumber("-200,00", regional), -200);
        EXPECT_DOUBLE_EQ(ReadStoredNumber("", regional), 0);
    }
    EXPECT_THROW(ReadStoredNumber("1,000.5", kPoint), TamblorError);
}

// A spreadsheet groups with a no-break space (or a narrow one), a person with a
// space; between two digits any of them groups, elsewhere it ends the number.
TEST(ReadCellNumber, BlanksBetweenDigitsGroupThem)
{
    const QString nnbsp = QString(QChar(0x202F));
    const std::pair<QString, double> cases[] = {
        {"1 000,00", 1000},         {"1" + kNbsp + "000,00", 1000}, {"1" + nnbsp + "000,00", 1000},
        {"12 345 678,90", 12345678.9}, {"-1 500,5", -1500.5},       {"(2 000)", -2000},
        {"13,50 %", 13.5},          {"1 %", 1},                   {"1  000", 1},
        {"1 ,5", 1},                {" 1 000", 1000},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_DOUBLE_EQ(ReadCellNumber(text, kComma), number) << text.toStdString();
        EXPECT_DOUBLE_EQ(ReadStoredNumber(text, kComma), number) << text.toStdString();
        EXPECT_DOUBLE_EQ(ReadStoredNumber(text, kPoint), number) << text.toStdString();
    }
    EXPECT_DOUBLE_EQ(ReadCellNumber("1 000.25", kPoint), 1000.25);
    EXPECT_DOUBLE_EQ(ReadCellNumber("1" + kNbsp + "000.25", kPoint), 1000.25);
}

TEST(ReadCellNumber, NotANumberThrows)
{
    const QString tooLarge = "1" + QString(400, QLatin1Char('0'));   // beyond a double: infinity
    for (const QString& text : {QString("1.2.3"), QString("1-2"), QString("1,2,3"), QString("."), tooLarge,
                               "-" + tooLarge, tooLarge + ",5", "1 " + tooLarge}) {
        try {
            ReadCellNumber(text, kComma);
            ADD_FAILURE() << text.toStdString();
        } catch (const TamblorError& e) {
            EXPECT_EQ(e.message(), "Komórka nie zawiera liczby");
        }
    }
    EXPECT_THROW(ReadStoredNumber(tooLarge, kComma), TamblorError);
    EXPECT_DOUBLE_EQ(ReadCellNumber("1" + QString(300, QLatin1Char('0')), kComma), 1e300);
}

// A NUL read as a separator of no character joined the digits around it: "1\0" "000"
// was 1000 and a rate "1\0" "003" 13 %. Control characters, and the bytes of no
// character of code page 1250 (they read as C1 controls), are in no number.
TEST(ReadCellNumber, ControlCharactersAreNoPartOfANumber)
{
    const QString texts[] = {
        QString::fromLatin1("1\0" "000", 5), QString::fromLatin1("100\0" "999", 7), QString::fromLatin1("\0" "5", 2),
        "1\x01" "5", "7,50\t", "\n3", "12\x7F", DecodeCp1250("1\x81\x98,00"), DecodeCp1250("2\x90" "0"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toUtf8().toHex().toStdString());
        for (const RegionalSettings& regional : {kComma, kPoint}) {
            EXPECT_EQ(ErrorOf([&] { ReadCellNumber(text, regional); }), QString::fromUtf8("Komórka nie zawiera liczby"));
            EXPECT_EQ(ErrorOf([&] { ReadStoredNumber(text, regional); }), QString::fromUtf8("Komórka nie zawiera liczby"));
        }
    }
}
}  // namespace
