#pragma once
// A recording stand-in for the dialogs of the main window, for widget tests.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "base/day_number.h"
#include "widgets/user_interaction.h"

class FakeUserInteraction : public UserInteraction {
public:
    QStringList warnings, notices, errors, questions, openedUrls;
    QList<QDialog*> shownDialogs;
    bool answer = false;                    // the answer to every confirm()
    SaveAnswer saveAnswer = SaveAnswer::Cancel;   // the answer to every askToSave()
    QString fileToOpen, fileToSave;         // what the file dialogs "return"
    DayNumber todayIs = DayFromYmd(2026, 12, 16);
    // What happens while a dialog is "shown"; by default it is rejected untouched.
    std::function<int(QDialog*)> onModal;
    // Waiting: how deep the busy cursor is now and how often it was put up;
    // the labels of the stoppable tasks begun, and the progress they reported.
    int waitDepth = 0, waitsBegun = 0;
    QStringList tasks;
    int progressReports = 0;
    bool taskOpen = false;
    // "Anuluj" is pressed at the first report of this many done or more (-1: never).
    qint64 stopTaskAt = -1;

    void warn(const QString& m) override { warnings << m; }
    bool confirm(const QString& q) override { questions << q; return answer; }
    SaveAnswer askToSave(const QString& q) override { questions << q; return saveAnswer; }
    void notice(const QString& m) override { notices << m; }
    void showError(const QString& m) override { errors << m; }
    QString openFileName(const QString&, const QString&) override { return fileToOpen; }
    QString saveFileName(const QString&, const QString&) override { return fileToSave; }
    int showModal(QDialog* d) override
    {
        shownDialogs << d;
        modalShownWhileWaiting |= waitDepth > 0;
        return onModal ? onModal(d) : int(QDialog::Rejected);
    }
    bool modalShownWhileWaiting = false;   // a dialog came up under the busy cursor
    void openUrl(const QString& a) override { openedUrls << a; }
    DayNumber today() override { return todayIs; }
    void beginWait() override { ++waitDepth; ++waitsBegun; }
    void endWait() override { --waitDepth; }
    TaskProgress startTask(const QString& label) override
    {
        tasks << label;
        taskOpen = true;
        return [this](qint64 done, qint64) {
            ++progressReports;
            return stopTaskAt < 0 || done < stopTaskAt;
        };
    }
    void endTask() override { taskOpen = false; }
};
