#pragma once
#include <QWidget>
#include <functional>

#include "base/regional_settings.h"
#include "rates/gui/rate_table_binding.h"

class GridView;
class NewRateDialog;
class RatePagePanel;
class UserInteraction;

// What a rate page needs of the window around it beyond its table.
struct RatePageContext {
    RateTableBinding binding;               // the table, and the results a change makes stale
    std::function<QString()> webAddress;    // the page of new rates set in "Konfiguracja"
    std::function<void()> updateFromNbp;    // "Aktualizuj stawki z NBP…"
    std::function<void()> loadNbpFile;      // "Wczytaj plik NBP…"
};

// The page of one rate table ("Odsetki podatkowe", "Odsetki ustawowe",
// "Odsetki handlowe"): its heading, the table as a grid that follows it
// (RateTableModel over the table's rows), and right of it the panel with
// "Dodaj" (the new-rate dialog, made at its first use), "Usuń", "Sprawdź w
// internecie" and the update from the NBP's rates.
// The grid's model observes the program's tables, which must outlive the page.
class RatePage : public QWidget {
    Q_OBJECT
public:
    RatePage(RateTableId table, const RegionalSettings& regional, UserInteraction* ui, RatePageContext context,
             QWidget* parent = nullptr);

    GridView* view() const { return m_view; }
    // "Sprawdź w internecie" is enabled only with a web address set for the
    // table; disabled, its tip says where to set one.
    void showWebButtonState();

private:
    void addRate();

    RateTableId m_table;
    const RegionalSettings& m_regional;
    UserInteraction* m_ui;
    RatePageContext m_context;
    GridView* m_view = nullptr;
    RatePagePanel* m_panel = nullptr;
    NewRateDialog* m_newRateDialog = nullptr;
};
