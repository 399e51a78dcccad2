/*
 * Cycles through pixmaps on a timer. The timer runs only while the widget is shown and has more
 * than one frame. Each tick advances the index and repaints, and painting centres the current
 * frame.
 */
#include "widgets/frame_animation.h"

#include <QPainter>

FrameAnimation::FrameAnimation(QList<QPixmap> frames, int interval, QWidget* parent)
    : QWidget(parent), m_frames(std::move(frames))
{
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &FrameAnimation::nextFrame);
}

QSize FrameAnimation::sizeHint() const
{
    return m_frames.isEmpty() ? QSize() : m_frames.first().size();
}

void FrameAnimation::nextFrame()
{
    if (m_frames.isEmpty())
        return;
    // Wraps after the last frame: with 3 frames the index goes 0, 1, 2, 0.
    m_current = (m_current + 1) % m_frames.size();
    update();
}

void FrameAnimation::paintEvent(QPaintEvent*)
{
    if (m_frames.isEmpty())
        return;
    QPainter painter(this);
    const QPixmap& frame = m_frames[m_current];
    // When the widget is smaller than the frame, the offsets go negative and the frame is clipped
    // evenly on both sides.
    painter.drawPixmap((width() - frame.width()) / 2, (height() - frame.height()) / 2, frame);
}

void FrameAnimation::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_frames.size() > 1)
        m_timer.start();
}

void FrameAnimation::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}
