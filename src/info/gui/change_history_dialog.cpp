/*
 * Builds the modal "Historia zmian" window. A non-wrapping memo, filled once from
 * ChangeHistoryText, sits above a fixed 55-pixel panel whose centred OK button calls closeWindow.
 * KeepOkTheDefault keeps OK as the default button, Tab goes from the memo to OK, and focus starts
 * in the memo.
 */
#include "info/gui/change_history_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "info/change_history.h"
#include "info/gui/about_pictures.h"
#include "widgets/dialog_buttons.h"

ChangeHistoryDialog::ChangeHistoryDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("changeHistoryDialog"));
    setWindowTitle(QStringLiteral("Historia zmian"));
    setWindowIcon(HistoryIcon());
    setModal(true);
    setSizeGripEnabled(true);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("memo"));
    // The text is set only here, so edits in the memo last as long as this dialog and never reach
    // ChangeHistoryText.
    memo->setPlainText(ChangeHistoryText());
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("headerBand"));
    panel->setFixedHeight(55);
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setMinimumWidth(100);
    connect(ok, &QPushButton::clicked, this, &ChangeHistoryDialog::closeWindow);
    auto* panelLayout = new QHBoxLayout(panel);
    // The stretches on both sides keep OK centred at any window width.
    panelLayout->addStretch();
    panelLayout->addWidget(ok);
    panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch factor 1 gives all extra height to the memo, while the panel keeps its fixed
    // height.
    layout->addWidget(memo, 1);
    layout->addWidget(panel);
    resize(538, 358);

    // The memo takes Enter for its own lines; from anywhere else Enter is "OK".
    KeepOkTheDefault(this, ok);
    setTabOrder(memo, ok);
    memo->setFocus();
}

void ChangeHistoryDialog::closeWindow()
{
    // accept() closes the dialog with the Accepted result. Escape goes through QDialog::reject
    // instead and gives Rejected.
    accept();
}
