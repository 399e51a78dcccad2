#pragma once
#include <QString>

#include "base/task_progress.h"

class UserInteraction;

// The busy cursor while this lives: for work that can take over a quarter of a
// second. Let it go before any dialog that waits for the user.
class WaitCursor {
public:
    explicit WaitCursor(UserInteraction& ui) : m_ui(ui) { begin(); }
    ~WaitCursor() { end(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    void begin();
    void end();
    UserInteraction& m_ui;
};

// A task that can be stopped safely, with the busy cursor, while this lives;
// the work reports through progress() and ends when it answers false.
//
//   StoppableTask task(ui, "Wczytywanie listy…");
//   if (!list.read(name, task.progress())) return;   // "Anuluj"
class StoppableTask {
public:
    StoppableTask(UserInteraction& ui, const QString& label);
    ~StoppableTask();
    StoppableTask(const StoppableTask&) = delete;
    StoppableTask& operator=(const StoppableTask&) = delete;

    const TaskProgress& progress() const { return m_progress; }

private:
    WaitCursor m_wait;
    UserInteraction& m_ui;
    TaskProgress m_progress;
};
