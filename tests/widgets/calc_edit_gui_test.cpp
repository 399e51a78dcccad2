/*
 * Drives a CalcEdit inside a FieldWindow the way a user does. It checks how the field switches
 * between its formatted display text and its plain edit text, and how it reads typed text under a
 * decimal comma or point. It also covers clamping to limits, the focus signals, and taking a
 * result back from the calculator popup. Each test builds its own Form, so a display format or
 * limits set in one test never reach another.
 */
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/field_window.h"
#include "widgets/calc_edit.h"
#include "widgets/calculator_popup.h"

namespace {

// Two sections split by the semicolon: the first formats positive values and the second negative
// ones, as the -7 case below shows with "-7,00 zł".
const QString kAmountFormat = QString::fromUtf8(",0.00 zł;-,0.00 zł");
const QString kRateFormat = QStringLiteral(",0.00 %;-,0.00 %");
const QChar kNbsp(0x00A0);

// The field typed into as a user does, then left.
struct Form : FieldWindow<CalcEdit> {
    using FieldWindow::FieldWindow;
    void type(const QString& text)
    {
        enter();
        // Selecting all makes the first key replace whatever the field holds, so each case in a
        // loop starts from the typed text alone.
        field->selectAll();
        for (QChar c : text) {
            // Characters such as the "ł" in "12 zł" take the sendKeyEvent branch, which carries
            // them as the event's text.
            if (c.unicode() < 128)
                QTest::keyClick(field, c.toLatin1());
            else   // keyClick takes ASCII only
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        leave();
    }
};

}   // namespace

TEST(CalcEdit, ShowsDisplayFormatAwayFromFocusAndPlainNumberWhileEditing)
{
    Form form;
    form.field->setDisplayFormat(kAmountFormat);
    form.field->setValue(1234.5);
    // Under the Polish settings thousands are grouped with a no-break space, and the display
    // format adds two places and the unit.
    EXPECT_EQ(form.field->text(), QString(QStringLiteral("1") + kNbsp + QString::fromUtf8("234,50 zł")));

    form.enter();
    // While focused, the field shows the bare number, with no grouping and no trailing zero.
    EXPECT_EQ(form.field->text(), QStringLiteral("1234,5"));
    form.leave();
    EXPECT_EQ(form.field->text(), QString(QStringLiteral("1") + kNbsp + QString::fromUtf8("234,50 zł")));

    form.field->setValue(-7);
    EXPECT_EQ(form.field->text(), QString::fromUtf8("-7,00 zł"));
}

TEST(CalcEdit, EditTextKeepsAtMostTheDecimalPlacesAndIsEmptyForZero)
{
    // Trailing zeros are dropped and zero gives an empty text. At two places 0.004 rounds to 0,00
    // and so is also empty. The tie in 1234567.125 is expected to round up to ,13. At one place
    // 99.96 rounds to 100,0 and shows as 100.
    struct Case { double value; int places; const char* text; } cases[] = {
        {13.5, 2, "13,5"}, {14, 2, "14"}, {0, 2, ""}, {0.004, 2, ""}, {1234567.125, 2, "1234567,13"},
        {-2.5, 2, "-2,5"}, {3.14159, 3, "3,142"}, {99.96, 1, "100"},
    };
    Form form;
    for (const Case& c : cases) {
        form.field->setDecimalPlaces(c.places);
        form.field->setValue(c.value);
        EXPECT_EQ(form.field->editText(), QString::fromUtf8(c.text)) << c.value;
    }
}

TEST(CalcEdit, ValueTakenFromTypedTextUnderDecimalComma)
{
    // Under the comma a point is still read as the decimal separator, a blank between thousands is
    // skipped, and a trailing unit is ignored. Text holding no number reads as 0.
    struct Case { const char* typed; double value; } cases[] = {
        {"13,5", 13.5}, {"13.5", 13.5}, {"1 234,5", 1234.5}, {"12 zł", 12}, {"-3,25", -3.25},
        {"abc", 0}, {"", 0},
    };
    Form form;
    form.field->setDisplayFormat(kAmountFormat);
    for (const Case& c : cases) {
        form.type(QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(form.field->value(), c.value) << c.typed;
    }
}

TEST(CalcEdit, ValueTakenFromTypedTextUnderDecimalPoint)
{
    Form form(RegionalSettings::english());
    form.field->setDisplayFormat(kAmountFormat);
    form.type(QStringLiteral("1,234.5"));
    EXPECT_DOUBLE_EQ(form.field->value(), 1234.5);
    // Under the English settings the same format groups with a comma and uses a point, so 1234.5
    // shows as 1,234.50 zł.
    EXPECT_EQ(form.field->text(), QString::fromUtf8("1,234.50 zł"));
    form.enter();
    EXPECT_EQ(form.field->text(), QStringLiteral("1234.5"));
}

TEST(CalcEdit, ValueOutsideTheLimitsIsBroughtToTheNearerOne)
{
    Form form;
    form.field->setDisplayFormat(kRateFormat);
    // The typed 250 is brought down to the upper limit 200, and -5 up to the lower limit 0.
    form.field->setLimits(0, 200);
    form.type(QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(form.field->value(), 200);
    EXPECT_EQ(form.field->text(), QStringLiteral("200,00 %"));
    form.type(QStringLiteral("-5"));
    EXPECT_DOUBLE_EQ(form.field->value(), 0);

    // While the text is still being edited, value() reads it clamped too.
    form.enter();
    form.field->selectAll();
    QTest::keyClicks(form.field, QStringLiteral("300"));
    EXPECT_DOUBLE_EQ(form.field->value(), 200);
}

TEST(CalcEdit, EqualLimitsMeanNoLimits)
{
    Form form;
    // With equal limits nothing is clamped, so 250 stays 250.
    form.field->setLimits(0, 0);
    form.type(QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(form.field->value(), 250);
}

TEST(CalcEdit, ValueIsTakenBeforeFocusLeftIsEmitted)
{
    Form form;
    double seenOnLeave = -1;
    int entered = 0;
    QObject::connect(form.field, &CalcEdit::focusEntered, [&] { ++entered; });
    // The handler reads value() inside focusLeft. Seeing 42 there shows the typed text is already
    // taken into the value when the signal goes out.
    QObject::connect(form.field, &CalcEdit::focusLeft, [&] { seenOnLeave = form.field->value(); });
    form.type(QStringLiteral("42"));
    EXPECT_EQ(entered, 1);
    EXPECT_DOUBLE_EQ(seenOnLeave, 42);
}

TEST(CalcEdit, CalculatorResultGoesIntoTheField)
{
    Form form;
    form.field->setDisplayFormat(kAmountFormat);
    form.field->setValue(100);
    QSignalSpy left(form.field, &CalcEdit::focusLeft);
    form.field->findChild<QToolButton*>(QStringLiteral("CalculatorButton"))->click();
    auto* popup = form.field->findChild<CalculatorPopup*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->displayText(), QStringLiteral("100"));
    // The popup starts from 100, so *3 gives 300 and +5,5 gives 305.5 at the equals key, which
    // also closes it.
    for (QChar key : QStringLiteral("*3+5,5="))
        popup->press(key);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_DOUBLE_EQ(form.field->value(), 305.5);
    // The popup took no "Exit" from the field; it still edits the new value.
    EXPECT_EQ(left.count(), 0);
    form.leave();
    EXPECT_EQ(form.field->text(), QString::fromUtf8("305,50 zł"));
}

TEST(CalcEdit, WindowClosedWhileEditingShowsTheDisplayTextWhenOpenedAgain)
{
    Form form;
    form.field->setDisplayFormat(kAmountFormat);
    QSignalSpy entered(form.field, &CalcEdit::focusEntered);
    QSignalSpy left(form.field, &CalcEdit::focusLeft);
    form.enter();
    form.field->selectAll();
    QTest::keyClicks(form.field, QStringLiteral("80"));
    EXPECT_DOUBLE_EQ(form.field->value(), 80);   // what a dialog's "Ok" reads before it closes

    // The window is hidden while the field still shows edit text. The field is expected to switch
    // back to its display text without emitting focusLeft.
    form.window.hide();
    EXPECT_EQ(form.field->text(), QString::fromUtf8("80,00 zł"));
    EXPECT_EQ(left.count(), 0);

    form.window.show();
    QApplication::setActiveWindow(&form.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    // Entering again after the window reopens brings the second focusEntered. The edit text then
    // holds the value typed before the hide.
    form.enter();
    EXPECT_EQ(entered.count(), 2);
    EXPECT_EQ(form.field->text(), QStringLiteral("80"));
}
