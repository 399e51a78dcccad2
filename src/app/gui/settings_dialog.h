#pragma once
#include <QDialog>

#include "app/program_settings.h"

class CalcEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SpinEdit;
class UserInteraction;

// "Konfiguracja": edits the six settings. Every showing fills the fields from
// the settings; "&OK" puts the fields into the settings and writes all six to
// the settings file (an address that is not http(s) is refused first);
// "A&nuluj", Escape and the close box change nothing.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(ProgramSettings* settings, const RegionalSettings& regional, UserInteraction* ui,
           QWidget* parent = nullptr);

public slots:
    void fillFields();
    // When the file cannot be written the error box tells so, the new values
    // stay in effect for this run and the dialog stays open.
    void saveSettings();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // An address that is neither unset nor a web page is named in a warning
    // and keeps the focus, and the dialog stays open. True when refused.
    bool refuseAddressesThatAreNoWebPages();

    ProgramSettings* m_settings;
    UserInteraction* m_ui;
    QLineEdit* m_taxAddress;
    QLineEdit* m_statutoryAddress;
    QLineEdit* m_commercialAddress;
    CalcEdit* m_minimumInterest;
    QCheckBox* m_amountToPay;
    SpinEdit* m_rateDecimals;
    QComboBox* m_taxRounding;   // items in the order of TaxRoundingChoice
    QCheckBox* m_capContractual;
};
