#pragma once
#include <QDialog>

class QPlainTextEdit;

// "Historia zmian": the versions of the program, newest first, in a memo that
// fills the resizable window above a panel with "OK". Escape closes it too.
// Made once; the memo keeps what is typed and where it was scrolled.
class ChangeHistoryDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChangeHistoryDialog(QWidget* parent = nullptr);

public slots:
    void closeWindow();
};
