#pragma once
#include <QtGlobal>
#include <functional>

// How a long task tells how far it has got: `done` of `total` steps. The answer
// is false when the user asked to stop; the task then ends at once and leaves
// everything as it was before it began (a file unwritten, a list unchanged).
// An empty TaskProgress watches nothing and never stops a task.
using TaskProgress = std::function<bool(qint64 done, qint64 total)>;

// Tells `progress`, if there is one, and returns whether to go on.
inline bool GoOn(const TaskProgress& progress, qint64 done, qint64 total)
{
    return !progress || progress(done, total);
}

// Lines, rows or records between two reports of a task that walks many of them.
constexpr qint64 kProgressStride = 4096;
