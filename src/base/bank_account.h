#pragma once
#include <QString>

// A Polish bank account number as a creditor prints it on a demand: the
// 26 digits of an NRB, or the same as an IBAN with "PL" before them. Blanks
// between the digits are allowed ("61 1090 1014 0000 0712 1981 2874").
//
// The two check digits make the number, read with "PL" as 2521 moved behind
// the 24 others, leave 1 when divided by 97 (the IBAN check, ISO 13616).

// True when `text` is such a number with its check digits right.
bool IsValidAccountNumber(const QString& text);

// The number as banks print it, in groups of 2 and then 4 digits, keeping a
// "PL" that was typed: "61 1090 1014 0000 0712 1981 2874". A text that is no
// account number is given back trimmed.
QString FormatAccountNumber(const QString& text);
