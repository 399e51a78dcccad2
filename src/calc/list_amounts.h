#pragma once
#include <QString>
#include <vector>

#include "base/regional_settings.h"
#include "base/text_grid.h"

// The amounts of an entry list, each read once and kept in the list's row
// order, so that the sum under the list follows an added or removed entry
// without reading every amount text again. The sum is added up in row order
// over the very numbers ListSum reads, so its text is always the one a full
// reading of the list gives, to the last bit of the double.
//
// The owner tells it of every change of the list; after a change it cannot
// follow (or a reading that failed) the amounts are unknown, and the next
// sum() reads them all again.
class ListAmounts {
public:
    // Reads every amount of `list`; throws "Komórka nie zawiera liczby"
    // and leaves the amounts unknown when one does not read.
    void readAll(const TextGrid& list, const RegionalSettings& regional);
    void forget() { m_known = false; }
    bool known() const { return m_known; }

    // The list was cut to its header.
    void cleared();
    // A row was inserted at grid row `row` (1 for the first entry): reads its amount.
    void inserted(const TextGrid& list, int row, const RegionalSettings& regional);
    // Grid row `row` was removed.
    void removed(int row);
    // The list was sorted; origins[i] is the row that grid row i + 1 came from
    // (as SortList gives it).
    void reordered(const std::vector<int>& origins);

    // The sum of the amounts in row order, as ListSum adds them; reads the list
    // first when the amounts are unknown.
    double sum(const TextGrid& list, const RegionalSettings& regional);
    QString sumText(const TextGrid& list, const RegionalSettings& regional);

private:
    // The kept amount of grid row `row`; null when the amounts are unknown or
    // have no such row (which makes them unknown).
    double* amountOfRow(int row);

    std::vector<double> m_amounts;   // m_amounts[i] is the amount of grid row i + 1
    bool m_known = true;             // a new list is empty
};
