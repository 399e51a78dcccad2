#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// Ends the event loop after the first paint of the widget it watches has
// finished: how the start-up measurements stop the program and the empty
// window they compare it with at the same point. Header only, so that the
// empty window links Qt Widgets alone.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // exit(), not quit(): quit() would first ask to close the window.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool m_seen = false;
};
