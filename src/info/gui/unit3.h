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
class TForm3 : public GradientDialog {
    Q_OBJECT
public:
    explicit TForm3(UserInteraction* ui, QWidget* parent = nullptr);

    // The address the web page button shows and opens, at first the one the
    // build was configured with. An empty address hides the button.
    void setWebPage(const QString& address);

public slots:
    void FormCreate();     // the version label, once
    void BitBtn2Click();   // the program's web page
    void BitBtn3Click();   // "Zamknij"

private:
    UserInteraction* m_ui;
    QString m_webAddress;
    QLabel* m_version;
    QPlainTextEdit* m_memo;
    FrameAnimation* m_animation;
    QPushButton* m_webPage;
    QPushButton* m_close;
};
