/*
 * Keeps a running total, one waiting operator and the typed entry; press() edits the entry or
 * folds it into the total through applyPending(), and display() shows whichever is live.
 */
#include "widgets/pocket_calculator.h"

#include "base/number_format.h"

PocketCalculator::PocketCalculator(const RegionalSettings& regional) : m_regional(regional) {}

void PocketCalculator::start(double value)
{
    m_accumulator = value;
    m_pending = QChar();
    m_entry.clear();
    m_error = false;
}

double PocketCalculator::entryValue() const
{
    bool ok = false;
    const double v = m_entry.toDouble(&ok);
    return ok ? v : 0;
}

// With no entry it returns at once and press() only swaps the operator, so "2 + * 3 =" gives 6.
void PocketCalculator::applyPending()
{
    if (m_entry.isEmpty())
        return;
    const double operand = entryValue();
    switch (m_pending.unicode()) {
    case '+': m_accumulator += operand; break;
    case '-': m_accumulator -= operand; break;
    case '*': m_accumulator *= operand; break;
    case '/':
        if (operand == 0)
            m_error = true;
        else
            m_accumulator /= operand;
        break;
    // No waiting operator: the entry becomes the total, as for the first number typed.
    default: m_accumulator = operand; break;
    }
    m_entry.clear();
}

void PocketCalculator::press(QChar key)
{
    if (key == QLatin1Char('C') || key == QLatin1Char('c')) {
        start(0);
        return;
    }
    if (m_error)
        return;
    const ushort k = key.unicode();
    if (key.isDigit() && k < 128) {
        // A lone leading zero is replaced, so 0 then 7 gives 7; the entry stops growing at 15
        // characters.
        if (m_entry == QLatin1String("0"))
            m_entry.clear();
        if (m_entry.size() < 15)
            m_entry += key;
    } else if (key == QLatin1Char('.') || key == QLatin1Char(',') || key == m_regional.decimalSeparator) {
        if (m_entry.isEmpty())
            m_entry = QStringLiteral("0");
        // Each of the separators is stored as '.', the point that entryValue() reads.
        if (!m_entry.contains(QLatin1Char('.')))
            m_entry += QLatin1Char('.');
    } else if (key == QLatin1Char('\b')) {
        m_entry.chop(1);
    } else if (key == QLatin1Char('~')) {
        if (m_entry.isEmpty())
            m_accumulator = -m_accumulator;
        else if (m_entry.startsWith(QLatin1Char('-')))
            m_entry.remove(0, 1);
        else
            m_entry.prepend(QLatin1Char('-'));
    } else if (key == QLatin1Char('%')) {
        // "200 + 10 %" adds ten percent of 200; alone, a percent is a hundredth.
        const double operand = entryValue();
        // Worked: "200 - 10 %" turns the entry into 20 and '=' then gives 180; after * or / the
        // entry is only divided by 100.
        const bool additive = m_pending == QLatin1Char('+') || m_pending == QLatin1Char('-');
        const double percent = additive ? m_accumulator * operand / 100 : operand / 100;
        m_entry = QString::number(percent, 'g', 15);
    } else if (k == '+' || k == '-' || k == '*' || k == '/') {
        applyPending();
        m_pending = key;
    } else if (k == '=' || k == '\r' || k == '\n') {
        applyPending();
        m_pending = QChar();
    }
}

double PocketCalculator::result() const
{
    return m_entry.isEmpty() ? m_accumulator : entryValue();
}

QString PocketCalculator::display() const
{
    if (m_error)
        return QString::fromUtf8("Błąd");
    if (!m_entry.isEmpty()) {
        QString shown = m_entry;
        shown.replace(QLatin1Char('.'), m_regional.decimalSeparator);
        return shown;
    }
    const QString text = FormatGeneral(m_accumulator, m_regional);
    return text;
}
