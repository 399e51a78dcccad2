#pragma once
#include <QDialog>

#include "app/settings.h"
#include "base/regional_settings.h"

class CalcEdit;
class QCheckBox;
class QLineEdit;
class QPushButton;
class SpinEdit;
class UserInteraction;

// "Konfiguracja": edits the five settings. Every showing fills the fields from
// the settings; "O&k" puts the fields into the settings and writes all five to
// the settings file; "A&nuluj", Escape and the close box change nothing.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    TForm7(AppSettings* settings, QString iniPath, const RegionalSettings& regional, UserInteraction* ui,
           QWidget* parent = nullptr);

public slots:
    void FormActivate();
    // When the file cannot be written the error box tells so, the new values
    // stay in effect for this run and the dialog stays open.
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppSettings* m_settings;
    QString m_iniPath;
    RegionalSettings m_regional;
    UserInteraction* m_ui;
    QLineEdit* m_taxAddress;
    QLineEdit* m_statutoryAddress;
    CalcEdit* m_minimumInterest;
    QCheckBox* m_amountToPay;
    SpinEdit* m_rateDecimals;
};
