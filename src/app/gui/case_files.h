#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class CasePage;
class QAction;
class QMenu;
class UserInteraction;
struct WindowState;

// What the case files act on; the window hands it in.
struct CaseFilesContext {
    UserInteraction* ui = nullptr;
    std::function<CasePage*()> page;     // the page "Sprawa", made if it was not yet
    WindowState* windowState = nullptr;  // the window's; it keeps the recent cases
    QString windowStatePath;             // okno.json, written at once when the list changes
    QString programTitle;                // the window's title while no case is open
};

// The files of the page "Sprawa": "Nowa sprawa", "Otwórz sprawę…", "Zapisz
// sprawę", "Zapisz sprawę jako…" and the cases opened last in the menu
// "Program", each asking first when the case on the page would be lost
// unsaved. It keeps the file of the case on the page; the window shows the
// title and the page it asks for.
class CaseFiles : public QObject {
    Q_OBJECT
public:
    explicit CaseFiles(CaseFilesContext context, QObject* parent = nullptr);

    // The page once it is made: it starts with a new case, and its changes show in the title.
    void takePage(CasePage* page);
    // The four items and the recent cases go into `program` above `before`.
    void addMenuItems(QMenu* program, QAction* before);
    // The recent cases of the window state as they are now (after it was read).
    void showRecentCases();

    // The file of the case on the page; empty for a new case.
    const QString& caseFile() const { return m_caseFile; }
    // The case files "Program" lists, most recent first.
    const QStringList& recentCases() const;
    // Opens a case file as "Otwórz sprawę…" does once the file is chosen.
    bool openCaseFile(const QString& path);

    bool hasUnsavedChanges() const;
    // True when the case on the page may give way: unchanged, or the user
    // saved it or chose not to; false for "Anuluj" or a save that failed.
    bool mayBeLeft();

signals:
    void titleChanged(const QString& title);
    void pageWanted();   // a case was opened or begun: the page "Sprawa" comes to the front

private:
    void newCase();
    void openCase();
    void openRecentCase(const QString& path);
    bool saveCase();
    bool saveCaseAs();
    bool saveCaseTo(const QString& path);
    void rememberRecentCase(const QString& path, bool keep);
    void showTitle();

    CaseFilesContext m_context;
    CasePage* m_page = nullptr;              // null until the page is made
    QString m_caseFile;
    QMenu* m_programMenu = nullptr;
    QAction* m_recentCasesEnd = nullptr;     // the recent cases are listed above it
    QList<QAction*> m_recentCaseItems;
};
