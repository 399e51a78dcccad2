#pragma once
#include "rates/gui/new_rate_dialog.h"

// "Odsetki podatkowe": a new rate for the tax interest table.
class TForm2 : public NewRateDialog {
    Q_OBJECT
public:
    TForm2(RateTableBinding target, const RegionalSettings& regional, UserInteraction* ui,
           QWidget* parent = nullptr);
};
