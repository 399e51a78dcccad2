/*
 * A popup calculator. The constructor builds a grid of buttons, each of which sends one key
 * character to press(); press forwards it to m_calculator and refreshes the display label.
 * showBelow starts the calculator from the field's value and places the popup under the field's
 * right edge, moving it above the field when it would leave the screen. An '=' without error hides
 * the popup and emits resultAccepted, and keyboard keys map onto the same characters.
 */
#include "widgets/calculator_popup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

CalculatorPopup::CalculatorPopup(const RegionalSettings& regional, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_calculator(regional)
{
    setObjectName(QStringLiteral("CalculatorPopup"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    m_display = new QLabel(this);
    m_display->setObjectName(QStringLiteral("CalculatorDisplay"));
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_display->setMinimumHeight(24);
    m_display->setAutoFillBackground(true);
    m_display->setBackgroundRole(QPalette::Base);
    // The display takes row 0 across all four columns; the keys fill rows 1 to 5.
    layout->addWidget(m_display, 0, 0, 1, 4);

    // The decimal key shows the regional separator but always sends '.'.
    const QString point(regional.decimalSeparator);
    addKey(layout, QStringLiteral("C"), QLatin1Char('C'), 1, 0);
    addKey(layout, QStringLiteral("←"), QLatin1Char('\b'), 1, 1);
    addKey(layout, QStringLiteral("±"), QLatin1Char('~'), 1, 2);
    addKey(layout, QStringLiteral("%"), QLatin1Char('%'), 1, 3);
    // Each string gives one row of four keys, placed in rows 2 to 4; '/' and '*' are captioned ÷
    // and ×.
    const char* rows[] = {"789/", "456*", "123-"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const QChar key = QLatin1Char(rows[r][c]);
            const QString caption = key == QLatin1Char('/') ? QStringLiteral("÷")
                                  : key == QLatin1Char('*') ? QStringLiteral("×")
                                                            : QString(key);
            addKey(layout, caption, key, r + 2, c);
        }
    addKey(layout, QStringLiteral("0"), QLatin1Char('0'), 5, 0);
    addKey(layout, point, QLatin1Char('.'), 5, 1);
    addKey(layout, QStringLiteral("="), QLatin1Char('='), 5, 2);
    addKey(layout, QStringLiteral("+"), QLatin1Char('+'), 5, 3);
}

void CalculatorPopup::addKey(QGridLayout* layout, const QString& caption, QChar key, int row,
                             int column, int columnSpan)
{
    auto* button = new QToolButton(this);
    button->setText(caption);
    // The buttons never take the focus, so keyboard input keeps reaching keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(30, 24);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The key is captured by value, so each button sends its own character.
    connect(button, &QToolButton::clicked, this, [this, key] { press(key); });
    layout->addWidget(button, row, column, 1, columnSpan);
}

void CalculatorPopup::showBelow(QWidget* field, double value)
{
    m_calculator.start(value);
    m_display->setText(m_calculator.display());
    // Sizing first makes width() and height() real before the popup is placed.
    adjustSize();
    // Example: a 200-wide field and a 150-wide popup give x = 50, so the right edges line up just
    // under the field.
    QPoint place = field->mapToGlobal(QPoint(field->width() - width(), field->height()));
    if (const QScreen* screen = field->screen()) {
        const QRect area = screen->availableGeometry();
        // When the popup would pass the bottom of the screen's free area, it goes above the field
        // instead.
        if (place.y() + height() > area.bottom())
            place.setY(field->mapToGlobal(QPoint(0, 0)).y() - height());
        // The popup is kept inside the free area horizontally.
        place.setX(qBound(area.left(), place.x(), area.right() - width()));
    }
    move(place);
    show();
    setFocus(Qt::PopupFocusReason);
}

void CalculatorPopup::press(QChar key)
{
    m_calculator.press(key);
    m_display->setText(m_calculator.display());
    // After an error the popup stays open, showing the calculator's display.
    if (key == QLatin1Char('=') && !m_calculator.hasError()) {
        hide();
        emit resultAccepted(m_calculator.result());
    }
}

QString CalculatorPopup::displayText() const
{
    return m_display->text();
}

void CalculatorPopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        hide();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(QLatin1Char('='));
        return;
    case Qt::Key_Backspace:
        press(QLatin1Char('\b'));
        return;
    case Qt::Key_Delete:
        press(QLatin1Char('C'));
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Both '.' and ',' go to the calculator as typed; any other key falls through to QFrame.
    if (text.size() == 1 && QStringLiteral("0123456789.,+-*/=%").contains(text.at(0))) {
        press(text.at(0));
        return;
    }
    QFrame::keyPressEvent(event);
}
