#pragma once
#include "widgets/gradient_dialog.h"

class FrameAnimation;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class UserInteraction;

// "O programie": the About box. A header band with the program's name and
// version, a memo inviting suggestions, a small animation, the link to the
// program's web page (only when the build names one) and "Zamknij", which has
// the first focus so that Enter and Escape both close the window. Made once;
// the memo keeps what is typed.
class AboutDialog : public GradientDialog {
    Q_OBJECT
public:
    explicit AboutDialog(UserInteraction* ui, QWidget* parent = nullptr);

    // The address the web page button shows and opens, at first the one the
    // build was configured with. An empty address hides the button.
    void setWebPage(const QString& address);

public slots:
    void showVersion();     // the version label, once
    void openWebPage();   // the program's web page
    void closeWindow();   // "Zamknij"

private:
    UserInteraction* m_ui;
    QString m_webAddress;
    QLabel* m_version;
    QPlainTextEdit* m_memo;
    FrameAnimation* m_animation;
    QPushButton* m_webPage;
    QPushButton* m_close;
};
