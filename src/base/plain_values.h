#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

// Figures in the plain form that other programs read: a point as the decimal
// separator, no grouping, whatever the user's regional settings. Money is held
// in whole grosze (1 zł = 100 grosze), so no binary fraction ever reaches a text.

// "403.97", "-50.00", "1000000000000.00".
QString PlainAmount(qint64 grosze);

// A rate in percent with at least two and at most four decimals, trailing zeros
// beyond the second dropped: 14 → "14.00", 15.75 → "15.75", 7.125 → "7.125".
QString PlainRate(double percent);

// Reads "[-]digits[.d[d]]" (no grouping, at most two decimals) into grosze;
// nothing when the text is anything else or too large for 64 bits.
std::optional<qint64> ReadPlainAmount(const QString& text);

// Reads a rate as PlainRate writes it, "digits[.d…]" with at most four
// decimals and at most six whole digits ("14.00", "4.2345"), into percent (or
// złoty per euro); nothing for anything else, a sign included.
std::optional<double> ReadPlainRate(const QString& text);
