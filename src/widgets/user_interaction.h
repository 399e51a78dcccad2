#pragma once
#include <QMap>
#include <QString>

#include "base/day_number.h"
#include "base/task_progress.h"

class QDialog;
class QWidget;

// Every modal exchange with the user, and the clock, go through this one
// interface owned by the main window: the real one shows Qt dialogs, tests put
// in a recording fake and answer questions in advance, so no test waits on a
// real modal dialog.
class UserInteraction {
public:
    virtual ~UserInteraction() = default;

    // The warning box of refused input, caption "UWAGA !", one button.
    virtual void warn(const QString& message) = 0;
    // A yes/no question ("Zakończyć działanie programu ?"); true for yes.
    virtual bool confirm(const QString& question) = 0;
    // A yes/no question before something is deleted: "Nie" is the default, so
    // an Enter or Space pressed once too often deletes nothing.
    virtual bool confirmRemoval(const QString& question) { return confirm(question); }
    // Before work not yet saved would be lost ("Sprawa została zmieniona.
    // Zapisać zmiany ?"): "Zapisz", "Nie zapisuj" or "Anuluj" (also Escape).
    enum class SaveAnswer { Save, DontSave, Cancel };
    virtual SaveAnswer askToSave(const QString& question) = 0;
    // The simple message box captioned with the application title, one OK button.
    virtual void notice(const QString& message) = 0;
    // The standard error box for errors raised below the program's own code.
    virtual void showError(const QString& message) = 0;

    // File dialogs; an empty text when the user cancels. A dialog opens in the
    // folder last used for its kind of file (its filter), as kept in `folders`
    // once the window hands them over.
    virtual void keepRecentFolders(QMap<QString, QString>* folders) { Q_UNUSED(folders); }
    virtual QString openFileName(const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString saveFileName(const QString& filter, const QString& defaultSuffix) = 0;

    // Shows a dialog modally and returns its result (QDialog::Accepted/Rejected).
    virtual int showModal(QDialog* dialog) = 0;

    // Hands an address to the desktop; nothing is reported.
    virtual void openUrl(const QString& address) = 0;

    virtual DayNumber today() = 0;

    // Waiting. The busy cursor shows from beginWait() to the matching endWait()
    // (they nest); WaitCursor in widgets/waiting.h pairs them.
    virtual void beginWait() {}
    virtual void endWait() {}
    // A long task that can be stopped safely, named by `label`: the progress
    // it reports shows in a dialog with "Anuluj" once the task has run for
    // over a second, and the answer is false once "Anuluj" was pressed. The
    // dialog goes at endTask(); StoppableTask pairs them.
    virtual TaskProgress startTask(const QString& label)
    {
        Q_UNUSED(label);
        return {};
    }
    virtual void endTask() {}
};
