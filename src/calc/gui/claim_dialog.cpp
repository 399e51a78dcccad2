/*
 * Edits one claim of a case in a modal dialog. setClaim() fills the fields and a private copy of
 * the payments, the user edits them, accept() lets the dialog close only after fieldsRead()
 * approves every field, and claim() reads the result back. The chosen interest kind decides which
 * of the rate, compensation and euro-rate fields are enabled, and claim() stores only the values
 * that kind uses. Payments are typed in their own two fields and moved into m_payments one by one;
 * Enter there adds the payment instead of closing the dialog. The euro rate can be fetched through
 * the euroRates callback for the day EuroRateDay() derives from the due date.
 */
#include "calc/gui/claim_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

#include "calc/gui/kind_combo_box.h"
#include "calc/recovery_compensation.h"
#include "calc/settlement_texts.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/dialog_buttons.h"
#include "widgets/field_refusal.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"

namespace {
// Two sections: the first formats amounts of zero or more, the second formats negative ones.
const QString kAmountFormat = QString::fromUtf8(",0.00 zł;-,0.00 zł");

// Enter in a payment's fields adds the payment typed there to the list,
// instead of pressing "OK" with the payment left out; in empty fields it is
// "OK" as anywhere else. `add` answers whether it took the key.
class EnterAddsPayment : public QObject {
public:
    EnterAddsPayment(std::function<bool()> add, QObject* parent) : QObject(parent), m_add(std::move(add)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The key is consumed only when add() says it took it. Otherwise it passes on, and the
            // dialog's default button handles Enter as usual.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_add())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_add;
};

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}
}  // namespace

ClaimDialog::ClaimDialog(const RegionalSettings& regional, UserInteraction* ui, EuroRateLookup euroRates,
                         QWidget* parent)
    : QDialog(parent), m_regional(regional), m_ui(ui), m_euroRates(std::move(euroRates))
{
    setObjectName(QStringLiteral("claimDialog"));
    setWindowTitle(QStringLiteral("Roszczenie"));
    setModal(true);
    buildControls();
    layOut();
    // The kind fields are set for the first kind before any setClaim(), so a dialog shown without
    // one is consistent.
    m_kind->setItemIndex(0);
    showKindFields();
}

ClaimDialog::~ClaimDialog() = default;

void ClaimDialog::buildControls()
{
    m_document = new QLineEdit(this);
    m_document->setObjectName(QStringLiteral("claimDocument"));
    m_amount = new CalcEdit(m_regional, this);
    m_amount->setObjectName(QStringLiteral("claimAmount"));
    m_amount->setDisplayFormat(kAmountFormat);
    m_amount->setNumbersOnly(true);
    m_due = new DateEdit(m_regional, this);
    m_due->setObjectName(QStringLiteral("claimDue"));
    m_kind = new KindComboBox(SingleAmountKinds(), this);
    m_kind->setObjectName(QStringLiteral("claimKind"));
    m_rate = new CalcEdit(m_regional, this);
    m_rate->setObjectName(QStringLiteral("claimRate"));
    m_rate->setDisplayFormat(QStringLiteral("0.00## %"));
    m_rate->setDecimalPlaces(4);
    m_rate->setNumbersOnly(true);
    m_compensation = new QCheckBox(QString::fromUtf8("Rekompensata za koszty od&zyskiwania należności"), this);
    m_compensation->setObjectName(QStringLiteral("claimCompensation"));
    m_euroRate = new CalcEdit(m_regional, this);
    m_euroRate->setObjectName(QStringLiteral("claimEuroRate"));
    m_euroRate->setDisplayFormat(QString::fromUtf8("0.0000 zł"));
    m_euroRate->setDecimalPlaces(4);
    m_euroRate->setNumbersOnly(true);
    m_euroRateDay = new QLabel(this);
    m_euroRateDay->setObjectName(QStringLiteral("claimEuroRateDay"));
    m_nbpRate = new QPushButton(QStringLiteral("Kurs z &NBP"), this);
    m_nbpRate->setObjectName(QStringLiteral("claimNbpRateButton"));
    // Without this, the button could become the default while it has focus, and Enter would start
    // a fetch.
    m_nbpRate->setAutoDefault(false);

    m_paymentDate = new DateEdit(m_regional, this);
    m_paymentDate->setObjectName(QStringLiteral("claimPaymentDate"));
    m_paymentAmount = new CalcEdit(m_regional, this);
    m_paymentAmount->setObjectName(QStringLiteral("claimPaymentAmount"));
    m_paymentAmount->setDisplayFormat(kAmountFormat);
    m_paymentAmount->setNumbersOnly(true);
    m_addPayment = new QPushButton(QString::fromUtf8("Dod&aj wpłatę"), this);
    m_addPayment->setObjectName(QStringLiteral("claimAddPaymentButton"));
    m_paymentList = new QListWidget(this);
    m_paymentList->setObjectName(QStringLiteral("claimPayments"));
    m_removePayment = new QPushButton(QString::fromUtf8("&Usuń wpłatę"), this);
    m_removePayment->setObjectName(QStringLiteral("claimRemovePaymentButton"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    KeepOkTheDefault(this, m_ok);

    auto* enterAdds = new EnterAddsPayment(
        [this] {
            // With both payment fields empty, Enter falls through to OK.
            if (m_paymentDate->isEmpty() && m_paymentAmount->text().trimmed().isEmpty())
                return false;
            // The key counts as taken even when addPayment() refuses with a warning, so a
            // half-typed payment never closes the dialog.
            RunGuarded(m_ui, [this] { addPayment(); });
            return true;
        },
        this);
    m_paymentDate->installEventFilter(enterAdds);
    m_paymentAmount->installEventFilter(enterAdds);

    connect(m_kind, &KindComboBox::kindChanged, this, [this] { showKindFields(); });
    connect(m_compensation, &QCheckBox::toggled, this, [this] { showKindFields(); });
    connect(m_due, &QLineEdit::textChanged, this, [this] { showEuroRateDay(); });
    connect(m_nbpRate, &QPushButton::clicked, this, Guarded(m_ui, [this] { takeEuroRateFromNbp(); }));
    connect(m_addPayment, &QPushButton::clicked, this, Guarded(m_ui, [this] { addPayment(); }));
    connect(m_removePayment, &QPushButton::clicked, this, Guarded(m_ui, [this] { removePayment(); }));
    connect(m_ok, &QPushButton::clicked, this, &ClaimDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ClaimDialog::layOut()
{
    auto* fields = new QGridLayout;
    fields->addWidget(Caption(QStringLiteral("&Dokument"), m_document, this), 0, 0);
    fields->addWidget(m_document, 0, 1, 1, 3);
    fields->addWidget(Caption(QStringLiteral("&Kwota"), m_amount, this), 1, 0);
    fields->addWidget(m_amount, 1, 1);
    fields->addWidget(Caption(QString::fromUtf8("&Termin płatności"), m_due, this), 1, 2);
    fields->addWidget(m_due, 1, 3);
    fields->addWidget(Caption(QStringLiteral("&Rodzaj odsetek"), m_kind, this), 2, 0);
    fields->addWidget(m_kind, 2, 1);
    fields->addWidget(Caption(QStringLiteral("&Stawka umowna"), m_rate, this), 2, 2);
    fields->addWidget(m_rate, 2, 3);
    fields->addWidget(m_compensation, 3, 0, 1, 4);
    fields->addWidget(Caption(QString::fromUtf8("Kurs średni &EUR (NBP)"), m_euroRate, this), 4, 0);
    fields->addWidget(m_euroRate, 4, 1);
    auto* nbp = new QHBoxLayout;
    nbp->addWidget(m_nbpRate);
    nbp->addWidget(m_euroRateDay, 1);
    fields->addLayout(nbp, 4, 2, 1, 2);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto* payments = new QGroupBox(QString::fromUtf8("Wpłaty"), this);
    payments->setObjectName(QStringLiteral("claimPaymentsFrame"));
    auto* paymentGrid = new QGridLayout(payments);
    paymentGrid->addWidget(Caption(QString::fromUtf8("Data &wpłaty"), m_paymentDate, this), 0, 0);
    paymentGrid->addWidget(m_paymentDate, 0, 1);
    paymentGrid->addWidget(Caption(QString::fromUtf8("Kwota w&płaty"), m_paymentAmount, this), 0, 2);
    paymentGrid->addWidget(m_paymentAmount, 0, 3);
    paymentGrid->addWidget(m_addPayment, 0, 4);
    paymentGrid->addWidget(m_paymentList, 1, 0, 1, 4);
    paymentGrid->addWidget(m_removePayment, 1, 4, Qt::AlignTop);
    m_paymentList->setMinimumHeight(90);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(payments, 1);
    layout->addLayout(buttons);
    setMinimumWidth(560);

    // The fields in reading order, the payments, then the buttons.
    QWidget* order[] = {m_document,    m_amount,        m_due,        m_kind,          m_rate,
                        m_compensation, m_euroRate,     m_nbpRate,    m_paymentDate,   m_paymentAmount,
                        m_addPayment,  m_paymentList,   m_removePayment, m_ok,         m_cancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ClaimDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as restoring the window, keeps the focus where the user left it. A
    // show from the program puts focus on the document with its text selected, so typing replaces
    // it.
    if (event->spontaneous())
        return;
    m_document->setFocus(Qt::TabFocusReason);
    m_document->selectAll();
}

void ClaimDialog::setClaim(const CaseClaim& claim)
{
    m_document->setText(claim.document);
    // Amounts are held in hundredths: 12345 shows as 123.45. A zero or negative amount leaves the
    // field empty instead of showing 0.00.
    if (claim.amount > 0)
        m_amount->setValue(static_cast<double>(claim.amount) / 100.0);
    else
        m_amount->clearValue();
    m_due->setDate(claim.due);
    const std::vector<InterestKind> kinds = SingleAmountKinds();
    // If the claim's kind is not among the single-amount kinds, the combo keeps its previous
    // selection.
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == claim.kind)
            m_kind->setItemIndex(int(i));
    if (claim.rate)
        m_rate->setValue(*claim.rate);
    else
        m_rate->clearValue();
    m_compensation->setChecked(claim.compensation);
    if (claim.euroRate)
        m_euroRate->setValue(*claim.euroRate);
    else
        m_euroRate->clearValue();
    // The payments are edited on this copy; the claim passed in is unchanged until claim() is
    // read.
    m_payments = claim.payments;
    showPayments();
    // The payment entry fields are cleared, so nothing half-typed from the last claim shows and
    // trips fieldsRead().
    m_paymentDate->clearDate();
    m_paymentAmount->clearValue();
    showKindFields();
    showEuroRateDay();
}

CaseClaim ClaimDialog::claim() const
{
    CaseClaim claim;
    claim.document = m_document->text().trimmed();
    // Rounding to the nearest hundredth avoids truncation: 1.15 × 100 gives 114.99999999999999 in
    // doubles, yet stores 115.
    claim.amount = std::llround(m_amount->value() * 100);
    claim.due = m_due->date();
    claim.kind = m_kind->kind();
    const InterestKindEntry* kind = FindInterestKind(claim.kind);
    // The rate is stored only for kinds that take a typed rate. For other kinds it stays empty,
    // whatever the disabled field still holds.
    if (kind && kind->rateSource == RateSource::TypedRate)
        claim.rate = m_rate->value();
    if (kind && kind->recoveryCompensation) {
        claim.compensation = m_compensation->isChecked();
        // An empty or non-positive euro rate leaves the optional empty rather than storing zero.
        if (!m_euroRate->text().trimmed().isEmpty() && m_euroRate->value() > 0)
            claim.euroRate = m_euroRate->value();
    }
    claim.payments = m_payments;
    return claim;
}

void ClaimDialog::accept()
{
    bool read = false;
    // If fieldsRead() does not return normally, read stays false and the dialog stays open.
    RunGuarded(m_ui, [this, &read] { read = fieldsRead(); });
    if (read)
        QDialog::accept();
}

// Checks run in field order, and the first failure warns, focuses that field and stops.
bool ClaimDialog::fieldsRead()
{
    const auto refuse = [this](QWidget* field, const QString& message) {
        m_ui->warn(message);
        field->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (m_document->text().trimmed().isEmpty())
        return refuse(m_document, QStringLiteral("Wpisz dokument: numer faktury lub inny tytuł"));
    if (!FieldHoldsNumber(m_amount, QStringLiteral("Kwota"), *m_ui))
        return false;
    // The rounded value is tested, so 0.004 counts as zero and is refused.
    if (std::llround(m_amount->value() * 100) <= 0)
        return refuse(m_amount, QString::fromUtf8("Kwota musi być większa od zera !"));
    if (!FieldHoldsDateOrNothing(m_due, QString::fromUtf8("Termin płatności"), *m_ui))
        return false;
    if (m_due->isEmpty())
        return refuse(m_due, QString::fromUtf8("Wpisz termin płatności"));
    const InterestKindEntry* kind = FindInterestKind(m_kind->kind());
    if (!kind)
        return refuse(m_kind, QStringLiteral("Wybierz rodzaj odsetek"));
    if (kind->rateSource == RateSource::TypedRate) {
        if (!FieldHoldsNumber(m_rate, QStringLiteral("Stawka umowna"), *m_ui))
            return false;
        if (m_rate->text().trimmed().isEmpty())
            return refuse(m_rate, QString::fromUtf8("Odsetki umowne wymagają stawki"));
    }
    // The euro rate is checked only when compensation is both offered and chosen, the same
    // condition under which claim() reads it.
    if (kind->recoveryCompensation && m_compensation->isChecked()
        && !FieldHoldsNumber(m_euroRate, QString::fromUtf8("Kurs średni EUR (NBP)"), *m_ui))
        return false;
    // A payment typed but not added would be lost silently. Focus goes to the add button, so Enter
    // there adds it.
    if (!m_paymentDate->isEmpty() || !m_paymentAmount->text().trimmed().isEmpty())
        return refuse(m_addPayment, QString::fromUtf8("Wpłata z pól „Data wpłaty” i „Kwota wpłaty” nie została "
                                                      "dodana do listy: „Dodaj wpłatę” albo wyczyść te pola"));
    return true;
}

// The rate for "umowne"; the compensation and its euro rate for "handlowe".
void ClaimDialog::showKindFields()
{
    const InterestKindEntry* kind = FindInterestKind(m_kind->kind());
    // A disabled field keeps its text, and a disabled checkbox keeps its check. claim() ignores
    // both for kinds that do not use them.
    m_rate->setEnabled(kind && kind->rateSource == RateSource::TypedRate);
    const bool compensationOffered = kind && kind->recoveryCompensation;
    m_compensation->setEnabled(compensationOffered);
    const bool euroRateNeeded = compensationOffered && m_compensation->isChecked();
    m_euroRate->setEnabled(euroRateNeeded);
    m_nbpRate->setEnabled(euroRateNeeded);
    m_euroRateDay->setEnabled(euroRateNeeded);
}

void ClaimDialog::showEuroRateDay()
{
    const DayNumber due = m_due->date();
    // With no due date the label is empty. Otherwise it names the day EuroRateDay() derives from
    // the due date, which the fetch below also asks for.
    m_euroRateDay->setText(due == kZeroDate ? QString()
                                            : QString::fromUtf8("z dnia %1").arg(FormatShortDate(EuroRateDay(due),
                                                                                                 m_regional)));
}

// The NBP's rate of the day the law names for the due date; without one the
// user is told why, and types the rate.
void ClaimDialog::takeEuroRateFromNbp()
{
    if (!FieldHoldsDateOrNothing(m_due, QString::fromUtf8("Termin płatności"), *m_ui))
        return;
    if (m_due->isEmpty()) {
        m_ui->warn(QString::fromUtf8("Wpisz termin płatności"));
        m_due->setFocus(Qt::OtherFocusReason);
        return;
    }
    const DayNumber day = EuroRateDay(m_due->date());
    QString error;
    std::optional<EuroRate> rate;
    {
        // The fetch waits in an event loop of its own: no second press meanwhile.
        WaitCursor wait(*m_ui);
        m_nbpRate->setEnabled(false);
        // The scope guard re-enables the button when the block ends, even if the lookup throws.
        const auto enableAgain = qScopeGuard([this] { m_nbpRate->setEnabled(true); });
        // With no callback set, the result is empty and the error text stays blank.
        rate = m_euroRates ? m_euroRates(day, &error) : std::nullopt;
    }
    if (!rate) {
        // Failure is a notice, not a refusal. Focus goes to the rate field so the user can type
        // the rate.
        m_ui->notice(QString::fromUtf8("Brak kursu średniego EUR (NBP) z dnia %1: %2\nWpisz kurs ręcznie.")
                         .arg(FormatShortDate(day, m_regional), error));
        m_euroRate->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_euroRate->setValue(rate->zloty());
    // The label shows the day and table that came with the answer, replacing the derived day set
    // by showEuroRateDay().
    m_euroRateDay->setText(QString::fromUtf8("z dnia %1 (tabela %2)")
                               .arg(FormatShortDate(rate->day, m_regional), rate->table));
}

void ClaimDialog::addPayment()
{
    if (!FieldHoldsDateOrNothing(m_paymentDate, QString::fromUtf8("Data wpłaty"), *m_ui)
        || !FieldHoldsNumber(m_paymentAmount, QString::fromUtf8("Kwota wpłaty"), *m_ui))
        return;
    if (m_paymentDate->isEmpty()) {
        m_ui->warn(QString::fromUtf8("Wpisz datę wpłaty"));
        m_paymentDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The amount is rounded as in claim(). A payment that rounds to zero hundredths is refused.
    const qint64 amount = std::llround(m_paymentAmount->value() * 100);
    if (amount <= 0) {
        m_ui->warn(QString::fromUtf8("Kwota wpłaty musi być większa od zera"));
        m_paymentAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Payments are appended in the order entered; nothing here sorts them by date.
    m_payments.push_back({m_paymentDate->date(), amount});
    showPayments();
    m_paymentList->setCurrentRow(int(m_payments.size()) - 1);
    m_paymentDate->clearDate();
    m_paymentAmount->clearValue();
    // The fields are cleared and the date focused, ready for the next payment.
    m_paymentDate->setFocus(Qt::OtherFocusReason);
}

void ClaimDialog::removePayment()
{
    const int row = m_paymentList->currentRow();
    if (row < 0 || row >= int(m_payments.size()))
        return;
    m_payments.erase(m_payments.begin() + row);
    showPayments();
    // The selection stays at the same row, or moves to the new last one. Removing the only payment
    // gives -1, which leaves no selection.
    m_paymentList->setCurrentRow(std::min(row, int(m_payments.size()) - 1));
}

void ClaimDialog::showPayments()
{
    // The list is rebuilt from m_payments each time, so list row i always shows m_payments[i],
    // which removePayment() relies on.
    m_paymentList->clear();
    for (const CasePayment& payment : m_payments)
        m_paymentList->addItem(QString::fromUtf8("%1   %2 zł").arg(FormatShortDate(payment.date, m_regional),
                                                                   SettlementMoney(payment.amount, m_regional)));
    m_removePayment->setEnabled(!m_payments.empty());
}
