/*
 * Base for fields with a drop-down helper. It builds the arrow button and routes its clicks,
 * Alt+Down and F4 to showDropDown, which focuses the field before calling the subclass's dropDown.
 * It also holds the editing flag that subclasses set from their focus handlers, and ends it
 * through editingCutShort when the window hides during an edit.
 */
#include "widgets/drop_down_edit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

namespace {
int ButtonWidth(const QLineEdit* edit)
{
    return qMax(16, edit->fontMetrics().height());
}
}   // namespace

DropDownEdit::DropDownEdit(const QString& buttonName, QWidget* parent) : QLineEdit(parent)
{
    m_button = new QToolButton(this);
    m_button->setObjectName(buttonName);
    m_button->setArrowType(Qt::DownArrow);
    // NoFocus keeps a click on the button from taking the focus away from the field.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setAutoRaise(true);
    QMargins margins = textMargins();
    margins.setRight(ButtonWidth(this) + 2);
    setTextMargins(margins);
    placeButton();
    connect(m_button, &QToolButton::clicked, this, &DropDownEdit::showDropDown);
}

void DropDownEdit::showDropDown()
{
    if (!isEnabled() || isReadOnly())
        return;
    // Focusing first lets the subclass's focusInEvent open the editing before the helper appears.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    dropDown();
}

void DropDownEdit::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    // These keys are consumed here, so the line edit never sees them.
    if (altDown || event->key() == Qt::Key_F4) {
        showDropDown();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DropDownEdit::hideEvent(QHideEvent* event)
{
    // Only a hidden window ends the editing; hiding the field while its window still shows keeps
    // the editing open.
    if (m_editing && !window()->isVisible()) {
        m_editing = false;
        editingCutShort();
    }
    QLineEdit::hideEvent(event);
}

void DropDownEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeButton();
}

void DropDownEdit::placeButton()
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int width = ButtonWidth(this);
    const int height = this->height() - 2 * frame;
    m_button->setGeometry(this->width() - frame - width, frame, width, qMax(0, height));
}
