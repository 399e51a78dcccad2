/*
 * Builds the results tab. The ResultsSheet's rows are shown in a GridView through a TextGridModel,
 * with fixed column widths and the days column right-aligned below the header. A context menu
 * copies the selected rows to the clipboard. Below the grid, a red note about rates above the
 * maximum sits in a scroll area capped at a few lines. The sheet owns the rows and widths: the
 * page hands it the model through setRowsView. showMaximumNote and showFirstRow are called after
 * the sheet's contents change.
 */
#include "report/gui/results_page.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

#include "report/results_sheet.h"
#include "widgets/grid_view.h"
#include "widgets/guarded_handler.h"
#include "widgets/text_grid_model.h"
#include "widgets/user_interaction.h"

namespace {
// Widths in column order; the constructor indexes this array by column, so the grid must have no
// more columns than it has entries.
constexpr int kResultColumnWidths[] = {81, 85, 107, 88, 80, 104};
constexpr int kDaysColumn = 3;
constexpr int kMaximumNotesLines = 4;
}  // namespace

ResultsPage::ResultsPage(ResultsSheet& results, UserInteraction* ui, QWidget* parent)
    : QWidget(parent), m_results(results), m_ui(ui)
{
    setObjectName(QStringLiteral("resultsPage"));

    // The widths are stored on the sheet, not on the view.
    for (int column = 0; column < m_results.rows().columnCount(); ++column)
        m_results.setColumnWidth(column, kResultColumnWidths[column]);
    auto* model = new TextGridModel(&m_results.rows(), this);
    // The days stand to the right; every other cell as its text asks.
    model->setAlignmentRule([](int row, int column, const QString& text) -> Qt::Alignment {
        // Row 0 is the header, which keeps the default alignment even in the days column.
        if (column == kDaysColumn && row > 0)
            return Qt::AlignRight;
        return TextGridModel::defaultAlignment(text);
    });
    m_results.setRowsView(model);
    m_view = new GridView(this);
    m_view->setObjectName(QStringLiteral("resultsView"));
    m_view->setGridModel(model);
    m_view->fitColumnsToWidth(2);   // all six columns in sight, the amount taking the slack
    m_view->setFocusPolicy(Qt::ClickFocus);   // not in the tab order
    // Row 1 is the first record under header row 0.
    m_view->setCurrentGridRow(1);
    QFont cells(QStringLiteral("Tahoma"));
    cells.setPixelSize(12);
    m_view->setFont(cells);
    QFont header(QStringLiteral("Tahoma"));
    header.setPixelSize(13);
    m_view->horizontalHeader()->setFont(header);

    m_menu = new QMenu(m_view);
    m_menu->setObjectName(QStringLiteral("resultsMenu"));
    QAction* copy = m_menu->addAction(QStringLiteral("Kopiuj do schowka"));
    copy->setObjectName(QStringLiteral("copyResultsAction"));
    connect(copy, &QAction::triggered, this, Guarded(m_ui, [this] { copyToClipboard(); }));
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request position is in viewport coordinates, so it is mapped to global ones for popup.
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_view->viewport()->mapToGlobal(at)); });

    m_maximumNote = new QLabel(this);
    m_maximumNote->setObjectName(QStringLiteral("MaximumNote"));
    m_maximumNote->setWordWrap(true);
    m_maximumNote->setContentsMargins(6, 2, 6, 4);
    QPalette red = m_maximumNote->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    m_maximumNote->setPalette(red);
    m_maximumNote->hide();
    // However many stretches there are, the notes take a few lines at most and
    // scroll beyond them, so the rows keep their columns in sight.
    m_maximumNotesArea = new QScrollArea(this);
    m_maximumNotesArea->setObjectName(QStringLiteral("MaximumNotesArea"));
    m_maximumNotesArea->setFrameShape(QFrame::NoFrame);
    m_maximumNotesArea->setWidgetResizable(true);
    m_maximumNotesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // AdjustToContents lets the area shrink to a short note instead of always taking its maximum
    // height.
    m_maximumNotesArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Example: a 15-pixel line spacing gives 4×15+8 = 68 pixels. The 8 pixels leave room for the
    // label's 2-pixel top and 4-pixel bottom margins.
    m_maximumNotesArea->setMaximumHeight(kMaximumNotesLines * m_maximumNote->fontMetrics().lineSpacing() + 8);
    m_maximumNotesArea->setWidget(m_maximumNote);
    m_maximumNotesArea->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_maximumNotesArea);
}

void ResultsPage::copyToClipboard()
{
    // With no rows, nothing is copied and no notice is shown.
    if (!m_results.hasRows())
        return;
    // Only the first and last entries are used, as the bounds of the range passed to
    // clipboardText.
    QList<int> rows = m_view->selectedGridRows();
    if (rows.isEmpty())
        rows = {1};   // the grid always has a focused row; without one, the first
    QGuiApplication::clipboard()->setText(m_results.clipboardText(rows.first(), rows.last()));
    m_ui->notice(QStringLiteral("Dane zostały skopiowane do schowka !"));
}

void ResultsPage::showMaximumNote()
{
    // Visibility follows the totals' list of notes, while the text comes from the sheet. An empty
    // list hides both the label and its area.
    const bool any = !m_results.totals().maximumNotes.isEmpty();
    m_maximumNote->setText(m_results.maximumNote());
    m_maximumNote->setVisible(any);
    m_maximumNotesArea->setVisible(any);
}

void ResultsPage::showFirstRow()
{
    // Without rows, the current row is left as it is.
    if (m_results.hasRows())
        m_view->setCurrentGridRow(1);
}
