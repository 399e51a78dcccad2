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
    QString name;              // the dialog's object name
    QString caption;
    QString headline;          // two lines
    QColor textColour;         // headline and labels
    int headlinePixelSize;
    int gradientRed;
    int gradientGreen;

    // "Odsetki podatkowe", "Odsetki ustawowe", "Odsetki handlowe".
    static NewRateDialogLook tax();
    static NewRateDialogLook statutory();
    static NewRateDialogLook commercial();
};

// The modal dialog that adds one rate to a rate table: a date field (`rateDateField`), a
// rate field (`rateField`), "Ok" (`okButton`, also Enter) and "Anuluj" (`cancelButton`,
// also Escape). Each opening starts with both fields empty and the focus in the
// date. "Ok" adds a row only for a valid date and a rate above 0; otherwise a
// warning names the field at fault and the dialog stays open. It has no close box.
class NewRateDialog : public GradientDialog {
    Q_OBJECT
public:
    NewRateDialog(const NewRateDialogLook& look, RateTableBinding target, const RegionalSettings& regional,
                  UserInteraction* ui, QWidget* parent = nullptr);

public slots:
    // Adds the rate, writes the table file, clears the results and closes. When
    // the file cannot be written the error box tells so, the new row stays in
    // the table, and the dialog stays open with the results in place.
    void addRate();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Why the fields make no rate row (empty when they do).
    QString refusal() const;

    RateTableBinding m_target;
    UserInteraction* m_ui;
    DateEdit* m_date;
    CalcEdit* m_rate;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
