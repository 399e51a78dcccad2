#pragma once
#include <QTableView>

class TextGridModel;

// A read-only grid of whole-row selection over a TextGridModel, with resizable
// columns and no sorting, that speaks in grid rows (1..N, the header being 0).
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    void setGridModel(TextGridModel* model);
    TextGridModel* gridModel() const { return m_model; }

    int currentGridRow() const;                 // 0 when no data row has the focus
    void setCurrentGridRow(int gridRow);
    // The contiguous block of selected grid rows, top to bottom; without a range
    // selection, the focused row alone. Empty when no data row is focused.
    QList<int> selectedGridRows() const;
    void selectGridRows(int firstGridRow, int lastGridRow);

private:
    TextGridModel* m_model = nullptr;
};
