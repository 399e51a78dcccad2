#include "app/gui/window_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

namespace {
// Room left on the screen for the window manager's frame and title.
const QSize kWindowFrame(16, 48);
constexpr int kTabBarMargin = 4;   // between the tab widget's edges and its tab bar's
}  // namespace

QSize OpeningSize(QWidget& content, QTabWidget& pages, QSize least, int menuBarHeight)
{
    // The pages made behind the first are hidden: the tab widget's size is
    // taken in by the layouts around it only when asked to.
    pages.updateGeometry();
    content.layout()->activate();
    QSize size = content.sizeHint().expandedTo(least);
    // The tab widget asks for no more than a few tabs' width (it would scroll
    // the rest); the window opens wide enough for all of them.
    const int tabsShort = pages.tabBar()->sizeHint().width() + kTabBarMargin - pages.sizeHint().width();
    if (tabsShort > 0)
        size.rwidth() += tabsShort;
    size.rheight() += menuBarHeight;
    return size;
}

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
