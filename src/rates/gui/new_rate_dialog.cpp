/*
 * Builds and runs the modal dialog that adds one dated rate to a rate table. The constructor lays
 * out the headline, the date and rate fields and the two buttons once. showEvent empties both
 * fields on every show the program asks for, so a dialog that is kept and reused starts fresh each
 * time. "OK" goes through addRate, which asks refusal for the first fault in a fixed order; it
 * then either warns and refocuses, or adds the row through the binding, clears the results and
 * accepts. The three NewRateDialogLook factories supply the names, captions, colours and gradient
 * values that tell the tables' dialogs apart.
 */
#include "rates/gui/new_rate_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "base/field_messages.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/dialog_buttons.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"

namespace {

// These captions serve both as the field labels and as the field names inside the not-a-date and
// not-a-number messages, so a label and its warnings always read alike.
const QString kDateCaption = QString::fromUtf8("Obowiązuje od dnia");
const QString kRateCaption = QString::fromUtf8("Procent odsetek");

// The colour goes through the palette's WindowText role rather than a style sheet, so the label
// keeps the dialog's font and style.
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
      m_ui(ui)
{
    setObjectName(look.name);
    setWindowTitle(look.caption);
    // With CustomizeWindowHint and only WindowTitleHint the title bar stays but the close box
    // goes, so the dialog ends only through OK, "Anuluj" or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* headline = MakeLabel(look.headline, QStringLiteral("headline"), look.textColour, this);
    QFont headlineFont = headline->font();
    headlineFont.setPixelSize(look.headlinePixelSize);
    headlineFont.setBold(true);
    headline->setFont(headlineFont);
    headline->setAlignment(Qt::AlignCenter);

    QFont labelFont = font();
    labelFont.setBold(true);
    auto* dateLabel = MakeLabel(kDateCaption + QStringLiteral(" :"), QStringLiteral("rateDateLabel"), look.textColour, this);
    auto* rateLabel = MakeLabel(kRateCaption + QStringLiteral(" :"), QStringLiteral("rateLabel"), look.textColour, this);
    dateLabel->setFont(labelFont);
    rateLabel->setFont(labelFont);

    m_date = new DateEdit(regional, this);
    m_date->setObjectName(QStringLiteral("rateDateField"));
    m_rate = new CalcEdit(regional, this);
    m_rate->setObjectName(QStringLiteral("rateField"));
    m_rate->setDisplayFormat(QStringLiteral(",0.00 %;-,0.00 %"));
    m_rate->setNumbersOnly(true);   // a word typed stays for "Ok" to name, not read as 0
    dateLabel->setBuddy(m_date);
    rateLabel->setBuddy(m_rate);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // The handler runs through Guarded. If addRate throws, for example while the table file is
    // written, accept is never reached and the dialog stays open.
    connect(m_ok, &QPushButton::clicked, this, Guarded(m_ui, [this] { addRate(); }));
    connect(m_cancel, &QPushButton::clicked, this, &NewRateDialog::cancel);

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
    // The size is fixed at 380 by 210, so the layout never grows with its content.
    setFixedSize(380, 210);
    RemoveMaximiseButton(this);
    // Enter adds the rate wherever the focus is, "Anuluj" included; Escape cancels.
    KeepOkTheDefault(this, m_ok);

    // Tab order date, rate, "Ok", "Anuluj"; every opening starts at the date.
    setTabOrder(m_date, m_rate);
    setTabOrder(m_rate, m_ok);
    setTabOrder(m_ok, m_cancel);
    m_date->setFocus();
}

void NewRateDialog::showEvent(QShowEvent* event)
{
    GradientDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Only a show the program asks for is a new opening, so only that one clears the
    // fields.
    if (event->spontaneous())
        return;
    // Each opening is a new rate: nothing of the last one stays behind.
    m_date->clearDate();
    m_rate->clearValue();
    m_date->setFocus(Qt::OtherFocusReason);
}

// The checks run in the order the fields are filled in, so the message names the first fault. With
// both fields empty, it asks for the date.
QString NewRateDialog::refusal() const
{
    if (m_date->isEmpty())
        return QString::fromUtf8("Wpisz datę, od której obowiązuje stawka (dd.mm.rrrr)");
    if (!m_date->isValidDate())
        return NotADateMessage(kDateCaption, m_date->text());
    if (m_rate->text().trimmed().isEmpty())
        return QString::fromUtf8("Wpisz procent odsetek");
    if (!m_rate->holdsNumber())
        return NotANumberMessage(kRateCaption, m_rate->text());
    // !(value > 0) refuses 0, negative values such as -1,5, and NaN alike. An empty editText is
    // refused too, because that text is what goes into the table.
    if (!(m_rate->value() > 0) || m_rate->editText().isEmpty())
        return QString::fromUtf8("Procent odsetek musi być większy od zera");
    return QString();
}

void NewRateDialog::addRate()
{
    // Only a dated row with a rate goes into the table: anything else is named
    // and the dialog waits, at the field to put right.
    const QString refused = refusal();
    if (!refused.isEmpty()) {
        m_ui->warn(refused);
        // Only the first two checks of refusal concern the date, so every other refusal puts the
        // focus in the rate field.
        const bool dateAtFault = m_date->isEmpty() || !m_date->isValidDate();
        QLineEdit* field = dateAtFault ? static_cast<QLineEdit*>(m_date) : static_cast<QLineEdit*>(m_rate);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return;
    }
    // The grid shows the table as it stands also when its file could not be
    // written; the error then ends the handler with the dialog still open.
    m_target.tables->add(m_target.id, m_date->date(), m_rate->editText());
    // A binding may leave clearResults empty, so it is called only when it is set.
    if (m_target.clearResults)
        m_target.clearResults();
    accept();
}

void NewRateDialog::cancel()
{
    // Rejecting leaves the table untouched; whatever was typed is cleared on the next show.
    reject();
}

// The aggregate follows NewRateDialogLook's member order: object name, caption, two-line headline,
// text colour, headline pixel size, then the red and green gradient values.
NewRateDialogLook NewRateDialogLook::tax()
{
    return {QStringLiteral("taxRateDialog"),
            QStringLiteral("Odsetki podatkowe"),
            QStringLiteral("Nowa stawka odsetek\nod zaległości podatkowych"),
            QColor(0, 255, 255),   // aqua
            22,
            100,
            100};
}

NewRateDialogLook NewRateDialogLook::statutory()
{
    return {QStringLiteral("statutoryRateDialog"),
            QStringLiteral("Odsetki ustawowe"),
            QStringLiteral("Nowa stawka odsetek\nustawowych"),
            QColor(255, 255, 0),   // yellow
            19,
            70,
            70};
}

// This look has unequal gradient values, 110 red and 60 green, where the other two looks use equal
// values.
NewRateDialogLook NewRateDialogLook::commercial()
{
    return {QStringLiteral("commercialRateDialog"),
            QStringLiteral("Odsetki handlowe"),
            QStringLiteral("Nowa stawka odsetek\nw transakcjach handlowych"),
            QColor(255, 200, 0),   // amber
            19,
            110,
            60};
}
