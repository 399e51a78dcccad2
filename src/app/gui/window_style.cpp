#include "app/gui/window_style.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Moves the button to the right end of its frame's caption row whenever the frame resizes.
class CaptionRowKeeper : public QObject {
public:
    CaptionRowKeeper(QGroupBox* frame, QToolButton* button) : QObject(frame), m_frame(frame), m_button(button)
    {
        frame->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_frame && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            place();
        return false;
    }

private:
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
        if (metric == PM_TabBarTabHSpace)
            return 6;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
}  // namespace

QGroupBox* MakeFrame(const QString& objectName, const QString& caption, const QColor& colour, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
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
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(control);
    return frame;
}

void SetPageBackground(QWidget* page, const QColor& colour)
{
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colour);
    page->setPalette(palette);
    page->setAutoFillBackground(true);
}

void PutInCaptionRow(QGroupBox* frame, QToolButton* button)
{
    button->setParent(frame);
    button->setFixedSize(22, 20);
    new CaptionRowKeeper(frame, button);
}

QToolButton* MakePictureButton(const QString& objectName, const QString& caption, int standardIcon,
                               QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setIcon(QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon)));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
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
    auto* style = new CompactTabStyle(QApplication::style()->name());
    style->setParent(tabs);   // a widget's own style is not owned by the widget
    tabs->setStyle(style);
}
