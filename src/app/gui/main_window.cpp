#include "app/gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/gui/nbp_rates_offer.h"
#include "app/gui/window_placement.h"
#include "app/settings.h"
#include "calc/gui/case_page.h"
#include "calc/gui/single_amount_page.h"
#include "rates/gui/rate_page.h"
#include "report/gui/results_page.h"
#include "report/results_report.h"
#include "version.h"
#include "widgets/guarded_handler.h"
#include "widgets/lazy_page.h"
#include "widgets/user_interaction.h"

namespace {
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 440;
constexpr int kScrollStep = 10;
constexpr int kTabBarMargin = 4;   // between the tab widget's edges and its tab bar's
}  // namespace

MainWindow::MainWindow(const QString& programDirectory, const RegionalSettings& regional, UserInteraction* ui,
                       QWidget* parent)
    : QMainWindow(parent),
      euroRatesFile(QDir(programDirectory).filePath(QStringLiteral("kursy_eur.json"))),
      m_programDirectory(programDirectory),
      m_regional(regional),
      m_ui(ui)
{
    setObjectName(QStringLiteral("MainWindow"));
    buildFrame();
    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
    startUp();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    m_ui->keepRecentFolders(nullptr);
    // The views read the grids, which are members: they must go before the grids do.
    delete takeCentralWidget();
}

GridView* MainWindow::rateView(RateTableId table)
{
    static_cast<LazyPage*>(m_page[TaxRatesTab + int(table)])->contents();
    return m_ratePages[int(table)]->view();
}

void MainWindow::buildAllPages()
{
    for (QWidget* page : m_page)
        if (auto* lazy = qobject_cast<LazyPage*>(page))
            lazy->contents();
}

void MainWindow::startUp()
{
    m_title = QStringLiteral("Tamblor, wersja ") + QStringLiteral(TAMBLOR_VERSION_TEXT);
    setWindowTitle(m_title);
    setResultsPageEnabled(false);
    m_pages->setCurrentIndex(AmountTab);
    m_amountPage->firstField()->setFocus();   // the first field takes the keyboard when the window opens

    for (const RateTableFile& file : kRateTableFiles)
        loadTableAtStart(file.id);

    // The pages are laid out for a client area of 600 × 440 at least; a smaller
    // window scrolls its contents 10 pixels a step.
    m_scrollArea->widget()->setMinimumSize(kClientWidth, kClientHeight);
    m_scrollArea->horizontalScrollBar()->setSingleStep(kScrollStep);
    m_scrollArea->verticalScrollBar()->setSingleStep(kScrollStep);
    m_windowState = ReadWindowState(WindowStatePath(m_programDirectory));
    m_ui->keepRecentFolders(&m_windowState.folders);
    showRecentCases();
    placeWindow();

    m_settings.load();
    // A value that does not read takes its default, and the user is told.
    for (const UnreadableSetting& setting : UnreadableSettings(m_settings.filePath(), m_regional))
        m_ui->notice(UnreadableSettingNotice(setting, m_settings.filePath()));
    showWebButtonStates();
}

void MainWindow::loadTableAtStart(RateTableId table)
{
    // A file that cannot be read is reported and start-up goes on with the next step.
    bool found = true;
    RunGuarded(m_ui, [&] { found = m_rateTables.load(table); });
    if (!found)
        m_ui->notice(MissingRateTableNotice(m_rateTables.filePath(table)));
}

// Where the window stood at the last close, or at its opening size: every
// tab, button and column in sight, never below the 600 × 440 the pages are
// laid out for. That is the size of the largest page, so a first start makes
// every page to measure it.
void MainWindow::placeWindow()
{
    QSize openingSize;
    if (!m_windowState.placement) {
        buildAllPages();
        // The pages made behind the first are hidden: the tab widget's size is
        // taken in by the layouts around it only when asked to.
        m_pages->updateGeometry();
        m_scrollArea->widget()->layout()->activate();
        openingSize = m_scrollArea->widget()->sizeHint().expandedTo(QSize(kClientWidth, kClientHeight));
        // The tab widget asks for no more than a few tabs' width (it would scroll
        // the rest); the window opens wide enough for all of them.
        const int tabsShort = m_pages->tabBar()->sizeHint().width() + kTabBarMargin - m_pages->sizeHint().width();
        if (tabsShort > 0)
            openingSize.rwidth() += tabsShort;
        openingSize.rheight() += menuBar()->sizeHint().height();
    }
    PlaceWindow(*this, m_windowState, openingSize);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A case with unsaved changes asks about them instead: the answer
    // "Zapisz" or "Nie zapisuj" is the decision to end.
    bool quit = false;
    RunGuarded(m_ui, [&] {
        quit = m_casePage && m_casePage->isModified() ? caseMayBeLeft()
                                                       : m_ui->confirm(QStringLiteral("Zakończyć działanie programu ?"));
    });
    if (quit) {
        // The place of a window is no data of the user's: a folder that cannot be
        // written (a copy on a read-only medium) only means the next start is a first one.
        m_windowState.placement = PlacementOf(*this);
        WriteWindowState(WindowStatePath(m_programDirectory), m_windowState);
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    // Another program (tamblor-calc, another copy) may have changed a rate
    // table while the window was in the background. After the event, so that
    // an error box does not open inside the activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QMetaObject::invokeMethod(
            this, [this] { RunGuarded(m_ui, [this] { ShowRateTableErrors(*m_ui, m_rateTables.reloadChanged()); }); },
            Qt::QueuedConnection);
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != this)
        return QMainWindow::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        RunGuarded(m_ui, [this] { closeRequest(); });
        return true;
    }
    // Enter presses the focused button as Space does: the window's buttons do
    // not sit in a dialog, where Qt would answer Enter for them.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (qobject_cast<QPushButton*>(watched) || qobject_cast<QToolButton*>(watched))) {
        auto* button = static_cast<QAbstractButton*>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is: a list
    // with the focus (the order of payments) would keep them for itself.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        turnPage(back ? -1 : 1);
        return true;
    }
    // The results grid would copy its current cell over the rows just copied, so
    // on the results page the key ends here.
    if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier) && m_pages->currentIndex() == ResultsTab) {
        RunGuarded(m_ui, [this] { m_resultsPage->copyToClipboard(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// To the next open page in `step`'s direction, round from the last to the first.
void MainWindow::turnPage(int step)
{
    const int count = m_pages->count();
    for (int distance = 1; distance < count; ++distance) {
        const int index = ((m_pages->currentIndex() + step * distance) % count + count) % count;
        if (m_pages->isTabEnabled(index)) {
            m_pages->setCurrentIndex(index);
            return;
        }
    }
}

void MainWindow::comeForward()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}
