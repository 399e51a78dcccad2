#pragma once
#include "rates/gui/rate_table_binding.h"

class GridView;
class UserInteraction;

// "Usuń" of a rate page: removes the grid's current rate row, writes the table
// file as it stands, clears the results and disables the results page. When the
// file cannot be written the error box tells so and the results and the page
// keep their state (the row is gone from the grid all the same). With no rate
// row under the focus there is nothing to delete and nothing happens.
void DeleteCurrentRate(GridView& grid, const RateTableBinding& binding, UserInteraction& ui);
