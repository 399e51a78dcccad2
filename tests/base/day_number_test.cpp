#include <gtest/gtest.h>

#include <QLocale>

#include "base/day_number.h"
#include "base/errors.h"

TEST(DayNumber, ZeroDateIsEndOf1899)
{
    EXPECT_EQ(FormatTableDate(kZeroDate), "1899-12-30");
    EXPECT_EQ(DayFromYmd(1900, 1, 1), 2);
    EXPECT_EQ(DayFromYmd(2003, 2, 3) - DayFromYmd(2002, 5, 14), 265);
}

TEST(ParseTableDate, AcceptedForms)
{
    EXPECT_EQ(ParseTableDate("2002-07-25", 2026), DayFromYmd(2002, 7, 25));
    EXPECT_EQ(ParseTableDate(" 2002- 7- 5 ", 2026), DayFromYmd(2002, 7, 5));
    EXPECT_EQ(ParseTableDate("2002-07-25-", 2026), DayFromYmd(2002, 7, 25));
    EXPECT_EQ(ParseTableDate("07-25", 2026), DayFromYmd(2026, 7, 25));
    EXPECT_EQ(ParseTableDate("03-1-2", 2026), DayFromYmd(2003, 1, 2));
    EXPECT_EQ(ParseTableDate("9999-12-31", 2026), DayFromYmd(9999, 12, 31));
    for (int d = -1000; d < 50000; d += 97)
        EXPECT_EQ(ParseTableDate(FormatTableDate(d), 2026), d);
}

TEST(ParseTableDate, RejectedTextsNameThemselves)
{
    for (const QString text : {"", "Data", "2002-02-30", "2002/01/01", "2002-01-01x", "1-2-3-4", "-2002-01-01", "2002--01",
                              "10000-01-01", "20075203-5-1-", "999999999-12-31"}) {
        try {
            ParseTableDate(text, 2026);
            ADD_FAILURE() << text.toStdString();
        } catch (const TamblorError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("„%1” nie jest poprawną datą").arg(text));
        }
    }
}

// The texts that stand for another day from one year to the next: no year,
// or one of two digits (the current century); an error stays one in any year.
TEST(ParseTableDate, KnowsTheTextsThatTakeTheCurrentYear)
{
    for (const QString text : {"07-25", " 7- 5 ", "02-29", "03-1-2", "99-12-31"})
        EXPECT_TRUE(TableDateTakesCurrentYear(text)) << text.toStdString();
    for (const QString text : {"2002-07-25", "2002-7-5", "0025-07-01", "100-01-01", "", "Data", "13", "1-2-3-4"})
        EXPECT_FALSE(TableDateTakesCurrentYear(text)) << text.toStdString();
}

TEST(ShortDate, FollowsRegionalFormat)
{
    const DayNumber d = DayFromYmd(2003, 2, 3);
    EXPECT_EQ(FormatShortDate(d, RegionalSettings::polish()), "03.02.2003");
    EXPECT_EQ(FormatShortDate(d, RegionalSettings::english()), "2/3/2003");
    DayNumber back = 0;
    ASSERT_TRUE(ParseShortDate("03.02.2003", RegionalSettings::polish(), &back));
    EXPECT_EQ(back, d);
    EXPECT_FALSE(ParseShortDate("", RegionalSettings::polish(), &back));
    EXPECT_EQ(WithFourDigitYear("dd.MM.yy"), "dd.MM.yyyy");
}

// Under a Polish locale the day has two digits, as offices write it; other
// locales keep the system's short format, widened to a four-digit year.
TEST(ShortDate, PolishLocaleWritesTheDayWithTwoDigits)
{
    const DayNumber d = DayFromYmd(2003, 2, 3);
    EXPECT_EQ(FormatShortDate(d, RegionalSettings::fromLocaleName("pl_PL.UTF-8")), "03.02.2003");
    EXPECT_EQ(FormatShortDate(d, RegionalSettings::fromLocaleName("C")), "03.02.2003");
    EXPECT_EQ(RegionalSettings::fromLocaleName("en_US").shortDateFormat,
              WithFourDigitYear(QLocale("en_US").dateFormat(QLocale::ShortFormat)));
    EXPECT_EQ(RegionalSettings::fromLocaleName("de_DE").shortDateFormat,
              WithFourDigitYear(QLocale("de_DE").dateFormat(QLocale::ShortFormat)));
}

// Plain formats are written by the program itself; the result must be what
// QDate writes for every format, plain or not.
TEST(ShortDate, MatchesQDateForEveryFormat)
{
    const char* formats[] = {"d.MM.yyyy", "M/d/yyyy", "dd-MM-yyyy", "yyyy-MM-dd", "yyyy.M.d.",
                             "dd MMM yyyy", "d 'de' MMMM yyyy", "dd.MM.yy", "ddd d.M.yyyy", ""};
    for (const char* format : formats) {
        RegionalSettings regional;
        regional.shortDateFormat = QString::fromUtf8(format);
        for (DayNumber day = DayFromYmd(1, 1, 1); day < DayFromYmd(2200, 1, 1); day += 389) {
            ASSERT_EQ(FormatShortDate(day, regional), ToQDate(day).toString(regional.shortDateFormat))
                << format << " " << day;
        }
    }
}
