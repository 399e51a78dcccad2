#pragma once
#include <QSize>

#include "app/window_state.h"

class QMainWindow;

// Puts the window where it stood at the last close (within the screen as it is
// now, maximised if it was), or on a first start centred at `openingSize`
// bounded by the screen.
void PlaceWindow(QMainWindow& window, const WindowState& state, QSize openingSize);
// Where the window stands now, to be kept for the next start.
WindowPlacement PlacementOf(const QMainWindow& window);
