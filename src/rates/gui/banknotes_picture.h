#pragma once
#include <QPixmap>

// The decorative picture behind the rate pages' buttons: a few banknotes spread
// on a dark green cloth, drawn by the program so that nothing is read from disk.
QPixmap BanknotesPicture(int width, int height);
