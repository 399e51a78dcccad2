#pragma once
// What the two floors of scripts/bench-window share: the window takes the
// place and size it is given (X Y WIDTH HEIGHT, the program's window in the
// same run), is shown, and the process ends right after its first paint, as
// tamblor does with TAMBLOR_QUIT_AFTER_FIRST_PAINT. Header only: a floor links
// Qt Widgets alone.
#include <QApplication>
#include <QMainWindow>
#include <cstdio>

#include "widgets/quit_after_first_paint.h"

// The arguments X Y WIDTH HEIGHT of the command line, or a usage line and false.
inline bool PlaceFromArguments(QMainWindow& window, const char* program)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT\n", program);
        return false;
    }
    window.setGeometry(arguments[0].toInt(), arguments[1].toInt(), arguments[2].toInt(), arguments[3].toInt());
    return true;
}

// Shows the window and runs the application until the window's first paint.
inline int RunUntilFirstPaint(QApplication& application, QMainWindow& window)
{
    QuitAfterFirstPaint quitAfterFirstPaint;
    window.installEventFilter(&quitAfterFirstPaint);
    window.show();
    return application.exec();
}
