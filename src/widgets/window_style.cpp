/*
 * Builds the main window's shared looks. It makes captioned frames whose caption style is scoped
 * by object name, and keeps a caption-row button in place with an event filter. It also makes
 * picture buttons, paints a calendar icon at three sizes, and defines two proxy styles: one for
 * tighter tab spacing and one for Alt-key menu navigation.
 */
#include "widgets/window_style.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/standard_icon.h"

namespace {
// Moves the button to the right end of its frame's caption row whenever the frame resizes.
class CaptionRowKeeper : public QObject {
public:
    // Parenting the keeper to the frame deletes it, and with it the event filter, together with
    // the frame.
    CaptionRowKeeper(QGroupBox* frame, QToolButton* button) : QObject(frame), m_frame(frame), m_button(button)
    {
        frame->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Show is handled as well as Resize, so the button is placed with the frame's real width.
        // Returning false lets the frame handle every event as usual.
        if (watched == m_frame && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            place();
        return false;
    }

private:
    // The button sits 8 pixels in from the right edge, on the top row. For example, a frame 300
    // wide with a button 22 wide gives x = 300 − 22 − 8 = 270.
    void place() { m_button->move(m_frame->width() - m_button->width() - 8, 0); }

    QGroupBox* m_frame;
    QToolButton* m_button;
};

// The application's style with less room around a tab's caption.
class CompactTabStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only the horizontal space around a tab's caption changes; every other metric comes from
        // the base style.
        if (metric == PM_TabBarTabHSpace)
            return 6;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
}  // namespace

QGroupBox* MakeFrame(const QString& objectName, const QString& caption, const QColor& colour, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    // The object name is the selector in the style sheet below, so only a group box with this
    // exact name gets the bold caption.
    frame->setObjectName(objectName);
    // Only the frame's own caption is styled: children keep their font and colours.
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { font-weight: bold; }"
                                        " QGroupBox#%1::title { color: %2; }")
                             .arg(objectName, colour.name()));
    return frame;
}

QGroupBox* FrameAround(QWidget* control, const QString& objectName, const QString& caption, const QColor& colour,
                       QWidget* parent)
{
    QGroupBox* frame = MakeFrame(objectName, caption, colour, parent);
    NameByCaption(control, caption);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(control);
    return frame;
}

void NameByCaption(QWidget* control, const QString& caption)
{
    // A name the control already has is kept, so a caller can set a better accessible name
    // beforehand.
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
}

void SetPageBackground(QWidget* page, const QColor& colour)
{
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colour);
    page->setPalette(palette);
    // Without auto-fill, a child widget does not paint its Window colour, and the page would show
    // its parent's background.
    page->setAutoFillBackground(true);
}

void PutInCaptionRow(QGroupBox* frame, QToolButton* button)
{
    // The button is reparented first, so it lives in the frame. Its fixed 22×20 size is the width
    // that place() subtracts.
    button->setParent(frame);
    button->setFixedSize(22, 20);
    new CaptionRowKeeper(frame, button);
}

QToolButton* MakePictureButton(const QString& objectName, const QString& caption, int standardIcon,
                               QWidget* parent, int iconSide)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(caption);
    // The int comes from the caller and is cast to a standard pixmap of the style.
    button->setIcon(StandardIconShownAt(static_cast<QStyle::StandardPixmap>(standardIcon), iconSide));
    button->setIconSize(QSize(iconSide, iconSide));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

QIcon TodayIcon()
{
    QIcon icon;
    // Three pixmaps of 16, 24 and 32 pixels are drawn, so QIcon can pick the one nearest each
    // requested size.
    for (int side : {16, 24, 32}) {
        QPixmap leaf(side, side);
        leaf.fill(Qt::transparent);
        QPainter painter(&leaf);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing is designed on a 16-unit grid and scaled. At side 32 the unit is 2, so the
        // page rectangle is (3, 5, 26, 24).
        const qreal unit = side / 16.0;
        const QRectF page(1.5 * unit, 2.5 * unit, 13 * unit, 12 * unit);
        painter.setPen(QPen(QColor(90, 90, 90), unit));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(page, unit, unit);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 30, 30));
        // The red band is inset half a unit inside the page outline and is 3 units tall.
        painter.drawRect(QRectF(page.left() + 0.5 * unit, page.top() + 0.5 * unit, page.width() - unit, 3 * unit));
        // Rings at the top, and the days as small squares, one of them ringed.
        painter.setBrush(QColor(60, 60, 60));
        painter.drawRect(QRectF(4.5 * unit, 1 * unit, 1.2 * unit, 3 * unit));
        painter.drawRect(QRectF(10.3 * unit, 1 * unit, 1.2 * unit, 3 * unit));
        painter.setBrush(QColor(120, 120, 120));
        // This draws 3 rows of 4 day squares, with a column step of 2.7 units and a row step of
        // 2.4.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                painter.drawRect(QRectF((3 + 2.7 * column) * unit, (7.2 + 2.4 * row) * unit, 1.5 * unit, 1.4 * unit));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 90, 220), 1.2 * unit));
        // The ring surrounds the square in row 1, column 2. That square starts at (8.4, 9.6)
        // units, and the ring starts 0.7 units left of it and above it, at (7.7, 8.9).
        painter.drawEllipse(QRectF((2.3 + 2.7 * 2) * unit, (6.5 + 2.4) * unit, 2.9 * unit, 2.8 * unit));
        painter.end();
        icon.addPixmap(leaf);
    }
    return icon;
}

void UseCompactTabs(QTabWidget* pages)
{
    QTabBar* tabs = pages->tabBar();
    QFont font = tabs->font();
    font.setPixelSize(11);
    // A narrower face where the system has one, so that all six tabs fit the
    // window's 600 pixels without scroll arrows; otherwise the arrows appear.
    font.setStretch(QFont::SemiCondensed);
    tabs->setFont(font);
    // The proxy builds a base style of its own from the application style's name, so the tab bar
    // gets a separate style instance instead of wrapping the shared one.
    auto* style = new CompactTabStyle(QApplication::style()->name());
    style->setParent(tabs);   // a widget's own style is not owned by the widget
    tabs->setStyle(style);
}

namespace {
class AltKeyNavigationStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // A non-zero answer turns Alt navigation on; every other hint goes to the base style.
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
}  // namespace

void UseAltKeyMenuNavigation(QApplication& application)
{
    // QApplication takes ownership of the style it is given, so the new proxy is not deleted here.
    application.setStyle(new AltKeyNavigationStyle);
}
