/*
 * Checks conversion between text and code page 1250: each letter is one byte, the round trip keeps
 * the text, and a character outside the page becomes '?'.
 */
#include <gtest/gtest.h>

#include "base/code_page.h"

TEST(CodePage1250, PolishLettersRoundTrip)
{
    const QString polish = QString::fromUtf8("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ – „x”");
    const QByteArray bytes = EncodeCp1250(polish);
    EXPECT_EQ(bytes.size(), polish.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(2)), 0xBF);   // ż
    EXPECT_EQ(DecodeCp1250(bytes), polish);
    EXPECT_EQ(EncodeCp1250(QString::fromUtf8("€✓")), QByteArray("\x80?"));
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(EncodeCp1250(DecodeCp1250(all)), all);
}
