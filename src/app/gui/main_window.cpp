#include "app/gui/main_window.h"

#include "report/results_report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include "calc/gui/kind_combo_box.h"
#include "app/settings.h"
#include "rates/rate_table.h"
#include "version.h"
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"
#include "widgets/user_interaction.h"

namespace {
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 440;
constexpr int kScrollStep = 10;
// Room left on the screen for the window manager's frame and title.
const QSize kWindowFrame(16, 48);
}  // namespace

MainWindow::MainWindow(const QString& programDirectory, const RegionalSettings& regional, UserInteraction* ui,
               QWidget* parent)
    : QMainWindow(parent), m_programDirectory(programDirectory), m_regional(regional), m_ui(ui)
{
    setObjectName(QStringLiteral("MainWindow"));
    buildFrame();
    setUpRatePages();
    setUpListPages();
    setUpMenuWindows();
    watchInputsForStaleTotals();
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

GridView* MainWindow::rateView(RateTableId table) const
{
    switch (table) {
    case RateTableId::Tax:
        return taxRatesView;
    case RateTableId::Statutory:
        return statutoryRatesView;
    case RateTableId::Commercial:
        break;
    }
    return commercialRatesView;
}

void MainWindow::startUp()
{
    setWindowTitle(QStringLiteral("Tamblor, wersja ") + QStringLiteral(TAMBLOR_VERSION_TEXT));

    m_dueDateReady = false;
    m_paymentDateReady = false;
    m_amountReady = false;
    updateCalculateButton();
    installmentCalculateButton->setEnabled(false);
    setResultsPageEnabled(false);

    pages->setCurrentWidget(amountPage);
    amountKindField->setFocus();   // the first field of the page takes the keyboard when the window opens
    amountKindField->setItemIndex(0);
    installmentKindField->setItemIndex(0);
    advanceKindField->setItemIndex(0);

    for (const RateTableFile& file : kRateTableFiles)
        loadTableAtStart(file.id);

    // The pages are laid out for a client area of 600 × 440 at least; a smaller
    // window scrolls its contents 10 pixels a step.
    m_scrollArea->widget()->setMinimumSize(kClientWidth, kClientHeight);
    m_scrollArea->horizontalScrollBar()->setSingleStep(kScrollStep);
    m_scrollArea->verticalScrollBar()->setSingleStep(kScrollStep);
    m_windowState = ReadWindowState(WindowStatePath(m_programDirectory));
    m_ui->keepRecentFolders(&m_windowState.folders);
    placeWindow();

    m_settings.load();
    // A value that does not read takes its default, and the user is told.
    for (const UnreadableSetting& setting : UnreadableSettings(m_settings.filePath(), m_regional))
        m_ui->notice(UnreadableSettingNotice(setting, m_settings.filePath()));
    showWebButtonStates();
}

QSize MainWindow::openingSize() const
{
    QSize size = m_scrollArea->widget()->sizeHint().expandedTo(QSize(kClientWidth, kClientHeight));
    size.rheight() += menuBar()->sizeHint().height();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - kWindowFrame);
    return size;
}

void MainWindow::placeWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!m_windowState.placement) {
        resize(openingSize());
        if (available.isValid())
            move(available.center() - rect().center());
        return;
    }
    // A window kept from a larger screen, or from one no longer there, comes
    // back within this one.
    QRect normal = m_windowState.placement->normal;
    if (available.isValid()) {
        normal.setSize(normal.size().boundedTo(available.size() - kWindowFrame));
        if (!available.intersects(normal))
            normal.moveCenter(available.center());
    }
    setGeometry(normal);
    if (m_windowState.placement->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::saveWindowState()
{
    m_windowState.placement = WindowPlacement{normalGeometry().isValid() ? normalGeometry() : geometry(),
                                              isMaximized()};
    // The place of a window is no data of the user's: a folder that cannot be
    // written (a copy on a read-only medium) only means the next start is a first one.
    WriteWindowState(WindowStatePath(m_programDirectory), m_windowState);
}

void MainWindow::loadTableAtStart(RateTableId table)
{
    // A file that cannot be read is reported and start-up goes on with the next step.
    bool found = true;
    RunGuarded(m_ui, [&] { found = m_rateTables.load(table); });
    if (found)
        rateView(table)->applyColumnWidths();
    else
        m_ui->notice(MissingRateTableNotice(m_rateTables.filePath(table)));
}

void MainWindow::showPage(QWidget* page)
{
    pages->setCurrentWidget(page);
}

void MainWindow::closeRequest()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool quit = false;
    RunGuarded(m_ui, [&] { quit = m_ui->confirm(QStringLiteral("Zakończyć działanie programu ?")); });
    if (quit) {
        saveWindowState();
        event->accept();
    }
    else
        event->ignore();
}

void MainWindow::changeEvent(QEvent* event)
{
    // Another program (tamblor-calc, another copy) may have changed a rate
    // table while the window was in the background. After the event, so that
    // an error box does not open inside the activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QMetaObject::invokeMethod(
            this, [this] { RunGuarded(m_ui, [this] { showRateTableErrors(m_rateTables.reloadChanged()); }); },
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
    // The results grid would copy its current cell over the rows just copied, so
    // on the results page the key ends here.
    if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)
        && pages->currentWidget() == resultsPage) {
        RunGuarded(m_ui, [this] { CopyResultsToClipboard(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::comeForward()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}
