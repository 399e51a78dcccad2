#pragma once
#include <QString>

class ResultsReport;

// The report of a calculation written to a file by its extension, without a
// window: the template loaded from `templatesDir`, marked with `tag`, prepared
// and laid out page by page as the preview shows it. Throws TamblorError when the
// template cannot be opened or the file written; false when the report cannot
// be prepared.
bool WriteResultsReport(ResultsReport& report, const QString& templatesDir, const QString& templateFile, int tag,
                        const QString& outputPath);
