#pragma once
#include <QDialog>
#include <QPrinter>

class QMargins;
class QPrintPreviewWidget;
class QRect;
class QSize;
class QPushButton;
class QTextDocument;
class UserInteraction;

// The modal preview of a prepared report, captioned with the report's title:
// opens at whole-page zoom and offers zoom, save/export (PDF, ODT, HTML, plain
// text, CSV of the rows), print and close. Its own dialogs go through the
// window's UserInteraction.
// Where a window of `natural` client size opens: as large as that, but no
// larger than the available area less the window frame, centred in the area.
QRect FittedWindowGeometry(const QSize& natural, const QRect& available, const QMargins& frame);

class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ReportPreviewDialog(const QTextDocument& document, QString csvRows, UserInteraction& ui,
                        QWidget* parent = nullptr);

    QPrintPreviewWidget* preview() const { return m_preview; }

    // The preview's client size where the screen allows it: a whole A4 page at
    // a readable size.
    static QSize naturalSize() { return {820, 960}; }

    // Asks for a file name and writes the report there by its extension.
    void saveReport();
    // Asks for a printer and prints the report on it.
    void printReport();

private:
    QPushButton* addButton(const QString& objectName, const QString& text);

    const QTextDocument& m_document;
    QString m_csvRows;
    UserInteraction& m_ui;
    QPrinter m_previewPrinter;
    QPrintPreviewWidget* m_preview;
};
