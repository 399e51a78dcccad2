/*
 * Feeds key sequences to a CalculatorPopup and checks its display, and when it hands a result back
 * through resultAccepted. Each case builds a fresh popup shown with a start value, so no state
 * passes from one case to the next.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "widgets/calculator_popup.h"

// The keypad works left to right like a pocket calculator.
TEST(CalculatorPopup, KeySequencesShowTheirResults)
{
    // Keys work left to right without precedence, so 2+3*4 is (2+3)*4 = 20. 200+10% adds 20 to
    // give 220, and 50*8% ends at 4, which is 50 × 0.08.
    struct Case { double start; const char* keys; const char* display; } cases[] = {
        {0, "2+3*4=", "20"},
        {0, "10/4=", "2,5"},
        {0, "0,1+0,2=", "0,3"},
        {200, "+10%=", "220"},          // a percent after + is of the first operand
        {50, "*8%=", "4"},
        {0, "12\b3=", "13"},
        {0, "7~=", "-7"},
        {1500, "=", "1500"},            // "=" alone hands back the field's value
        {9, "C", "0"},
        {0, "5/0=", "Błąd"},
        {0, "5/0=3+", "Błąd"},          // an error holds until cleared
    };
    for (const auto& c : cases) {
        CalculatorPopup popup(RegionalSettings::polish());
        popup.showBelow(&popup, c.start);
        for (QChar key : QString::fromUtf8(c.keys))
            popup.press(key);
        EXPECT_EQ(popup.displayText(), QString::fromUtf8(c.display)) << c.keys;
    }
}

TEST(CalculatorPopup, EqualsHandsTheResultBackUnlessInError)
{
    CalculatorPopup popup(RegionalSettings::english());
    QSignalSpy accepted(&popup, &CalculatorPopup::resultAccepted);
    popup.showBelow(&popup, 2.5);
    for (QChar key : QStringLiteral("*2.5"))
        popup.press(key);
    EXPECT_EQ(popup.displayText(), QStringLiteral("2.5"));
    popup.press(QLatin1Char('='));
    ASSERT_EQ(accepted.count(), 1);
    // The start value 2.5 times the typed 2.5 gives 6.25.
    EXPECT_DOUBLE_EQ(accepted.at(0).at(0).toDouble(), 6.25);
    EXPECT_FALSE(popup.isVisible());

    popup.showBelow(&popup, 1);
    for (QChar key : QStringLiteral("/0="))
        popup.press(key);
    // After a division by zero, the equals key neither hands a value back nor closes the popup.
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(popup.isVisible());
}
