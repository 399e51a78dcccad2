#include "app/gui/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "app/gui/case_files.h"
#include "app/gui/nbp_rates_offer.h"
#include "app/gui/window_keys.h"
#include "app/gui/window_placement.h"
#include "app/settings.h"
#include "calc/gui/single_amount_page.h"
#include "rates/gui/rate_page.h"
#include "version.h"
#include "widgets/guarded_handler.h"
#include "widgets/lazy_page.h"
#include "widgets/user_interaction.h"

namespace {
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 440;
constexpr int kScrollStep = 10;
}  // namespace

MainWindow::MainWindow(const QString& programDirectory, const RegionalSettings& regional, UserInteraction* ui,
                       QWidget* parent)
    : QMainWindow(parent),
      euroRatesFile(QDir(programDirectory).filePath(QStringLiteral("kursy_eur.json"))),
      m_programDirectory(programDirectory),
      m_regional(regional),
      m_ui(ui),
      m_title(QStringLiteral("Tamblor, wersja ") + QStringLiteral(TAMBLOR_VERSION_TEXT))
{
    setObjectName(QStringLiteral("MainWindow"));
    buildFrame();
    new WindowKeys(*this, *m_pages, *m_page[ResultsTab], m_ui, [this] { closeRequest(); });
    startUp();
}

MainWindow::~MainWindow()
{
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
    m_caseFiles->showRecentCases();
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
        openingSize = OpeningSize(*m_scrollArea->widget(), *m_pages, QSize(kClientWidth, kClientHeight),
                                  menuBar()->sizeHint().height());
    }
    PlaceWindow(*this, m_windowState, openingSize);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A case with unsaved changes asks about them instead: the answer
    // "Zapisz" or "Nie zapisuj" is the decision to end.
    bool quit = false;
    RunGuarded(m_ui, [&] {
        quit = m_caseFiles->hasUnsavedChanges() ? m_caseFiles->mayBeLeft()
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

void MainWindow::comeForward()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}
