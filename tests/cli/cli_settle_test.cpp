// tamblor-calc settle end to end: the program run as a user runs it over a
// 10 % tax table and a payment list as the advances page saves it.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "base/code_page.h"
#include "support/qt_printers.h"
#include "support/regional_texts.h"

namespace {

// Cells are given as column,row,value: a header row, then one row with the rate 10 from
// 2005-01-01, so every period the tests cover falls under 10 %.
const char* const kTenPercentTable = "2,2\r\ncw 0,82\r\ncw 1,43\r\n0,0,Data\r\n1,0,Stawka\r\n"
                                     "0,1,2005-01-01\r\n1,1,10\r\n";
// The NSA case and a second payment, newest first as the program saves a list.
const char* const kPayments = "Data wpłaty,Kwota\r\n2012-01-25,\"200,00\"\r\n2011-10-17,\"436,00\"\r\n";

class TamblorCalcSettle : public ::testing::Test {
protected:
    // Both tables get the same 10 % content, and odsetki.ini holds only an empty [Glowne] section.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Write("St_pod.txt", kTenPercentTable);
        Write("St_ust.txt", kTenPercentTable);
        Write("odsetki.ini", "[Glowne]\r\n");
        Write("wplaty.dat", kPayments);
    }

    // The text is stored in code page 1250, so the Polish letters in kPayments reach the program
    // encoded that way.
    void Write(const QString& name, const char* utf8Text)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeCp1250(QString::fromUtf8(utf8Text)));
    }

    // settle over the folder's files for a debt of 883 zł due 2011-01-01, under the C locale.
    QProcess* Run(const QString& kind, QStringList more, const QString& settlementDay = "2012-03-05")
    {
        // The settlement day comes after the fixed arguments, and `more` is appended last.
        QStringList arguments = {"settle", "--kind", kind, "--debt", "883", "--due", "2011-01-01", "--as-of",
                                 settlementDay, "--list", dir.filePath("wplaty.dat"), "--tables", dir.path(),
                                 "--config", dir.filePath("odsetki.ini")};
        arguments += more;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both LC_ALL and LANG are set to C, so the run does not depend on the caller's locale.
        environment.insert("LC_ALL", "C");
        environment.insert("LANG", "C");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-calc"), arguments);
        // Run returns the fixture's one QProcess, so a second Run in the same test replaces the
        // first run's exit code and output.
        EXPECT_TRUE(process.waitForFinished(30000));
        return &process;
    }

    QTemporaryDir dir;
    QProcess process;
};

TEST_F(TamblorCalcSettle, JsonGivesEveryFigurePlain)
{
    // The first event is traced here. The 289 days from 2011-01-02 to 2011-10-17 give 883 × 10 % ×
    // 289 / 365 ≈ 69,92, shown as 70.00. The payment is then split in proportion: 436 × 70 / 953 ≈
    // 32.03 to interest and 403.97 to the principal. That leaves 479.03 of principal and 37.97 of
    // interest.
    QProcess* run = Run("podatkowe", {"--format", "json"});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run->readAllStandardOutput(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);

    const QJsonArray events = json["events"].toArray();
    // Two events, one for each line of kPayments, oldest first even though the list is saved
    // newest first.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].toObject().toVariantMap(),
              (QVariantMap{{"date", "2011-10-17"}, {"payment", "436.00"}, {"interest_accrued", "70.00"},
                           {"interest_due", "70.00"}, {"to_interest", "32.03"}, {"to_principal", "403.97"},
                           {"overpayment", "0.00"}, {"principal_left", "479.03"}, {"interest_left", "37.97"}}));
    EXPECT_EQ(events[1].toObject()["interest_due"], "50.97");
    EXPECT_EQ(events[1].toObject()["to_principal"], "180.77");

    const QJsonArray periods = json["periods"].toArray();
    // Three periods, split at the two payment days. Period 1 counts both ends: 14 + 30 + 31 + 25 =
    // 100 days, and 479.03 × 10 % × 100 / 365 ≈ 13.12.
    ASSERT_EQ(periods.size(), 3);
    EXPECT_EQ(periods[1].toObject().toVariantMap(),
              (QVariantMap{{"from", "2011-10-18"}, {"to", "2012-01-25"}, {"amount", "479.03"}, {"days", "100"},
                           {"rate", "10.00"}, {"interest", "13.12"}}));
    // The second payment puts 180.77 on the principal, so 479.03 − 180.77 = 298.26 remains. Adding
    // 34.74 of interest gives 333.00 to pay.
    EXPECT_EQ(json["totals"].toObject().toVariantMap(),
              (QVariantMap{{"principal_left", "298.26"}, {"interest", "34.74"}, {"to_pay", "333.00"}}));
    EXPECT_TRUE(json["rule"].toString().contains(QString::fromUtf8("art. 55 § 2 Ordynacji podatkowej")));
}

TEST_F(TamblorCalcSettle, TextEndsWithTheBalanceOnTheSettlementDay)
{
    QProcess* run = Run("ustawowe", {"--order", "principal-first"});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    // 436 zł all to the principal: 447 zł left, then 200 zł more: 247 zł.
    EXPECT_TRUE(out.contains(QString::fromUtf8("Stan na dzień 05.03.2012:"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QString::fromUtf8("Należność główna: 247,00"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QString::fromUtf8("najpierw na należność główną"))) << out.toStdString();
}

// The report from the shipped template, as plain text: the debt, the rule, the
// payment rows, the periods and the balance.
TEST_F(TamblorCalcSettle, ReportOfTheSettlement)
{
    const QString path = dir.filePath("rozliczenie.txt");
    // The templates are taken from the folder that holds the built program.
    QProcess* run = Run("podatkowe", {"--report", path, "--templates", TAMBLOR_BIN_DIR, "--description", "Sprawa 7"});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(file.readAll());
    for (const char* text : {"Rozliczenie wpłat", "Sprawa 7", "883,00 zł", "art. 55 § 2 Ordynacji podatkowej",
                             "17.10.2011", "403,97 zł", "32,03 zł", "18.10.2011", "479,03 zł", "13,12 zł",
                             "Stan na dzień 05.03.2012", "298,26 zł", "34,74 zł", "333,00 zł"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(text))) << text << "\n" << report.toStdString();
    EXPECT_FALSE(report.contains("???")) << report.toStdString();
}

// A typed rate above the maximum interest (twice the statutory 10 %) is named
// and taken at the maximum from 2016 on, as on the window's page; the
// statutory table was once not read for settle, so the rate went unchecked.
TEST_F(TamblorCalcSettle, TypedRateIsBoundedByTheMaximumInterest)
{
    // The 91 days of 2016-01-01 to 2016-03-31 at the 20 % cap give 510,72 × 20 % × 91 / 365 ≈
    // 25,47, which is the interest in the checked row.
    QProcess* run = Run("umowne", {"--rate", "30"}, "2016-03-31");
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_TRUE(out.contains(QString::fromUtf8("Stawka umowna przekracza odsetki maksymalne za opóźnienie (20 %) w "
                                               "okresie 01.01.2016 – 31.03.2016")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QString::fromUtf8("01.01.2016  31.03.2016  510,72         91     20,0 %    25,47")))
        << out.toStdString();
}

TEST_F(TamblorCalcSettle, PaymentAfterTheSettlementDayIsRefused)
{
    // The payment of 2012-01-25 falls after the settlement day of 2012-01-01. This refusal exits
    // with 1, not the usage code 2, and writes nothing to standard output.
    QProcess* run = Run("podatkowe", {"--format", "csv"}, "2012-01-01");
    EXPECT_EQ(run->exitCode(), 1);
    EXPECT_TRUE(run->readAllStandardOutput().isEmpty());
    EXPECT_EQ(QString::fromUtf8(run->readAllStandardError()),
              QString::fromUtf8("Wpłata z dnia 25.01.2012 jest późniejsza niż dzień rozliczenia 01.01.2012\n"));
}

TEST_F(TamblorCalcSettle, UsageErrors)
{
    // Each case gives a kind and extra arguments that together must fail as a usage error.
    const struct Case {
        const char* kind;
        QStringList more;
        const char* message;
    } cases[] = {
        {"podatkowe", {"--order", "principal-first"}, "--order applies to --kind ustawowe, umowne, handlowe only"},
        {"ustawowe", {"--order", "first"}, "--order: \"first\" is not one of interest-first, principal-first"},
    };
    // Each case reruns the same fixture process, so its exit code and standard error belong to
    // that case alone.
    for (const Case& c : cases) {
        QProcess* run = Run(c.kind, c.more);
        EXPECT_EQ(run->exitCode(), 2) << c.message;
        EXPECT_TRUE(QString::fromUtf8(run->readAllStandardError()).contains(QString::fromUtf8(c.message)))
            << c.message;
    }
}

}  // namespace
