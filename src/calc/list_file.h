#pragma once
#include <QString>
#include <cstddef>

#include "base/task_progress.h"
#include "base/text_grid.h"

// The list file reader refuses a file of more lines, or more cells in the grid
// it would make, as corrupt.
constexpr size_t kMaxListFileLines = 2000000;
constexpr size_t kMaxListFileCells = 4000000;

// The list file (".dat"): comma-separated lines, CR LF, in code page 1250.
// Throws TamblorError "Nie można zapisać pliku <name>" / "Nie można otworzyć pliku <name>".
// Both report their progress by lines; when it asks to stop they return false
// and leave the file, resp. the list, as it was.
bool WriteListFile(const TextGrid& list, const QString& fileName, const TaskProgress& progress = {});
bool ReadListFile(TextGrid& list, const QString& fileName, const TaskProgress& progress = {});
