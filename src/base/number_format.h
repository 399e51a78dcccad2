#pragma once
#include <QString>
#include <QStringList>
#include <string>

#include "base/regional_settings.h"

// Number texts of the program. Every one rounds as a person would: the value is
// first taken to 15 significant decimal digits, then rounded half away from zero
// to the digits shown, so binary remainders never decide a displayed digit.

// A picture format such as "#,##0.00", "   ###0.0 %", "(#,##0.0000) !" or
// ",0.00 zł;-,0.00 zł": '0' a digit always shown, '#' a digit shown when needed,
// '.' the decimal separator, ',' anywhere turns on thousands grouping, text in
// quotes and any other character stand as they are. Up to three sections
// (positive;negative;zero). With one section a negative value gets a leading '-'.
QString FormatFloat(const QString& pattern, double value, const RegionalSettings& regional);

// The grids' float format "%.2f": fixed point, `decimals` decimals, the regional
// decimal separator, no grouping, a leading '-' for negatives.
QString FormatFixed(double value, int decimals, const RegionalSettings& regional);
// The same text written over `out`, reusing its buffer when `out` is not shared.
void FormatFixedInto(QString& out, double value, int decimals, const RegionalSettings& regional);

// The value FormatFixed's text stands for: `value` rounded as that text rounds
// it, without making the text.
double RoundedToDecimals(double value, int decimals);

// The general format: shortest text with at most 15 significant digits, regional
// decimal separator, no grouping, an exponent only for very large or small values.
QString FormatGeneral(double value, const RegionalSettings& regional);

// "#,##0.00": grouped thousands, two decimals.
inline QString FormatMoney(double value, const RegionalSettings& regional)
{
    return FormatFloat(QStringLiteral("#,##0.00"), value, regional);
}

// Whether text[at] is a blank that groups digits: a space, a no-break space
// (U+00A0, what a Polish spreadsheet writes) or a narrow no-break space (U+202F)
// with a digit on either side, as in "1 000,00". A blank elsewhere is no grouping.
bool IsBlankBetweenDigits(QStringView text, qsizetype at);

// Reads a cell text as a number: an empty text gives 0; "(x)" is negative; leading
// characters other than digits and separators are dropped (a dropped '-' makes it
// negative); thousands separators, and blanks between digits, are skipped; the
// regional decimal separator and '.' are the point; any other character ends the
// number ("13,50 %" is 13.5). Throws TamblorError "Komórka nie zawiera liczby"
// when what remains is not a number or is too large for a double, and when the
// text holds a control character (NUL, a byte no character of code page 1250
// stands for) anywhere.
double ReadCellNumber(const QString& text, const RegionalSettings& regional);

// Reads a number cell of a rate table or an entry list. Those cells are never
// grouped and keep the decimal separator of whoever wrote them ("10,5" or
// "10.5"), so both "," and "." are the point here: a table shipped or saved
// under a decimal comma reads the same where "," groups thousands.
double ReadStoredNumber(const QString& text, const RegionalSettings& regional);

// The value of a plain decimal text "[-]digits[.digits]", correctly rounded and
// independent of the C locale's decimal point.
double ParsePlainDecimal(const std::string& text);
