#pragma once
#include <QWidget>

#include "base/regional_settings.h"
#include "calc/gui/calculation_page_context.h"

class CalcEdit;
class DateEdit;
class KindComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class UserInteraction;

// The page "Odsetki - kwota": interest on one overdue amount. The kind (with a
// typed rate for "umowne"), the amount, the due and payment dates, a payment in
// full or in part, the recovery compensation of commercial interest and a
// description. "Oblicz" opens once the amount and both dates have been through
// (see updateCalculateButton); it checks, computes and hands the calculation on
// through the context.
class SingleAmountPage : public QWidget {
    Q_OBJECT
public:
    SingleAmountPage(const RegionalSettings& regional, UserInteraction* ui, CalculationPageContext context,
                     QWidget* parent = nullptr);

    // The first field, which takes the keyboard when the window opens.
    QWidget* firstField() const;

    // "Oblicz": a field that does not read or a refusal is shown and changes nothing.
    void calculate();

signals:
    // An input changed after a calculation: the totals on display are those of the previous input.
    void inputChanged();

private:
    void buildFields();
    void layOut();
    void connectFields();

    // "Oblicz" is a first gate only: it opens once each of the three fields
    // has been through, and is looked at again only where this is called.
    void updateCalculateButton();
    void showKindFields();
    void showCompensationFields();
    void showEuroRateDay();
    void putTodayAsPaymentDate();
    bool fieldsRead();
    SingleAmountRequest readRequest() const;

    const RegionalSettings& m_regional;
    UserInteraction* m_ui;
    CalculationPageContext m_context;
    bool m_dueDateReady = false;
    bool m_paymentDateReady = false;
    bool m_amountReady = false;

    KindComboBox* m_kindField = nullptr;
    QGroupBox* m_contractualRateFrame = nullptr;
    CalcEdit* m_contractualRateField = nullptr;
    CalcEdit* m_amountField = nullptr;
    DateEdit* m_dueDateField = nullptr;
    DateEdit* m_paymentDateField = nullptr;
    QToolButton* m_todayButton = nullptr;
    QGroupBox* m_repaymentFrame = nullptr;
    QRadioButton* m_paidInFullButton = nullptr;
    QRadioButton* m_paidInPartButton = nullptr;
    CalcEdit* m_paidPartField = nullptr;
    QLineEdit* m_descriptionField = nullptr;
    QToolButton* m_calculateButton = nullptr;
    QGroupBox* m_compensationFrame = nullptr;
    QCheckBox* m_compensationCheckBox = nullptr;
    CalcEdit* m_euroRateField = nullptr;
    QLabel* m_euroRateLabel = nullptr;
    QLabel* m_euroRateDayLabel = nullptr;
};
