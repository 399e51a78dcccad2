#pragma once
#include <QString>
#include <cstddef>

#include <optional>
#include <vector>

#include "base/regional_settings.h"
#include "base/task_progress.h"
#include "calc/list_entries.h"

class EntryList;

// The list file reader refuses a file of more lines, or more cells in the list
// it would make, as corrupt.
constexpr size_t kMaxListFileLines = 2000000;
constexpr size_t kMaxListFileCells = 4000000;

// The list file (".dat"): comma-separated lines, CR LF, in code page 1250.
// Throws TamblorError "Nie można zapisać pliku <name>" / "Nie można otworzyć pliku <name>".
// Both report their progress by lines; when it asks to stop the writer returns
// false and leaves the file as it was, the reader gives nothing.
bool WriteListFile(const EntryList& list, const QString& fileName, const TaskProgress& progress = {});

// What a list file holds: the fields of its first line, and every further line
// as an entry, read straight into its record (ListEntries keeps the texts of a
// line that is not as the program writes it). A line may have fewer or more
// fields than a list's two.
struct ListFileContents {
    std::vector<QString> header;   // empty for an empty file
    ListEntries entries;           // in file order
    int columnCount = 0;           // the most fields of a line, at least the list's own columns
};
// `columnCount`: the columns of the list the file is read into, which count
// towards the size at which the file is refused.
std::optional<ListFileContents> ReadListFile(const QString& fileName, const RegionalSettings& regional,
                                             int columnCount, const TaskProgress& progress = {});
