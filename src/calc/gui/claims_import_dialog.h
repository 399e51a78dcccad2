#pragma once
#include <QDialog>
#include <vector>

#include "base/regional_settings.h"
#include "calc/debt_case.h"

class QPushButton;
class QTableView;

// "Import roszczeń z pliku CSV": the claims read from a spreadsheet's file,
// each with its payments, shown before they are taken into the case.
// "Importuj" takes them all, "Anuluj" (or Escape) none.
class ClaimsImportDialog : public QDialog {
    Q_OBJECT
public:
    ClaimsImportDialog(const QString& fileName, const std::vector<CaseClaim>& claims,
                       const RegionalSettings& regional, QWidget* parent = nullptr);
    ~ClaimsImportDialog() override;

    QTableView* view() const { return m_view; }

private:
    std::vector<CaseClaim> m_claims;
    std::vector<SettledClaim> m_noSettlements;
    QTableView* m_view = nullptr;
    QPushButton* m_ok = nullptr;
};
