/*
 * Builds the totals frame under the pages and keeps its labels in step with a ResultsSheet. The
 * constructor lays out three captioned value labels, a hidden stale note, a line of two wrapping
 * notes, the partial payment line and the rates note, then fills them once through display().
 * display() copies the sheet's current totals and notes into the labels and shows most notes only
 * when they have text. showCalculated() and markStale() share two flags: markStale() greys the
 * values only after showCalculated() has been called once, and showCalculated() clears the flag
 * without redrawing, so the labels change only at the next display().
 */
#include "report/gui/totals_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "report/results_sheet.h"

namespace {
constexpr int kTotalsHeight = 100;   // the totals and two lines of notes

QFont TotalsFont()
{
    // Pixel size rather than point size, so the totals keep the same size in pixels on every
    // screen.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

QLabel* MakeTotalsLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // An empty name leaves the object name unset; captions and units pass an empty one, value
    // labels their own name.
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setFont(TotalsFont());
    return label;
}

void MakeRed(QLabel* label)
{
    // Only the palette's WindowText role changes, the colour a QLabel draws its text in; the
    // label's other colours stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}

QLabel* MakeNote(const char* objectName, QWidget* parent)
{
    auto* note = new QLabel(parent);
    note->setObjectName(QString::fromLatin1(objectName));
    note->setWordWrap(true);
    return note;
}
}  // namespace

TotalsPanel::TotalsPanel(const ResultsSheet& results, QWidget* parent) : QFrame(parent), m_results(results)
{
    setObjectName(QStringLiteral("totalsPanel"));
    // The notes under the totals wrap, and the panel grows with them rather
    // than widening the window.
    setMinimumHeight(kTotalsHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);

    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(10, 6, 10, 6);
    panel->setSpacing(2);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(18);
    panel->addLayout(layout);

    // One captioned total: the caption above, the value in a raised frame, the unit after it.
    auto addTotal = [this, layout](const QString& caption, QLabel*& value, const char* name,
                                   Qt::Alignment alignment, const QString& unit, bool red) {
        auto* column = new QVBoxLayout;
        column->setSpacing(3);
        column->addWidget(MakeTotalsLabel(QString(), caption, this));
        auto* valueRow = new QHBoxLayout;
        valueRow->setSpacing(4);
        // Each value shows "0" until display() fills it; the reference parameter hands the new
        // label back into m_interest, m_days or m_toPay.
        value = MakeTotalsLabel(QString::fromLatin1(name), QStringLiteral("0"), this);
        value->setAlignment(alignment | Qt::AlignVCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Raised);
        value->setMinimumWidth(110);
        value->setContentsMargins(4, 2, 4, 2);
        valueRow->addWidget(value);
        if (!unit.isEmpty()) {
            QLabel* unitLabel = MakeTotalsLabel(QString(), unit, this);
            valueRow->addWidget(unitLabel);
            if (red)
                MakeRed(unitLabel);
        } else {
            // Without a unit, as for the days total, a fixed 14-pixel gap stands in its place.
            valueRow->addSpacing(14);
        }
        // For "DO ZAPŁATY" both the value and its unit turn red.
        if (red)
            MakeRed(value);
        column->addLayout(valueRow);
        layout->addLayout(column);
    };
    addTotal(QStringLiteral("Kwota odsetek:"), m_interest, "interestTotal", Qt::AlignRight, QStringLiteral("zł"), false);
    addTotal(QStringLiteral("Ilość dni:"), m_days, "daysTotal", Qt::AlignLeft, QString(), false);
    addTotal(QStringLiteral("DO ZAPŁATY:"), m_toPay, "toPayTotal", Qt::AlignRight, QStringLiteral("zł"), true);
    m_staleNote = MakeNote("StaleTotalsNote", this);
    m_staleNote->setText(QString::fromUtf8("Wyniki poprzednich danych – naciśnij „Oblicz”"));
    m_staleNote->hide();
    // Stretch 1 gives the stale note the row's free width to the right of the three totals,
    // aligned to their bottom.
    layout->addWidget(m_staleNote, 1, Qt::AlignBottom);
    // One line under the totals: the rounding of tax interest, or the recovery
    // compensation of commercial interest (never both).
    auto* notes = new QHBoxLayout;
    m_roundingNote = MakeNote("RoundingNote", this);
    notes->addWidget(m_roundingNote, 1);
    m_compensationNote = MakeNote("CompensationNote", this);
    notes->addWidget(m_compensationNote, 1);
    panel->addLayout(notes);
    // A partial payment's split and the debt it leaves, on a line of its own.
    m_partialPaymentNote = new QLabel(this);
    m_partialPaymentNote->setObjectName(QStringLiteral("PartialPaymentNote"));
    m_partialPaymentNote->hide();
    panel->addWidget(m_partialPaymentNote);
    m_ratesNote = MakeNote("RatesNote", this);
    panel->addWidget(m_ratesNote);
    // Fills the labels from the sheet's totals as they stand when the panel is built.
    display();
}

void TotalsPanel::display()
{
    const ResultTotals& totals = m_results.totals();
    m_interest->setText(totals.interest);
    m_days->setText(totals.days);
    m_toPay->setText(totals.toPay);
    // The one of the two that has something to say takes the line's width.
    m_roundingNote->setText(m_results.roundingNote());
    m_roundingNote->setVisible(!m_roundingNote->text().isEmpty());
    m_compensationNote->setText(totals.compensation);
    m_compensationNote->setVisible(!totals.compensation.isEmpty());
    m_partialPaymentNote->setText(totals.partialPayment);
    m_partialPaymentNote->setVisible(!totals.partialPayment.isEmpty());
    // The rates note is never hidden; an empty text just leaves an empty label.
    m_ratesNote->setText(m_results.ratesNote());
    // While stale, the three values are greyed through setEnabled and the note beside them says
    // why.
    for (QLabel* value : {m_interest, m_days, m_toPay})
        value->setEnabled(!m_stale);
    m_staleNote->setVisible(m_stale);
}

void TotalsPanel::showCalculated()
{
    // Only the flags change here; the greyed look stays until the next display().
    m_fromCalculation = true;
    m_stale = false;
}

void TotalsPanel::markStale()
{
    // Before the first calculation nothing counts as stale, and a second change while already
    // stale would redraw for nothing.
    if (!m_fromCalculation || m_stale)
        return;
    m_stale = true;
    display();
}
