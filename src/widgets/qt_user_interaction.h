#pragma once
#include <QPointer>

#include "widgets/user_interaction.h"

class QProgressDialog;
class QWidget;

// The real dialogs behind UserInteraction: Qt message boxes and file dialogs
// over a parent window. Button texts follow whatever Qt translation is loaded.
class QtUserInteraction : public UserInteraction {
public:
    explicit QtUserInteraction(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParentWindow(QWidget* parent) { m_parent = parent; }

    void warn(const QString& message) override;
    bool confirm(const QString& question) override;
    bool confirmRemoval(const QString& question) override;
    SaveAnswer askToSave(const QString& question) override;
    void notice(const QString& message) override;
    void showError(const QString& message) override;
    void keepRecentFolders(QMap<QString, QString>* folders) override { m_recentFolders = folders; }
    QString openFileName(const QString& filter, const QString& defaultSuffix) override;
    QString saveFileName(const QString& filter, const QString& defaultSuffix) override;
    int showModal(QDialog* dialog) override;
    void openUrl(const QString& address) override;
    DayNumber today() override;
    void beginWait() override;
    void endWait() override;
    TaskProgress startTask(const QString& label) override;
    void endTask() override;

private:
    bool reportProgress(qint64 done, qint64 total);

    QString fileName(bool save, const QString& filter, const QString& defaultSuffix);

    QWidget* m_parent;
    QMap<QString, QString>* m_recentFolders = nullptr;
    QPointer<QProgressDialog> m_progress;
    int m_shownPermille = -1;
    bool m_pointerOverProgress = false;   // the arrow put over the busy cursor for "Anuluj"
};

// "dane (*.dat)|*.dat|Wszystkie pliki (*.*)|*.*" -> "dane (*.dat);;Wszystkie pliki (*.*)":
// the description/pattern pairs of a filter become Qt's name filters. A description
// without its pattern in brackets gets it added.
QString QtNameFilters(const QString& pairedFilter);
