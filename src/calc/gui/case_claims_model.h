#pragma once
#include <QAbstractTableModel>
#include <vector>

#include "base/regional_settings.h"
#include "calc/debt_case.h"

// The claims of a case as the page's grid shows them: one row per claim, its
// own data (document, amount, due date, kind, payments) and what the claim
// comes to as of the case's day (principal left, interest, compensation, to
// pay), or why it cannot be settled. It reads the page's case and settlements
// where they lie, so a case of thousands of claims costs only the rows in sight.
class CaseClaimsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Document, Amount, Due, Kind, Payments, PrincipalLeft, Interest, Compensation, ToPay, ColumnCount };

    // How the payments column shows a claim's payments.
    enum class PaymentsShown {
        Sum,    // "10 000,00", or "(2) 10 000,00" for two payments; each in the tooltip
        Each,   // "09.04.2025 5 000,00; 09.05.2025 5 000,00"
    };

    // `settled` holds one entry per claim of `claims`, or none while they are being settled.
    CaseClaimsModel(const std::vector<CaseClaim>* claims, const std::vector<SettledClaim>* settled,
                    const RegionalSettings& regional, PaymentsShown payments = PaymentsShown::Sum,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The claims were replaced, added or removed.
    void claimsReset();
    // One claim was changed in place.
    void claimChanged(int row);
    // The settlements changed (the figures of every row).
    void settlementsChanged();

private:
    QString claimText(const CaseClaim& claim, int column) const;
    QString settledText(const SettledClaim& settled, int column) const;
    QString eachPayment(const CaseClaim& claim) const;

    const std::vector<CaseClaim>* m_claims;
    const std::vector<SettledClaim>* m_settled;
    RegionalSettings m_regional;
    PaymentsShown m_paymentsShown;
};
