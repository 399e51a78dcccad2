/*
 * Hands the visitor each row of a result as six string views: the headers first, then each period
 * as one reused ResultRowMaker formats it. The visitor copies any text it keeps.
 */
#include "cli/cli_output_rows.h"

void ForEachResultRow(const CalculationResult& result, const RegionalSettings& regional,
                      const std::function<void(const RowTexts&)>& visit)
{
    RowTexts texts;
    const std::array<QString, 6>& headers = ResultHeaders();
    for (size_t column = 0; column < texts.size(); ++column)
        texts[column] = headers[column];
    visit(texts);

    ResultRowMaker maker(result.leastRateDecimals, result.interestFormat, regional);
    for (size_t i = 0; i < result.periods.size(); ++i) {
        // result.interest is indexed alongside the periods, one entry each.
        maker.make(result.periods[i], result.interest[i]);
        for (size_t column = 0; column < texts.size(); ++column)
            texts[column] = maker.text(static_cast<int>(column));
        visit(texts);
    }
}
