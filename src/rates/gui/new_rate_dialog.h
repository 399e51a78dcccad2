#pragma once
#include <QColor>
#include <QString>

#include "base/regional_settings.h"
#include "rates/gui/rate_table_binding.h"
#include "widgets/gradient_dialog.h"

class CalcEdit;
class DateEdit;
class QPushButton;
class UserInteraction;

// All that tells the dialogs of the rate tables apart.
struct NewRateDialogLook {
    QString caption;
    QString headline;          // two lines
    QColor textColour;         // headline and labels
    int headlinePixelSize;
    int gradientRed;
    int gradientGreen;
    bool dateFieldFirst;       // tab order date, "Ok", "Anuluj", rate instead of "Ok", "Anuluj", date, rate
};

// The modal dialog that adds one rate to a rate table: a date field (`Edit1`), a
// rate field (`Edit2`), "Ok" (`Button1`) and "Anuluj" (`Button2`, also Escape).
// It is made once and kept, so its fields hold their last values at the next
// opening. It has no close box.
class NewRateDialog : public GradientDialog {
    Q_OBJECT
public:
    NewRateDialog(const NewRateDialogLook& look, RateTableBinding target, const RegionalSettings& regional,
                  UserInteraction* ui, QWidget* parent = nullptr);

public slots:
    // Adds the rate, writes the table file, clears the results and closes. When
    // the file cannot be written the error box tells so, the new row stays in
    // the table, and the dialog stays open with the results in place.
    void Button1Click();
    void Button2Click();

private:
    RateTableBinding m_target;
    RegionalSettings m_regional;
    UserInteraction* m_ui;
    DateEdit* m_date;
    CalcEdit* m_rate;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// The look of the dialog that adds a rate to the commercial table ("Odsetki handlowe").
NewRateDialogLook CommercialRateDialogLook();
