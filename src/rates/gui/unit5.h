#pragma once
#include "rates/gui/new_rate_dialog.h"

// "Odsetki ustawowe": a new rate for the statutory interest table.
class TForm5 : public NewRateDialog {
    Q_OBJECT
public:
    TForm5(RateTableBinding target, const RegionalSettings& regional, UserInteraction* ui,
           QWidget* parent = nullptr);
};
