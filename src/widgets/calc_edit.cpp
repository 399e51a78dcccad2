/*
 * Keeps the number in m_value and m_empty and puts up one of two texts: while editing, the plain
 * editing text; otherwise the display format, or the editing text when no format is set. Focus-in
 * takes over any text written while the field was unfocused and switches to editing. Focus-out
 * reads the text back, clamped, unless the field is numbers-only and holds no number. The
 * calculator popup starts from value() and hands its result back through setValue.
 */
#include "widgets/calc_edit.h"

#include <QFocusEvent>

#include "base/edit_number.h"
#include "base/number_format.h"
#include "widgets/calculator_popup.h"

CalcEdit::CalcEdit(const RegionalSettings& regional, QWidget* parent)
    : DropDownEdit(QStringLiteral("CalculatorButton"), parent), m_regional(regional)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CalcEdit::setDisplayFormat(const QString& pattern)
{
    m_displayFormat = pattern;
    // Only away from the focus, so a format change never replaces what the user is typing.
    if (!editing())
        showDisplayText();
}

void CalcEdit::setLimits(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void CalcEdit::setDecimalPlaces(int places)
{
    m_decimalPlaces = qMax(0, places);
}

double CalcEdit::clamped(double value) const
{
    // Equal limits, as both are 0 by default, mean no limits; qMin and qMax let reversed limits
    // work, so setLimits(10, 1) turns 15 into 10.
    if (m_minimum == m_maximum)
        return value;
    return qBound(qMin(m_minimum, m_maximum), value, qMax(m_minimum, m_maximum));
}

double CalcEdit::readText(const QString& text) const
{
    double read = 0;
    // Unreadable text reads as 0 before clamping, so with limits 5 and 10 it becomes 5.
    if (!ReadEditNumber(text, m_regional, &read))
        read = 0;
    return clamped(read);
}

double CalcEdit::value() const
{
    // Away from the focus the text is the display picture, which may have
    // rounded the value; read it only when someone put another text there.
    if (!editing() && text() == m_shownText)
        return m_value;
    return readText(text());
}

bool CalcEdit::holdsNumber() const
{
    return text().trimmed().isEmpty() || IsEditNumber(text(), m_regional);
}

void CalcEdit::setValue(double value)
{
    m_value = clamped(value);
    m_empty = false;
    showText();
}

void CalcEdit::clearValue()
{
    m_value = 0;
    m_empty = true;
    showText();
}

QString CalcEdit::editText() const
{
    // While editing this reads the current text, so typing not yet taken is included.
    return EditNumberText(editing() ? value() : m_value, m_decimalPlaces, m_regional);
}

void CalcEdit::takeValueFromText()
{
    // An empty text keeps the field empty, though its value reads as 0.
    m_empty = text().trimmed().isEmpty();
    m_value = readText(text());
}

void CalcEdit::showDisplayText()
{
    if (m_empty)
        m_shownText.clear();
    else if (m_displayFormat.isEmpty())
        m_shownText = EditNumberText(m_value, m_decimalPlaces, m_regional);
    else
        m_shownText = FormatFloat(m_displayFormat, m_value, m_regional);
    setText(m_shownText);
}

void CalcEdit::showText()
{
    if (editing()) {
        setText(m_empty ? QString() : EditNumberText(m_value, m_decimalPlaces, m_regional));
        // Selecting the whole text lets the next key replace it.
        selectAll();
    } else {
        showDisplayText();
    }
}

void CalcEdit::focusInEvent(QFocusEvent* event)
{
    // Coming back from the calculator, a context menu or another window is no new entry.
    if (!editing()) {
        // Text put there while unfocused is taken as the value before the editing text replaces
        // it.
        if (text() != m_shownText)
            takeValueFromText();
        setEditing(true);
        showText();
        QLineEdit::focusInEvent(event);
        emit focusEntered();
        return;
    }
    QLineEdit::focusInEvent(event);
}

void CalcEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Losing focus to the popup or another window keeps the field in editing, matching focus-in,
    // which skips its setup when editing is still on.
    if (!editing() || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    if (m_numbersOnly && !holdsNumber()) {
        // Still being edited: the text waits, unread, for the user to put it right.
        emit textRefused();
        return;
    }
    // The value is read before showDisplayText overwrites the text.
    takeValueFromText();
    setEditing(false);
    showDisplayText();
    emit focusLeft();
}

void CalcEdit::editingCutShort()
{
    if (!m_numbersOnly || holdsNumber()) {
        takeValueFromText();
        showDisplayText();
    }
}

void CalcEdit::dropDown()
{
    // The popup is made once on the first drop-down, parented to the field, and reused afterwards.
    if (!m_popup) {
        m_popup = new CalculatorPopup(m_regional, this);
        connect(m_popup, &CalculatorPopup::resultAccepted, this, &CalcEdit::acceptCalculatorResult);
    }
    m_popup->showBelow(this, value());
}

void CalcEdit::acceptCalculatorResult(double result)
{
    setValue(result);
}
