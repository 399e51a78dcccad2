/*
 * Runs the page that edits one debt case: it builds the party fields, the settlement day and
 * order, the claims grid and the totals, and keeps m_case, m_settled and m_waiting in step, one
 * entry per claim at the same index. Every edit writes into m_case, marks the touched claims in
 * m_waiting and restarts a single-shot timer. When the timer fires, settleNow() settles only the
 * waiting claims, has the grid model re-read them, and recomputes the totals. The grid model reads
 * m_case.claims and m_settled through pointers, so every change to those vectors must be followed
 * by the matching model call before the view next paints.
 */
#include "calc/gui/case_page.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/errors.h"
#include "calc/claims_csv.h"
#include "calc/gui/case_claims_model.h"
#include "calc/gui/claims_import_dialog.h"
#include "calc/settlement_texts.h"
#include "widgets/date_edit.h"
#include "widgets/field_highlight.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"
#include "widgets/window_style.h"

namespace {
const QString kCsvFilter = QStringLiteral("CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*");
const QString kCsvSuffix = QStringLiteral("csv");
// Long enough to take in a word typed at speed, short enough to feel at once.
constexpr int kSettleDelayMs = 150;

// Row 0 is the creditor, row 1 the debtor; columns follow PartyField's order: name, address, NIP.
const char* const kPartyFieldNames[2][3] = {{"creditorName", "creditorAddress", "creditorNip"},
                                            {"debtorName", "debtorAddress", "debtorNip"}};

// The buddy makes the caption's & shortcut move focus to the field; a null buddy leaves the
// caption a plain label.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Field 0 is the name, 1 the address, and any other value the NIP.
QString* PartyField(CaseParty& party, int field)
{
    return field == 0 ? &party.name : field == 1 ? &party.address : &party.nip;
}
}  // namespace

CasePage::CasePage(const RegionalSettings& regional, UserInteraction* ui, CasePageContext context, QWidget* parent)
    : QWidget(parent), m_regional(regional), m_ui(ui), m_context(std::move(context))
{
    setObjectName(QStringLiteral("casePage"));
    SetPageBackground(this, QColor(226, 232, 214));
    // The timer must exist before connectControls(), which connects its timeout to settleNow().
    m_settleTimer = new QTimer(this);
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setInterval(kSettleDelayMs);
    buildControls();
    layOut();
    connectControls();
    // The fields are filled under the m_showingCase guard, so filling them neither marks the case
    // modified nor queues settling. showTotals() then shows zeros, since m_settled starts empty.
    showCaseFields();
    showTotals();
}

CasePage::~CasePage() = default;

QWidget* CasePage::firstField() const
{
    // The creditor's name, the first field in the tab order set in layOut().
    return m_creditor[0];
}

void CasePage::buildControls()
{
    for (int party = 0; party < 2; ++party)
        for (int field = 0; field < 3; ++field) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QString::fromLatin1(kPartyFieldNames[party][field]));
            (party == 0 ? m_creditor : m_debtor)[field] = edit;
        }
    m_asOf = new DateEdit(m_regional, this);
    m_asOf->setObjectName(QStringLiteral("caseAsOf"));
    m_today = new QToolButton(this);
    m_today->setObjectName(QStringLiteral("caseTodayButton"));
    m_today->setIcon(TodayIcon());
    m_today->setAutoRaise(true);
    m_today->setFocusPolicy(Qt::NoFocus);   // a flat button: the focus stays where it is
    m_today->setToolTip(QStringLiteral("Dzisiejsza data"));
    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("caseOrder"));
    m_order->addItems(SettlementOrderChoices());

    // The model keeps pointers to these two members rather than copies. setCase() move-assigns
    // m_case, but the vector objects stay the same, so the pointers stay valid for the page's
    // whole life.
    m_claimsModel = new CaseClaimsModel(&m_case.claims, &m_settled, m_regional,
                                        CaseClaimsModel::PaymentsShown::Sum, this);
    m_claimsView = new QTableView(this);
    m_claimsView->setObjectName(QStringLiteral("caseClaims"));
    m_claimsView->setModel(m_claimsModel);
    // Tab leaves the grid, the arrows move in it; Enter or a double click opens the claim.
    m_claimsView->setTabKeyNavigation(false);
    m_claimsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_claimsView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_claimsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_claimsView->setWordWrap(false);
    // Rows of one height and columns of fixed widths: nothing is measured per row,
    // so thousands of claims scroll as quickly as ten.
    m_claimsView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_claimsView->verticalHeader()->setDefaultSectionSize(21);
    m_claimsView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Each column as wide as its caption or a figure of millions, whichever is
    // wider; the document takes what is left.
    const QFontMetrics metrics(m_claimsView->horizontalHeader()->font());
    // With a 12 px margin, a figure up to tens of millions fits without being cut off.
    const int figureWidth = metrics.horizontalAdvance(QStringLiteral("00 000 000,00")) + 12;
    for (int column = 0; column < CaseClaimsModel::ColumnCount; ++column) {
        const int captionWidth =
            metrics.horizontalAdvance(m_claimsModel->headerData(column, Qt::Horizontal).toString()) + 16;
        m_claimsView->setColumnWidth(column, std::max(captionWidth, figureWidth));
    }
    // Set after the fixed widths, so the document column alone takes whatever width is left.
    m_claimsView->horizontalHeader()->setSectionResizeMode(CaseClaimsModel::Document, QHeaderView::Stretch);
    m_claimsCaption = Caption(QStringLiteral("&Roszczenia"), m_claimsView, this);

    const auto button = [this](const char* name, const QString& caption) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    m_add = button("caseAddClaimButton", QString::fromUtf8("&Dodaj…"));
    m_edit = button("caseEditClaimButton", QString::fromUtf8("&Zmień…"));
    m_remove = button("caseRemoveClaimButton", QString::fromUtf8("&Usuń"));
    m_import = button("caseImportButton", QString::fromUtf8("&Importuj z CSV…"));
    m_documents[0] = button("interestNoteButton", QStringLiteral("Nota odsetkowa"));
    m_documents[1] = button("paymentDemandButton", QString::fromUtf8("Wezwanie do zapłaty"));
    m_documents[2] = button("interestStatementButton", QStringLiteral("Zestawienie odsetek"));

    m_totalsTitle = new QLabel(this);
    m_totalsTitle->setObjectName(QStringLiteral("caseTotalsTitle"));
    const char* const totalNames[] = {"casePrincipalTotal", "caseInterestTotal", "caseCompensationTotal",
                                      "caseToPayTotal"};
    for (int i = 0; i < 4; ++i) {
        m_totalLabels[i] = new QLabel(this);
        m_totalLabels[i]->setObjectName(QString::fromLatin1(totalNames[i]));
        m_totalLabels[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // The "to pay" total (index 3) and the title above the sums are shown in bold.
    QFont bold = m_totalLabels[3]->font();
    bold.setBold(true);
    m_totalLabels[3]->setFont(bold);
    m_totalsTitle->setFont(bold);
    m_refusedNote = new QLabel(this);
    m_refusedNote->setObjectName(QStringLiteral("caseRefusedNote"));
    m_refusedNote->setStyleSheet(QStringLiteral("color: #b00000;"));
}

void CasePage::layOut()
{
    const auto partyFrame = [this](const char* name, const QString& caption, QLineEdit* const* fields) {
        QGroupBox* frame = MakeFrame(QString::fromLatin1(name), caption, FrameColour::kBlue, this);
        auto* grid = new QGridLayout(frame);
        const QString captions[] = {QStringLiteral("Nazwa"), QStringLiteral("Adres"), QStringLiteral("NIP")};
        for (int field = 0; field < 3; ++field) {
            grid->addWidget(Caption(captions[field], fields[field], frame), field, 0);
            grid->addWidget(fields[field], field, 1);
        }
        grid->setColumnStretch(1, 1);
        return frame;
    };
    QGroupBox* settlement = MakeFrame(QStringLiteral("caseSettlementFrame"), QString::fromUtf8("Rozliczenie"),
                                      FrameColour::kPurple, this);
    auto* settlementGrid = new QGridLayout(settlement);
    settlementGrid->addWidget(Caption(QString::fromUtf8("&Stan na dzień"), m_asOf, settlement), 0, 0);
    auto* asOfRow = new QHBoxLayout;
    asOfRow->addWidget(m_asOf, 1);
    asOfRow->addWidget(m_today);
    settlementGrid->addLayout(asOfRow, 1, 0);
    settlementGrid->addWidget(Caption(QString::fromUtf8("Kolejność zaliczania &wpłat"), m_order, settlement), 2, 0);
    settlementGrid->addWidget(m_order, 3, 0);
    // Stretch in the row below the order pushes the four controls to the top of the frame.
    settlementGrid->setRowStretch(4, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(partyFrame("creditorFrame", QStringLiteral("Wierzyciel"), m_creditor), 3);
    top->addWidget(partyFrame("debtorFrame", QString::fromUtf8("Dłużnik"), m_debtor), 3);
    top->addWidget(settlement, 2);

    auto* claimButtons = new QVBoxLayout;
    for (QPushButton* button : {m_add, m_edit, m_remove, m_import})
        claimButtons->addWidget(button);
    claimButtons->addStretch(1);
    auto* claims = new QGridLayout;
    claims->addWidget(m_claimsCaption, 0, 0);
    claims->addWidget(m_claimsView, 1, 0);
    claims->addLayout(claimButtons, 1, 1);
    claims->setRowStretch(1, 1);
    claims->setColumnStretch(0, 1);
    m_claimsView->setMinimumHeight(120);

    // The day above the sums, so that the sums keep their room in a narrow window.
    auto* totals = new QHBoxLayout;
    const QString captions[] = {QString::fromUtf8("Należność główna:"), QStringLiteral("Odsetki:"),
                                QStringLiteral("Rekompensata:"), QString::fromUtf8("DO ZAPŁATY:")};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            totals->addSpacing(16);
        // The sums have no field to jump to, so their captions get no buddy.
        totals->addWidget(Caption(captions[i], nullptr, this));
        totals->addWidget(m_totalLabels[i]);
    }
    totals->addStretch(1);

    auto* documents = new QHBoxLayout;
    documents->addWidget(m_refusedNote, 1);
    for (QPushButton* button : m_documents)
        documents->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addLayout(top);
    layout->addLayout(claims, 1);
    layout->addWidget(m_totalsTitle);
    layout->addLayout(totals);
    layout->addLayout(documents);

    QWidget* order[] = {m_creditor[0], m_creditor[1], m_creditor[2], m_debtor[0], m_debtor[1], m_debtor[2],
                        m_asOf,        m_order,       m_claimsView,  m_add,       m_edit,      m_remove,
                        m_import,      m_documents[0], m_documents[1], m_documents[2]};
    // Each widget is chained to the one before it, giving one forward Tab sequence from the
    // creditor's name to the last document button.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CasePage::connectControls()
{
    for (int party = 0; party < 2; ++party)
        for (int field = 0; field < 3; ++field)
            connect((party == 0 ? m_creditor : m_debtor)[field], &QLineEdit::textEdited, this,
                    [this, party, field](const QString& text) {
                        *PartyField(party == 0 ? m_case.creditor : m_case.debtor, field) = text;
                        setModified(true);
                    });
    HighlightWhileEdited(m_asOf);
    connect(m_asOf, &QLineEdit::textChanged, this, [this] {
        // Skips the textChanged that showCaseFields() itself causes, and any text change that
        // leaves the same day. For example, typing a date in another form still means an unchanged
        // case.
        if (m_showingCase || m_asOf->date() == m_case.asOf)
            return;
        m_case.asOf = m_asOf->date();
        // A new day touches every claim, so changed() with no rows marks them all as waiting.
        changed();
    });
    // This sets only the field; the case takes the day through the field's own textChanged handler
    // above.
    connect(m_today, &QToolButton::clicked, this, [this] { m_asOf->setDate(m_ui->today()); });
    connect(m_order, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_showingCase)
            return;
        // Index 1 means principal first; any other index means interest first. This mirrors the
        // index chosen in showCaseFields().
        m_case.order = index == 1 ? SettlementOrder::PrincipalFirst : SettlementOrder::InterestFirst;
        changed();
    });
    connect(m_claimsView, &QTableView::activated, this, Guarded(m_ui, [this] { editClaim(); }));
    connect(m_add, &QPushButton::clicked, this, Guarded(m_ui, [this] { addClaim(); }));
    connect(m_edit, &QPushButton::clicked, this, Guarded(m_ui, [this] { editClaim(); }));
    connect(m_remove, &QPushButton::clicked, this, Guarded(m_ui, [this] { removeClaim(); }));
    connect(m_import, &QPushButton::clicked, this, Guarded(m_ui, [this] { importClaims(); }));
    const CaseDocument documents[] = {CaseDocument::InterestNote, CaseDocument::PaymentDemand,
                                      CaseDocument::InterestStatement};
    for (int i = 0; i < 3; ++i)
        connect(m_documents[i], &QPushButton::clicked, this,
                [this, which = documents[i]] { emit documentRequested(which); });
    connect(m_settleTimer, &QTimer::timeout, this, Guarded(m_ui, [this] { settleNow(); }));
}

void CasePage::setCase(DebtCase debtCase)
{
    // The three calls run in this order: fields first, then a fresh settling of all claims, and
    // only then the flag is cleared. Clearing it earlier would leave it set by nothing, but the
    // guarded fill sets nothing anyway.
    m_case = std::move(debtCase);
    showCaseFields();
    claimsReplaced();
    setModified(false);
}

void CasePage::setModified(bool modified)
{
    // The signal fires only on a real change of state, so repeated edits emit it once.
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CasePage::showCaseFields()
{
    // While this flag is set, the as-of and order handlers ignore their signals. The order combo
    // emits currentIndexChanged only when the index really changes.
    m_showingCase = true;
    for (int field = 0; field < 3; ++field) {
        m_creditor[field]->setText(*PartyField(m_case.creditor, field));
        m_debtor[field]->setText(*PartyField(m_case.debtor, field));
    }
    m_asOf->setDate(m_case.asOf);
    m_order->setCurrentIndex(m_case.order == SettlementOrder::PrincipalFirst ? 1 : 0);
    m_showingCase = false;
}

// Every claim waits to be settled again: they were replaced, or the rate
// tables or settings may have changed while the page was away.
void CasePage::claimsReplaced()
{
    // Both vectors are resized to the new claim count, which keeps the one-per-claim rule that
    // settleNow() and the model index by. The default entries show as not yet settled until the
    // timer fires.
    m_settled.assign(m_case.claims.size(), SettledClaim{});
    m_waiting.assign(m_case.claims.size(), true);
    m_claimsModel->claimsReset();
    settleSoon();
}

void CasePage::changed(const std::vector<size_t>& claims)
{
    // An empty list means the change touches every claim, such as the day or the order. Otherwise
    // only the listed rows, which must be below m_waiting.size().
    if (claims.empty())
        std::fill(m_waiting.begin(), m_waiting.end(), true);
    for (size_t claim : claims)
        m_waiting[claim] = true;
    setModified(true);
    settleSoon();
}

void CasePage::settleSoon()
{
    // start() on a running timer restarts it, so the settling waits for the last of a burst of
    // changes.
    m_settleTimer->start();
}

void CasePage::showEvent(QShowEvent* event)
{
    // Every claim is marked again on each showing, so figures left from before another page was
    // used are recomputed on the next tick.
    QWidget::showEvent(event);
    // The tables or the settings may have changed on another page.
    std::fill(m_waiting.begin(), m_waiting.end(), true);
    settleSoon();
}

void CasePage::settleNow()
{
    // Stopping the timer keeps a pending timeout from settling a second time when this is called
    // directly from outside.
    m_settleTimer->stop();
    const auto waiting = std::count(m_waiting.begin(), m_waiting.end(), true);
    if (waiting > 0) {
        WaitCursor wait(*m_ui);
        // One settler serves all the waiting claims of this pass, built from the window's current
        // tables and settings.
        PaymentSettler settler(m_context.tables(), m_context.settings(), m_regional);
        for (size_t i = 0; i < m_case.claims.size(); ++i) {
            if (!m_waiting[i])
                continue;
            try {
                m_settled[i] = SettleCaseClaim(m_case.claims[i], m_case.asOf, m_case.order, settler);
            } catch (const TamblorError& error) {
                m_settled[i] = SettledClaim{};
                m_settled[i].refusal = error.message();
            }
            // The claim is cleared from the waiting list whether it was settled or refused, so a
            // refused claim is not retried until something marks it again.
            m_waiting[i] = false;
        }
        m_claimsModel->settlementsChanged();
    }
    // This runs even when nothing waited, so the title and sums always match the current day and
    // claims.
    showTotals();
}

void CasePage::showTotals()
{
    // The totals are rebuilt from m_settled on every call. For example, with claims of 100, 200
    // and one refused, the sums cover 300 and the note counts 1.
    m_totals = CaseTotals{};
    int refused = 0;
    for (const SettledClaim& claim : m_settled) {
        if (claim.refusal)
            ++refused;
        else
            m_totals.add(claim);
    }
    // With no day set, the title shows a dash instead of a date.
    m_totalsTitle->setText(m_case.asOf == kZeroDate ? QString::fromUtf8("Stan na dzień —")
                                                    : SettlementBalanceTitle(m_case.asOf, m_regional) + QLatin1Char(':'));
    const qint64 totals[] = {m_totals.principalLeft, m_totals.interest, m_totals.compensation, m_totals.toPay};
    for (int i = 0; i < 4; ++i)
        m_totalLabels[i]->setText(SettlementMoney(totals[i], m_regional) + QString::fromUtf8(" zł"));
    // The note is empty when every claim settled, so the label takes no visible room.
    m_refusedNote->setText(refused == 0 ? QString()
                                        : QString::fromUtf8("Roszczeń nierozliczonych (poza sumami): %1 — "
                                                            "powód w wierszu roszczenia")
                                              .arg(refused));
}

ClaimDialog* CasePage::claimDialog()
{
    // A window of its own, not a child of the page, made at its first use.
    if (!m_claimDialog)
        m_claimDialog = std::make_unique<ClaimDialog>(m_regional, m_ui, m_context.euroRates);
    return m_claimDialog.get();
}

int CasePage::currentClaim() const
{
    const QModelIndex current = m_claimsView->currentIndex();
    // Returns -1 when the grid has no current row, which the edit and remove actions treat as
    // nothing to do.
    return current.isValid() ? current.row() : -1;
}

void CasePage::addClaim()
{
    ClaimDialog* dialog = claimDialog();
    CaseClaim fresh;
    // A new claim starts with the first single-amount kind, matching the dialog's own first item.
    fresh.kind = SingleAmountKinds().front();
    dialog->setClaim(fresh);
    if (m_ui->showModal(dialog) != QDialog::Accepted)
        return;
    // All three vectors grow together before claimsReset(), so the model never sees claims without
    // settlements. For example, with 3 claims the new one lands at row 3.
    m_case.claims.push_back(dialog->claim());
    m_settled.emplace_back();
    m_waiting.push_back(true);
    const int row = int(m_case.claims.size()) - 1;
    m_claimsModel->claimsReset();
    m_claimsView->setCurrentIndex(m_claimsModel->index(row, 0));
    // Only the new row waits; the others keep their figures.
    changed({size_t(row)});
}

void CasePage::editClaim()
{
    const int row = currentClaim();
    if (row < 0)
        return;
    ClaimDialog* dialog = claimDialog();
    dialog->setClaim(m_case.claims[size_t(row)]);
    if (m_ui->showModal(dialog) != QDialog::Accepted)
        return;
    m_case.claims[size_t(row)] = dialog->claim();
    // The model repaints the row's own data now; its figures follow once the timer settles it.
    m_claimsModel->claimChanged(row);
    changed({size_t(row)});
}

void CasePage::removeClaim()
{
    const int row = currentClaim();
    if (row < 0)
        return;
    if (!m_ui->confirmRemoval(QString::fromUtf8("Usunąć roszczenie „%1” ?").arg(m_case.claims[size_t(row)].document)))
        return;
    // The same index is erased from all three vectors, so the rest stay aligned.
    m_case.claims.erase(m_case.claims.begin() + row);
    m_settled.erase(m_settled.begin() + row);
    m_waiting.erase(m_waiting.begin() + row);
    m_claimsModel->claimsReset();
    if (!m_case.claims.empty())
        m_claimsView->setCurrentIndex(m_claimsModel->index(std::min(row, int(m_case.claims.size()) - 1), 0));
    // The totals are sums of the claims left: nothing needs settling again.
    setModified(true);
    showTotals();
}

void CasePage::importClaims()
{
    const QString fileName = m_ui->openFileName(kCsvFilter, kCsvSuffix);
    if (fileName.isEmpty())
        return;
    std::vector<CaseClaim> claims;
    try {
        WaitCursor wait(*m_ui);
        // A file that cannot be read shows its reason and changes nothing in the case.
        claims = ReadClaimsCsvFile(fileName, std::nullopt);
    } catch (const TamblorError& refusal) {
        m_ui->warn(refusal.message());
        return;
    }
    ClaimsImportDialog preview(fileName, claims, m_regional);
    // If the preview is cancelled, the parsed claims are dropped and the case stays untouched.
    if (m_ui->showModal(&preview) != QDialog::Accepted)
        return;
    const size_t first = m_case.claims.size();
    std::vector<size_t> taken;
    for (CaseClaim& claim : claims) {
        // The rows taken are the indices the claims get when appended. For example, 10 existing
        // claims plus 3 imported give rows 10, 11 and 12.
        taken.push_back(m_case.claims.size());
        m_case.claims.push_back(std::move(claim));
        m_settled.emplace_back();
        m_waiting.push_back(true);
    }
    m_claimsModel->claimsReset();
    // An import of zero claims selects nothing and does not mark the case modified.
    if (!taken.empty()) {
        m_claimsView->setCurrentIndex(m_claimsModel->index(int(first), 0));
        changed(taken);
    }
}
