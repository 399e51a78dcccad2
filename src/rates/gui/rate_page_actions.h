#pragma once
#include "rates/gui/rate_table_binding.h"

class GridView;

// "Usuń" of a rate page: removes the grid's current rate row, writes the table
// file as it stands, clears the results and disables the results page. When the
// file cannot be written its error is thrown to the handler's guard, and the
// results and the page keep their state (the row is gone from the grid all the
// same). With no rate row under the focus there is nothing to delete and
// nothing happens.
void DeleteCurrentRate(GridView& grid, const RateTableBinding& binding);
