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
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"
#include "widgets/user_interaction.h"

namespace {
constexpr int kResultColumnWidths[] = {81, 85, 107, 88, 80, 104};
constexpr int kDaysColumn = 3;
}  // namespace

QWidget* TForm1::buildResultsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));

    for (int column = 0; column < m_results.rows().columnCount(); ++column)
        m_results.setColumnWidth(column, kResultColumnWidths[column]);
    auto* model = new TextGridModel(&m_results.rows(), page);
    model->setAlignmentRule([this](int row, int column, const QString& text) {
        return ASG2GetAlignment(row, column, text);
    });
    m_results.setRowsView(model);
    ASG2 = new GridView(page);
    ASG2->setObjectName(QStringLiteral("ASG2"));
    ASG2->setGridModel(model);
    ASG2->fitColumnsToWidth(2);   // all six columns in sight, the amount taking the slack
    ASG2->setFocusPolicy(Qt::ClickFocus);   // not in the tab order
    ASG2->setCurrentGridRow(1);
    QFont cells(QStringLiteral("Tahoma"));
    cells.setPixelSize(12);
    ASG2->setFont(cells);
    QFont header(QStringLiteral("Tahoma"));
    header.setPixelSize(13);
    ASG2->horizontalHeader()->setFont(header);

    PopupMenu1 = new QMenu(ASG2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* copy = PopupMenu1->addAction(QStringLiteral("Kopiuj do schowka"));
    copy->setObjectName(QStringLiteral("Kopiujdoschowka1"));
    connectHandler(copy, &QAction::triggered, &TForm1::Kopiujdoschowka1Click);
    ASG2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ASG2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ASG2->viewport()->mapToGlobal(at)); });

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
    layout->addWidget(ASG2, 1);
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
    m_results.clear();
}

void TForm1::writeResults(const TextGrid& rows)
{
    m_results.write(rows);
    if (m_results.hasRows())
        ASG2->setCurrentGridRow(1);
}

void TForm1::writeResults(TextGrid&& rows)
{
    m_results.write(std::move(rows));
    if (m_results.hasRows())
        ASG2->setCurrentGridRow(1);
}

void TForm1::setResultsPageEnabled(bool enabled)
{
    // The tab stays selectable; only the page's contents take no input.
    TabSheet3->setEnabled(enabled);
    const int tab = PageControl1->indexOf(TabSheet3);
    PageControl1->tabBar()->setTabTextColor(
        tab, PageControl1->palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

bool TForm1::resultsPageEnabled() const
{
    return TabSheet3->isEnabled();
}

void TForm1::CopyResultsToClipboard()
{
    if (!m_results.hasRows())
        return;
    QList<int> rows = ASG2->selectedGridRows();
    if (rows.isEmpty())
        rows = {1};   // the grid always has a focused row; without one, the first
    QGuiApplication::clipboard()->setText(m_results.clipboardText(rows.first(), rows.last()));
    m_ui->notice(QStringLiteral("Dane zostały skopiowane do schowka !"));
}

void TForm1::showTotals(ResultTotals totals)
{
    if (totals.rateTable)
        totals.rateTable->lastUpdate = m_settings.lastRateUpdate();
    m_results.showTotals(std::move(totals));
}

void TForm1::displayTotals()
{
    const ResultTotals& totals = m_results.totals();
    Label34->setText(totals.interest);
    Label35->setText(totals.days);
    Label36->setText(totals.toPay);
    RoundingNote->setText(m_results.roundingNote());
    CompensationNote->setText(totals.compensation);
    PartialPaymentNote->setText(totals.partialPayment);
    PartialPaymentNote->setVisible(!totals.partialPayment.isEmpty());
    MaximumNote->setText(m_results.maximumNote());
    MaximumNote->setVisible(!totals.maximumNotes.isEmpty());
    RatesNote->setText(m_results.ratesNote());
}
