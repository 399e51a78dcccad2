/*
 * Keeps the file behind the case page and runs the new, open, save and save-as commands, plus a
 * numbered recent-case list in the program menu. Each action that would replace the page's case
 * first goes through mayBeLeft, which offers to save unsaved changes. A successful open or save
 * records the path, puts it first on the recent list, writes the window state at once and redraws
 * the menu and the title. Load and save errors arrive as TamblorError and are shown instead of
 * passed on.
 */
#include "app/gui/case_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "app/window_state.h"
#include "base/errors.h"
#include "calc/case_file.h"
#include "calc/gui/case_page.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"

namespace {
const QString kCaseFilter = QString::fromUtf8("sprawa (*.json)|*.json|Wszystkie pliki (*.*)|*.*");
const QString kCaseSuffix = QStringLiteral("json");
const QString kSaveQuestion = QString::fromUtf8("Sprawa została zmieniona. Zapisać zmiany ?");

// A blank case dated with the interaction's today, used both for a page just taken and for "Nowa
// sprawa".
DebtCase FreshCase(UserInteraction& ui)
{
    DebtCase fresh;
    fresh.asOf = ui.today();
    return fresh;
}
}  // namespace

CaseFiles::CaseFiles(CaseFilesContext context, QObject* parent) : QObject(parent), m_context(std::move(context)) {}

void CaseFiles::takePage(CasePage* page)
{
    m_page = page;
    m_page->setCase(FreshCase(*m_context.ui));
    // Each change of the page's modified flag redraws the title, so the star follows edits.
    connect(m_page, &CasePage::modifiedChanged, this, [this] { showTitle(); });
}

void CaseFiles::addMenuItems(QMenu* program, QAction* before)
{
    const auto addItem = [this, program, before](const char* name, const QString& caption,
                                                  std::function<void()> handler) {
        auto* action = new QAction(caption, program);
        action->setObjectName(QString::fromLatin1(name));
        program->insertAction(before, action);
        connect(action, &QAction::triggered, this, Guarded(m_context.ui, std::move(handler)));
    };
    addItem("newCaseMenuItem", QStringLiteral("&Nowa sprawa"), [this] { newCase(); });
    addItem("openCaseMenuItem", QString::fromUtf8("&Otwórz sprawę…"), [this] { openCase(); });
    addItem("saveCaseMenuItem", QString::fromUtf8("Zap&isz sprawę"), [this] { saveCase(); });
    addItem("saveCaseAsMenuItem", QString::fromUtf8("Zapisz sprawę &jako…"), [this] { saveCaseAs(); });
    // This separator marks the bottom of the recent-case block, and showRecentCases inserts its
    // items above it.
    m_recentCasesEnd = program->insertSeparator(before);
    m_recentCasesEnd->setEnabled(false);   // a divider: no letter of its own
    m_programMenu = program;
    showRecentCases();
}

const QStringList& CaseFiles::recentCases() const
{
    return m_context.windowState->recentCases;
}

void CaseFiles::newCase()
{
    if (!mayBeLeft())
        return;
    // Goes through the context's page() rather than m_page, so the page is made if it does not
    // exist yet.
    m_context.page()->setCase(FreshCase(*m_context.ui));
    // With the file name cleared, the next "Zapisz sprawę" asks for a path.
    m_caseFile.clear();
    showTitle();
    emit pageWanted();
}

void CaseFiles::openCase()
{
    if (!mayBeLeft())
        return;
    const QString path = m_context.ui->openFileName(kCaseFilter, kCaseSuffix);
    if (!path.isEmpty())
        openCaseFile(path);
}

void CaseFiles::openRecentCase(const QString& path)
{
    // A missing file is only dropped from the list, without asking to save, because the page's
    // case is not replaced.
    if (!QFileInfo::exists(path)) {
        m_context.ui->notice(QString::fromUtf8("Plik sprawy %1 nie istnieje; usunięto go z listy ostatnich spraw.")
                                 .arg(QDir::toNativeSeparators(path)));
        rememberRecentCase(path, false);
        return;
    }
    if (mayBeLeft())
        openCaseFile(path);
}

bool CaseFiles::openCaseFile(const QString& path)
{
    DebtCase opened;
    try {
        // The wait cursor lasts only while the file loads; on failure the page and its file name
        // stay as they were.
        WaitCursor wait(*m_context.ui);
        opened = LoadCaseFile(path);
    } catch (const TamblorError& refusal) {
        m_context.ui->warn(refusal.message());
        return false;
    }
    m_context.page()->setCase(std::move(opened));
    m_caseFile = path;
    rememberRecentCase(path, true);
    showTitle();
    emit pageWanted();
    return true;
}

bool CaseFiles::saveCase()
{
    // A new case has no file yet, so Save falls back to Save As.
    return m_caseFile.isEmpty() ? saveCaseAs() : saveCaseTo(m_caseFile);
}

bool CaseFiles::saveCaseAs()
{
    const QString path = m_context.ui->saveFileName(kCaseFilter, kCaseSuffix);
    // An empty path from the dialog counts as not saved, so mayBeLeft keeps the case.
    return !path.isEmpty() && saveCaseTo(path);
}

bool CaseFiles::saveCaseTo(const QString& path)
{
    CasePage* page = m_context.page();
    try {
        WaitCursor wait(*m_context.ui);
        SaveCaseFile(path, page->debtCase());
    } catch (const TamblorError& error) {
        m_context.ui->showError(error.message());
        return false;
    }
    m_caseFile = path;
    // The modified flag is cleared only after a successful write, so the star stays while the file
    // on disk is behind the page.
    page->setModified(false);
    rememberRecentCase(path, true);
    showTitle();
    return true;
}

bool CaseFiles::hasUnsavedChanges() const
{
    return m_page && m_page->isModified();
}

bool CaseFiles::mayBeLeft()
{
    if (!hasUnsavedChanges())
        return true;
    switch (m_context.ui->askToSave(kSaveQuestion)) {
    case UserInteraction::SaveAnswer::Save:
        // Leaving is allowed only if this save succeeds; a cancelled or failed save keeps the case
        // on the page.
        return saveCase();
    case UserInteraction::SaveAnswer::DontSave:
        return true;
    case UserInteraction::SaveAnswer::Cancel:
        break;
    }
    return false;
}

// Puts `path` first on the list (or, with `keep` false, takes it off) and
// writes the list at once, so a program that ends without closing keeps it.
void CaseFiles::rememberRecentCase(const QString& path, bool keep)
{
    WindowState& state = *m_context.windowState;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (keep) {
        state.recentCases = WithRecentCase(state.recentCases, absolute);
    } else {
        // Both spellings are removed because the list may hold the path either as given or in
        // absolute form.
        state.recentCases.removeAll(path);
        state.recentCases.removeAll(absolute);
    }
    WriteWindowState(m_context.windowStatePath, state);
    showRecentCases();
}

void CaseFiles::showRecentCases()
{
    if (!m_programMenu)
        return;
    // Later: the item being chosen may be the one that asked for this.
    for (QAction* item : m_recentCaseItems) {
        m_programMenu->removeAction(item);
        // The name is cleared so that a lookup by object name finds only the new items while the
        // old ones wait to be deleted.
        item->setObjectName(QString());
        item->deleteLater();
    }
    m_recentCaseItems.clear();
    int number = 0;
    for (const QString& path : recentCases()) {
        ++number;
        // Numbering starts at 1 and gives each item its accelerator: the second entry reads "&2 "
        // followed by its path.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(path)),
                                   m_programMenu);
        action->setObjectName(QStringLiteral("recentCaseMenuItem%1").arg(number));
        m_programMenu->insertAction(m_recentCasesEnd, action);
        // Each lambda holds its own copy of the path, so it still works after the list is rebuilt.
        connect(action, &QAction::triggered, this, Guarded(m_context.ui, [this, path] { openRecentCase(path); }));
        m_recentCaseItems << action;
    }
}

// "Tamblor, wersja 2.3.0 — kowalski.json*": the case's file, and a star while it has unsaved changes.
void CaseFiles::showTitle()
{
    const bool modified = hasUnsavedChanges();
    if (m_caseFile.isEmpty() && !modified) {
        emit titleChanged(m_context.programTitle);
        return;
    }
    // An unsaved new case reads "nowa sprawa"; a case with a file shows only the file's name,
    // without its folder.
    const QString name = m_caseFile.isEmpty() ? QStringLiteral("nowa sprawa") : QFileInfo(m_caseFile).fileName();
    emit titleChanged(m_context.programTitle + QString::fromUtf8(" — ") + name
                      + (modified ? QStringLiteral("*") : QString()));
}
