#pragma once
#include <QPageLayout>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The page every report is laid out for: A4 portrait, 15 mm margins.
QPageLayout ReportPageLayout();

// Lays a prepared report out as a document on the report page. The preview,
// printing and every export consume this one document.
std::unique_ptr<QTextDocument> LayOutReport(const QString& html);

// Prints the document page by page onto the device, laid out anew for the
// device's own page (a printer may have another paper than the report's A4).
void PrintReport(const QTextDocument& document, QPagedPaintDevice& device);

// Writes the report to a file chosen by its extension: .pdf, .odt, .html/.htm,
// .txt (UTF-8, a table row to a line with its cells TAB-separated), or .csv
// (then `csvRows` is written, UTF-8). The file is replaced only
// once it is complete. Throws TamblorError "Cannot create file <path>" when it
// cannot be written and "Unsupported report file type: <path>" for another
// extension.
void WriteReportFile(const QTextDocument& document, const QString& csvRows, const QString& path);

// True when WriteReportFile knows the file's extension.
bool IsReportFileType(const QString& path);

// The save dialog's filter for the types above.
QString ReportFileFilter();
