#pragma once
#include <QWidget>
#include <functional>
#include <memory>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/entry_list.h"
#include "calc/payment_settlement.h"
#include "rates/rate_tables.h"

class CalcEdit;
class DateEdit;
class GridView;
class KindComboBox;
class ListPagePanel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TextGridModel;
class EntryDialog;
class UserInteraction;

// What the page needs of the window around it.
struct SettlementPageContext {
    std::function<RateTables()> tables;   // the program's tables, which a calculation only reads
    std::function<AppSettings()> settings;
    std::function<void()> clearResults;     // the results of the last calculation are stale
    std::function<void()> disableResults;   // and the results page takes no input
};

// What "Oblicz" settled, for the results page and the report.
struct SettledPayments {
    SettlementRequest request;
    SettlementResult result;
    QString description;   // "Opis dodatkowy"
};

// The page "Rozliczenie wpłat": a debt, its due date, the settlement day and
// the payments made on it (a list in the advances' form, with the same five
// buttons and entry dialog), settled by the rule of the kind: in proportion for
// tax arrears, for civil debts in the order chosen. "Oblicz" shows one row per
// payment and the balance on the settlement day here, and hands the settlement
// on through `settled` for the periods and the report.
class SettlementPage : public QWidget {
    Q_OBJECT
public:
    SettlementPage(const RegionalSettings& regional, UserInteraction* ui, SettlementPageContext context,
                   QWidget* parent = nullptr);
    ~SettlementPage() override;

    // "Oblicz": a refusal is shown as a warning and changes nothing.
    void calculate();
    // The first field, for the window to give the keyboard to.
    QWidget* firstField() const;

    const EntryList& payments() const { return m_payments; }
    const TextGrid& paymentRows() const { return m_paymentRows; }

signals:
    void settled(const SettledPayments& settlement);

private:
    void buildControls();
    void layOut();
    void connectControls();
    void showKindFields();
    const RateTable& chosenTable() const;
    void showSettlement(const SettlementResult& result, DayNumber settlementDay);

    const RegionalSettings& m_regional;
    UserInteraction* m_ui;
    SettlementPageContext m_context;
    EntryList m_payments;
    TextGrid m_paymentRows;

    KindComboBox* m_kind = nullptr;
    CalcEdit* m_rate = nullptr;
    QGroupBox* m_rateFrame = nullptr;
    CalcEdit* m_debt = nullptr;
    DateEdit* m_dueDate = nullptr;
    DateEdit* m_settlementDay = nullptr;
    QToolButton* m_today = nullptr;
    QComboBox* m_order = nullptr;
    ListPagePanel* m_panel = nullptr;
    std::unique_ptr<EntryDialog> m_entryDialog;
    QLineEdit* m_description = nullptr;
    QToolButton* m_calculate = nullptr;
    TextGridModel* m_paymentRowsModel = nullptr;
    GridView* m_paymentRowsView = nullptr;
    QLabel* m_balance = nullptr;
};
