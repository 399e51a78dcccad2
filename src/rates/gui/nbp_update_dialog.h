#pragma once
#include <QDialog>
#include <vector>

#include "base/regional_settings.h"
#include "rates/nbp_derivation.h"

class QTreeWidget;
class QPushButton;

// The rows the NBP's rates give for the rate tables, one line each with a check
// box: the table, the day, the rate, the formula with its inputs and the day of
// the NBP decision it follows. A conflict (another rate on a day the table
// already has) is shown with the table's rate and starts unchecked; the others
// start checked. "Dodaj zaznaczone" accepts, "Anuluj" (or Escape) rejects.
class NbpUpdateDialog : public QDialog {
    Q_OBJECT
public:
    NbpUpdateDialog(std::vector<ProposedRate> proposals, DayNumber newestDecision, const RegionalSettings& regional,
                    QWidget* parent = nullptr);

    // The rows checked, in the order shown.
    std::vector<ProposedRate> chosen() const;
    // The list (`ProposedRows`), one top-level item per proposal.
    QTreeWidget* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }

private:
    std::vector<ProposedRate> m_proposals;
    QTreeWidget* m_list;
    QPushButton* m_add;
};
