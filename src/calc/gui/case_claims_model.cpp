/*
 * Presents a case's claims as a nine-column table model over two vectors owned elsewhere: claims
 * and their settlement results. The first five columns come from each claim. The rest come from
 * its settled result, but only while both vectors have equal length. A refused settlement shows
 * its reason in red in place of the figures. The owner changes the vectors itself and then calls
 * claimsReset, claimChanged or settlementsChanged so views reread the rows.
 */
#include "calc/gui/case_claims_model.h"

#include <QBrush>
#include <QColor>

#include "base/number_format.h"
#include "calc/settlement_texts.h"

namespace {
// The header texts are indexed by column section and must keep the column enum's order.
const char* const kHeaders[] = {"Dokument",       "Kwota",        "Termin",        "Rodzaj",    "Wpłaty",
                                "Należność główna", "Odsetki", "Rekompensata", "Do zapłaty"};
}  // namespace

// Only pointers are stored, so both vectors must outlive the model.
CaseClaimsModel::CaseClaimsModel(const std::vector<CaseClaim>* claims, const std::vector<SettledClaim>* settled,
                                 const RegionalSettings& regional, PaymentsShown payments, QObject* parent)
    : QAbstractTableModel(parent), m_claims(claims), m_settled(settled), m_regional(regional), m_paymentsShown(payments)
{
}

int CaseClaimsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_claims->size());
}

int CaseClaimsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CaseClaimsModel::data(const QModelIndex& index, int role) const
{
    // A row past the claims' end gives nothing, covering an index still held after the claims
    // shrank but before the reset.
    if (!index.isValid() || index.row() >= int(m_claims->size()))
        return {};
    const int column = index.column();
    const bool settledColumn = column >= PrincipalLeft;
    // When the lengths differ, for example after a claim is added before settlement is recomputed,
    // every settled column shows empty rather than another claim's figures.
    const SettledClaim* settled =
        m_settled->size() == m_claims->size() ? &(*m_settled)[size_t(index.row())] : nullptr;
    const bool refused = settled && settled->refusal;
    switch (role) {
    case Qt::DisplayRole:
        if (!settledColumn)
            return claimText((*m_claims)[size_t(index.row())], column);
        return settled ? settledText(*settled, column) : QString();
    case Qt::ToolTipRole:
        // A refusal's reason appears as the tooltip of every settled column of that row.
        if (refused && settledColumn)
            return *settled->refusal;
        // In Sum mode the tooltip lists each payment that the cell only totals.
        if (column == Payments && m_paymentsShown == PaymentsShown::Sum)
            return eachPayment((*m_claims)[size_t(index.row())]);
        return {};
    case Qt::ForegroundRole:
        if (refused && settledColumn)
            return QBrush(QColor(176, 0, 0));
        return {};
    case Qt::TextAlignmentRole:
        // Text-like cells align left, including a refusal reason in PrincipalLeft and a list of
        // each payment; numbers align right.
        if (column == Document || column == Kind || (refused && column == PrincipalLeft)
            || (column == Payments && m_paymentsShown == PaymentsShown::Each))
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant CaseClaimsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(kHeaders[section]) : QVariant();
}

void CaseClaimsModel::claimsReset()
{
    // Nothing happens between the two calls because the caller has already changed the vectors.
    beginResetModel();
    endResetModel();
}

void CaseClaimsModel::claimChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void CaseClaimsModel::settlementsChanged()
{
    // Skipping the signal for no claims avoids building an index for row -1.
    if (!m_claims->empty())
        emit dataChanged(index(0, PrincipalLeft), index(int(m_claims->size()) - 1, ToPay));
}

QString CaseClaimsModel::claimText(const CaseClaim& claim, int column) const
{
    switch (column) {
    case Document:
        return claim.document;
    case Amount:
        return SettlementMoney(claim.amount, m_regional);
    case Due:
        // A claim with no due date shows a blank cell.
        return claim.due == kZeroDate ? QString() : FormatShortDate(claim.due, m_regional);
    case Kind: {
        QString kind = InterestKindName(claim.kind);
        // A fixed rate is appended after the kind's name with one to four decimals.
        if (claim.rate)
            kind += QLatin1Char(' ') + FormatFloat(QStringLiteral("0.0### %"), *claim.rate, m_regional);
        return kind;
    }
    case Payments: {
        if (m_paymentsShown == PaymentsShown::Each)
            return eachPayment(claim);
        // The payments are summed as integers, so the total carries no rounding.
        qint64 paid = 0;
        for (const CasePayment& payment : claim.payments)
            paid += payment.amount;
        // A claim with no payments shows a blank cell rather than a zero.
        if (claim.payments.empty())
            return QString();
        // A single payment shows as its amount; several show as "(3) " followed by their total.
        return claim.payments.size() == 1
                   ? SettlementMoney(paid, m_regional)
                   : QStringLiteral("(%1) %2").arg(claim.payments.size()).arg(SettlementMoney(paid, m_regional));
    }
    default:
        return {};
    }
}

QString CaseClaimsModel::eachPayment(const CaseClaim& claim) const
{
    QStringList payments;
    for (const CasePayment& payment : claim.payments)
        payments << FormatShortDate(payment.date, m_regional) + QLatin1Char(' ')
                        + SettlementMoney(payment.amount, m_regional);
    return payments.join(QStringLiteral("; "));
}

QString CaseClaimsModel::settledText(const SettledClaim& settled, int column) const
{
    // A refused claim shows only its reason, in PrincipalLeft, and blanks every other settled
    // column.
    if (settled.refusal)
        return column == PrincipalLeft ? *settled.refusal : QString();
    switch (column) {
    case PrincipalLeft:
        return SettlementMoney(settled.principalLeft, m_regional);
    case Interest:
        return SettlementMoney(settled.interest, m_regional);
    case Compensation:
        // With no compensation the cell is blank rather than zero.
        return settled.compensation ? SettlementMoney(settled.compensationGrosze, m_regional) : QString();
    case ToPay:
        return SettlementMoney(settled.toPay, m_regional);
    default:
        return {};
    }
}
