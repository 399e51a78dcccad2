#pragma once

// The user-interaction stand-in of the window timing programs: answers every
// dialog as the timed step needs and keeps what the window said, so a step that
// went wrong is noticed instead of timed.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "bench_inputs.h"
#include "widgets/user_interaction.h"

class AnsweringInteraction : public UserInteraction {
public:
    QString fileToOpen;
    std::function<int(QDialog*)> onModal;
    QStringList said;
    int notices = 0;

    void warn(const QString& message) override { said << QStringLiteral("warning: ") + message; }
    bool confirm(const QString&) override { return false; }
    SaveAnswer askToSave(const QString&) override { return SaveAnswer::Cancel; }
    void notice(const QString& message) override
    {
        ++notices;
        // The copy step's own confirmation is expected, not a sign of trouble.
        if (!message.startsWith(QStringLiteral("Dane zostały skopiowane")))
            said << QStringLiteral("notice: ") + message;
    }
    void showError(const QString& message) override { said << QStringLiteral("error: ") + message; }
    QString openFileName(const QString&, const QString&) override { return fileToOpen; }
    QString saveFileName(const QString&, const QString&) override { return QString(); }
    int showModal(QDialog* dialog) override { return onModal ? onModal(dialog) : int(QDialog::Rejected); }
    void openUrl(const QString&) override {}
    DayNumber today() override { return BenchPaymentDay(); }
};
