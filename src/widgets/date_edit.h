#pragma once
#include "base/day_number.h"
#include "base/regional_settings.h"
#include "widgets/drop_down_edit.h"

class QCalendarWidget;
class QFrame;

// A date field that may be empty, with a drop-down calendar. Its text follows
// the short date format with a four-digit year. An empty or invalid text reads
// as the zero date (1899-12-30). acceptDate fires only when the user picks a day
// in the calendar; dateSetByProgram when the program sets it.
class DateEdit : public DropDownEdit {
    Q_OBJECT
public:
    explicit DateEdit(const RegionalSettings& regional, QWidget* parent = nullptr);

    DayNumber date() const;        // kZeroDate when empty or invalid
    bool isEmpty() const;          // no text at all
    bool isValidDate() const;      // the text reads as a date
    void setDate(DayNumber day);   // by the program; the zero date empties the field
    void clearDate();

    // What a click on a day of the drop-down calendar does: sets the day and
    // emits acceptDate (tests use it too).
    void pickDate(DayNumber day);

    QCalendarWidget* calendar() const { return m_calendar; }   // null until first shown

signals:
    void acceptDate(DayNumber day);
    void dateSetByProgram(DayNumber day);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dropDown() override;

private:
    void buildCalendar();
    void tidyText();

    RegionalSettings m_regional;
    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
};
