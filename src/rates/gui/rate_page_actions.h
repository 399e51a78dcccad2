#pragma once
#include "base/regional_settings.h"
#include "rates/gui/rate_table_binding.h"

class GridView;
class UserInteraction;

// "Usunąć stawkę z dnia 01.07.2025 (15,75 %)?": the question before row `row`
// of `table` goes; a cell that does not read is named as it stands.
QString DeleteRateQuestion(const RateTable& table, int row, const RegionalSettings& regional);

// "Usuń" of a rate page: asks DeleteRateQuestion ("Nie" the default, so a key
// pressed once too often deletes nothing), then removes the grid's current rate row, writes the table
// file as it stands, clears the results and disables the results page. When the
// file cannot be written its error is thrown to the handler's guard, and the
// results and the page keep their state (the row is gone from the grid all the
// same). With no rate row under the focus there is nothing to delete and
// nothing happens.
void DeleteCurrentRate(GridView& grid, const RateTableBinding& binding, UserInteraction& ui,
                       const RegionalSettings& regional);
