#pragma once
#include <QDialog>

class QTextBrowser;

// The help of the program: the document "odsetki.html" from the program's
// folder in a window of its own that stays open beside the main window. A
// missing document leaves the window with a short note; nothing is reported.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    static const char* const kFileName;

    explicit HelpWindow(const QString& programDirectory, QWidget* parent = nullptr);

    // Opens the document at its contents, or brings the window forward.
    void showContents();

private:
    QString m_path;
    QTextBrowser* m_browser;
};
