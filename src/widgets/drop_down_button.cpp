/*
 * Fits a drop-down arrow button inside a QLineEdit. AttachDropDownButton creates the button as the
 * edit's child, reserves room on the right through the text margins, and places it;
 * PlaceDropDownButton must run again after each resize of the edit.
 */
#include "widgets/drop_down_button.h"

#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {
int ButtonWidth(const QLineEdit* edit)
{
    // The width follows the font's line height, with 16 pixels at least.
    return qMax(16, edit->fontMetrics().height());
}
}   // namespace

QToolButton* AttachDropDownButton(QLineEdit* edit, const QString& objectName)
{
    auto* button = new QToolButton(edit);
    button->setObjectName(objectName);
    button->setArrowType(Qt::DownArrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setAutoRaise(true);
    QMargins margins = edit->textMargins();
    // Two pixels more than the button keep the text from touching it.
    margins.setRight(ButtonWidth(edit) + 2);
    edit->setTextMargins(margins);
    PlaceDropDownButton(edit, button);
    return button;
}

void PlaceDropDownButton(QLineEdit* edit, QToolButton* button)
{
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const int width = ButtonWidth(edit);
    const int height = edit->height() - 2 * frame;
    // The button sits right-aligned inside the frame; the height is clamped at 0 for an edit
    // smaller than its frame.
    button->setGeometry(edit->width() - frame - width, frame, width, qMax(0, height));
}
