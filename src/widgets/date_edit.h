#pragma once
#include <QLineEdit>

#include "base/day_number.h"
#include "base/regional_settings.h"

class QCalendarWidget;
class QFrame;
class QToolButton;

// A date field that may be empty, with a drop-down calendar. Its text follows
// the short date format with a four-digit year. An empty or invalid text reads
// as the zero date (1899-12-30). acceptDate fires only when the user picks a day
// in the calendar; dateSetByProgram when the program sets it.
class DateEdit : public QLineEdit {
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

    // Drops the calendar down under the field (what its button does).
    void showCalendar();
    QCalendarWidget* calendar() const { return m_calendar; }   // null until first shown

signals:
    void acceptDate(DayNumber day);
    void dateSetByProgram(DayNumber day);
    void focusEntered();
    void focusLeft();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildCalendar();
    void tidyText();

    RegionalSettings m_regional;
    QToolButton* m_button = nullptr;
    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    bool m_editing = false;   // between focusEntered and focusLeft
};
