#pragma once
#include <functional>

#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "widgets/followed_grid_model.h"

// Shows a TextGrid in a QTableView: grid row 0 is the horizontal header, grid
// rows 1..N are the view's rows 0..N-1. The grid's owner tells the model of
// every change through GridObserver, so views follow (FollowedGridModel).
class TextGridModel : public FollowedGridModel {
    Q_OBJECT
public:
    explicit TextGridModel(const TextGrid* grid, QObject* parent = nullptr);

    const TextGrid* grid() const { return m_grid; }

    // Alignment of a data cell: by default numbers right, other texts left; a
    // window may override per cell (the results grid right-aligns its day counts).
    using AlignmentRule = std::function<Qt::Alignment(int gridRow, int column, const QString& text)>;
    void setAlignmentRule(AlignmentRule rule);
    static Qt::Alignment defaultAlignment(const QString& text);

    // What a cell (grid row 0: a header) shows in place of the text it holds;
    // by default the text itself. The grid, and so its file, keeps the text.
    using DisplayRule = std::function<QString(int gridRow, int column, const QString& text)>;
    void setDisplayRule(DisplayRule rule);

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    int storeRowCount() const override { return m_grid ? m_grid->rowCount() : 0; }
    int storeColumnCount() const override { return m_grid ? m_grid->columnCount() : 0; }

private:
    const TextGrid* m_grid;
    QString shown(int gridRow, int column) const;

    AlignmentRule m_alignment;
    DisplayRule m_display;
};

// A display rule that shows the dates of `column` (held as "2002-06-30") in the
// regional short date format ("30.06.2002"); every other text as it is.
TextGridModel::DisplayRule RegionalDatesIn(int column, const RegionalSettings& regional);

// True when the whole text (blanks aside) is a number: an optional sign, digits
// with optional thousands separators, an optional decimal part ("1 234,56",
// "-7", "0.5"). Dates, percentages and words are not.
bool TextIsNumber(const QString& text);
