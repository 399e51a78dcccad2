/*
 * Types into and picks days for a DateEdit inside a FieldWindow. It checks how text maps to a
 * DayNumber and how the short date format is shown. It also checks which of acceptDate,
 * dateSetByProgram, focusEntered and focusLeft each way of changing the date emits. A date that is
 * empty or can't be read comes back as kZeroDate.
 */
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/field_window.h"
#include "widgets/date_edit.h"

namespace {

// The field's text replaced as a user does, then left.
struct Form : FieldWindow<DateEdit> {
    using FieldWindow::FieldWindow;
    void type(const QString& text)
    {
        enter();
        // Deleting the selected text first leaves the field truly empty, so the empty case reads
        // nothing left over from the previous case.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        leave();
    }
};

}   // namespace

TEST(DateEdit, EmptyOrInvalidTextReadsAsTheZeroDate)
{
    Form form;
    EXPECT_TRUE(form.field->isEmpty());
    EXPECT_EQ(form.field->date(), kZeroDate);
    EXPECT_EQ(ToQDate(kZeroDate), QDate(1899, 12, 30));

    // Single-digit day and month are accepted. A day that does not exist in February is rejected,
    // and so is a two-digit year. Every rejected case reads as kZeroDate.
    struct Case { const char* typed; bool valid; DayNumber day; } cases[] = {
        {"15.03.2024", true, DayFromYmd(2024, 3, 15)},
        {"7.3.2024", true, DayFromYmd(2024, 3, 7)},
        {"31.02.2024", false, kZeroDate},
        {"15.03.24", false, kZeroDate},
        {"jutro", false, kZeroDate},
        {"", false, kZeroDate},
    };
    for (const Case& c : cases) {
        form.type(QString::fromUtf8(c.typed));
        EXPECT_EQ(form.field->isValidDate(), c.valid) << c.typed;
        EXPECT_EQ(form.field->date(), c.day) << c.typed;
    }
    // The last case typed was empty, so the field is empty again here.
    EXPECT_TRUE(form.field->isEmpty());
    form.type(QStringLiteral("jutro"));
    EXPECT_FALSE(form.field->isEmpty());   // invalid, yet not empty
}

TEST(DateEdit, TextFollowsTheShortDateFormatWithFourDigitYear)
{
    struct Case { RegionalSettings regional; const char* text; } cases[] = {
        {RegionalSettings::polish(), "05.01.2021"},
        {RegionalSettings::english(), "1/5/2021"},
    };
    for (const Case& c : cases) {
        RegionalSettings twoDigitYear = c.regional;
        // Even with the format cut to a two-digit year, the field is expected to show four year
        // digits. The English format puts the month first, giving 1/5/2021 for day 5 of month 1.
        twoDigitYear.shortDateFormat.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
        Form form(twoDigitYear);
        form.field->setDate(DayFromYmd(2021, 1, 5));
        EXPECT_EQ(form.field->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(form.field->date(), DayFromYmd(2021, 1, 5));
    }
}

TEST(DateEdit, PickingADayEmitsAcceptDateAndSettingByProgramDoesNot)
{
    Form form;
    QSignalSpy accepted(form.field, &DateEdit::acceptDate);
    QSignalSpy setByProgram(form.field, &DateEdit::dateSetByProgram);

    form.field->setDate(DayFromYmd(2024, 6, 1));
    EXPECT_EQ(accepted.count(), 0);
    ASSERT_EQ(setByProgram.count(), 1);
    EXPECT_EQ(setByProgram.at(0).at(0).toInt(), DayFromYmd(2024, 6, 1));

    // pickDate emits acceptDate with the picked day and no dateSetByProgram, while setDate above
    // did the reverse.
    form.field->pickDate(DayFromYmd(2024, 6, 20));
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(accepted.at(0).at(0).toInt(), DayFromYmd(2024, 6, 20));
    EXPECT_EQ(form.field->text(), QStringLiteral("20.06.2024"));
    EXPECT_EQ(setByProgram.count(), 1);

    form.field->setDate(kZeroDate);   // the zero date is no date: the field empties
    EXPECT_TRUE(form.field->isEmpty());
    EXPECT_EQ(setByProgram.count(), 2);
}

TEST(DateEdit, CalendarDropsDownAtTheFieldsDateAndEnterPicksTheDay)
{
    Form form;
    form.field->setDate(DayFromYmd(2023, 11, 8));
    QSignalSpy accepted(form.field, &DateEdit::acceptDate);
    QSignalSpy left(form.field, &DateEdit::focusLeft);

    form.field->setFocus();
    // Alt+Down opens the calendar, which is expected to start on the field's date.
    QTest::keyClick(form.field, Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* calendar = form.field->calendar();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2023, 11, 8));

    // Keys go to the calendar's focus proxy when it has one. Right moves one day on, to the 9th,
    // and Return picks that day and closes the calendar.
    QTest::keyClick(calendar->focusProxy() ? calendar->focusProxy() : calendar, Qt::Key_Right);
    QTest::keyClick(calendar->focusProxy() ? calendar->focusProxy() : calendar, Qt::Key_Return);
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(accepted.at(0).at(0).toInt(), DayFromYmd(2023, 11, 9));
    EXPECT_EQ(form.field->text(), QStringLiteral("09.11.2023"));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(left.count(), 0);   // the drop-down is no leaving of the field
}

TEST(DateEdit, FocusSignalsAndALooseDateTidiedOnLeaving)
{
    Form form;
    QSignalSpy entered(form.field, &DateEdit::focusEntered);
    QSignalSpy left(form.field, &DateEdit::focusLeft);
    // Typing "1.2.2024" and leaving gives one focusEntered and one focusLeft. The text is then
    // rewritten with a two-digit day and month.
    form.type(QStringLiteral("1.2.2024"));
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(form.field->text(), QStringLiteral("01.02.2024"));
    EXPECT_EQ(form.field->date(), DayFromYmd(2024, 2, 1));
}
