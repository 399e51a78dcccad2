#include "widgets/calc_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolButton>

#include "base/edit_number.h"
#include "base/number_format.h"
#include "widgets/calculator_popup.h"
#include "widgets/drop_down_button.h"

CalcEdit::CalcEdit(const RegionalSettings& regional, QWidget* parent)
    : QLineEdit(parent), m_regional(regional)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_button = AttachDropDownButton(this, QStringLiteral("CalculatorButton"));
    connect(m_button, &QToolButton::clicked, this, &CalcEdit::showCalculator);
}

void CalcEdit::setDisplayFormat(const QString& pattern)
{
    m_displayFormat = pattern;
    if (!m_editing)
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
    if (m_minimum == m_maximum)
        return value;
    return qBound(qMin(m_minimum, m_maximum), value, qMax(m_minimum, m_maximum));
}

double CalcEdit::readText(const QString& text) const
{
    double read = 0;
    if (!ReadEditNumber(text, m_regional, &read))
        read = 0;
    return clamped(read);
}

double CalcEdit::value() const
{
    // Away from the focus the text is the display picture, which may have
    // rounded the value; read it only when someone put another text there.
    if (!m_editing && text() == m_shownText)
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
    return EditNumberText(m_editing ? value() : m_value, m_decimalPlaces, m_regional);
}

void CalcEdit::takeValueFromText()
{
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
    if (m_editing) {
        setText(m_empty ? QString() : EditNumberText(m_value, m_decimalPlaces, m_regional));
        selectAll();
    } else {
        showDisplayText();
    }
}

void CalcEdit::focusInEvent(QFocusEvent* event)
{
    // Coming back from the calculator, a context menu or another window is no new entry.
    if (!m_editing) {
        if (text() != m_shownText)
            takeValueFromText();
        m_editing = true;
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
    if (!m_editing || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    if (m_numbersOnly && !holdsNumber()) {
        // Still being edited: the text waits, unread, for the user to put it right.
        emit textRefused();
        return;
    }
    takeValueFromText();
    m_editing = false;
    showDisplayText();
    emit focusLeft();
}

void CalcEdit::hideEvent(QHideEvent* event)
{
    // A window closed under the field ends the editing without an "Exit".
    if (m_editing && !window()->isVisible()) {
        m_editing = false;
        if (!m_numbersOnly || holdsNumber()) {
            takeValueFromText();
            showDisplayText();
        }
    }
    QLineEdit::hideEvent(event);
}

void CalcEdit::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (altDown || event->key() == Qt::Key_F4) {
        showCalculator();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CalcEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceDropDownButton(this, m_button);
}

void CalcEdit::showCalculator()
{
    if (!isEnabled() || isReadOnly())
        return;
    if (!m_popup) {
        m_popup = new CalculatorPopup(m_regional, this);
        connect(m_popup, &CalculatorPopup::resultAccepted, this, &CalcEdit::acceptCalculatorResult);
    }
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_popup->showBelow(this, value());
}

void CalcEdit::acceptCalculatorResult(double result)
{
    setValue(result);
}
