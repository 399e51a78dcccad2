// Pages "Odsetki podatkowe" and "Odsetki ustawowe": the title and the table on the
// left, and the area to its right that the rate buttons fill (unit1_rate_pages.cpp).
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "app/gui/unit1.h"
#include "rates/rate_table.h"
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"

namespace {
// A grid that shows `table`, its dates in the regional format; its model is to observe the table.
GridView* MakeRateGrid(const RateTable& table, const QString& name, const RegionalSettings& regional,
                       QWidget* parent, TextGridModel** model)
{
    *model = new TextGridModel(&table, parent);
    (*model)->setDisplayRule(RegionalDatesIn(0, regional));
    auto* view = new GridView(parent);
    view->setObjectName(name);
    view->setGridModel(*model);
    view->applyColumnWidths();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}
}  // namespace

QWidget* TForm1::buildRatePage(RateTableId id, const QString& gridName, GridView** gridSlot, QWidget** tools)
{
    auto* page = new QWidget;
    TextGridModel* model = nullptr;
    GridView* grid = MakeRateGrid(m_rateTables.table(id), gridName, m_regional, page, &model);
    m_rateTables.addObserver(id, model);
    *gridSlot = grid;

    auto* heading = new QLabel(QString::fromUtf8(RateTableFileOf(id).pageTitle), page);
    QFont font = heading->font();
    font.setPixelSize(16);
    font.setBold(true);
    heading->setFont(font);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    heading->setPalette(palette);

    *tools = new QWidget(page);
    auto* toolColumn = new QVBoxLayout(*tools);
    toolColumn->setContentsMargins(0, 0, 0, 0);

    // Table and panel share the page's width two to three, whatever their
    // contents ask for, so both rate pages look alike and grow with the window.
    auto* body = new QHBoxLayout;
    body->addWidget(grid, 2);
    body->addWidget(*tools, 3);
    grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    grid->setMinimumWidth(180);
    (*tools)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    (*tools)->setMinimumWidth(280);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading);
    layout->addLayout(body, 1);
    return page;
}
