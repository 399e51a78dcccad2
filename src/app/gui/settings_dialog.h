#pragma once
#include <QDialog>

#include "app/program_settings.h"

class CalcEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class SpinEdit;
class UserInteraction;

// "Konfiguracja": edits the settings, the calculations' on the page
// "Generalne" and what the documents of a case print of the creditor on the
// page "Dokumenty". Every showing fills the fields from the settings; "&OK"
// puts the fields into the settings and writes them all to the settings file
// (an address that is not http(s) and an account number that is none are
// refused first); "A&nuluj", Escape and the close box change nothing.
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
    // An account number typed wrong is named in a warning and keeps the focus
    // on its page. True when refused; an empty field is no number and passes.
    bool refuseWrongAccountNumber();
    // The page "Dokumenty": the place, the account number (checked as it is
    // typed) and the days a payment demand gives.
    QWidget* makeDocumentsPage();
    void showAccountNumberCheck();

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
    QTabWidget* m_pages;
    QLineEdit* m_place;
    QLineEdit* m_accountNumber;
    QLabel* m_accountNumberCheck;   // says while typing whether the number is one
    SpinEdit* m_demandDays;
};
