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
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"

const QString EntryDialog::kDateTooEarly = QString::fromUtf8(
    "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek odsetkowych");
const QString EntryDialog::kAmountNotNumber = QString::fromUtf8("Kwota raty musi być liczbą, a wpisano: ");

namespace {
QGroupBox* Framed(QWidget* field, const QString& name, const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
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

EntryDialog::EntryDialog(const Captions& captions, const RegionalSettings& regional, UserInteraction* ui,
                         QWidget* parent)
    : QDialog(parent), m_ui(ui)
{
    setWindowTitle(captions.window);
    setModal(true);

    DateEdit5 = new DateEdit(regional, this);
    DateEdit5->setObjectName(QStringLiteral("DateEdit5"));
    RxCalcEdit3 = new CalcEdit(regional, this);
    RxCalcEdit3->setObjectName(QStringLiteral("RxCalcEdit3"));
    RxCalcEdit3->setDisplayFormat(QString::fromUtf8(",0.00 zł;-,0.00 zł"));
    RxCalcEdit3->setNumbersOnly(true);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    KeepOkTheDefault(this, BitBtn1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Framed(DateEdit5, QStringLiteral("GroupBox1"), captions.date, this));
    layout->addWidget(Framed(RxCalcEdit3, QStringLiteral("GroupBox2"), captions.amount, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    setMinimumWidth(260);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RemoveMaximiseButton(this);

    // The accept button closes the dialog whatever its handler decided, a
    // refused date included; an error in the handler is reported first. Only
    // an amount that is no number keeps it open, for the user to put right.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (!refuseAmountThatIsNoNumber())
            return;
        RunGuarded(m_ui, [this] { BitBtn1Click(); });
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // Leaving the amount with no number in it is refused at once, once the
    // focus has settled; a click on "Anuluj" closes the dialog before that.
    connect(RxCalcEdit3, &CalcEdit::textRefused, this, [this] {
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
    DateEdit5->setFocus(Qt::TabFocusReason);
    DateEdit5->selectAll();
}

bool EntryDialog::refuseAmountThatIsNoNumber()
{
    if (RxCalcEdit3->holdsNumber())
        return true;
    if (m_refusing)   // the warning is on screen already (its box runs its own event loop)
        return false;
    m_refusing = true;
    m_ui->warn(kAmountNotNumber + RxCalcEdit3->text().trimmed());
    m_refusing = false;
    RxCalcEdit3->setFocus(Qt::OtherFocusReason);
    RxCalcEdit3->selectAll();
    return false;
}

void EntryDialog::BitBtn1Click()
{
    const DayNumber date = DateEdit5->date();
    if (date < OldestRateDate(m_page.chosenTable())) {
        m_ui->warn(kDateTooEarly);
        return;
    }
    m_page.addEntry(date, RxCalcEdit3->value());
    DateEdit5->clearDate();
    RxCalcEdit3->clearValue();
}
