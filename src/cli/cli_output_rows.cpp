#include "cli/cli_output_rows.h"

void GridRows::forEachRow(const std::function<void(const RowTexts&)>& visit) const
{
    RowTexts texts;
    for (int row = 0; row < m_grid.rowCount(); ++row) {
        const std::vector<QString>& cells = m_grid.rowCells(row);
        for (size_t column = 0; column < texts.size(); ++column)
            texts[column] = column < cells.size() ? QStringView(cells[column]) : QStringView();
        visit(texts);
    }
}

void PeriodRows::forEachRow(const std::function<void(const RowTexts&)>& visit) const
{
    RowTexts texts;
    const std::array<QString, 6>& headers = ResultHeaders();
    for (size_t column = 0; column < texts.size(); ++column)
        texts[column] = headers[column];
    visit(texts);

    ResultRowMaker maker(m_settings.PoPrzecinku, InterestFormat::Fixed, m_regional);
    for (size_t i = 0; i < m_result.periods.size(); ++i) {
        maker.make(m_result.periods[i], m_result.interest[i]);
        for (size_t column = 0; column < texts.size(); ++column)
            texts[column] = maker.text(static_cast<int>(column));
        visit(texts);
    }
}
