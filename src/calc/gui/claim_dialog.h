#pragma once
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "base/regional_settings.h"
#include "calc/debt_case.h"
#include "rates/nbp_euro_rates.h"

class CalcEdit;
class DateEdit;
class KindComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class UserInteraction;

// The NBP's euro rate of a day (from the cache of rates fetched before, else
// fetched), or none with `error` saying why.
using EuroRateLookup = std::function<std::optional<EuroRate>(DayNumber day, QString* error)>;

// "Roszczenie": one claim of a case to enter or correct: its document, amount,
// due date and kind, the rate of "umowne", for "handlowe" whether the recovery
// compensation is claimed and the euro rate that converts it (typed, or taken
// from the NBP with "Kurs z NBP"), and the payments made on it as a small list.
// "OK" keeps the dialog open while a field does not read.
class ClaimDialog : public QDialog {
    Q_OBJECT
public:
    ClaimDialog(const RegionalSettings& regional, UserInteraction* ui, EuroRateLookup euroRates,
                QWidget* parent = nullptr);
    ~ClaimDialog() override;

    void setClaim(const CaseClaim& claim);
    // The claim as the fields hold it (valid once the dialog was accepted).
    CaseClaim claim() const;

    // "OK": refuses a field that does not read, else accepts.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void layOut();
    void showKindFields();
    void showEuroRateDay();
    void takeEuroRateFromNbp();
    void addPayment();
    void removePayment();
    void showPayments();
    // The first refusal of the fields, focusing the field; none when all read.
    bool fieldsRead();

    RegionalSettings m_regional;
    UserInteraction* m_ui;
    EuroRateLookup m_euroRates;
    std::vector<CasePayment> m_payments;

    QLineEdit* m_document = nullptr;
    CalcEdit* m_amount = nullptr;
    DateEdit* m_due = nullptr;
    KindComboBox* m_kind = nullptr;
    CalcEdit* m_rate = nullptr;
    QCheckBox* m_compensation = nullptr;
    CalcEdit* m_euroRate = nullptr;
    QLabel* m_euroRateDay = nullptr;
    QPushButton* m_nbpRate = nullptr;
    DateEdit* m_paymentDate = nullptr;
    CalcEdit* m_paymentAmount = nullptr;
    QPushButton* m_addPayment = nullptr;
    QListWidget* m_paymentList = nullptr;
    QPushButton* m_removePayment = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
