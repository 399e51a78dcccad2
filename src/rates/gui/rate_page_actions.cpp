#include "rates/gui/rate_page_actions.h"

#include <QScopeGuard>
#include <algorithm>

#include "widgets/grid_view.h"

void DeleteCurrentRate(GridView& grid, const RateTableBinding& binding)
{
    const int row = grid.currentGridRow();
    const RateTable& table = binding.tables->table(binding.id);
    if (row < 1 || row >= table.rowCount())
        return;
    {
        // Also when the file cannot be written the row is gone from the table, and
        // the focus stays where it was as far as rows are left.
        const auto keepFocus = qScopeGuard([&] {
            const int rowsLeft = table.rowCount() - 1;
            if (rowsLeft > 0)
                grid.setCurrentGridRow(std::min(row, rowsLeft));
        });
        binding.tables->remove(binding.id, row);
    }
    if (binding.clearResults)
        binding.clearResults();
    if (binding.disableResults)
        binding.disableResults();
}
