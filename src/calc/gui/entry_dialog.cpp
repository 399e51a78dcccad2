#include "calc/gui/entry_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/dialog_buttons.h"
#include "widgets/field_refusal.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/window_style.h"

const QString EntryDialog::kDateTooEarly = QString::fromUtf8(
    "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek odsetkowych");
const QString EntryDialog::kAmountNotNumber = QString::fromUtf8("Kwota raty musi być liczbą, a wpisano: ");

namespace {
QGroupBox* Framed(QWidget* field, const QString& name, const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    NameByCaption(field, caption);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    // Only the caption is bold: the field is told so outright, or it would
    // take the frame's font over.
    QFont normal = parent->font();
    normal.setBold(false);
    field->setFont(normal);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(field);
    return frame;
}
}  // namespace

EntryDialog::Captions EntryDialog::installmentCaptions()
{
    return {QStringLiteral("installmentDialog"), QStringLiteral("Rata"), QString::fromUtf8("Termin płatności"),
            QStringLiteral("Kwota raty")};
}

EntryDialog::Captions EntryDialog::advanceCaptions()
{
    return {QStringLiteral("advanceDialog"), QStringLiteral("Zaliczka"), QString::fromUtf8("Data wpłaty"),
            QStringLiteral("Kwota zaliczki")};
}

EntryDialog::EntryDialog(const Captions& captions, const RegionalSettings& regional, UserInteraction* ui,
                         QWidget* parent)
    : QDialog(parent), m_ui(ui)
{
    setObjectName(captions.name);
    setWindowTitle(captions.window);
    setModal(true);

    m_dateField = new DateEdit(regional, this);
    m_dateField->setObjectName(QStringLiteral("dateField"));
    m_amountField = new CalcEdit(regional, this);
    m_amountField->setObjectName(QStringLiteral("amountField"));
    m_amountField->setDisplayFormat(QString::fromUtf8(",0.00 zł;-,0.00 zł"));
    m_amountField->setNumbersOnly(true);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    KeepOkTheDefault(this, m_okButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Framed(m_dateField, QStringLiteral("dateFrame"), captions.date, this));
    m_dateCaption = captions.date;
    layout->addWidget(Framed(m_amountField, QStringLiteral("amountFrame"), captions.amount, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    setMinimumWidth(260);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RemoveMaximiseButton(this);

    // The accept button closes the dialog whatever its handler decided, a
    // refused date included; an error in the handler is reported first. Only
    // an amount that is no number or a date that is no date keeps it open,
    // for the user to put right.
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        if (!refuseAmountThatIsNoNumber())
            return;
        // A date typed wrong is named as such, not taken for one before the table.
        if (!FieldHoldsDateOrNothing(m_dateField, m_dateCaption, *m_ui))
            return;
        RunGuarded(m_ui, [this] { acceptEntry(); });
        accept();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Leaving the amount with no number in it is refused at once, once the
    // focus has settled; a click on "Anuluj" closes the dialog before that.
    connect(m_amountField, &CalcEdit::textRefused, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                refuseAmountThatIsNoNumber();
        });
    });
}

void EntryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Every opening starts at the date, its text selected for typing over.
    m_dateField->setFocus(Qt::TabFocusReason);
    m_dateField->selectAll();
}

bool EntryDialog::refuseAmountThatIsNoNumber()
{
    if (m_amountField->holdsNumber())
        return true;
    if (m_refusing)   // the warning is on screen already (its box runs its own event loop)
        return false;
    m_refusing = true;
    m_ui->warn(kAmountNotNumber + m_amountField->text().trimmed());
    m_refusing = false;
    m_amountField->setFocus(Qt::OtherFocusReason);
    m_amountField->selectAll();
    return false;
}

void EntryDialog::acceptEntry()
{
    const DayNumber date = m_dateField->date();
    if (date < OldestRateDate(m_page.chosenTable())) {
        m_ui->warn(kDateTooEarly);
        return;
    }
    m_page.addEntry(date, m_amountField->value());
    m_dateField->clearDate();
    m_amountField->clearValue();
}
