#pragma once
// The QCoreApplication of a test that needs an event loop (a test server, a
// download) without windows; made once, on first use.
#include <QCoreApplication>

inline void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "tamblor_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
