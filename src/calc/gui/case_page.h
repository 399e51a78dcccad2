#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "calc/case_document.h"
#include "calc/debt_case.h"
#include "calc/gui/claim_dialog.h"
#include "rates/rate_tables.h"

class CaseClaimsModel;
class DateEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;
class UserInteraction;

// What the page needs of the window around it.
struct CasePageContext {
    std::function<RateTables()> tables;   // the program's tables, which settling only reads
    std::function<AppSettings()> settings;
    EuroRateLookup euroRates;             // the NBP's euro rate of a day, for the claim dialog
};

// The page "Sprawa": all the claims of one creditor against one debtor. It
// holds the case (the two parties, the settlement day, the order for civil
// claims, the claims with their payments), shows each claim with what it comes
// to as of the case's day and the case's totals, and settles again whatever a
// change touches, a moment after the last change, so that typing in a case of
// thousands of claims stays quick. Files are the window's business: it hands
// the page a case and asks for it back.
class CasePage : public QWidget {
    Q_OBJECT
public:
    CasePage(const RegionalSettings& regional, UserInteraction* ui, CasePageContext context,
             QWidget* parent = nullptr);
    ~CasePage() override;

    // The case as it stands now, for saving and for the documents.
    const DebtCase& debtCase() const { return m_case; }
    // Shows `debtCase` in place of the case on the page; it counts as unchanged.
    void setCase(DebtCase debtCase);
    // Whether the case changed since it was set or last saved.
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // What each claim comes to, in the case's order, and the totals, once
    // settleNow() has run or the page has settled by itself.
    const std::vector<SettledClaim>& settledClaims() const { return m_settled; }
    const CaseTotals& totals() const { return m_totals; }
    // Settles at once what waits to be settled.
    void settleNow();

    // The buttons' work: the claim dialog for a new claim or the current one,
    // removing the current claim (asked first), and claims from a CSV file.
    void addClaim();
    void editClaim();
    void removeClaim();
    void importClaims();

    QWidget* firstField() const;
    QTableView* claimsView() const { return m_claimsView; }

signals:
    void modifiedChanged(bool modified);
    // One of the documents of the case is asked for; the window makes it from debtCase().
    void documentRequested(CaseDocument which);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void layOut();
    void connectControls();
    void showCaseFields();
    // A change of the user's: `claims` (rows of the case) wait to be settled; all of them when empty.
    void changed(const std::vector<size_t>& claims = {});
    void settleSoon();
    void showTotals();
    void claimsReplaced();
    ClaimDialog* claimDialog();
    int currentClaim() const;

    RegionalSettings m_regional;
    UserInteraction* m_ui;
    CasePageContext m_context;
    DebtCase m_case;
    std::vector<SettledClaim> m_settled;     // one per claim
    std::vector<bool> m_waiting;             // one per claim: to be settled again
    CaseTotals m_totals;
    bool m_modified = false;
    bool m_showingCase = false;              // the fields are being filled from the case

    QLineEdit* m_creditor[3] = {};           // name, address, NIP
    QLineEdit* m_debtor[3] = {};
    DateEdit* m_asOf = nullptr;
    QToolButton* m_today = nullptr;
    QComboBox* m_order = nullptr;
    CaseClaimsModel* m_claimsModel = nullptr;
    QTableView* m_claimsView = nullptr;
    QLabel* m_claimsCaption = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_documents[3] = {};
    QLabel* m_totalsTitle = nullptr;
    QLabel* m_totalLabels[4] = {};           // principal left, interest, compensation, to pay
    QLabel* m_refusedNote = nullptr;
    QTimer* m_settleTimer = nullptr;
    std::unique_ptr<ClaimDialog> m_claimDialog;
};
