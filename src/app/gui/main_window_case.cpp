// The page "Sprawa" and the case files: "Nowa sprawa", "Otwórz sprawę…",
// "Zapisz sprawę", "Zapisz sprawę jako…" and the cases opened last, each
// asking first when the case on the page would be lost unsaved.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "app/gui/main_window.h"
#include "base/errors.h"
#include "calc/case_file.h"
#include "calc/gui/case_page.h"
#include "rates/euro_rate_cache.h"
#include "rates/net/nbp_fetch.h"
#include "widgets/guarded_handler.h"
#include "widgets/lazy_page.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"

namespace {
// Caption and pattern pairs joined by "|", passed with kCaseSuffix to both file dialogs below.
const QString kCaseFilter = QString::fromUtf8("sprawa (*.json)|*.json|Wszystkie pliki (*.*)|*.*");
const QString kCaseSuffix = QStringLiteral("json");
const QString kSaveQuestion = QString::fromUtf8("Sprawa została zmieniona. Zapisać zmiany ?");
}  // namespace

QWidget* MainWindow::makeCasePage()
{
    // The page gets callbacks rather than values, so each call reads the tables and settings of
    // that moment. Euro rates go through FindEuroRate over euroRatesFile, with fetches bounded by
    // nbpSources.limits.
    CasePageContext context{[this] { return m_rateTables.forCalculations(); }, [this] { return m_settings.values(); },
                            [this](DayNumber day, QString* error) {
                                const auto fetch = [this](const QString& address, QByteArray* body) {
                                    return FetchNbpAddress(address, body, nbpSources.limits);
                                };
                                return FindEuroRate(day, {QString(), euroRatesFile}, fetch, error);
                            }};
    m_casePage = new CasePage(m_regional, m_ui, std::move(context));
    // A fresh case dated today is set at once, so the page is never without a case.
    DebtCase fresh;
    fresh.asOf = m_ui->today();
    m_casePage->setCase(std::move(fresh));
    // Each change of the page's modified flag redraws the title, which adds or drops the star.
    connect(m_casePage, &CasePage::modifiedChanged, this, [this] { showCaseTitle(); });
    return m_casePage;
}

CasePage* MainWindow::casePage()
{
    // contents() makes the lazy page if it is not made yet, which runs makeCasePage and fills
    // m_casePage.
    static_cast<LazyPage*>(m_page[CaseTab])->contents();
    return m_casePage;
}

void MainWindow::buildCaseMenu(QMenu* program, QAction* before)
{
    // Every item is inserted before `before`, so the four items keep their call order above it;
    // their handlers run under Guarded.
    const auto addItem = [this, program, before](const char* name, const QString& caption,
                                                  std::function<void()> handler) {
        auto* action = new QAction(caption, program);
        action->setObjectName(QString::fromLatin1(name));
        program->insertAction(before, action);
        connect(action, &QAction::triggered, this, Guarded(m_ui, std::move(handler)));
    };
    addItem("newCaseMenuItem", QStringLiteral("&Nowa sprawa"), [this] { newCase(); });
    addItem("openCaseMenuItem", QString::fromUtf8("&Otwórz sprawę…"), [this] { openCase(); });
    addItem("saveCaseMenuItem", QString::fromUtf8("Zap&isz sprawę"), [this] { saveCase(); });
    addItem("saveCaseAsMenuItem", QString::fromUtf8("Zapisz sprawę &jako…"), [this] { saveCaseAs(); });
    // The separator marks where the recent cases go: showRecentCases inserts them before it.
    m_recentCasesEnd = program->insertSeparator(before);
    m_recentCasesEnd->setEnabled(false);   // a divider: no letter of its own
    m_programMenu = program;
    showRecentCases();
}

void MainWindow::newCase()
{
    // Asked before anything changes, so a cancel or a failed save leaves the case and its file
    // name as they were.
    if (!caseMayBeLeft())
        return;
    DebtCase fresh;
    fresh.asOf = m_ui->today();
    casePage()->setCase(std::move(fresh));
    // With no file name, the next "Zapisz sprawę" asks for a path.
    m_caseFile.clear();
    showCaseTitle();
    showPage(CaseTab);
}

void MainWindow::openCase()
{
    if (!caseMayBeLeft())
        return;
    const QString path = m_ui->openFileName(kCaseFilter, kCaseSuffix);
    if (!path.isEmpty())
        openCaseFile(path);
}

void MainWindow::openRecentCase(const QString& path)
{
    // A missing file is dropped from the list without asking about unsaved changes, since nothing
    // is opened.
    if (!QFileInfo::exists(path)) {
        m_ui->notice(QString::fromUtf8("Plik sprawy %1 nie istnieje; usunięto go z listy ostatnich spraw.")
                         .arg(QDir::toNativeSeparators(path)));
        rememberRecentCase(path, false);
        return;
    }
    if (caseMayBeLeft())
        openCaseFile(path);
}

bool MainWindow::openCaseFile(const QString& path)
{
    DebtCase opened;
    try {
        WaitCursor wait(*m_ui);
        opened = LoadCaseFile(path);
    } catch (const TamblorError& refusal) {
        m_ui->warn(refusal.message());
        return false;
    }
    // The page and file name change only after the load succeeded; a throwing load keeps the old
    // case.
    casePage()->setCase(std::move(opened));
    m_caseFile = path;
    rememberRecentCase(path, true);
    showCaseTitle();
    showPage(CaseTab);
    return true;
}

bool MainWindow::saveCase()
{
    // With no file yet, as for a new case, saving becomes "save as".
    return m_caseFile.isEmpty() ? saveCaseAs() : saveCaseTo(m_caseFile);
}

bool MainWindow::saveCaseAs()
{
    const QString path = m_ui->saveFileName(kCaseFilter, kCaseSuffix);
    // A cancelled dialog gives an empty path and false, which caseMayBeLeft passes on as staying.
    return !path.isEmpty() && saveCaseTo(path);
}

bool MainWindow::saveCaseTo(const QString& path)
{
    CasePage* page = casePage();
    try {
        WaitCursor wait(*m_ui);
        SaveCaseFile(path, page->debtCase());
    } catch (const TamblorError& error) {
        m_ui->showError(error.message());
        return false;
    }
    // After a failed save, m_caseFile keeps its old value and the page stays modified.
    m_caseFile = path;
    page->setModified(false);
    rememberRecentCase(path, true);
    showCaseTitle();
    return true;
}

bool MainWindow::caseMayBeLeft()
{
    // m_casePage is null until the lazy page is made; with no page or no changes, there is nothing
    // to lose.
    if (!m_casePage || !m_casePage->isModified())
        return true;
    switch (m_ui->askToSave(kSaveQuestion)) {
    case UserInteraction::SaveAnswer::Save:
        // Leaving is allowed only if the save went through.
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
void MainWindow::rememberRecentCase(const QString& path, bool keep)
{
    // The list holds absolute paths; removal takes out both the form given and the absolute one.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (keep) {
        m_windowState.recentCases = WithRecentCase(m_windowState.recentCases, absolute);
    } else {
        m_windowState.recentCases.removeAll(path);
        m_windowState.recentCases.removeAll(absolute);
    }
    WriteWindowState(WindowStatePath(m_programDirectory), m_windowState);
    showRecentCases();
}

void MainWindow::showRecentCases()
{
    // Later: the item being chosen may be the one that asked for this.
    for (QAction* item : m_recentCaseItems) {
        m_programMenu->removeAction(item);
        // Until deleteLater removes it, the old item has no name, so each recentCaseMenuItemN name
        // belongs to a new item only.
        item->setObjectName(QString());
        item->deleteLater();
    }
    m_recentCaseItems.clear();
    int number = 0;
    for (const QString& path : m_windowState.recentCases) {
        // Numbering starts at 1 and doubles as the item's shortcut letter, for example "&1 "
        // followed by the path.
        ++number;
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(path)),
                                   m_programMenu);
        action->setObjectName(QStringLiteral("recentCaseMenuItem%1").arg(number));
        m_programMenu->insertAction(m_recentCasesEnd, action);
        // The path is captured by value, so each item opens its own file even after the list is
        // rebuilt.
        connect(action, &QAction::triggered, this, Guarded(m_ui, [this, path] { openRecentCase(path); }));
        m_recentCaseItems << action;
    }
}

// "Tamblor, wersja 2.3.0 — kowalski.json*": the case's file, and a star while it has unsaved changes.
void MainWindow::showCaseTitle()
{
    const bool modified = m_casePage && m_casePage->isModified();
    // The plain title is shown only for a case with no file and no changes; a changed new case
    // shows m_title + " — nowa sprawa*".
    if (m_caseFile.isEmpty() && !modified) {
        setWindowTitle(m_title);
        return;
    }
    const QString name = m_caseFile.isEmpty() ? QStringLiteral("nowa sprawa") : QFileInfo(m_caseFile).fileName();
    setWindowTitle(m_title + QString::fromUtf8(" — ") + name + (modified ? QStringLiteral("*") : QString()));
}
