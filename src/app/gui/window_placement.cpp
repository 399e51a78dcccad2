#include "app/gui/window_placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace {
// Room left on the screen for the window manager's frame and title.
const QSize kWindowFrame(16, 48);
}  // namespace

void PlaceWindow(QMainWindow& window, const WindowState& state, QSize openingSize)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!state.placement) {
        if (available.isValid())
            openingSize = openingSize.boundedTo(available.size() - kWindowFrame);
        window.resize(openingSize);
        if (available.isValid())
            window.move(available.center() - window.rect().center());
        return;
    }
    // A window kept from a larger screen, or from one no longer there, comes
    // back within this one.
    QRect normal = state.placement->normal;
    if (available.isValid()) {
        normal.setSize(normal.size().boundedTo(available.size() - kWindowFrame));
        if (!available.intersects(normal))
            normal.moveCenter(available.center());
    }
    window.setGeometry(normal);
    if (state.placement->maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

WindowPlacement PlacementOf(const QMainWindow& window)
{
    return {window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry(), window.isMaximized()};
}
