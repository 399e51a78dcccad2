#include "rates/gui/rate_page_actions.h"

#include <QScopeGuard>
#include <algorithm>

#include "rates/rate_upkeep.h"
#include "widgets/grid_view.h"

void DeleteCurrentRate(GridView& grid, const RateTableBinding& binding)
{
    const int row = grid.currentGridRow();
    if (row < 1 || row >= binding.table->rowCount())
        return;

    // The grid follows the table, and the focus stays where it was as far as rows are left.
    auto showChange = [&] {
        if (binding.tableChanged)
            binding.tableChanged();
        const int rowsLeft = binding.table->rowCount() - 1;
        if (rowsLeft > 0)
            grid.setCurrentGridRow(std::min(row, rowsLeft));
    };
    {
        // Also when the file cannot be written: the row is gone from the table all the same.
        const auto refresh = qScopeGuard(showChange);
        DeleteRate(*binding.table, row, binding.filePath);
    }
    if (binding.clearResults)
        binding.clearResults();
    if (binding.disableResults)
        binding.disableResults();
}
