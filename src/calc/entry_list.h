#pragma once
#include <QString>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include "base/task_progress.h"
#include "base/text_grid.h"

// An installment or advance list: a two-column grid, row 0 the header, one
// entry per row, kept newest first (date text descending, then amount
// descending). Dates are "yyyy-mm-dd", amounts "%.2f" text.
enum class ListKind { Installments, Advances };

TextGrid MakeEmptyList(ListKind kind);   // header "Termin płatnosci"/"Data wpłaty", "Kwota"
int EntryCount(const TextGrid& list);    // rows below the header

// Puts a new entry into its place in the sorted list (no full re-sort) and
// returns the row it took, so views can be told of one inserted row.
int AddEntry(TextGrid& list, DayNumber date, double amount, const RegionalSettings& regional);
void SortList(TextGrid& list, const RegionalSettings& regional);
// The same sort; origins[i] receives the row that grid row i + 1 came from.
void SortList(TextGrid& list, const RegionalSettings& regional, std::vector<int>* origins);
// The amount of data row `row` as the sum reads it (an empty cell reads as 0);
// throws "Cell does not contain a float value".
double ListAmount(const TextGrid& list, int row, const RegionalSettings& regional);
// The sum of the amounts in row order; throws "Cell does not contain a float value".
double ListSum(const TextGrid& list, const RegionalSettings& regional);
// The sum label text, "#,##0.00".
QString ListSumText(const TextGrid& list, const RegionalSettings& regional);

// The list file reader refuses a file of more lines, or more cells in the grid
// it would make, as corrupt.
constexpr size_t kMaxListFileLines = 2000000;
constexpr size_t kMaxListFileCells = 4000000;

// The list file (".dat"): comma-separated lines, CR LF, in code page 1250.
// Throws TamblorError "Cannot Create file <name>" / "Cannot open file <name>".
// Both report their progress by lines; when it asks to stop they return false
// and leave the file, resp. the list, as it was.
bool WriteListFile(const TextGrid& list, const QString& fileName, const TaskProgress& progress = {});
bool ReadListFile(TextGrid& list, const QString& fileName, const TaskProgress& progress = {});
