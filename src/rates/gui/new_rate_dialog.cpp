#include "rates/gui/new_rate_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/dialog_buttons.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"

namespace {

QLabel* MakeLabel(const QString& text, const QString& name, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

NewRateDialog::NewRateDialog(const NewRateDialogLook& look, RateTableBinding target,
                             const RegionalSettings& regional, UserInteraction* ui, QWidget* parent)
    : GradientDialog(look.gradientRed, look.gradientGreen, parent),
      m_target(std::move(target)),
      m_regional(regional),
      m_ui(ui)
{
    setWindowTitle(look.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* headline = MakeLabel(look.headline, QStringLiteral("Label1"), look.textColour, this);
    QFont headlineFont = headline->font();
    headlineFont.setPixelSize(look.headlinePixelSize);
    headlineFont.setBold(true);
    headline->setFont(headlineFont);
    headline->setAlignment(Qt::AlignCenter);

    QFont labelFont = font();
    labelFont.setBold(true);
    auto* dateLabel = MakeLabel(QStringLiteral("Obowiązuje od dnia :"), QStringLiteral("Label2"), look.textColour, this);
    auto* rateLabel = MakeLabel(QStringLiteral("Procent odsetek :"), QStringLiteral("Label3"), look.textColour, this);
    dateLabel->setFont(labelFont);
    rateLabel->setFont(labelFont);

    m_date = new DateEdit(regional, this);
    m_date->setObjectName(QStringLiteral("Edit1"));
    m_rate = new CalcEdit(regional, this);
    m_rate->setObjectName(QStringLiteral("Edit2"));
    m_rate->setDisplayFormat(QStringLiteral(",0.00 %;-,0.00 %"));
    dateLabel->setBuddy(m_date);
    rateLabel->setBuddy(m_rate);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancel->setObjectName(QStringLiteral("Button2"));
    connect(m_ok, &QPushButton::clicked, this, Guarded(m_ui, [this] { Button1Click(); }));
    connect(m_cancel, &QPushButton::clicked, this, &NewRateDialog::Button2Click);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(10);
    fields->addWidget(dateLabel, 0, 0, Qt::AlignRight);
    fields->addWidget(m_date, 0, 1);
    fields->addWidget(rateLabel, 1, 0, Qt::AlignRight);
    fields->addWidget(m_rate, 1, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->addWidget(headline);
    layout->addSpacing(10);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(380, 210);
    RemoveMaximiseButton(this);
    // Enter adds the rate wherever the focus is, "Anuluj" included; Escape cancels.
    KeepOkTheDefault(this, m_ok);

    if (look.dateFieldFirst) {
        setTabOrder(m_date, m_ok);
        setTabOrder(m_ok, m_cancel);
        setTabOrder(m_cancel, m_rate);
        m_date->setFocus();
    } else {
        setTabOrder(m_ok, m_cancel);
        setTabOrder(m_cancel, m_date);
        setTabOrder(m_date, m_rate);
        m_ok->setFocus();
    }
}

void NewRateDialog::Button1Click()
{
    // The grid shows the table as it stands also when its file could not be
    // written; the error then ends the handler with the dialog still open.
    m_target.tables->add(m_target.id, m_date->date(), m_rate->editText());
    if (m_target.clearResults)
        m_target.clearResults();
    accept();
}

void NewRateDialog::Button2Click()
{
    reject();
}

NewRateDialogLook CommercialRateDialogLook()
{
    return {QStringLiteral("Odsetki handlowe"),
            QStringLiteral("Nowa stawka odsetek\nw transakcjach handlowych"),
            QColor(255, 200, 0),   // amber
            19,
            110,
            60,
            true};
}
