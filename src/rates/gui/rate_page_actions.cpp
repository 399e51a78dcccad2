#include "rates/gui/rate_page_actions.h"

#include <algorithm>

#include "base/errors.h"
#include "rates/rate_upkeep.h"
#include "widgets/grid_view.h"
#include "widgets/user_interaction.h"

void DeleteCurrentRate(GridView& grid, const RateTableBinding& binding, UserInteraction& ui)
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
    try {
        DeleteRate(*binding.table, row, binding.filePath);
    } catch (const TamblorError& error) {
        showChange();
        ui.showError(error.message());
        return;
    }
    showChange();
    if (binding.clearResults)
        binding.clearResults();
    if (binding.disableResults)
        binding.disableResults();
}
