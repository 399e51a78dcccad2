#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "rates/rate_table.h"

class EntryDialog;
class EntryList;
class EntryListModel;
class GridView;
class QLabel;
class QPushButton;
class UserInteraction;

// What tells the installment list's panel from the advance list's.
struct ListPagePanelLook {
    QString gridName;                   // "installmentsView"
    QString sumName;                    // "installmentSum"
    std::array<QString, 5> buttonNames; // add, remove, clear, load, save
    QString entry;                      // what the list holds, in "Dodaj ratę do listy"

    static ListPagePanelLook installments();
    static ListPagePanelLook advances();
};

// What the panel acts on beyond its list: the page's "Oblicz", the table the
// entry dialog checks a date against, and the results that a change of the
// list makes stale.
struct ListPageBinding {
    QWidget* calculate = nullptr;   // enabled while the list has entries, after an add, a removal or a load
    std::function<const RateTable&()> chosenTable;
    std::function<void()> clearResults;     // every results row under the header goes
    std::function<void()> disableResults;   // the results page takes no input
    // The dialog of "Dodaj … do listy", made when it is first needed.
    std::function<EntryDialog*()> makeEntryDialog;
};

// The list of a list page: the grid showing an EntryList with its sum under it,
// and right of it the column of buttons "Dodaj … do listy", "Usuń … z listy",
// "Wyczyść listę", "Wczytaj", "Zapisz". The grid and the sum follow the list by
// themselves; each button runs its action below, guarded: an error it throws
// goes to the error box.
class ListPagePanel : public QWidget {
    Q_OBJECT
public:
    ListPagePanel(const ListPagePanelLook& look, EntryList& list, ListPageBinding binding, UserInteraction* ui,
                  QWidget* parent = nullptr);
    ~ListPagePanel() override;

    GridView* grid() const { return m_grid; }
    QLabel* sumLabel() const { return m_sum; }
    QPushButton* addButton() const { return m_buttons[0]; }
    QPushButton* removeButton() const { return m_buttons[1]; }
    QPushButton* clearButton() const { return m_buttons[2]; }
    QPushButton* loadButton() const { return m_buttons[3]; }
    QPushButton* saveButton() const { return m_buttons[4]; }

    void openEntryDialog();      // "Dodaj … do listy": the dialog adds the entry it accepts
    void removeCurrentEntry();   // the grid's current entry
    void clear();
    void load();                 // asks for a list file
    void save();                 // asks for the file; an empty list is not saved

private:
    void addEntry(DayNumber date, double amount);

    EntryList& m_list;
    EntryDialog* m_dialog = nullptr;
    ListPageBinding m_binding;
    UserInteraction* m_ui;
    EntryListModel* m_model;
    GridView* m_grid;
    QLabel* m_sum;
    std::array<QPushButton*, 5> m_buttons{};
};
