#pragma once
#include <QWidget>

class GridView;
class QLabel;
class QMenu;
class QScrollArea;
class ResultsSheet;
class UserInteraction;

// The page "Obliczenia": the results grid, one row per period of one rate,
// its context menu "Kopiuj do schowka", and under the rows what the
// calculation says of a contractual rate above the maximum interest.
class ResultsPage : public QWidget {
    Q_OBJECT
public:
    ResultsPage(ResultsSheet& results, UserInteraction* ui, QWidget* parent = nullptr);

    GridView* view() const { return m_view; }
    // The selected rows (without a selection, the first) to the clipboard, and a notice.
    void copyToClipboard();
    // The note of a contractual rate above the maximum, from the results' totals.
    void showMaximumNote();
    // After new rows: the first one is the current one.
    void showFirstRow();

private:
    ResultsSheet& m_results;
    UserInteraction* m_ui;
    GridView* m_view = nullptr;
    QMenu* m_menu = nullptr;
    QLabel* m_maximumNote = nullptr;
    QScrollArea* m_maximumNotesArea = nullptr;
};
