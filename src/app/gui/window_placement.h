#pragma once
#include <QSize>

#include "app/window_state.h"

class QMainWindow;
class QTabWidget;
class QWidget;

// Puts the window where it stood at the last close (within the screen as it is
// now, maximised if it was), or on a first start centred at `openingSize`
// bounded by the screen.
void PlaceWindow(QMainWindow& window, const WindowState& state, QSize openingSize);
// The size a first start opens at: `content` (which holds `pages`) in full
// with every tab in sight, never below `least`, and the menu bar above it.
// Every page must be made, the largest measures.
QSize OpeningSize(QWidget& content, QTabWidget& pages, QSize least, int menuBarHeight);
// Where the window stands now, to be kept for the next start.
WindowPlacement PlacementOf(const QMainWindow& window);
