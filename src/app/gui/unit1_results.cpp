// Page "Obliczenia": the results grid ASG2, its state, its copy to the clipboard,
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

#include "app/gui/unit1.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include "app/gui/kind_combo_box.h"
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
    layout->addWidget(ASG2, 1);
    layout->addWidget(m_maximumNotesArea);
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
    // The rows went with a change of what they were computed from; the
    // totals under them are those of the earlier input.
    markTotalsStale();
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
    // A disabled page cannot be chosen either: its tab is greyed and skipped.
    const int tab = PageControl1->indexOf(TabSheet3);
    PageControl1->setTabEnabled(tab, enabled);
    TabSheet3->setEnabled(enabled);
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
    m_totalsFromCalculation = true;
    m_totalsStale = false;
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
    // The one of the two that has something to say takes the line's width.
    RoundingNote->setText(m_results.roundingNote());
    RoundingNote->setVisible(!RoundingNote->text().isEmpty());
    CompensationNote->setText(totals.compensation);
    CompensationNote->setVisible(!totals.compensation.isEmpty());
    MaximumNote->setText(m_results.maximumNote());
    MaximumNote->setVisible(!totals.maximumNotes.isEmpty());
    m_maximumNotesArea->setVisible(!totals.maximumNotes.isEmpty());
    RatesNote->setText(m_results.ratesNote());
    for (QLabel* value : {Label34, Label35, Label36})
        value->setEnabled(!m_totalsStale);
    StaleTotalsNote->setVisible(m_totalsStale);
}

void TForm1::markTotalsStale()
{
    if (!m_totalsFromCalculation || m_totalsStale)
        return;
    m_totalsStale = true;
    displayTotals();
}

void TForm1::watchInputsForStaleTotals()
{
    auto stale = [this] { markTotalsStale(); };
    for (KindComboBox* kind : {Combo1, Combo2, Combo3})
        connect(kind, &KindComboBox::kindChanged, this, stale);
    for (CalcEdit* field : {RxCalcEdit2, CEdit1, RxCalcEdit5, EuroRateEdit, RxCalcEdit3})
        connect(field, &QLineEdit::textEdited, this, stale);
    for (DateEdit* field : {DateEdit1, DateEdit2, DateEdit4, DateEdit5}) {
        connect(field, &QLineEdit::textEdited, this, stale);
        connect(field, &DateEdit::acceptDate, this, stale);
    }
    connect(SpeedButton6, &QToolButton::clicked, this, stale);
    for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{RadioButton2, CheckBoxRekompensata})
        connect(choice, &QAbstractButton::toggled, this, stale);
}
