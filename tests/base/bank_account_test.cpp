/*
 * Checks account number validation and printing. A number is 26 digits, optionally after a PL
 * prefix in either case and with blanks around or between groups, and its first two digits must
 * match the check of the other 24.
 */
#include <gtest/gtest.h>

#include "base/bank_account.h"

// 61 1090 1014 0000 0712 1981 2874 has the check digits 61 of its 24 others.
TEST(BankAccount, NrbOrPolishIbanWithItsCheckDigits)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // Refused: one digit changed, the check digits swapped, 25 or 27 digits, another country
    // prefix, hyphens as separators, and empty text.
    const Case cases[] = {
        {"61109010140000071219812874", true},
        {"61 1090 1014 0000 0712 1981 2874", true},
        {"PL61 1090 1014 0000 0712 1981 2874", true},
        {"pl61109010140000071219812874", true},
        {" 60 1020 1026 0000 0422 7020 1111 ", true},
        {"61 1090 1014 0000 0712 1981 2875", false},   // one digit off
        {"16 1090 1014 0000 0712 1981 2874", false},   // check digits swapped
        {"61 1090 1014 0000 0712 1981 287", false},    // 25 digits
        {"61 1090 1014 0000 0712 1981 28745", false},  // 27 digits
        {"DE61 1090 1014 0000 0712 1981 2874", false},
        {"61-1090-1014-0000-0712-1981-2874", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidAccountNumber(QString::fromLatin1(c.text)), c.valid) << c.text;
}

// A number prints as its two check digits and then groups of four, with the PL prefix upper-cased;
// text that is no number comes back trimmed of outer blanks.
TEST(BankAccount, PrintedInGroupsAsBanksPrintIt)
{
    EXPECT_EQ(FormatAccountNumber("61109010140000071219812874"), "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(FormatAccountNumber("pl 6110 9010 1400 0007 1219 8128 74"), "PL61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(FormatAccountNumber("  nr 12 "), "nr 12") << "no number: as typed";
}
