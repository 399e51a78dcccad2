#include "rates/gui/rate_page_actions.h"

#include <QScopeGuard>
#include <algorithm>

#include "base/day_number.h"
#include "base/errors.h"
#include "base/number_format.h"
#include "widgets/grid_view.h"
#include "widgets/user_interaction.h"

QString DeleteRateQuestion(const RateTable& table, int row, const RegionalSettings& regional)
{
    const RateRow& rate = table.row(row);
    const std::optional<DayNumber> date = rate.plainDate();
    // A cell that does not read is named as it stands.
    return QString::fromUtf8("Usunąć stawkę z dnia %1 (%2 %)?")
        .arg(date ? FormatShortDate(*date, regional) : rate.dateText(),
             rate.rateReads() ? FormatGeneral(rate.percent(), regional) : rate.rateText());
}

void DeleteCurrentRate(GridView& grid, const RateTableBinding& binding, UserInteraction& ui,
                       const RegionalSettings& regional)
{
    const int row = grid.currentGridRow();
    const RateTable& table = binding.tables->table(binding.id);
    if (row < 1 || row >= table.rowCount())
        return;
    if (!ui.confirmRemoval(DeleteRateQuestion(table, row, regional)))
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
