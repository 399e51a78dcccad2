#pragma once
#include <QDialog>
#include <QPrinter>

class QPrintPreviewWidget;
class QPushButton;
class QTextDocument;
class UserInteraction;

// The modal preview of a prepared report, captioned with the report's title:
// opens at whole-page zoom and offers zoom, save/export (PDF, ODT, HTML, plain
// text, CSV of the rows), print and close. Its own dialogs go through the
// window's UserInteraction.
class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ReportPreviewDialog(const QTextDocument& document, QString csvRows, UserInteraction& ui,
                        QWidget* parent = nullptr);

    QPrintPreviewWidget* preview() const { return m_preview; }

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
