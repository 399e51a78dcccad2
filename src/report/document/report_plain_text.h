#pragma once
#include <QString>
#include <functional>

#include "base/task_progress.h"

class BandedReport;

// The report as plain text: paragraphs one to a line, a table one row to a
// line with its cells separated by TABs. The records are made into text a run
// at a time and handed to `write` piece by piece, so the text never lies whole
// in memory. `progress` hears of the records done; false when it asked to stop.
bool WriteReportPlainText(const BandedReport& report, const std::function<void(const QString&)>& write,
                          const TaskProgress& progress = {});
