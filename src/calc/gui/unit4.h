#pragma once
#include "calc/gui/entry_dialog.h"

// The installment dialog "Rata" of the page "Odsetki - raty".
class TForm4 : public EntryDialog {
    Q_OBJECT
public:
    TForm4(const RegionalSettings& regional, UserInteraction* ui, QWidget* parent = nullptr);
};
