/*
 * Tests the claims CSV import on byte buffers and files. Each test builds the bytes of a
 * spreadsheet export, feeds them through ClaimsCsvReader (via ReadAll or Refusal) or
 * ReadClaimsCsvFile, and checks either the claims produced or the exact refusal message. The
 * parsers for spreadsheet amounts, dates and rates are checked on their own first. Amounts come
 * back as integer grosze, so "1 234,56" reads as 123456.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "base/code_page.h"
#include "base/errors.h"
#include "base/spreadsheet_values.h"
#include "calc/claims_csv.h"
#include "support/calc_fixture.h"

using calc_fixture::Day;

namespace {

// Wraps the bytes in a read-only in-memory QBuffer and pulls claims until next returns false. The
// reader gets the kind to use for rows that name none: statutory by default, or whatever a test
// passes, including nullopt. A TamblorError thrown by the reader is not caught here, so the caller
// gets every claim or none.
std::vector<CaseClaim> ReadAll(const QByteArray& bytes, std::optional<InterestKind> kind = kStatutoryInterest)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ClaimsCsvReader reader(&buffer, kind);
    std::vector<CaseClaim> claims;
    // One claim object is reused across calls; push_back stores a copy of it each time.
    CaseClaim claim;
    while (reader.next(&claim))
        claims.push_back(claim);
    return claims;
}

// Returns the message of the first error the reader throws, or the marker "(read)" when the whole
// input was accepted. A case that expects a refusal then fails on a visible text instead of
// letting an exception escape the test.
QString Refusal(const QByteArray& bytes)
{
    try {
        ReadAll(bytes);
    } catch (const TamblorError& error) {
        return error.message();
    }
    return QStringLiteral("(read)");
}

// Holds the five required columns and a CRLF row ending. Tests append data rows to it, so those
// rows count from 2 in refusal messages.
const char* const kHeader = "Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty\r\n";

}  // namespace

TEST(SpreadsheetValues, AmountsDatesAndRatesAsSpreadsheetsWriteThem)
{
    // Pairs each text with its grosze, or with nullopt where it must be refused. Spaces,
    // non-breaking spaces and dots group thousands under a decimal comma, and "zł" around the
    // figure is allowed. A dot followed by one or two digits is a decimal point, so "1234.5" is
    // 123450, while "10.000" is 1000000. Three digits after a comma, uneven groups, a minus sign,
    // empty text and a trailing comma are all refused.
    const std::pair<const char*, std::optional<qint64>> amounts[] = {
        {"1 234,56", 123456}, {"1\u00a0234\u00a0567,5", 123456750}, {"1.234,56", 123456}, {"1234.5", 123450},
        {"10.000", 1000000},  {" 12 zł ", 1200},                    {"0,01", 1},          {"1,234", std::nullopt},
        {"12,345", std::nullopt}, {"1 23,00", std::nullopt},        {"abc", std::nullopt}, {"-5,00", std::nullopt},
        {"", std::nullopt},   {"12,", std::nullopt},                {"1234 567", std::nullopt},
    };
    for (const auto& [text, grosze] : amounts)
        EXPECT_EQ(ReadSpreadsheetAmount(QString::fromUtf8(text)), grosze) << text;
    EXPECT_EQ(ReadSpreadsheetDate("10.03.2025"), Day("2025-03-10"));
    EXPECT_EQ(ReadSpreadsheetDate(" 2025-03-10 "), Day("2025-03-10"));
    // Accepts only dd.mm.yyyy or yyyy-mm-dd with two-digit day and month, and the day must exist.
    // 30.02.2025 fails on the calendar; the other texts fail on their form.
    for (const char* text : {"30.02.2025", "2025-3-10", "10.3.2025", "10/03/2025", "10.03.25"})
        EXPECT_FALSE(ReadSpreadsheetDate(text)) << text;
    EXPECT_EQ(ReadSpreadsheetRate("12,5 %"), 12.5);
    EXPECT_EQ(ReadSpreadsheetRate("7.1234"), 7.1234);
    // A rate may use a comma or a dot and a trailing percent sign, but may have at most four
    // decimals.
    EXPECT_FALSE(ReadSpreadsheetRate("7,12345"));
}

// A Polish spreadsheet's file: semicolons, windows-1250, grouped amounts,
// dd.mm.yyyy, a document's further payments on the rows after it, an empty row.
TEST(ClaimsCsv, SemicolonsWindows1250AndPaymentRows)
{
    // EncodeCp1250 produces windows-1250 bytes, which the reader must recognise without being
    // told. The second FV row carries only a payment and folds into the first claim. The all-empty
    // row yields nothing, and Stawka is filled only on the contractual row.
    const QByteArray file = EncodeCp1250(QString::fromUtf8(
        "Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty;Rodzaj;Stawka\r\n"
        "FV 1/2025 Łódź;\"10 000,00\";10.03.2025;09.04.2025;5 000,00;handlowe;\r\n"
        "FV 1/2025 Łódź;;;2025-05-09;5000;;\r\n"
        ";;;;;;\r\n"
        "Umowa 7;1.234,50;2025-01-31;;;umowne;12,5\r\n"
        "N 3;99,99;2025-02-01;;;;\r\n"));
    const std::vector<CaseClaim> claims = ReadAll(file);
    // Five data rows give three claims, because the payment row and the empty row add none.
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_EQ(claims[0].document, QString::fromUtf8("FV 1/2025 Łódź"));
    EXPECT_EQ(claims[0].amount, 1000000);
    EXPECT_EQ(claims[0].due, Day("2025-03-10"));
    EXPECT_EQ(claims[0].kind, kCommercialInterest);
    // The first payment comes from the document's own row and the second from the next row, where
    // 5000 without decimals reads as 500000 grosze.
    ASSERT_EQ(claims[0].payments.size(), 2u);
    EXPECT_EQ(claims[0].payments[1].date, Day("2025-05-09"));
    EXPECT_EQ(claims[0].payments[1].amount, 500000);
    EXPECT_EQ(claims[1].kind, kContractualInterest);
    EXPECT_EQ(claims[1].rate, 12.5);
    EXPECT_EQ(claims[1].amount, 123450);
    EXPECT_TRUE(claims[1].payments.empty());
    EXPECT_EQ(claims[2].kind, kStatutoryInterest);   // the kind given for rows without one
}

// Commas, UTF-8 with a byte-order mark, columns in another order, a quoted document with the separator in it.
TEST(ClaimsCsv, CommasUtf8AndColumnsInAnyOrder)
{
    // The byte-order mark opens UTF-8 text, and a comma-separated header makes the comma the
    // separator. So "1,50" and the document name with its comma must be quoted. Kontrahent is an
    // extra column the reader tolerates.
    const QByteArray file = "\xEF\xBB\xBF" "Kwota,Dokument,Kontrahent,Termin płatności,Kwota zapłaty,Data zapłaty\n"
                            "\"1,50\",\"FV 2, korekta\",Zakład,2025-01-31,,\n";
    const std::vector<CaseClaim> claims = ReadAll(file);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].document, QStringLiteral("FV 2, korekta"));
    EXPECT_EQ(claims[0].amount, 150);
}

// Every refusal names the row as a spreadsheet numbers it (the header is row 1) and the column.
TEST(ClaimsCsv, RefusalsNameTheRowAndTheColumn)
{
    const QByteArray header = kHeader;
    // Pairs each input with the start of the message it must be refused with. The 12,345 case on
    // row 3 shows the count starts at the header as row 1. The row-4 case shows that a later row
    // of the same document must leave its amount empty or repeat it.
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "Plik jest pusty; pierwszy wiersz to nagłówek: Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty"},
        {"Dokument;Kwota;Termin;Data zapłaty;Kwota zapłaty\r\n", "Wiersz 1: brak kolumny „Termin płatności”"},
        {"Dokument;Kwota;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty\r\n", "Wiersz 1: kolumna „Kwota” występuje dwa razy"},
        {header + "FV 1;100;2025-01-31;;\r\nFV 2;12,345;2025-01-31;;\r\n", "Wiersz 3, kolumna „Kwota”: „12,345” nie jest kwotą"},
        {header + "FV 1;0,00;2025-01-31;;\r\n", "Wiersz 2, kolumna „Kwota”: kwota musi być większa od zera"},
        {header + ";100;2025-01-31;;\r\n", "Wiersz 2, kolumna „Dokument”: brak dokumentu"},
        {header + "FV 1;100;31.02.2025;;\r\n", "Wiersz 2, kolumna „Termin płatności”: „31.02.2025” nie jest datą"},
        {header + "FV 1;100;2025-01-31;2025-02-10;\r\n", "Wiersz 2, kolumna „Kwota zapłaty”: brak kwoty wpłaty"},
        {header + "FV 1;100;2025-01-31;;50\r\n", "Wiersz 2, kolumna „Data zapłaty”: brak daty wpłaty"},
        {header + "FV 1;100;2025-01-31;2025-13-01;50\r\n", "Wiersz 2, kolumna „Data zapłaty”: „2025-13-01” nie jest datą"},
        {header + "FV 1;100;2025-01-31;2025-02-01;5O\r\n", "Wiersz 2, kolumna „Kwota zapłaty”: „5O” nie jest kwotą"},
        {header + "FV 1;100;2025-01-31;2025-02-01;50\r\n\r\nFV 1;200;;2025-02-03;50\r\n",
         "Wiersz 4, kolumna „Kwota”: „200” różni się od wiersza 2 tego dokumentu"},
        {header + "FV 1;100;2025-01-31;;\r\n\"FV 2;100;2025-01-31;;\r\n", "Wiersz 3: cudzysłów otwarty i niezamknięty"},
        {header + "FV 1;100;2025-01-31;;\r\nFV \xff;100;2025-01-31;;\r\n", "Wiersz 3: tekst nie jest w UTF-8, jak nagłówek"},
        {"Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty;Rodzaj;Stawka\r\nFV 1;100;2025-01-31;;;karne;\r\n",
         "Wiersz 2, kolumna „Rodzaj”: „karne” nie jest rodzajem odsetek"},
        {"Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty;Rodzaj;Stawka\r\nFV 1;100;2025-01-31;;;umowne;\r\n",
         "Wiersz 2, kolumna „Stawka”: odsetki umowne wymagają stawki"},
        {"Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty;Rodzaj;Stawka\r\nFV 1;100;2025-01-31;;;ustawowe;8\r\n",
         "Wiersz 2, kolumna „Stawka”: stawkę podaje się tylko przy odsetkach umownych"},
    };
    for (const auto& [bytes, message] : cases) {
        const QString refusal = Refusal(bytes);
        EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(message))) << refusal.toStdString() << "\n  wanted: " << message;
    }
    // Without a kind for the rows that name none.
    QBuffer buffer;
    buffer.setData(header + "FV 1;100;2025-01-31;;\r\n");
    buffer.open(QIODevice::ReadOnly);
    // With nullopt there is no kind for rows without a Rodzaj column. Even this well-formed first
    // row must then be refused on the first call to next.
    ClaimsCsvReader reader(&buffer, std::nullopt);
    CaseClaim claim;
    try {
        reader.next(&claim);
        ADD_FAILURE() << "read a row without a kind";
    } catch (const TamblorError& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8("Wiersz 2, kolumna „Rodzaj”: brak rodzaju odsetek"));
    }
}

// The whole file or nothing, and a document's rows together.
TEST(ClaimsCsv, FileReadWholeOrRefused)
{
    // The file is rewritten at one path inside a directory that is removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("roszczenia.csv");
    // ASSERT_TRUE inside the lambda returns only from the lambda, not from the test.
    auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QByteArray(kHeader) + "FV 1;100;2025-01-31;;\r\nFV 2;100;2025-01-31;;\r\n");
    EXPECT_EQ(ReadClaimsCsvFile(path, kStatutoryInterest).size(), 2u);
    // FV 2 interrupts FV 1's rows, so the whole file is refused, not just the claims read so far.
    write(QByteArray(kHeader) + "FV 1;100;2025-01-31;;\r\nFV 2;100;2025-01-31;;\r\nFV 1;100;2025-01-31;2025-02-01;50\r\n");
    try {
        ReadClaimsCsvFile(path, kStatutoryInterest);
        ADD_FAILURE() << "read FV 1 split by FV 2";
    } catch (const TamblorError& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8("Wiersz 4, kolumna „Dokument”: „FV 1” był już w wierszu 2; "
                                                     "wiersze jednego dokumentu muszą następować po sobie"));
    }
}
