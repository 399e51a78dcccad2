// The floor that scripts/bench-window measures the program's start-up against:
// a process that links Qt Widgets alone, shows one empty QMainWindow at the
// place and size it is given (the program's window in the same run) and ends
// right after its first paint, as tamblor does with TAMBLOR_QUIT_AFTER_FIRST_PAINT.
//
//   tamblor-bare-window X Y WIDTH HEIGHT
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

#include "widgets/quit_after_first_paint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: tamblor-bare-window X Y WIDTH HEIGHT\n");
        return 2;
    }
    QMainWindow window;
    window.setGeometry(arguments[0].toInt(), arguments[1].toInt(), arguments[2].toInt(),
                       arguments[3].toInt());
    QuitAfterFirstPaint quitAfterFirstPaint;
    window.installEventFilter(&quitAfterFirstPaint);
    window.show();
    return app.exec();
}
