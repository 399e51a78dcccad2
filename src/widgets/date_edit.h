#pragma once
#include <QLineEdit>

#include "base/day_number.h"
#include "base/regional_settings.h"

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
    void setDate(DayNumber day);   // by the program
    void clearDate();

    // Opens the calendar and, as if the user picked `day`, sets it and emits acceptDate
    // (what a click in the drop-down does; tests use it too).
    void pickDate(DayNumber day);

signals:
    void acceptDate(DayNumber day);
    void dateSetByProgram(DayNumber day);
    void focusEntered();
    void focusLeft();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCalendar();

    RegionalSettings m_regional;
    QToolButton* m_button = nullptr;
};
