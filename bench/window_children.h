#pragma once
// The controls of the main window and its dialogs by object name, for the
// window timing programs. A control that is not there ends the program.
#include <QObject>
#include <cstdio>
#include <cstdlib>

#include "app/gui/main_window.h"

template <typename T>
T* FindNamed(const QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "window bench: no control named %s\n", name);
        std::exit(1);
    }
    return found;
}

// A control of a page not made yet is found once every page has been made.
template <typename T>
T* Child(MainWindow& window, const char* name)
{
    if (T* found = window.findChild<T*>(QString::fromLatin1(name)))
        return found;
    window.buildAllPages();
    return FindNamed<T>(&window, name);
}
