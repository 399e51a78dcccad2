// The floor that scripts/bench-window measures the program's start-up against:
// a process that links Qt Widgets alone, shows one empty QMainWindow at the
// place and size it is given (the program's window in the same run) and ends
// right after its first paint, as tamblor does with TAMBLOR_QUIT_AFTER_FIRST_PAINT.
//
//   tamblor-bare-window X Y WIDTH HEIGHT
#include <QApplication>
#include <QMainWindow>

#include "floor_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (!PlaceFromArguments(window, "tamblor-bare-window"))
        return 2;
    return RunUntilFirstPaint(app, window);
}
