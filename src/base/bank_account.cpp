#include "base/bank_account.h"

namespace {

constexpr int kNrbDigits = 26;

// The number without blanks, "PL" taken off and noted; empty when anything
// but digits is left or there are not 26 of them.
QString AccountDigits(const QString& text, bool* withCountry = nullptr)
{
    QString compact;
    for (const QChar c : text)
        if (!c.isSpace())
            compact += c;
    const bool country = compact.startsWith(QLatin1String("PL"), Qt::CaseInsensitive);
    if (country)
        compact.remove(0, 2);
    if (withCountry)
        *withCountry = country;
    if (compact.size() != kNrbDigits)
        return QString();
    for (const QChar c : compact)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    return compact;
}

}  // namespace

bool IsValidAccountNumber(const QString& text)
{
    const QString digits = AccountDigits(text);
    if (digits.isEmpty())
        return false;
    // "PL" is 25 21 in the IBAN's letters-to-numbers rule.
    const QString rearranged = digits.mid(2) + QStringLiteral("2521") + digits.left(2);
    int remainder = 0;
    for (const QChar c : rearranged)
        remainder = (remainder * 10 + (c.unicode() - '0')) % 97;
    return remainder == 1;
}

QString FormatAccountNumber(const QString& text)
{
    bool country = false;
    const QString digits = AccountDigits(text, &country);
    if (digits.isEmpty())
        return text.trimmed();
    QString grouped = digits.left(2);
    for (int i = 2; i < digits.size(); i += 4)
        grouped += QLatin1Char(' ') + digits.mid(i, 4);
    return country ? QStringLiteral("PL") + grouped : grouped;
}
