#pragma once
#include <QDialog>
#include <QPrinter>

class BandedReport;
class PagedReport;
class QMargins;
class ReportPagesPreview;
class QRect;
class QSize;
class QPushButton;
class UserInteraction;

// Where a window of `natural` client size opens: as large as that, but no
// larger than the available area less the window frame, centred in the area.
QRect FittedWindowGeometry(const QSize& natural, const QRect& available, const QMargins& frame);

// The modal preview of a prepared report, captioned with the report's title:
// opens on its first page at whole-page zoom, paints each page when it is
// shown, and offers zoom, save/export (PDF, ODT, HTML, plain text, CSV of the
// rows), print and close. Saving and printing show progress and can be
// stopped. Its own dialogs go through the window's UserInteraction.
class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // `pages` is the report laid out for the report's page; both must outlive this.
    ReportPreviewDialog(const BandedReport& report, PagedReport& pages, QString csvRows, UserInteraction& ui,
                        QWidget* parent = nullptr);

    ReportPagesPreview* preview() const { return m_preview; }

    // The preview's client size where the screen allows it: a whole A4 page at
    // a readable size.
    static QSize naturalSize() { return {820, 960}; }

    // Asks for a file name and writes the report there by its extension.
    void saveReport();
    // Asks for a printer and prints the report on it.
    void printReport();

private:
    QPushButton* addButton(const QString& objectName, const QString& text);

    const BandedReport& m_report;
    QString m_csvRows;
    UserInteraction& m_ui;
    QPrinter m_previewPrinter;
    ReportPagesPreview* m_preview;
};
