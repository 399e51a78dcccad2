/*
 * A date field built on DropDownEdit, with a calendar that drops down under it. It reads its text
 * as a short date, first strictly and then with one-digit days and months allowed, and writes
 * dates back in the regional format with a four-digit year. The calendar popup is built on the
 * first drop-down and kept. Focus events bracket an editing session: entering emits focusEntered,
 * and leaving for anything but the popup or another window tidies the text and emits focusLeft. A
 * pick in the calendar writes the text, hides the popup and emits acceptDate, while setDate emits
 * dateSetByProgram.
 */
#include "widgets/date_edit.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The short date format, or the same with single-letter day and month, which
// read one or two digits: "1.2.2024" is as good as "01.02.2024".
bool ReadFieldDate(const QString& text, const RegionalSettings& regional, DayNumber* day)
{
    if (ParseShortDate(text, regional, day))
        return true;
    // Only this copy's format changes; the caller's settings stay as they are.
    RegionalSettings loose = regional;
    loose.shortDateFormat.replace(QLatin1String("dd"), QLatin1String("d"));
    loose.shortDateFormat.replace(QLatin1String("MM"), QLatin1String("M"));
    // When the format has no "dd" or "MM", the loose format equals the strict one, which has
    // already failed, so the second parse is skipped and the result is false.
    return loose.shortDateFormat != regional.shortDateFormat && ParseShortDate(text, loose, day);
}

}   // namespace

DateEdit::DateEdit(const RegionalSettings& regional, QWidget* parent)
    : DropDownEdit(QStringLiteral("CalendarButton"), parent), m_regional(regional)
{
    // Done once here, so every read and write of the text uses the four-digit year, and the loose
    // format of ReadFieldDate is derived from it as well.
    m_regional.shortDateFormat = WithFourDigitYear(m_regional.shortDateFormat);
}

DayNumber DateEdit::date() const
{
    DayNumber day = kZeroDate;
    // On any failure the result is kZeroDate, whatever the parser left in day.
    if (!ReadFieldDate(text(), m_regional, &day))
        return kZeroDate;
    return day;
}

bool DateEdit::isEmpty() const
{
    return text().trimmed().isEmpty();
}

bool DateEdit::isValidDate() const
{
    DayNumber day;
    return ReadFieldDate(text(), m_regional, &day);
}

void DateEdit::setDate(DayNumber day)
{
    // The zero date writes an empty text, which reads back as kZeroDate; the signal is emitted
    // even when the text stays the same.
    setText(day == kZeroDate ? QString() : FormatShortDate(day, m_regional));
    emit dateSetByProgram(day);
}

void DateEdit::clearDate()
{
    clear();
}

void DateEdit::pickDate(DayNumber day)
{
    setText(FormatShortDate(day, m_regional));
    // The popup is null until the first drop-down, for example when tests call pickDate directly.
    if (m_popup)
        m_popup->hide();
    emit acceptDate(day);
}

// A date typed loosely ("1.2.2024") is rewritten in the field's own format.
void DateEdit::tidyText()
{
    DayNumber day;
    if (ReadFieldDate(text(), m_regional, &day)) {
        const QString tidy = FormatShortDate(day, m_regional);
        // The field is rewritten only when the form differs: under dd.MM.yyyy, "1.2.2024" becomes
        // "01.02.2024".
        if (tidy != text())
            setText(tidy);
    }
}

void DateEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The focus can come back while editing is still open (from the calendar popup or another
    // window); then no second focusEntered is sent.
    if (!editing()) {
        setEditing(true);
        emit focusEntered();
    }
}

void DateEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Losing the focus to the popup or to another window keeps the editing open, so "Exit" runs
    // only when the user really leaves the field.
    if (!editing() || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    setEditing(false);
    tidyText();
    emit focusLeft();
}

void DateEdit::buildCalendar()
{
    // Qt::Popup closes the frame on a click outside it. The frame is built once and reused by
    // later drop-downs.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("CalendarPopup"));
    m_popup->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(1, 1, 1, 1);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    // Month and day names as the rest of the program speaks: Polish unless the
    // system names a language of its own.
    if (m_calendar->locale().language() == QLocale::C)
        m_calendar->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    layout->addWidget(m_calendar);
    // clicked: a mouse pick; activated: Enter on the highlighted day.
    auto pick = [this](QDate date) { pickDate(FromQDate(date)); };
    connect(m_calendar, &QCalendarWidget::clicked, this, pick);
    connect(m_calendar, &QCalendarWidget::activated, this, pick);
}

void DateEdit::dropDown()
{
    if (!m_popup)
        buildCalendar();
    DayNumber day;
    // An empty or unreadable text opens the calendar on today.
    const QDate shown = ReadFieldDate(text(), m_regional, &day) ? ToQDate(day) : QDate::currentDate();
    m_calendar->setSelectedDate(shown);
    m_popup->adjustSize();
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // When there is no room under the field, the popup goes above it, its bottom at the
        // field's top; x is then held inside the screen's available area.
        if (place.y() + m_popup->height() > area.bottom())
            place.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        place.setX(qBound(area.left(), place.x(), area.right() - m_popup->width()));
    }
    m_popup->move(place);
    m_popup->show();
    // PopupFocusReason here makes the field's focusOutEvent keep the editing open.
    m_calendar->setFocus(Qt::PopupFocusReason);
}
