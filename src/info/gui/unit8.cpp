/*
 * Builds the modal "Historia zmian" window as TForm8. A memo filled once from ChangeHistoryText,
 * with no wrapping and both scroll bars always on, sits above a 55-pixel panel with a centred OK
 * button. OK is kept as the default button, and focus starts in the memo with Tab leading to OK.
 */
#include "info/gui/unit8.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "info/change_history.h"
#include "info/gui/about_pictures.h"
#include "widgets/dialog_buttons.h"

TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Historia zmian"));
    setWindowIcon(HistoryIcon());
    setModal(true);
    setSizeGripEnabled(true);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    // The text is loaded once per dialog, so anything typed stays until the dialog is destroyed.
    memo->setPlainText(ChangeHistoryText());
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(55);
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setMinimumWidth(100);
    // A click on OK ends in accept(), so exec() returns Accepted. Escape goes through
    // QDialog::reject and gives Rejected.
    connect(ok, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addStretch();
    panelLayout->addWidget(ok);
    panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the memo takes extra height when the window grows.
    layout->addWidget(memo, 1);
    layout->addWidget(panel);
    resize(538, 358);

    // The memo takes Enter for its own lines; from anywhere else Enter is "OK".
    KeepOkTheDefault(this, ok);
    setTabOrder(memo, ok);
    memo->setFocus();
}

void TForm8::BitBtn1Click()
{
    accept();
}
