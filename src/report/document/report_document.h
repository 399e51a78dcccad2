#pragma once
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <memory>

#include "base/task_progress.h"

class BandedReport;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class QTextDocument;

// The page every report is laid out for: A4 portrait, 15 mm margins.
QPageLayout ReportPageLayout();

// The printable area of a page in the units the text is laid out in (the
// screen's logical resolution), whatever the device.
QSizeF ReportLayoutPageSize(const QPageLayout& layout);

// A report's HTML as a document laid out on pages of `pageSize` (layout units).
std::unique_ptr<QTextDocument> LayOutReportHtml(const QString& html, const QSizeF& pageSize);

// Draws the part `part` of a laid-out document (layout units) with its top-left
// corner at the painter's origin, black text, nothing outside it.
void DrawDocumentPart(const QTextDocument& document, const QRectF& part, QPainter& painter);

// Prints the report page by page onto the device, laid out for the device's
// own page (a printer may have another paper than the report's A4), each page
// laid out as it is printed, and tells `progress` of each page done. False when
// it asked to stop; the pages so far are then on the device. A record whose
// value cannot be made throws TamblorError.
bool PrintReport(const BandedReport& report, QPagedPaintDevice& device, const TaskProgress& progress = {});

// Writes the report to a file chosen by its extension: .pdf, .odt, .html/.htm,
// .txt (UTF-8, a table row to a line with its cells TAB-separated), or .csv
// (then `csvRows` is written, UTF-8). PDF, HTML and text are made and written a
// page or a run of records at a time; an ODT is made whole. The file is
// replaced only once it is complete. Throws TamblorError "Nie można zapisać pliku
// <path>" when it cannot be written and "Unsupported report file type: <path>"
// for another extension. `progress` hears of the pages (PDF) or records done;
// when it asks to stop, the file is left as it was and the answer is false.
bool WriteReportFile(const BandedReport& report, const QString& csvRows, const QString& path,
                     const TaskProgress& progress = {});

// True when WriteReportFile knows the file's extension.
bool IsReportFileType(const QString& path);

// The save dialog's filter for the types above.
QString ReportFileFilter();
