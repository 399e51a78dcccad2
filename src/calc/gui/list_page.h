#pragma once
#include <QColor>
#include <QWidget>

#include "base/regional_settings.h"
#include "calc/gui/calculation_page_context.h"
#include "calc/gui/entry_dialog.h"
#include "calc/gui/list_page_panel.h"

class CalcEdit;
class DateEdit;
class EntryList;
class KindComboBox;
class QLineEdit;
class QToolButton;
class UserInteraction;

// What tells the installment page from the advance page: the names and
// captions of its controls, and whether it has a debt field.
struct ListPageLook {
    QString name;
    QColor background;   // invalid: the colour of tool tips
    QString kindField;
    QString kindFrame;
    QString dateField;
    QString dateFrame;
    QString dateCaption;
    QString debtField;   // empty: the page has no debt field
    QString debtFrame;
    QString listFrame;
    QString listCaption;
    QString descriptionField;
    QString descriptionFrame;
    QString calculateButton;
    ListPagePanelLook panel;
    EntryDialog::Captions entryDialog;

    static ListPageLook installments();   // "Odsetki - raty"
    static ListPageLook advances();       // "Odsetki - zaliczki"
};

// A page whose calculation runs over a list of dated amounts: "Odsetki - raty"
// (installments all paid on one day) and "Odsetki - zaliczki" (a debt repaid
// by advances). The kind, the date (and for advances the debt), the list with
// its buttons, the description and "Oblicz", which checks the page, computes
// and hands the calculation on through the context.
class ListPage : public QWidget {
    Q_OBJECT
public:
    ListPage(const ListPageLook& look, EntryList& list, const RegionalSettings& regional, UserInteraction* ui,
             CalculationPageContext context, QWidget* parent = nullptr);

    // "Oblicz". The advance page serves only a call from its own button (any
    // other `sender` is told to report the fault), after the debt's checks.
    void calculate(const QObject* sender);

signals:
    // An input changed after a calculation: the totals on display are those of the previous input.
    void inputChanged();

private:
    void build(const ListPageLook& look);
    void connectFields();
    void calculateInstallments();
    void calculateAdvances(const QObject* sender);
    // The table an entry's date is checked against: the kind's own; with no
    // kind or a typed rate, the statutory table.
    const RateTable& chosenTable() const;

    EntryList& m_list;
    const RegionalSettings& m_regional;
    UserInteraction* m_ui;
    CalculationPageContext m_context;
    QString m_dateCaption;
    KindComboBox* m_kindField = nullptr;
    DateEdit* m_dateField = nullptr;
    CalcEdit* m_debtField = nullptr;   // the advance page's only
    QLineEdit* m_descriptionField = nullptr;
    QToolButton* m_calculateButton = nullptr;
    ListPagePanel* m_panel = nullptr;
};
