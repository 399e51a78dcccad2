#pragma once
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// A looping animated picture: shows its frames one after another, centred in
// the widget, each for `interval` milliseconds, while the widget is shown.
class FrameAnimation : public QWidget {
    Q_OBJECT
public:
    FrameAnimation(QList<QPixmap> frames, int interval, QWidget* parent = nullptr);

    int currentFrame() const { return m_current; }
    bool isRunning() const { return m_timer.isActive(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void nextFrame();

    QList<QPixmap> m_frames;
    int m_current = 0;
    QTimer m_timer;
};
