/*
 * Checks the case file. A debt case saved as JSON, with amounts, rates and dates as plain text,
 * reads back whole and saves again to the same bytes. Every malformed file is refused with a
 * message naming the claim, payment and field, and nothing is loaded.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/errors.h"
#include "calc/case_file.h"
#include "support/calc_fixture.h"

using calc_fixture::Day;

namespace {

// Two claims cover both kinds of optional field: the first has a euro rate and compensation but no
// rate, the second a rate but no euro rate. Amounts are grosze, so 1000000 is saved as "10000.00".
DebtCase SampleCase()
{
    DebtCase debtCase;
    debtCase.creditor = {QString::fromUtf8("Żwirownia \"Pod Dębem\" sp. z o.o."), QString::fromUtf8("ul. Łąkowa 5\n00-950 Warszawa"),
                         "5260250274"};
    debtCase.debtor = {QString::fromUtf8("Jan Kowalski"), QString(), QString()};
    debtCase.asOf = Day("2025-12-31");
    debtCase.order = SettlementOrder::PrincipalFirst;
    CaseClaim commercial;
    commercial.document = QString::fromUtf8("FV 1/2025");
    commercial.amount = 1000000;
    commercial.due = Day("2025-03-10");
    commercial.kind = kCommercialInterest;
    commercial.compensation = true;
    commercial.euroRate = 4.1839;
    commercial.payments = {{Day("2025-04-09"), 500000}, {Day("2025-05-09"), 500050}};
    CaseClaim contractual;
    contractual.document = QString::fromUtf8("Umowa 3/2024");
    contractual.amount = 12345;
    contractual.due = Day("2025-01-31");
    contractual.kind = kContractualInterest;
    contractual.rate = 12.5;
    debtCase.claims = {commercial, contractual};
    return debtCase;
}

// Returns the refusal message, or "(read)" when the bytes read without error, so a case that
// should fail shows up as a mismatch.
QString Refusal(const QByteArray& bytes)
{
    try {
        ReadCaseBytes(bytes);
    } catch (const TamblorError& error) {
        return error.message();
    }
    return QStringLiteral("(read)");
}

}  // namespace

// Saved, opened and saved again, a case gives the same bytes, and reads back whole.
TEST(CaseFile, SaveOpenSaveGivesTheSameBytes)
{
    QTemporaryDir dir;
    // The file name holds a space and non-ASCII letters.
    const QString path = dir.filePath(QString::fromUtf8("sprawa Łódź.json"));
    SaveCaseFile(path, SampleCase());
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray saved = first.readAll();
    first.close();

    const DebtCase opened = LoadCaseFile(path);
    SaveCaseFile(path, opened);
    QFile second(path);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // Saving the opened case must reproduce the first save byte for byte, so nothing is lost or
    // reordered on the way through.
    EXPECT_EQ(second.readAll(), saved);

    EXPECT_EQ(opened.creditor.name, SampleCase().creditor.name);
    EXPECT_EQ(opened.creditor.address, SampleCase().creditor.address);
    EXPECT_EQ(opened.order, SettlementOrder::PrincipalFirst);
    ASSERT_EQ(opened.claims.size(), 2u);
    EXPECT_EQ(opened.claims[0].payments.size(), 2u);
    EXPECT_EQ(opened.claims[0].payments[1].amount, 500050);
    EXPECT_DOUBLE_EQ(*opened.claims[0].euroRate, 4.1839);
    EXPECT_DOUBLE_EQ(*opened.claims[1].rate, 12.5);
    // The second claim had no euro rate, and it must read back absent rather than as zero.
    EXPECT_FALSE(opened.claims[1].euroRate);
    // Amounts, rates and dates in the plain form, the letters as they are.
    EXPECT_TRUE(saved.contains("\"amount\": \"10000.00\", \"due\": \"2025-03-10\", \"kind\": \"handlowe\", \"rate\": null, "
                               "\"compensation\": true, \"eur_rate\": \"4.1839\""));
    EXPECT_TRUE(saved.contains("\"rate\": \"12.50\""));
    EXPECT_TRUE(saved.contains(QString::fromUtf8("Łąkowa 5\\n00-950").toUtf8()));
    // The file starts with the format name and version, which the refusal cases below alter.
    EXPECT_TRUE(saved.startsWith("{\n  \"format\": \"tamblor-case\",\n  \"version\": 1,\n"));
}

// Every refusal names the claim and the field, and nothing is loaded.
TEST(CaseFile, RefusalsNameTheClaimAndTheField)
{
    // The good bytes come straight from the sample case, with no file written.
    const QByteArray good = CaseFileBytes(SampleCase());
    // Each case replaces text in the good file; checking first that the text is there makes a
    // mistyped pattern fail at that pattern.
    auto changed = [&](const char* from, const char* to) {
        QByteArray bytes = good;
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    // Claims and payments are numbered from 1, and a claim is named by its document in quotes
    // unless the document is empty.
    const struct {
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {good.left(good.size() / 2), "plik jest uszkodzony (JSON: "},
        {"[1, 2]", "plik nie jest plikiem sprawy (brak obiektu {…})"},
        {changed("tamblor-case", "tamblor-list"), "pole „format”: plik nie jest plikiem sprawy"},
        {changed("\"version\": 1", "\"version\": 2"), "pole „version”: plik ma wersję 2, a ten program czyta wersję 1"},
        {changed("\"version\": 1", "\"version\": \"1\""), "pole „version”: wersja musi być liczbą całkowitą od 1"},
        {changed("\"as_of\"", "\"as_off\""), "nieznane pole „as_off”"},
        {changed("\"as_of\": \"2025-12-31\"", "\"as_of\": \"31.12.2025\""), "pole „as_of”: „31.12.2025” nie jest datą rrrr-mm-dd"},
        {changed("\"order\": \"principal-first\"", "\"order\": \"oldest-first\""), "pole „order”: „oldest-first” nie jest"},
        {changed("\"nip\": \"5260250274\"", "\"nip\": 5260250274"), "creditor, pole „nip”: pole musi być tekstem"},
        {"{\"format\": \"tamblor-case\", \"version\": 1, \"claims\": {}}", "pole „claims”: pole musi być listą"},
        {changed("\"amount\": \"10000.00\"", "\"amount\": \"10 000,00\""),
         "roszczenie 1 („FV 1/2025”), pole „amount”: „10 000,00” nie jest kwotą"},
        {changed("\"amount\": \"10000.00\"", "\"amount\": 10000"), "roszczenie 1 („FV 1/2025”), pole „amount”: pole musi być tekstem"},
        {changed("\"amount\": \"10000.00\"", "\"amount\": \"0.00\""), "roszczenie 1 („FV 1/2025”), pole „amount”: kwota musi być większa od zera"},
        {changed("\"due\": \"2025-03-10\"", "\"due\": \"2025-02-30\""), "roszczenie 1 („FV 1/2025”), pole „due”: „2025-02-30” nie jest datą"},
        {changed("\"kind\": \"handlowe\"", "\"kind\": \"karne\""), "roszczenie 1 („FV 1/2025”), pole „kind”: „karne” nie jest rodzajem"},
        {changed("\"compensation\": true", "\"compensation\": \"tak\""), "roszczenie 1 („FV 1/2025”), pole „compensation”: pole musi mieć"},
        {changed("\"eur_rate\": \"4.1839\"", "\"eur_rate\": \"4,1839\""), "roszczenie 1 („FV 1/2025”), pole „eur_rate”: „4,1839” nie jest liczbą"},
        {changed("{\"date\": \"2025-05-09\"", "{\"date\": \"2025-05-32\""),
         "roszczenie 1 („FV 1/2025”), wpłata 2, pole „date”: „2025-05-32” nie jest datą"},
        {changed("\"amount\": \"5000.50\"", "\"amount\": \"5000.505\""),
         "roszczenie 1 („FV 1/2025”), wpłata 2, pole „amount”: „5000.505” nie jest kwotą"},
        {changed("\"payments\": [{", "\"payments\": [7, {"), "roszczenie 1 („FV 1/2025”), pole „payments”: pozycja 1 musi być obiektem"},
        {changed("\"rate\": \"12.50\"", "\"rate\": null"), "roszczenie 2 („Umowa 3/2024”), pole „rate”: odsetki „umowne” wymagają stawki"},
        {changed("\"document\": \"Umowa 3/2024\"", "\"document\": \"\""), "roszczenie 2, pole „document”: pole nie może być puste"},
        {changed("\"document\": \"Umowa 3/2024\"", "\"document\": \"U\", \"note\": 1"), "roszczenie 2 („U”), nieznane pole „note”"},
    };
    for (const auto& c : cases) {
        // Messages are matched as contained text, so a case may give only the start of a long
        // message, as the truncated JSON case does.
        const QString refusal = Refusal(c.bytes);
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.message))) << refusal.toStdString() << "\n  wanted: " << c.message;
    }
}

TEST(CaseFile, LoadNamesTheFileAndLeavesNothingLoaded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sprawa.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first payment gets the date 2025-04-31, which does not exist.
    file.write(QByteArray(CaseFileBytes(SampleCase())).replace("\"2025-04-09\"", "\"2025-04-31\""));
    file.close();
    // loaded starts with no claims, so if it still has none after the failure, the assignment
    // never took place.
    DebtCase loaded = SampleCase();
    loaded.claims.clear();
    try {
        loaded = LoadCaseFile(path);
        FAIL() << "loaded a case with 2025-04-31";
    } catch (const TamblorError& error) {
        // The message starts with the file path and then names the claim.
        EXPECT_TRUE(error.message().startsWith(QString::fromUtf8("Plik sprawy ") + path + ": roszczenie 1"))
            << error.message().toStdString();
    }
    EXPECT_TRUE(loaded.claims.empty());
    // A file that does not exist is refused too.
    EXPECT_THROW(LoadCaseFile(dir.filePath("brak.json")), TamblorError);
}
