#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "base/text_grid.h"
#include "calc/entry_list.h"
#include "calc/gui/entry_list_model.h"
#include "support/file_bytes.h"
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

// What the list pages' grid showed of a list's cells before it had records:
// a text grid of the cells, shown through the text grid model with the dates
// of column 0 in the regional format and the installment header spelt right.
struct GridAsShownBefore {
    TextGrid grid;
    TextGridModel model{&grid};

    explicit GridAsShownBefore(const EntryList& list) : grid(list.count() + 1, list.columnCount())
    {
        for (int column = 0; column < list.columnCount(); ++column) {
            grid.setCell(0, column, list.header(column));
            for (int entry = 0; entry < list.count(); ++entry)
                grid.setCell(entry + 1, column, list.cell(entry, column));
        }
        model.refresh();
        model.setDisplayRule([dates = RegionalDatesIn(0, kPolish)](int row, int column, const QString& text) {
            if (row == 0 && text == QString::fromUtf8("Termin płatnosci"))
                return QString::fromUtf8("Termin płatności");
            return dates(row, column, text);
        });
    }
};

}  // namespace

// Every cell and caption shows as the text grid showed it, with the same
// alignment; the columns carry the widths of the list's kind.
TEST(EntryListModel, ShowsTheCellsAsTheGridShowedThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.dat"));
    WriteBytes(path, "Termin p\xB3" "atnosci,Kwota,Uwagi\r\n2003-05-15,\"7,50\",\r\n2003-04-15,1200.5,x\r\n"
                     "2003-02-30,\"1 000,00\"\r\n15.01.2003,abc\r\n,\r\n2002-12-31,\"-200,00\"\r\n");
    EntryList list(ListKind::Installments, kPolish);
    ASSERT_TRUE(list.read(path));
    list.add(DayFromYmd(2004, 1, 1), 1234.5);   // sorts the loaded rows first
    EntryListModel model(list);
    list.setRowsView(&model);
    const GridAsShownBefore before(list);

    ASSERT_EQ(model.rowCount(), 7);
    ASSERT_EQ(model.columnCount(), 3);
    for (int column = 0; column < 3; ++column) {
        for (int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole)})
            EXPECT_EQ(model.headerData(column, Qt::Horizontal, role), before.model.headerData(column, Qt::Horizontal, role))
                << column << " role " << role;
        for (int row = 0; row < model.rowCount(); ++row)
            for (int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole)})
                EXPECT_EQ(model.index(row, column).data(role), before.model.index(row, column).data(role))
                    << row << "," << column << " role " << role;
    }
    EXPECT_EQ(model.index(0, 0).data().toString(), "01.01.2004");
    EXPECT_EQ(model.index(0, 1).data().toString(), "1234,50");
    EXPECT_EQ(model.index(2, 1).data().toString(), "1200.5");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Termin płatności"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, GridView::kColumnWidthRole).toInt(), 131);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, GridView::kColumnWidthRole).toInt(), 37);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, GridView::kColumnWidthRole).toInt(), 64);
    EntryList advances(ListKind::Advances, kPolish);
    EntryListModel advanceModel(advances);
    EXPECT_EQ(advanceModel.headerData(0, Qt::Horizontal, GridView::kColumnWidthRole).toInt(), 109);
    EXPECT_EQ(advanceModel.headerData(1, Qt::Horizontal, GridView::kColumnWidthRole).toInt(), 75);
    list.setRowsView(nullptr);
}

// The views follow the list by the model's signals: one inserted row where the
// entry went, one removed row, a reset for a load or a clearing.
TEST(EntryListModel, ViewsFollowTheListByTheModelsSignals)
{
    EntryList list(ListKind::Advances, kPolish);
    EntryListModel model(list);
    list.setRowsView(&model);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    list.add(DayFromYmd(2003, 1, 20), 200);
    list.add(DayFromYmd(2003, 5, 1), 1.5);
    list.add(DayFromYmd(2003, 3, 1), 7);
    ASSERT_EQ(inserted.size(), 3);
    EXPECT_EQ(inserted.last().at(1).toInt(), 1);   // between the two before it
    EXPECT_EQ(model.index(1, 0).data().toString(), "01.03.2003");

    list.remove(0);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.last().at(1).toInt(), 0);
    EXPECT_EQ(model.rowCount(), 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.dat"));
    WriteBytes(path, "Data,Kwota,Uwagi\r\n2002-01-01,1,a\r\n");
    list.read(path);
    list.sort();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 3);
    list.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(reset.size(), 3);   // the load, its sort, the clearing
    list.setRowsView(nullptr);
}
