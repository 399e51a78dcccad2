#include "calc/gui/entry_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"

const QString EntryDialog::kDateTooEarly = QString::fromUtf8(
    "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek odsetkowych");

namespace {
QGroupBox* Framed(QWidget* field, const QString& name, const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    field->setFont(parent->font());
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(field);
    return frame;
}
}  // namespace

EntryDialog::EntryDialog(const QString& caption, const QString& acceptCaption, const RegionalSettings& regional,
                         UserInteraction* ui, QWidget* parent)
    : QDialog(parent), m_ui(ui)
{
    setWindowTitle(caption);
    setModal(true);

    DateEdit5 = new DateEdit(regional, this);
    DateEdit5->setObjectName(QStringLiteral("DateEdit5"));
    RxCalcEdit3 = new CalcEdit(regional, this);
    RxCalcEdit3->setObjectName(QStringLiteral("RxCalcEdit3"));
    RxCalcEdit3->setDisplayFormat(QString::fromUtf8(",0.00 zł;-,0.00 zł"));

    BitBtn1 = new QPushButton(acceptCaption, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Framed(DateEdit5, QStringLiteral("GroupBox1"), QString::fromUtf8("Termin płatności"), this));
    layout->addWidget(Framed(RxCalcEdit3, QStringLiteral("GroupBox2"), QStringLiteral("Kwota raty"), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    setMinimumWidth(260);

    // The accept button closes the dialog whatever its handler decided, a
    // refused date included; an error in the handler is reported first.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        RunGuarded(m_ui, [this] { BitBtn1Click(); });
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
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
