// Page "Obliczenia": the results grid resultsView, its state, its copy to the clipboard,
// and the totals under the pages.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/gui/main_window.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include "calc/gui/kind_combo_box.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"
#include "widgets/user_interaction.h"

namespace {
constexpr int kResultColumnWidths[] = {81, 85, 107, 88, 80, 104};
constexpr int kDaysColumn = 3;
constexpr int kMaximumNotesLines = 4;
}  // namespace

QWidget* MainWindow::buildResultsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("resultsPage"));

    for (int column = 0; column < m_results.rows().columnCount(); ++column)
        m_results.setColumnWidth(column, kResultColumnWidths[column]);
    auto* model = new TextGridModel(&m_results.rows(), page);
    model->setAlignmentRule([this](int row, int column, const QString& text) {
        return resultsAlignment(row, column, text);
    });
    m_results.setRowsView(model);
    resultsView = new GridView(page);
    resultsView->setObjectName(QStringLiteral("resultsView"));
    resultsView->setGridModel(model);
    resultsView->fitColumnsToWidth(2);   // all six columns in sight, the amount taking the slack
    resultsView->setFocusPolicy(Qt::ClickFocus);   // not in the tab order
    resultsView->setCurrentGridRow(1);
    QFont cells(QStringLiteral("Tahoma"));
    cells.setPixelSize(12);
    resultsView->setFont(cells);
    QFont header(QStringLiteral("Tahoma"));
    header.setPixelSize(13);
    resultsView->horizontalHeader()->setFont(header);

    resultsMenu = new QMenu(resultsView);
    resultsMenu->setObjectName(QStringLiteral("resultsMenu"));
    QAction* copy = resultsMenu->addAction(QStringLiteral("Kopiuj do schowka"));
    copy->setObjectName(QStringLiteral("copyResultsAction"));
    connectHandler(copy, &QAction::triggered, &MainWindow::CopyResultsToClipboard);
    resultsView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(resultsView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { resultsMenu->popup(resultsView->viewport()->mapToGlobal(at)); });

    // Under the rows: what the calculation says of a contractual rate above the maximum.
    MaximumNote = new QLabel(page);
    MaximumNote->setObjectName(QStringLiteral("MaximumNote"));
    MaximumNote->setWordWrap(true);
    MaximumNote->setContentsMargins(6, 2, 6, 4);
    QPalette red = MaximumNote->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    MaximumNote->setPalette(red);
    MaximumNote->hide();
    // However many stretches there are, the notes take a few lines at most and
    // scroll beyond them, so the rows keep their columns in sight.
    m_maximumNotesArea = new QScrollArea(page);
    m_maximumNotesArea->setObjectName(QStringLiteral("MaximumNotesArea"));
    m_maximumNotesArea->setFrameShape(QFrame::NoFrame);
    m_maximumNotesArea->setWidgetResizable(true);
    m_maximumNotesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_maximumNotesArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_maximumNotesArea->setMaximumHeight(kMaximumNotesLines * MaximumNote->fontMetrics().lineSpacing() + 8);
    m_maximumNotesArea->setWidget(MaximumNote);
    m_maximumNotesArea->hide();

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(resultsView, 1);
    layout->addWidget(m_maximumNotesArea);
    return page;
}

Qt::Alignment MainWindow::resultsAlignment(int row, int column, const QString& text) const
{
    if (column == kDaysColumn && row > 0)
        return Qt::AlignRight;
    return TextGridModel::defaultAlignment(text);
}

void MainWindow::ClearResults()
{
    m_results.clear();
    // The rows went with a change of what they were computed from; the
    // totals under them are those of the earlier input.
    markTotalsStale();
}

void MainWindow::writeResults(const TextGrid& rows)
{
    m_results.write(rows);
    if (m_results.hasRows())
        resultsView->setCurrentGridRow(1);
}

void MainWindow::writeResults(TextGrid&& rows)
{
    m_results.write(std::move(rows));
    if (m_results.hasRows())
        resultsView->setCurrentGridRow(1);
}

void MainWindow::setResultsPageEnabled(bool enabled)
{
    // A disabled page cannot be chosen either: its tab is greyed and skipped.
    const int tab = pages->indexOf(resultsPage);
    pages->setTabEnabled(tab, enabled);
    resultsPage->setEnabled(enabled);
    pages->tabBar()->setTabTextColor(
        tab, pages->palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

bool MainWindow::resultsPageEnabled() const
{
    return resultsPage->isEnabled();
}

void MainWindow::CopyResultsToClipboard()
{
    if (!m_results.hasRows())
        return;
    QList<int> rows = resultsView->selectedGridRows();
    if (rows.isEmpty())
        rows = {1};   // the grid always has a focused row; without one, the first
    QGuiApplication::clipboard()->setText(m_results.clipboardText(rows.first(), rows.last()));
    m_ui->notice(QStringLiteral("Dane zostały skopiowane do schowka !"));
}

void MainWindow::showTotals(ResultTotals totals)
{
    m_totalsFromCalculation = true;
    m_totalsStale = false;
    if (totals.rateTable)
        totals.rateTable->lastUpdate = m_settings.lastRateUpdate();
    m_results.showTotals(std::move(totals));
}

void MainWindow::displayTotals()
{
    const ResultTotals& totals = m_results.totals();
    interestTotal->setText(totals.interest);
    daysTotal->setText(totals.days);
    toPayTotal->setText(totals.toPay);
    // The one of the two that has something to say takes the line's width.
    RoundingNote->setText(m_results.roundingNote());
    RoundingNote->setVisible(!RoundingNote->text().isEmpty());
    CompensationNote->setText(totals.compensation);
    CompensationNote->setVisible(!totals.compensation.isEmpty());
    PartialPaymentNote->setText(totals.partialPayment);
    PartialPaymentNote->setVisible(!totals.partialPayment.isEmpty());
    MaximumNote->setText(m_results.maximumNote());
    MaximumNote->setVisible(!totals.maximumNotes.isEmpty());
    m_maximumNotesArea->setVisible(!totals.maximumNotes.isEmpty());
    RatesNote->setText(m_results.ratesNote());
    for (QLabel* value : {interestTotal, daysTotal, toPayTotal})
        value->setEnabled(!m_totalsStale);
    StaleTotalsNote->setVisible(m_totalsStale);
}

void MainWindow::markTotalsStale()
{
    if (!m_totalsFromCalculation || m_totalsStale)
        return;
    m_totalsStale = true;
    displayTotals();
}

void MainWindow::watchInputsForStaleTotals()
{
    auto stale = [this] { markTotalsStale(); };
    for (KindComboBox* kind : {amountKindField, installmentKindField, advanceKindField})
        connect(kind, &KindComboBox::kindChanged, this, stale);
    for (CalcEdit* field : {contractualRateField, amountField, paidPartField, euroRateField, advanceDebtField})
        connect(field, &QLineEdit::textEdited, this, stale);
    for (DateEdit* field : {dueDateField, paymentDateField, installmentPaymentDateField, advanceDueDateField}) {
        connect(field, &QLineEdit::textEdited, this, stale);
        connect(field, &DateEdit::acceptDate, this, stale);
    }
    connect(todayButton, &QToolButton::clicked, this, stale);
    for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{paidInPartButton, compensationCheckBox})
        connect(choice, &QAbstractButton::toggled, this, stale);
}
