#pragma once
#include <QTableView>

class QAbstractItemModel;

// A read-only grid of whole-row selection over a table model, with resizable
// columns and no sorting, that speaks in grid rows (1..N, the header being 0).
// Rows are 21 px high; horizontal silver lines part the data rows. It stays
// quick with a hundred thousand rows: uniform row heights, nothing per row.
// Tab and Backtab leave the grid (arrows move inside it), and while it has
// rows one of them is current and drawn selected, so what "remove" would act
// on is always in sight.
class GridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 21;
    // The role of a column's width in pixels in the model's horizontal header
    // data (an int; 0 or none: the view's own width).
    static constexpr int kColumnWidthRole = Qt::UserRole + 1;

    explicit GridView(QWidget* parent = nullptr);

    void setGridModel(QAbstractItemModel* model);

    // Sets the column widths the model carries (columns of width 0 keep theirs).
    void applyColumnWidths();

    // From now on the columns always fill the grid's width exactly: the
    // widths the model carries where they fit, `slackColumn` taking what is
    // left over; where they do not fit, `slackColumn` gives first (down to
    // three quarters of its width), then all of them alike.
    void fitColumnsToWidth(int slackColumn);

    int currentGridRow() const;                 // 0 when no data row has the focus
    void setCurrentGridRow(int gridRow);
    // The contiguous block of selected grid rows, top to bottom; without a range
    // selection, the focused row alone. Empty when no data row is focused.
    QList<int> selectedGridRows() const;
    void selectGridRows(int firstGridRow, int lastGridRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumns();
    void keepCurrentRowSelected();
    int carriedWidth(int column) const;

    QAbstractItemModel* m_model = nullptr;
    int m_slackColumn = -1;   // -1: the columns keep their own widths
};
