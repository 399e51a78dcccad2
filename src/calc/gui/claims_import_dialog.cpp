/*
 * Builds the modal preview of claims read from a CSV file before they join the case: a summary
 * line with totals, a read-only table of the claims listing each payment, and "Importuj" and
 * "Anuluj" buttons bound to accept and reject. The dialog keeps its own copy of the claims, and
 * the table's model reads that copy and an empty settlement list through their addresses. The
 * caller decides from the dialog's result whether to take the claims.
 */
#include "calc/gui/claims_import_dialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "calc/gui/case_claims_model.h"
#include "calc/settlement_texts.h"
#include "widgets/dialog_buttons.h"

ClaimsImportDialog::ClaimsImportDialog(const QString& fileName, const std::vector<CaseClaim>& claims,
                                       const RegionalSettings& regional, QWidget* parent)
    : QDialog(parent), m_claims(claims)
{
    setObjectName(QStringLiteral("claimsImportDialog"));
    setWindowTitle(QString::fromUtf8("Import roszczeń z pliku CSV"));
    setModal(true);

    // Totals for the summary, over every claim: amounts add up in 64 bits, and payments are
    // counted, so claims with 2 and 3 payments give "wpłat 5".
    qint64 amount = 0;
    size_t payments = 0;
    for (const CaseClaim& claim : m_claims) {
        amount += claim.amount;
        payments += claim.payments.size();
    }
    // QFileInfo drops the directory, so only the file's own name shows.
    auto* summary = new QLabel(QString::fromUtf8("Plik %1: roszczeń %2 na kwotę %3 zł, wpłat %4. "
                                                 "„Importuj” dopisze je do sprawy.")
                                   .arg(QFileInfo(fileName).fileName())
                                   .arg(m_claims.size())
                                   .arg(SettlementMoney(amount, regional))
                                   .arg(payments),
                               this);
    summary->setObjectName(QStringLiteral("claimsImportSummary"));
    summary->setWordWrap(true);

    // m_noSettlements is never filled here; the model gets the dialog's members by address, and
    // they live as long as the dialog.
    auto* model = new CaseClaimsModel(&m_claims, &m_noSettlements, regional,
                                      CaseClaimsModel::PaymentsShown::Each, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("claimsImportView"));
    m_view->setModel(model);
    // With tab navigation off, Tab leaves the table for the buttons instead of walking its cells.
    m_view->setTabKeyNavigation(false);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A fixed row height means rows are not measured one by one for their contents.
    m_view->verticalHeader()->setDefaultSectionSize(21);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Only the columns before PrincipalLeft stay visible; the rest are hidden.
    for (int column = CaseClaimsModel::PrincipalLeft; column < CaseClaimsModel::ColumnCount; ++column)
        m_view->setColumnHidden(column, true);
    // Widths from the first rows only: a file of thousands of claims opens at once.
    m_view->horizontalHeader()->setResizeContentsPrecision(50);
    m_view->resizeColumnsToContents();
    m_view->horizontalHeader()->setStretchLastSection(true);

    summary->setBuddy(m_view);
    m_ok = new QPushButton(QStringLiteral("Importuj"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    KeepOkTheDefault(this, m_ok);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(820, 420);
    // The table takes the focus, so the arrow keys move through the rows at once.
    m_view->setFocus();
}

ClaimsImportDialog::~ClaimsImportDialog() = default;
