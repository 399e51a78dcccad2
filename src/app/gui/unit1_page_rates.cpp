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
void MakeRateGrid(WindowGrid& table, const QString& name, QWidget* parent)
{
    table.grid = MakeEmptyRateTable();
    table.model = new TextGridModel(&table.grid, parent);
    table.view = new GridView(parent);
    table.view->setObjectName(name);
    table.view->setGridModel(table.model);
    table.view->applyColumnWidths();
    table.view->horizontalHeader()->setStretchLastSection(true);
}
}  // namespace

QWidget* TForm1::BuildRatePage(RateTableId id, const QString& gridName, QWidget** tools)
{
    auto* page = new QWidget;
    WindowGrid& table = RateGrid(id);
    MakeRateGrid(table, gridName, page);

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

    auto* body = new QHBoxLayout;
    body->addWidget(table.view, 0);
    body->addWidget(*tools, 1);
    table.view->setMinimumWidth(180);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading);
    layout->addLayout(body, 1);
    return page;
}

void TForm1::BuildContractualTable(QWidget* page)
{
    MakeRateGrid(ASG9, QStringLiteral("ASG9"), page);
    ASG9.view->hide();
}
