#pragma once
#include "calc/gui/entry_dialog.h"

// The advance dialog "Zaliczka" of the page "Odsetki - zaliczki". Its amount
// frame reads "Kwota raty", like the installment dialog's.
class TForm6 : public EntryDialog {
    Q_OBJECT
public:
    TForm6(const RegionalSettings& regional, UserInteraction* ui, QWidget* parent = nullptr);
};
