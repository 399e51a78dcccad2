// Page "Obliczenia": the results grid ASG2, its state, its copy to the clipboard,
// and the totals under the pages.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/gui/unit1.h"
#include "app/last_rate_update.h"
#include "report/results_clipboard.h"
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"
#include "widgets/user_interaction.h"

namespace {
constexpr int kResultColumnWidths[] = {81, 85, 107, 88, 80, 104};
constexpr int kDaysColumn = 3;
}  // namespace

QWidget* TForm1::BuildResultsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));

    // Before any calculation: the header and one empty row.
    ASG2.grid = MakeResultsGrid();
    ASG2.grid.appendRow();
    for (int column = 0; column < ASG2.grid.columnCount(); ++column)
        ASG2.grid.setColumnWidth(column, kResultColumnWidths[column]);
    ASG2.model = new TextGridModel(&ASG2.grid, page);
    ASG2.model->setAlignmentRule([this](int row, int column, const QString& text) {
        return ASG2GetAlignment(row, column, text);
    });
    ASG2.view = new GridView(page);
    ASG2.view->setObjectName(QStringLiteral("ASG2"));
    ASG2.view->setGridModel(ASG2.model);
    ASG2.view->fitColumnsToWidth(2);   // all six columns in sight, the amount taking the slack
    ASG2.view->setFocusPolicy(Qt::ClickFocus);   // not in the tab order
    ASG2.view->setCurrentGridRow(1);
    QFont cells(QStringLiteral("Tahoma"));
    cells.setPixelSize(12);
    ASG2.view->setFont(cells);
    QFont header(QStringLiteral("Tahoma"));
    header.setPixelSize(13);
    ASG2.view->horizontalHeader()->setFont(header);

    PopupMenu1 = new QMenu(ASG2.view);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* copy = PopupMenu1->addAction(QStringLiteral("Kopiuj do schowka"));
    copy->setObjectName(QStringLiteral("Kopiujdoschowka1"));
    ConnectHandler(copy, &QAction::triggered, &TForm1::Kopiujdoschowka1Click);
    ASG2.view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ASG2.view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ASG2.view->viewport()->mapToGlobal(at)); });

    // Under the rows: what the calculation says of a contractual rate above the maximum.
    MaximumNote = new QLabel(page);
    MaximumNote->setObjectName(QStringLiteral("MaximumNote"));
    MaximumNote->setWordWrap(true);
    MaximumNote->setContentsMargins(6, 2, 6, 4);
    QPalette red = MaximumNote->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    MaximumNote->setPalette(red);
    MaximumNote->hide();

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ASG2.view, 1);
    layout->addWidget(MaximumNote);
    return page;
}

Qt::Alignment TForm1::ASG2GetAlignment(int row, int column, const QString& text) const
{
    if (column == kDaysColumn && row > 0)
        return Qt::AlignRight;
    return TextGridModel::defaultAlignment(text);
}

void TForm1::ClearResults()
{
    ASG2.grid.truncate(1);
    ASG2.model->refresh();
}

void TForm1::WriteResults(const TextGrid& rows)
{
    ClearResults();
    for (int row = 1; row < rows.rowCount(); ++row) {
        ASG2.grid.appendRow();
        ASG2.grid.rowCells(ASG2.grid.rowCount() - 1) = rows.rowCells(row);
    }
    ASG2.model->refresh();
    if (ASG2.grid.rowCount() > 1)
        ASG2.view->setCurrentGridRow(1);
}

void TForm1::WriteResults(TextGrid&& rows)
{
    if (rows.rowCount() == 0 || ASG2.grid.rowCount() == 0 || rows.columnCount() != ASG2.grid.columnCount()) {
        WriteResults(static_cast<const TextGrid&>(rows));
        return;
    }
    // The rows move over whole, the grid's own header stays: a list calculation
    // may give a hundred thousand rows.
    std::vector<std::vector<QString>>& target = ASG2.grid.rows();
    std::vector<QString> header = std::move(target.front());
    target = std::move(rows.rows());
    target.front() = std::move(header);
    ASG2.model->refresh();
    if (ASG2.grid.rowCount() > 1)
        ASG2.view->setCurrentGridRow(1);
}

void TForm1::SetResultsPageEnabled(bool enabled)
{
    // The tab stays selectable; only the page's contents take no input.
    TabSheet3->setEnabled(enabled);
    const int tab = PageControl1->indexOf(TabSheet3);
    PageControl1->tabBar()->setTabTextColor(
        tab, PageControl1->palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

bool TForm1::ResultsPageEnabled() const
{
    return TabSheet3->isEnabled();
}

void TForm1::CopyResultsToClipboard()
{
    if (ASG2.grid.rowCount() < 2)
        return;
    QList<int> rows = ASG2.view->selectedGridRows();
    if (rows.isEmpty())
        rows = {1};   // the grid always has a focused row; without one, the first
    QGuiApplication::clipboard()->setText(ResultRowsClipboardText(ASG2.grid, rows.first(), rows.last()));
    m_ui->notice(QStringLiteral("Dane zostały skopiowane do schowka !"));
}

void TForm1::ShowTotals(ResultTotals totals)
{
    if (totals.rateTable)
        totals.rateTable->lastUpdate = ReadLastRateUpdate(SettingsFilePath());
    Label34->setText(totals.interest);
    Label35->setText(totals.days);
    Label36->setText(totals.toPay);
    RoundingNote->setText(TaxRoundingNote(totals.taxRounding));
    CompensationNote->setText(totals.compensation);
    MaximumNote->setText(totals.maximumNotes.join(QLatin1Char('\n')));
    MaximumNote->setVisible(!totals.maximumNotes.isEmpty());
    RatesNote->setText(StaleRatesNote(totals.rateTable));
    m_shownTotals = std::move(totals);
}
