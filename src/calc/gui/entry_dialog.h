#pragma once
#include <QDialog>
#include <functional>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include "rates/rate_table.h"

class CalcEdit;
class DateEdit;
class QPushButton;
class UserInteraction;

// The small modal dialog that takes one dated amount for an entry list. It is
// made once and reused, so its fields keep what was typed between openings until
// an entry is accepted. The page it serves tells it, at the moment of accepting,
// which rate table the date must fall within and where the entry goes.
class EntryDialog : public QDialog {
    Q_OBJECT
public:
    // What the dialog needs from its page.
    struct Page {
        // The table chosen by the page's kind list when the entry is accepted.
        std::function<const RateTable&()> chosenTable;
        // Puts the entry into the page's list and brings the page up to date.
        std::function<void(DayNumber date, double amount)> addEntry;
    };

    static const QString kDateTooEarly;
    static const QString kAmountNotNumber;   // followed by the text typed

    // The dialog's object name and the captions of the window and of the
    // frames around its two fields.
    struct Captions {
        QString name;
        QString window;
        QString date;
        QString amount;
    };
    // "Rata" of the installment list and "Zaliczka" of the advance and payment lists.
    static Captions installmentCaptions();
    static Captions advanceCaptions();

    EntryDialog(const Captions& captions, const RegionalSettings& regional, UserInteraction* ui,
                QWidget* parent = nullptr);

    void setPage(Page page) { m_page = std::move(page); }

    // The accept button's handler: refuses a date before the chosen table, or
    // hands the entry to the page and empties both fields.
    void acceptEntry();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A text that is no amount (a date typed into the wrong field) is not
    // taken as whatever number it begins with: the warning tells so and the
    // field keeps the focus. False when refused.
    bool refuseAmountThatIsNoNumber();

    UserInteraction* m_ui;
    DateEdit* m_dateField = nullptr;     // frame Captions::date
    CalcEdit* m_amountField = nullptr;   // frame Captions::amount
    QPushButton* m_okButton = nullptr;   // "OK", the default button
    QPushButton* m_cancelButton = nullptr;   // "Anuluj", also Esc
    QString m_dateCaption;   // names the date field in a refusal
    Page m_page;
    bool m_refusing = false;   // the refusal's warning is on screen
};
