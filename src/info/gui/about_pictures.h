#pragma once
#include <QList>
#include <QPixmap>

// Pictures of the About box, drawn by the program so that nothing is read from disk.

// The light blue speckled texture of the header band.
QPixmap SpeckledTexture(int width, int height);

// The five frames of the animation, 169 x 150 pixels each: a calendar whose day
// moves on while coins of interest pile up beside it.
QList<QPixmap> InterestAnimationFrames();

// The window icons: a percent sign on a coin, and a page of notes.
QIcon AboutIcon();
QIcon HistoryIcon();
