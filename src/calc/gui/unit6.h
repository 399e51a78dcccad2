#pragma once
#include "calc/gui/entry_dialog.h"

// The advance dialog "Zaliczka" of the page "Odsetki - zaliczki": the day an
// advance was paid ("Data wpłaty") and its amount ("Kwota zaliczki").
class TForm6 : public EntryDialog {
    Q_OBJECT
public:
    TForm6(const RegionalSettings& regional, UserInteraction* ui, QWidget* parent = nullptr);
};
