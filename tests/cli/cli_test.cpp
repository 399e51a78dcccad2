// tamblor-calc end to end: the program is run as a user runs it, over rate
// tables and list files written into a temporary folder.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <random>

#include "base/code_page.h"
#include "support/qt_printers.h"
#include "support/pdf_text.h"
#include "support/regional_texts.h"

namespace {

// Result of one run of the program. exitCode stays at -1 when the run timed out or crashed, so
// every ASSERT_EQ on the exit code fails for such runs instead of reading half-written output.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
    // Standard output exactly as received, kept apart from the decoded text so that byte checks
    // (only ASCII bytes, identical output of two runs) and JSON parsing see what the program
    // wrote.
    QByteArray rawOut;
};

// The small table of the worked examples, newest first on loading.
const char* const kTableFile = "2,4\r\ncw 0,82\r\ncw 1,43\r\n0,0,Data\r\n1,0,Stawka\r\n"
                               "0,1,2003-01-01\r\n1,1,13\r\n0,2,2002-07-25\r\n1,2,16\r\n"
                               "0,3,2002-01-01\r\n1,3,20\r\n";
// The same rates as another system may have written them: a decimal point, a
// decimal comma and no point at all, in random order.
const char* const kMixedPointsTableFile = "2,4\r\ncw 0,82\r\ncw 1,43\r\n0,0,Data\r\n1,0,Stawka\r\n"
                                          "0,1,2002-01-01\r\n1,1,20,0\r\n0,2,2003-01-01\r\n1,2,13\r\n"
                                          "0,3,2002-07-25\r\n1,3,16.00\r\n";

// Lists as the program saves them under a decimal comma, newest first.
const char* const kInstallmentList = "Termin płatnosci,Kwota\r\n2003-01-20,\"200,00\"\r\n"
                                     "2002-12-20,\"-300,00\"\r\n2002-09-15,\"500,00\"\r\n"
                                     "2002-06-30,\"1000,00\"\r\n";
// The three advances add up to 300 + 700 + 500 = 1500, the --debt the advances tests pass. A debt
// of 1495 leaves them 5 apart, which triggers the refusal checked below.
const char* const kAdvanceList = "Data wpłaty,Kwota\r\n2003-01-15,\"300,00\"\r\n2002-12-05,\"700,00\"\r\n"
                                 "2002-08-10,\"500,00\"\r\n";

// Each test gets its own temporary folder, filled by SetUp. Calc runs the built program in that
// folder, so a test may overwrite any file there without affecting other tests.
class TamblorCalc : public ::testing::Test {
protected:
    // Writes the two rate tables the program looks up by name in the --tables folder, a settings
    // file holding only its section header (so every setting keeps its default), and the two
    // lists. Tests that need other settings rewrite odsetki.ini before calling Calc.
    void SetUp() override
    {
        // If the temporary folder could not be created, nothing below can be written, so the test
        // stops here.
        ASSERT_TRUE(dir.isValid());
        Write("St_pod.txt", kTableFile);
        Write("St_ust.txt", kMixedPointsTableFile);
        Write("odsetki.ini", "[Glowne]\r\n");
        Write("raty.dat", kInstallmentList);
        Write("zaliczki.dat", kAdvanceList);
    }

    // Writes a file from UTF-8 source text after converting it with EncodeCp1250, so the program
    // reads it in the encoding its own files use. A failed ASSERT inside this void helper only
    // returns from the helper, and the test goes on without the file.
    void Write(const QString& name, const char* utf8Text)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The texts hold Polish letters (płatnosci, wpłaty), so the bytes on disk differ from the
        // UTF-8 literal.
        file.write(EncodeCp1250(QString::fromUtf8(utf8Text)));
    }

    // Full path of a file inside the test's temporary folder.
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Runs the program under the C locale, over the folder's tables and settings
    // unless the arguments name their own.
    Outcome Calc(QStringList arguments, bool ownFiles = true) const
    {
        // Appended after the caller's arguments. Tests that need another table folder or another
        // settings file pass ownFiles = false and give both options themselves.
        if (ownFiles)
            arguments << "--tables" << dir.path() << "--config" << Path("odsetki.ini");
        // The environment is copied from the test process, and only the locale variables are
        // replaced.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LANG are forced to C so the output does not depend on the machine's locale.
        // Tests that want a locale pass --locale explicitly.
        environment.insert("LC_ALL", "C");
        environment.insert("LANG", "C");
        process.setProcessEnvironment(environment);
        // The working folder is the temporary folder, so relative paths the program creates or
        // reads stay inside it.
        process.setWorkingDirectory(dir.path());
        // TAMBLOR_BIN_DIR must expand to a string literal, because it is joined to the program
        // name at compile time.
        process.start(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-calc"), arguments);
        Outcome run;
        // Allows 30 seconds. A run that is still going or that ends abnormally returns the default
        // Outcome with exitCode -1 and empty output.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = process.exitCode();
        run.rawOut = process.readAllStandardOutput();
        // Both streams are decoded as UTF-8, which is what the expected Polish texts in these
        // tests are compared against.
        run.out = QString::fromUtf8(run.rawOut);
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Removed together with its contents when the fixture is destroyed after each test.
    QTemporaryDir dir;
};

// Tax interest on 2500 zł over three table periods of 71, 160 and 34 days. A new list is returned
// on each call, so a test that appends options with << does not change the list other tests use.
QStringList SingleTax2500() {
    return {"single", "--kind", "podatkowe", "--amount", "2500", "--due", "2002-05-14", "--paid-on", "2003-02-03"};
}

// A parse error is reported with EXPECT, so the test continues and gets an empty object, which
// then fails the comparisons that follow. The message printed with it shows the raw output and the
// error stream.
QJsonObject ParseJson(const Outcome& run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.rawOut, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString() << run.err.toStdString();
    return document.object();
}

// One worked calculation: the expected interest of each row in the order printed, followed by the
// three totals as localized texts.
struct WorkedExample {
    const char* name;
    QStringList arguments;
    QStringList interestColumn;
    QString interest, days, toPay;
};

// Tax in full: 2500 × 20 % × 71/365 = 97,26, 2500 × 16 % × 160/365 = 175,34 and 2500 × 13 % ×
// 34/365 = 30,27 give 302,87. Tax interest is rounded to 10 gr, giving 302,90, while statutory
// interest, read from the mixed table, keeps 302,87. Contractual: 800 × 12,5 % × 105/365 = 28,77.
TEST_F(TamblorCalc, WorkedExamplesToTheGrosz)
{
    const QStringList installments = {"installments", "--paid-on", "2003-02-10", "--list", Path("raty.dat")};
    const QStringList advances = {"advances", "--kind", "podatkowe", "--due", "2002-06-30", "--debt", "1500",
                                  "--list", Path("zaliczki.dat")};
    // In the installments case the six row interests add up to 124,31. Tax interest rounds this to
    // 124,30, and 1400 of instalments plus 124,30 gives 1524,30. In the advances case the rows add
    // up to 87,22, rounded to 87,20, and 1500 + 87,20 = 1587,20.
    const WorkedExample examples[] = {
        {"tax in full", SingleTax2500(), {"97,26", "175,34", "30,27"}, "302,90", "265", "2" + kNbsp + "802,90"},
        {"statutory in full",
         {"single", "--kind", "ustawowe", "--amount", "2500", "--due", "2002-05-14", "--paid-on", "2003-02-03"},
         {"97,26", "175,34", "30,27"}, "302,87", "265", "2" + kNbsp + "802,87"},
        {"tax, partial payment of 1000", SingleTax2500() << "--paid" << "1000",
         {"34,70", "62,56", "10,80"}, "108,10", "265", "1" + kNbsp + "000,03"},
        {"contractual 12,5 %",
         {"single", "--kind=umowne", "--rate=12,5", "--amount=800", "--due=2002-09-01", "--paid-on=2002-12-15"},
         {"28,77"}, "28,77", "105", "828,77"},
        {"installments, tax", QStringList(installments) << "--kind" << "podatkowe",
         {"13,15", "23,23", "63,12", "5,79", "8,55", "10,47"}, "124,30", "225", "1" + kNbsp + "524,30"},
        {"installments, statutory", QStringList(installments) << "--kind" << "ustawowe",
         {"13,15", "23,23", "63,12", "5,79", "8,55", "10,47"}, "124,31", "225", "1" + kNbsp + "524,31"},
        {"advances, tax", advances, {"19,73", "11,18", "51,29", "3,42", "1,60"}, "87,20", "199",
         "1" + kNbsp + "587,20"},
    };
    // SCOPED_TRACE labels any failure inside this loop with the example's name, since all seven
    // examples share the same assertions.
    for (const WorkedExample& example : examples) {
        SCOPED_TRACE(example.name);
        // The argument list is copied before options are appended, so the constant table of
        // examples is not modified.
        const Outcome run = Calc(QStringList(example.arguments) << "--format" << "json" << "--locale" << "pl_PL");
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject json = ParseJson(run);
        QStringList interestColumn;
        // Index 5 is the sixth grid column, Odsetki (interest), as in the header of the text
        // output.
        for (const QJsonValue row : json["rows"].toArray())
            interestColumn << row.toArray().at(5).toString();
        EXPECT_EQ(interestColumn, example.interestColumn);
        const QJsonObject totals = json["totals"].toObject();
        EXPECT_EQ(totals["interest"].toString(), example.interest);
        EXPECT_EQ(totals["days"].toString(), example.days);
        EXPECT_EQ(totals["to_pay"].toString(), example.toPay);
    }
}

// A payment of 1000 against 2802,90 due scales the principal to 2500 × 1000 / 2802,9 = 891,93. The
// row interests 34,70 + 62,56 + 10,80 = 108,06 round to 108,10, and 891,93 + 108,10 gives 1000,03.
TEST_F(TamblorCalc, JsonHoldsTheGridTextsAndEscapesNonAscii)
{
    // No --locale: the C locale of the run gives the Polish settings.
    const Outcome run = Calc(SingleTax2500() << "--paid" << "1000" << "--format" << "json");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char byte : run.rawOut)
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << run.out.toStdString();
    // An exact prefix pins the key order, the spacing after colons and the regional block. The
    // principal only has to start with 891.93 here, because more digits may follow.
    EXPECT_TRUE(run.out.startsWith(
        R"({"regional": {"decimal": ",", "thousands": "\u00a0", "short_date": "dd.MM.yyyy"}, "principal": 891.93)"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(R"("to_pay": "1\u00a0000,03"})")) << run.out.toStdString();

    const QJsonObject json = ParseJson(run);
    // Checks that the JSON number carries the unrounded quotient to within 1e-9, not the 891,93
    // shown in the grid.
    EXPECT_NEAR(json["principal"].toDouble(), 2500.0 * 1000 / 2802.9, 1e-9);
    const QJsonArray rows = json["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    // The middle row, the second period, is calculated on the scaled principal. Its rate text
    // keeps the leading spaces of the grid cell.
    EXPECT_EQ(rows.at(1).toArray().toVariantList(),
              QVariantList({"25.07.2002", "31.12.2002", "891,93", "160", "   16,0 %", "62,56"}));

    // Without a partial payment the principal is the whole amount, written as a floating-point
    // number with one decimal.
    EXPECT_TRUE(Calc(SingleTax2500() << "--format" << "json").out.contains(R"("principal": 2500.0,)"));
}

// The amount column is only as wide as its widest figure, and the total labels are padded so the
// three figures end in the same column. The two notes below the totals name the rounding and the
// day of the table's newest row.
TEST_F(TamblorCalc, TextAlignsTheColumnsAndPutsTheTotalsUnder)
{
    const Outcome run = Calc(SingleTax2500() << "--locale" << "pl_PL");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString expected = QString::fromUtf8(
        "Od dnia     Do dnia       Kwota  Ilość dni     Stawka  Odsetki\n"
        "15.05.2002  24.07.2002  2500,00         71     20,0 %    97,26\n"
        "25.07.2002  31.12.2002  2500,00        160     16,0 %   175,34\n"
        "01.01.2003  03.02.2003  2500,00         34     13,0 %    30,27\n"
        "\n"
        "Kwota odsetek:   302,90\n"
        "Ilość dni:          265\n"
        "DO ZAPŁATY:    2\u00a0802,90\n"
        "Kwota odsetek zaokrąglona do 10 gr\n"
        "Stawki według tabeli aktualnej na dzień 01.01.2003\n");
    EXPECT_EQ(run.out, expected) << run.out.toStdString();
}

// The shipped commercial table: 15,75 % to the end of the half-year, then 15,25 %
// (shown with the one decimal of the default settings); the total is not rounded.
TEST_F(TamblorCalc, CommercialInterestOverTheShippedTable)
{
    // ownFiles is false because the tables here are the ones installed beside the program, while
    // the settings file still comes from the temporary folder. Interest: 10000 × 15,75 % × 10/365
    // = 43,15 and 10000 × 15,25 % × 20/365 = 83,56, giving 126,71.
    const Outcome run = Calc({"single", "--kind", "handlowe", "--amount", "10000", "--due", "2025-06-20", "--paid-on",
                              "2025-07-20", "--tables", TAMBLOR_BIN_DIR, "--locale", "pl_PL", "--config",
                              Path("odsetki.ini")},
                             false);
    // No rounding note appears in the expected text, because commercial interest is not rounded.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("Od dnia     Do dnia        Kwota  Ilość dni     Stawka  Odsetki\n"
                                         "21.06.2025  30.06.2025  10000,00         10     15,8 %    43,15\n"
                                         "01.07.2025  20.07.2025  10000,00         20     15,3 %    83,56\n"
                                         "\n"
                                         "Kwota odsetek:    126,71\n"
                                         "Ilość dni:            30\n"
                                         "DO ZAPŁATY:    10\u00a0126,71\n"
                                         "Stawki według tabeli aktualnej na dzień 01.07.2026\n"))
        << run.out.toStdString();
}

// "values" gives the same result in the plain form, whatever the locale: every
// figure a decimal string with a point and no grouping, every date yyyy-mm-dd.
TEST_F(TamblorCalc, JsonValuesInThePlainFormWhateverTheLocale)
{
    // The same calculation runs under two locales. The "values" object must come out identical,
    // while "rows" and "totals" follow the locale.
    for (const char* locale : {"pl_PL", "en_US"}) {
        SCOPED_TRACE(locale);
        // With --compensation-eur-rate given, the plain-form total also includes the compensation:
        // 10000 + 126,71 + 296,42 = 10423,13. The rate is typed with a decimal comma even under
        // en_US.
        const Outcome run = Calc({"single", "--kind", "handlowe", "--amount", "10000", "--due", "2025-06-20",
                                  "--paid-on", "2025-07-20", "--compensation-eur-rate", "4,2345", "--tables",
                                  TAMBLOR_BIN_DIR, "--locale", locale, "--config", Path("odsetki.ini"), "--format",
                                  "json"},
                                 false);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject json = ParseJson(run);
        // The localized grid blocks must still sit beside "values".
        EXPECT_TRUE(json.contains("rows") && json.contains("totals") && json.contains("compensation"));
        const QJsonObject values = json["values"].toObject();
        const QJsonArray periods = values["periods"].toArray();
        ASSERT_EQ(periods.size(), 2);
        // The rate keeps both decimals (15.75), not the one decimal of the grid. The amount is a
        // string with a point, and days is a JSON number.
        EXPECT_EQ(periods.at(0).toObject(),
                  QJsonObject({{"from", "2025-06-21"}, {"to", "2025-06-30"}, {"amount", "10000.00"}, {"days", 10},
                               {"rate", "15.75"}, {"interest", "43.15"}}));
        EXPECT_EQ(periods.at(1).toObject()["rate"], "15.25");
        EXPECT_EQ(periods.at(1).toObject()["interest"], "83.56");
        EXPECT_EQ(values["totals"].toObject(),
                  QJsonObject({{"interest", "126.71"}, {"days", 30}, {"to_pay", "10423.13"}}));
        // 70 EUR × 4,2345 = 296,415, which is stored as 296.42.
        EXPECT_EQ(values["compensation"].toObject(),
                  QJsonObject({{"eur", "70.00"}, {"eur_rate", "4.2345"}, {"rate_day", "2025-05-30"},
                               {"amount", "296.42"}}));
        // The contractual maximum does not apply to commercial interest, so this list is empty.
        // With no rounding, "rounding" is null.
        EXPECT_EQ(values["maximum"].toArray(), QJsonArray());
        EXPECT_TRUE(values["rounding"].isNull());
        EXPECT_EQ(values["rates_table_day"], "2026-07-01");
    }
}

// The stretches above the maximum, the rounding step of tax interest, a typed
// rate naming no table, and the periods of a list calculation.
TEST_F(TamblorCalc, JsonValuesOfMaximumRoundingAndLists)
{
    // Contractual interest at 20 %, capped at 19 % over 58 days: 10000 × 19 % × 58/365 = 301,92.
    // The one capped stretch is reported in plain form with its rate.
    QJsonObject values = ParseJson(Calc({"single", "--kind", "umowne", "--rate", "20", "--amount", "10000",
                                         "--due", "2025-12-04", "--paid-on", "2026-01-31", "--tables",
                                         TAMBLOR_BIN_DIR, "--config", Path("odsetki.ini"), "--format", "json"},
                                        false))["values"]
                             .toObject();
    EXPECT_EQ(values["maximum"].toArray(),
              QJsonArray({QJsonObject({{"from", "2025-12-05"}, {"to", "2026-01-31"}, {"rate", "19.00"}})}));
    EXPECT_EQ(values["totals"].toObject()["interest"], "301.92");
    // A typed rate uses no table, so there is no table day. Without --compensation-eur-rate,
    // "compensation" is null.
    EXPECT_TRUE(values["rates_table_day"].isNull());
    EXPECT_TRUE(values["compensation"].isNull());

    // A partial payment: the principal shown to the grosz, the total to full złoty.
    values = ParseJson(Calc(SingleTax2500() << "--paid" << "1000" << "--format" << "json"))["values"].toObject();
    EXPECT_EQ(values["periods"].toArray().at(1).toObject()["amount"], "891.93");
    EXPECT_EQ(values["periods"].toArray().at(1).toObject()["rate"], "16.00");
    EXPECT_EQ(values["totals"].toObject(),
              QJsonObject({{"interest", "108.10"}, {"days", 265}, {"to_pay", "1000.03"}}));
    // The step of the tax rounding is given in złoty: 0.10 is 10 gr.
    EXPECT_EQ(values["rounding"], "0.10");
    EXPECT_EQ(values["rates_table_day"], "2003-01-01");

    // The same installments as the worked example. Each period's interest is written with a point,
    // whatever the grid shows.
    values = ParseJson(Calc({"installments", "--kind", "podatkowe", "--paid-on", "2003-02-10", "--list",
                             Path("raty.dat"), "--format", "json"}))["values"]
                 .toObject();
    QStringList interest;
    for (const QJsonValue period : values["periods"].toArray())
        interest << period.toObject()["interest"].toString();
    EXPECT_EQ(interest, QStringList({"13.15", "23.23", "63.12", "5.79", "8.55", "10.47"}));
    EXPECT_EQ(values["totals"].toObject()["to_pay"], "1524.30");
}

// The recovery compensation of commercial interest: its line under the totals
// and in the report, and added to "DO ZAPŁATY"; only with "handlowe".
TEST_F(TamblorCalc, RecoveryCompensationLineInTheOutputAndTheReport)
{
    // The report is a text file in the temporary folder. Its extension is not .pdf, so it is not
    // the PDF case checked elsewhere.
    const QString report = Path("raport.txt");
    const Outcome run = Calc({"single", "--kind", "handlowe", "--amount", "12000", "--due", "2026-03-16", "--paid-on",
                              "2026-04-15", "--compensation-eur-rate", "4,2345", "--tables", TAMBLOR_BIN_DIR,
                              "--locale", "pl_PL", "--config", Path("odsetki.ini"), "--report", report},
                             false);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The multiplication sign and Polish letters are compared in UTF-8, both on standard output
    // and in the report file.
    const QString line = QString::fromUtf8(
        "Rekompensata: 70 EUR × 4,2345 zł (kurs z 27.02.2026) = 296,42 zł");
    // The compensation line must come directly after "DO ZAPŁATY", whose total already includes
    // 296,42.
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("DO ZAPŁATY:    12\u00a0434,50\n") + line + "\n"))
        << run.out.toStdString();
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(line));

    // The default Calc adds the fixture's tables. The option is refused with exit code 2 because
    // the kind is not handlowe.
    const Outcome statutory = Calc({"single", "--kind", "ustawowe", "--amount", "12000", "--due", "2026-03-16",
                                    "--paid-on", "2026-04-15", "--compensation-eur-rate", "4,2345"});
    EXPECT_EQ(statutory.exitCode, 2);
    EXPECT_TRUE(statutory.err.contains("--compensation-eur-rate applies to --kind handlowe only"))
        << statutory.err.toStdString();
}

// Contractual interest above the maximum from 2016: computed at the maximum
// with the note under the totals, or as typed with OgraniczUmowne=0.
TEST_F(TamblorCalc, ContractualRateAboveTheMaximum)
{
    // The same case as the maximum in plain form: 20 % typed, cap 19 %, 58 days. The note names
    // the cap and the capped stretch.
    const QStringList arguments = {"single", "--kind", "umowne", "--rate", "20", "--amount", "10000", "--due",
                                   "2025-12-04", "--paid-on", "2026-01-31", "--tables", TAMBLOR_BIN_DIR,
                                   "--locale", "pl_PL", "--config", Path("odsetki.ini"), "--format", "json"};
    const QString note = QString::fromUtf8("Stawka umowna przekracza odsetki maksymalne za opóźnienie (19 %) w "
                                           "okresie 05.12.2025 – 31.01.2026; nadwyżka nie należy się (art. 481 § "
                                           "2¹ KC)");
    Outcome run = Calc(arguments, false);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject json = ParseJson(run);
    EXPECT_EQ(json["totals"].toObject()["interest"].toString(), "301,92");   // 58 days at 19 %
    EXPECT_EQ(json["maximum"].toArray(), QJsonArray({note}));

    // With OgraniczUmowne=0 the interest is computed at the typed rate: 10000 × 20 % × 58/365 =
    // 317,81. The note about the maximum is still given.
    Write("odsetki.ini", "[Glowne]\r\nOgraniczUmowne=0\r\n");
    json = ParseJson(Calc(arguments, false));
    EXPECT_EQ(json["totals"].toObject()["interest"].toString(), "317,81");   // 58 days at 20 %
    EXPECT_EQ(json["maximum"].toArray(), QJsonArray({note}));
}

// The shipped tax table, as the README shows it: paid in 2024 the total goes to
// full złoty, unless --rounding keeps the 10 groszy over the settings file.
TEST_F(TamblorCalc, TaxInterestRoundedByTheRuleOfThePaymentDate)
{
    // 1000 × 14,5 % × 81/365 = 32,18. The rule for a payment in that year rounds this to 32,00
    // (full złoty), and 10 gr rounding gives 32,20.
    const QStringList readme = {"single", "--kind", "podatkowe", "--amount", "1000", "--due", "2024-01-10",
                                "--paid-on", "2024-03-31", "--tables", TAMBLOR_BIN_DIR, "--locale", "pl_PL"};
    const QString rows = QString::fromUtf8(
        "Od dnia     Do dnia       Kwota  Ilość dni     Stawka  Odsetki\n"
        "11.01.2024  31.03.2024  1000,00         81     14,5 %    32,18\n"
        "\n");
    // The settings file is passed by hand, because readme leaves out --config and runs with
    // ownFiles false.
    Outcome run = Calc(QStringList(readme) << "--config" << Path("odsetki.ini"), false);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, rows + QString::fromUtf8("Kwota odsetek:    32,00\n"
                                                "Ilość dni:           81\n"
                                                "DO ZAPŁATY:    1\u00a0032,00\n"
                                                "Kwota odsetek zaokrąglona do pełnych złotych "
                                                "(art. 63 § 1 Ordynacji podatkowej)\n"
                                                "Stawki według tabeli aktualnej na dzień 05.03.2026\n"))
        << run.out.toStdString();

    const QString tenGrosze = rows + QString::fromUtf8("Kwota odsetek:    32,20\n"
                                                       "Ilość dni:           81\n"
                                                       "DO ZAPŁATY:    1\u00a0032,20\n"
                                                       "Kwota odsetek zaokrąglona do 10 gr\n"
                                                       "Stawki według tabeli aktualnej na dzień 05.03.2026\n");
    // --rounding 10gr replaces only the rounding and its note. The rows and the table line stay as
    // above.
    run = Calc(QStringList(readme) << "--config" << Path("odsetki.ini") << "--rounding" << "10gr", false);
    EXPECT_EQ(run.out, tenGrosze) << run.out.toStdString();

    // The file's choice holds without the option; the option overrides it.
    Write("odsetki.ini", "[Glowne]\r\nZaokraglanieOdsetek=1\r\n");
    run = Calc(QStringList(readme) << "--config" << Path("odsetki.ini"), false);
    EXPECT_EQ(run.out, tenGrosze) << run.out.toStdString();
    run = Calc(QStringList(readme) << "--config" << Path("odsetki.ini") << "--rounding=law" << "--format"
                                   << "json", false);
    const QJsonObject json = ParseJson(run);
    EXPECT_EQ(json["totals"].toObject()["interest"].toString(), "32,00");
    EXPECT_EQ(json["rounding"].toString(),
              QString::fromUtf8("Kwota odsetek zaokrąglona do pełnych złotych (art. 63 § 1 Ordynacji podatkowej)"));

    // Statutory interest is not rounded and names no rule.
    run = Calc({"single", "--kind", "ustawowe", "--amount", "2500", "--due", "2002-05-14", "--paid-on",
                "2003-02-03", "--format", "json"});
    // toString("absent") would return "absent" if the key were missing or not a string. Expecting
    // "" therefore checks that the key is present and holds an empty string.
    EXPECT_EQ(ParseJson(run)["rounding"].toString("absent"), "");
    run = Calc({"single", "--kind", "ustawowe", "--amount", "2500", "--due", "2002-05-14", "--paid-on",
                "2003-02-03", "--format", "csv"});
    // CSV always ends with the three note rows. A missing note leaves its cell empty.
    EXPECT_TRUE(run.out.endsWith(QString::fromUtf8(
        "\nrounding,\nrates_table,Stawki według tabeli aktualnej na dzień 01.01.2003\nrates_note,\n")))
        << run.out.toStdString();
}

// The table's newest row is 2003-01-01: a last day up to 45 days after it
// carries no note; a later one does, until the settings file records an update
// from the NBP on or after that day. Contractual interest names no table.
TEST_F(TamblorCalc, RateTableStateAndTheNoteThatRatesMayHaveChanged)
{
    // The newest row of the fixture's table is the day this line names. The last days below are 45
    // and 46 days after it, on each side of the limit.
    const QString line = QString::fromUtf8("Stawki według tabeli aktualnej na dzień 01.01.2003");
    const QString note =
        QString::fromUtf8("Stawki mogły się zmienić po dniu 01.01.2003 — sprawdź „Aktualizuj stawki z NBP”.");
    // Builds a 1000 zł calculation. The umowne kind needs --rate, so 10 % is added only for it.
    auto single = [&](const char* kind, const char* paidOn, const char* format) {
        QStringList arguments = {"single", "--kind", kind, "--amount", "1000", "--due", "2002-12-01",
                                 "--paid-on", paidOn, "--format", format};
        if (QLatin1String(kind) == QLatin1String("umowne"))
            arguments << "--rate" << "10";
        return Calc(arguments);
    };
    Outcome run = single("ustawowe", "2003-02-15", "text");
    EXPECT_TRUE(run.out.endsWith(line + "\n")) << run.out.toStdString();

    run = single("ustawowe", "2003-02-16", "text");
    EXPECT_TRUE(run.out.endsWith(line + "\n" + note + "\n")) << run.out.toStdString();
    run = single("podatkowe", "2003-02-16", "csv");
    EXPECT_TRUE(run.out.endsWith("\nrates_table," + line + "\nrates_note," + note + "\n")) << run.out.toStdString();
    // The reduced tax rate over the fixture's table, with the payment far past its newest row: the
    // note appears in JSON as well.
    QJsonObject json = ParseJson(Calc({"single", "--kind", "podatkowe-obnizone", "--amount", "1000", "--due",
                                       "2016-02-01", "--paid-on", "2017-01-01", "--format", "json"}));
    EXPECT_EQ(json["rates_table"].toString(), line);
    EXPECT_EQ(json["rates_note"].toString(), note);

    // A recorded update one day before the last day still leaves the note. An update on the last
    // day itself removes it.
    Write("odsetki.ini", "[Glowne]\r\nOstatniaAktualizacja=2003-02-15\r\n");
    EXPECT_TRUE(single("ustawowe", "2003-02-16", "text").out.endsWith(note + "\n"));
    Write("odsetki.ini", "[Glowne]\r\nOstatniaAktualizacja=2003-02-16\r\n");
    EXPECT_TRUE(single("ustawowe", "2003-02-16", "text").out.endsWith(line + "\n"));

    // Contractual interest uses no table, so both keys are present and empty.
    json = ParseJson(single("umowne", "2004-01-01", "json"));
    EXPECT_EQ(json["rates_table"].toString("absent"), "");
    EXPECT_EQ(json["rates_note"].toString("absent"), "");
}

TEST_F(TamblorCalc, CsvQuotesCellsWithTheSeparator)
{
    // Cells containing the decimal comma are quoted. Dates and day counts are not, and the rate
    // cell keeps its leading spaces inside the quotes.
    const Outcome run = Calc(SingleTax2500() << "--format" << "csv");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString expected = QString::fromUtf8(
        "Od dnia,Do dnia,Kwota,Ilość dni,Stawka,Odsetki\n"
        "15.05.2002,24.07.2002,\"2500,00\",71,\"   20,0 %\",\"97,26\"\n"
        "25.07.2002,31.12.2002,\"2500,00\",160,\"   16,0 %\",\"175,34\"\n"
        "01.01.2003,03.02.2003,\"2500,00\",34,\"   13,0 %\",\"30,27\"\n"
        "Kwota odsetek:,\"302,90\"\n"
        "Ilość dni:,265\n"
        "DO ZAPŁATY:,\"2\u00a0802,90\"\n"
        "rounding,Kwota odsetek zaokrąglona do 10 gr\n"
        "rates_table,Stawki według tabeli aktualnej na dzień 01.01.2003\n"
        "rates_note,\n");
    EXPECT_EQ(run.out, expected);
}

TEST_F(TamblorCalc, EnglishLocaleReadsFilesOfEitherDecimalPoint)
{
    // The statutory table mixes "20,0" and "16.00", the list was saved under a
    // decimal comma: under en_US both still read as the same figures.
    const Outcome single = Calc({"single", "--kind", "ustawowe", "--amount", "2500.00", "--due", "2002-05-14",
                             "--paid-on", "2003-02-03", "--locale", "en_US", "--format", "json"});
    ASSERT_EQ(single.exitCode, 0) << single.err.toStdString();
    QJsonObject json = ParseJson(single);
    EXPECT_EQ(json["regional"].toObject().toVariantMap(),
              QVariantMap({{"decimal", "."}, {"thousands", ","}, {"short_date", "M/d/yyyy"}}));
    EXPECT_EQ(json["rows"].toArray().at(0).toArray().toVariantList(),
              QVariantList({"5/15/2002", "7/24/2002", "2500.00", "71", "   20.0 %", "97.26"}));
    // Grouping uses a comma under en_US, while the JSON "thousands" still names the separator the
    // locale uses.
    EXPECT_EQ(json["totals"].toObject().toVariantMap(),
              QVariantMap({{"interest", "302.87"}, {"days", "265"}, {"to_pay", "2,802.87"}}));

    // The en_US.UTF-8 spelling is accepted as well. The list saved under a decimal comma still
    // sums to 1400.00 in the last row.
    const Outcome installments = Calc({"installments", "--kind", "podatkowe", "--paid-on", "2003-02-10", "--list",
                                       Path("raty.dat"), "--locale", "en_US.UTF-8", "--format", "json"});
    ASSERT_EQ(installments.exitCode, 0) << installments.err.toStdString();
    json = ParseJson(installments);
    EXPECT_EQ(json["rows"].toArray().last().toArray().toVariantList(),
              QVariantList({"1/21/2003", "2/10/2003", "1400.00", "21", "   13.0 %", "10.47"}));
    EXPECT_EQ(json["totals"].toObject()["to_pay"].toString(), "1,524.30");
}

// The reduced and the increased rate by their command names, over the shipped
// tax table: 10 000 zł due 2022-09-07, paid 2022-12-31, 115 days at 16,5 %.
TEST_F(TamblorCalc, ReducedAndIncreasedRatesByTheirCommandNames)
{
    // Each case gives the rate text of the single row and the interest before and after rounding.
    // 10000 × 8,25 % × 115/365 = 259,93 and 10000 × 24,75 % × 115/365 = 779,79, both rounded to
    // full złoty.
    const struct {
        const char* kind;
        const char* rate;
        const char* interest;
        const char* rounded;
    } cases[] = {
        {"podatkowe-obnizone", "   8,25 %", "259,93", "260,00"},
        {"podatkowe-podwyzszone", "   24,75 %", "779,79", "780,00"},
    };
    // PoPrzecinku=2 shows rates with two decimals, so 8,25 and 24,75 appear in full.
    Write("odsetki.ini", "[Glowne]\r\nPoPrzecinku=2\r\n");
    for (const auto& c : cases) {
        const Outcome run = Calc({"single", "--kind", c.kind, "--amount", "10000", "--due", "2022-09-07", "--paid-on",
                                  "2022-12-31", "--tables", TAMBLOR_BIN_DIR, "--config", Path("odsetki.ini"),
                                  "--format", "json"},
                                 false);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject json = ParseJson(run);
        EXPECT_EQ(json["rows"].toArray().at(0).toArray().toVariantList(),
                  QVariantList({"08.09.2022", "31.12.2022", "10000,00", "115", c.rate, c.interest}));
        EXPECT_EQ(json["totals"].toObject()["interest"].toString(), c.rounded);
    }
    // A period starting before these rates exist is refused with exit code 1 and a Polish sentence
    // on the error stream only.
    const Outcome early = Calc({"single", "--kind", "podatkowe-podwyzszone", "--amount", "100", "--due", "2015-12-30",
                                "--paid-on", "2016-02-01", "--tables", TAMBLOR_BIN_DIR, "--config", Path("odsetki.ini")},
                               false);
    EXPECT_EQ(early.exitCode, 1);
    EXPECT_EQ(early.err, QString::fromUtf8("Stawka obniżona i podwyższona obowiązują od 1 stycznia 2016 r.\n"));
}

struct RefusalCase {
    QStringList arguments;
    QString refusal;
};

TEST_F(TamblorCalc, RefusalExitsOneWithThePolishText)
{
    // In each case the program refuses the calculation: an amount of zero, a due day earlier than
    // the table's oldest row, and advances of 1500 against a debt of 1495.
    const RefusalCase cases[] = {
        {{"single", "--kind", "podatkowe", "--amount", "0", "--due", "2002-05-14", "--paid-on", "2003-02-03"},
         "Kwota musi być większa od zera !"},
        {{"single", "--kind", "podatkowe", "--amount", "10", "--due", "2001-12-31", "--paid-on", "2003-02-03"},
         "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek odsetkowych"},
        {{"advances", "--kind", "podatkowe", "--due", "2002-06-30", "--debt", "1495", "--list", Path("zaliczki.dat")},
         "Suma zaliczek różna od zaległości -(5,0000) !"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        const Outcome text = Calc(c.arguments);
        // Exit code 1 means a refusal, as opposed to exit code 2 for usage errors. Nothing goes to
        // standard output in text mode.
        EXPECT_EQ(text.exitCode, 1);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, c.refusal + "\n");

        // In JSON mode the refusal is the whole object, written to standard output, and it must
        // begin exactly with the refusal key.
        const Outcome json = Calc(QStringList(c.arguments) << "--format" << "json");
        EXPECT_EQ(json.exitCode, 1);
        EXPECT_EQ(ParseJson(json), QJsonObject({{"refusal", c.refusal}}));
        EXPECT_TRUE(json.out.startsWith(R"({"refusal": ")")) << json.out.toStdString();
    }
}

struct FailureCase {
    const char* name;
    QStringList arguments;
    QString message;
};

TEST_F(TamblorCalc, UsageErrorsAndUnreadableFilesExitTwoNamingTheProblem)
{
    // Two extra table folders: one without tables, and one whose tax table holds nothing beyond
    // its first line.
    QDir(dir.path()).mkdir("empty");
    QDir(dir.path()).mkdir("corrupt");
    Write("corrupt/St_pod.txt", "0,0\r\n");
    // Pieces shared by the cases that build their own argument lists.
    const QStringList tax = {"--kind", "podatkowe"};
    const QStringList dates = {"--due", "2002-05-14", "--paid-on", "2003-02-03"};
    // Every case must exit with code 2, write nothing to standard output, and name its problem on
    // the error stream. The last file cases also check that the path is shown as the program
    // prints it.
    const FailureCase cases[] = {
        {"no command", {}, "no command given"},
        {"unknown command", {"total"}, "unknown command \"total\""},
        {"unknown option", SingleTax2500() << "--colour" << "red", "unknown option --colour"},
        {"missing option", QStringList{"single", "--amount", "5"} << tax << "--due" << "2002-05-14",
         "single needs --paid-on"},
        {"option of another command", SingleTax2500() << "--debt" << "5", "--debt does not apply to single"},
        {"rate of another kind", SingleTax2500() << "--rate" << "5", "--rate applies to --kind umowne only"},
        {"repeated option", SingleTax2500() << "--amount" << "7", "--amount is given more than once"},
        {"unknown rounding", SingleTax2500() << "--rounding" << "1zl", "--rounding: \"1zl\" is not one of law, 10gr"},
        {"missing value", QStringList{"single", "--amount", "5"} << dates << "--kind", "--kind needs a value"},
        {"grouped number", QStringList{"single", "--amount", "1,000.50"} << tax << dates,
         "--amount: \"1,000.50\" is not a decimal number"},
        {"impossible date", QStringList{"single", "--amount", "5", "--due", "2002-02-30", "--paid-on", "2003-02-03"}
                                << tax,
         "--due: \"2002-02-30\" is not a date written yyyy-mm-dd"},
        {"unknown kind", QStringList{"single", "--kind", "karne", "--amount", "5"} << dates,
         "--kind: \"karne\" is not one of podatkowe, ustawowe, umowne"},
        {"contractual without rate", QStringList{"single", "--kind", "umowne", "--amount", "5"} << dates,
         "--kind umowne needs --rate"},
        {"rate out of range",
         QStringList{"single", "--kind", "umowne", "--rate", "200,5", "--amount", "5"} << dates,
         "--rate: 200,5 lies outside 0 to 200 percent"},
        {"contractual list",
         {"installments", "--kind", "umowne", "--paid-on", "2003-02-10", "--list", Path("raty.dat")},
         "--kind umowne applies to single only"},
        {"unknown format", SingleTax2500() << "--format" << "xml", "--format: \"xml\" is not one of text, csv, json"},
        {"unknown locale", SingleTax2500() << "--locale" << "xx_YY", "--locale: \"xx_YY\" is not a known locale"},
        {"missing table", SingleTax2500() << "--tables" << Path("empty"),
         "Nie znaleziono tabeli odsetek: \"" + QDir(Path("empty")).filePath("St_pod.txt") + "\""},
        {"corrupt table", SingleTax2500() << "--tables" << Path("corrupt"),
         "Plik jest pusty lub uszkodzony: " + QDir(Path("corrupt")).filePath("St_pod.txt")},
        {"missing list",
         {"installments", "--kind", "podatkowe", "--paid-on", "2003-02-10", "--list", Path("none.dat")},
         "Nie można otworzyć pliku " + Path("none.dat")},
        {"unreadable settings", SingleTax2500() << "--config" << Path("empty"), "Nie można otworzyć pliku " + Path("empty")},
        {"missing template", SingleTax2500() << "--report" << Path("r.pdf") << "--templates" << Path("empty"),
         "Nie można otworzyć pliku " + QDir::toNativeSeparators(Path("empty") + "/odsetki.frf")},
        {"description without report", SingleTax2500() << "--description" << "opis",
         "--description applies with --report only"},
        {"report of another type", SingleTax2500() << "--report" << Path("r.doc"),
         "--report: \"" + Path("r.doc") + "\" does not end in .pdf"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The options given by the case come first, so they win over the fixture's.
        QStringList arguments = c.arguments;
        // The fixture's tables and settings are added only when the case gives none, so a case
        // that names its own folder or file is not overridden.
        if (!arguments.contains("--tables"))
            arguments << "--tables" << dir.path();
        if (!arguments.contains("--config"))
            arguments << "--config" << Path("odsetki.ini");
        const Outcome run = Calc(arguments, /*ownFiles=*/false);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    // None of the failing runs that named r.pdf may have created it.
    EXPECT_FALSE(QFile::exists(Path("r.pdf")));
}

// A list saved by the program is calculated without the list grid and printed
// row by row; any other list goes through the grid. Both must print the same
// bytes: here the same drawn list (equal dates, repayments, both decimal
// points) once as saved and once with a quoted header, which only the grid reads.
TEST_F(TamblorCalc, SavedListPrintsWhatTheListGridPrints)
{
    // 20000 lines with days spread over 730 days and amounts from -200,00 to 400,00. The generator
    // has a fixed seed, so every run draws the same list.
    QByteArray saved;
    std::mt19937 draw(17);
    const QDate first(2002, 1, 1);
    for (int i = 0; i < 20000; ++i) {
        const QDate day = first.addDays(static_cast<int>(draw() % 730));
        const int grosze = static_cast<int>(draw() % 60001) - 20000;
        QString amount = QString::number(grosze / 100.0, 'f', 2);
        // About half of the amounts get a decimal comma and quotes, so both spellings appear in
        // the same file.
        if (draw() % 2)
            amount = '"' + amount.replace('.', ',') + '"';
        const QString line = day.toString(Qt::ISODate) + ',' + amount + "\r\n";
        // Each line holds only digits, signs, separators and quotes, so converting it to Latin-1
        // keeps it unchanged.
        saved += line.toLatin1();
        // About one line in ten is written twice, which gives equal dates with equal amounts.
        if (draw() % 10 == 0)
            saved += line.toLatin1();
    }
    // The header is joined to the data as UTF-8 bytes, and Write converts it like the other list
    // files.
    Write("saved.dat", ("Termin płatnosci,Kwota\r\n" + saved).constData());
    Write("quoted.dat", ("\"Termin płatnosci\",Kwota\r\n" + saved).constData());

    for (const char* format : {"text", "csv", "json"}) {
        for (const char* locale : {"pl_PL", "en_US"}) {
            SCOPED_TRACE(std::string(format) + " " + locale);
            const QStringList arguments = {"installments", "--kind", "podatkowe", "--paid-on", "2004-03-01",
                                           "--format", format, "--locale", locale, "--list"};
            const Outcome compact = Calc(QStringList(arguments) << Path("saved.dat"));
            const Outcome grid = Calc(QStringList(arguments) << Path("quoted.dat"));
            ASSERT_EQ(compact.exitCode, 0) << compact.err.toStdString();
            ASSERT_EQ(grid.exitCode, 0) << grid.err.toStdString();
            // At least 30 bytes per input line, so the output really covers the rows and does not
            // stop early.
            EXPECT_GT(compact.rawOut.size(), 20000 * 30);
            // Compared as raw bytes, so any difference in spacing, separators or escapes fails.
            EXPECT_TRUE(compact.rawOut == grid.rawOut);
            EXPECT_EQ(compact.err, "");
        }
    }
}

TEST_F(TamblorCalc, ListErrorsAndRefusalsKeepTheirTexts)
{
    // Malformed entries exit with code 2 and a message prefixed with the program name. An
    // installment earlier than the table is a refusal, exit code 1, without the prefix.
    const struct {
        const char* name;
        const char* entries;
        int exitCode;
        QString message;
    } cases[] = {
        {"impossible date", "2003-01-20,\"200,00\"\r\n2002-13-20,\"-300,00\"\r\n2002-06-30,1000\r\n", 2,
         "tamblor-calc: „2002-13-20” nie jest poprawną datą\n"},
        {"amount that is no number", "2003-01-20,200\r\n2002-12-20,\"1.2.3\"\r\n2002-06-30,1000\r\n", 2,
         "tamblor-calc: Komórka nie zawiera liczby\n"},
        {"trailing empty line", "2003-01-20,200\r\n2002-06-30,1000\r\n\r\n", 2,
         "tamblor-calc: „” nie jest poprawną datą\n"},
        {"installment before the table", "2003-01-20,200\r\n2001-06-30,1000\r\n", 1,
         QString::fromUtf8("Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek "
                           "odsetkowych\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same file, using the header the program saves.
        Write("zle.dat", (std::string("Termin płatnosci,Kwota\r\n") + c.entries).c_str());
        const Outcome run = Calc({"installments", "--kind", "ustawowe", "--paid-on", "2003-02-10", "--list",
                                  Path("zle.dat")});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
}

TEST_F(TamblorCalc, ReportOfEachCalculationHoldsItsRowsAndTotals)
{
    const struct {
        QStringList arguments;
        const char* title;
    } cases[] = {
        {SingleTax2500(), "Odsetki za zwłokę od zaległości podatkowych"},
        {{"installments", "--kind", "podatkowe", "--paid-on", "2003-02-10", "--list", Path("raty.dat")},
         "Wyliczenie odsetek od zaległych rat"},
        {{"advances", "--kind", "ustawowe", "--due", "2002-05-14", "--debt", "1500", "--list", Path("zaliczki.dat")},
         "Odsetki ustawowe za zwłokę"},
    };
    // Each report is named after its command, so the three PDFs do not overwrite each other.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.first().toStdString());
        const QString report = Path(c.arguments.first() + ".pdf");
        // The templates beside the program are used when --templates is not given.
        const Outcome run = Calc(QStringList(c.arguments) << "--format" << "json" << "--report" << report
                                                         << "--description" << "Sprawa 12/2002 – Kowalski");
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject result = ParseJson(run);
        const QString text = PdfText(report);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("Sprawa 12/2002 – Kowalski")));
        const QJsonArray rows = result["rows"].toArray();
        ASSERT_GT(rows.size(), 1);
        // From the second row on, checks that both dates, the day count and the trimmed rate text
        // of each row appear in the extracted PDF text.
        for (int r = 1; r < rows.size(); ++r)
            for (int column : {0, 1, 3, 4})
                EXPECT_TRUE(text.contains(rows[r].toArray()[column].toString().trimmed()))
                    << "row " << r << " column " << column;
        const QJsonObject totals = result["totals"].toObject();
        // The extracted text shows an ordinary space where the totals hold a non-breaking one, so
        // the figures are compared after replacing it and adding the złoty sign.
        EXPECT_TRUE(text.contains(totals["interest"].toString().replace(kNbsp, " ") + QString::fromUtf8(" zł")));
        EXPECT_TRUE(text.contains(totals["to_pay"].toString().replace(kNbsp, " ") + QString::fromUtf8(" zł")));
    }

    const Outcome csv = Calc(SingleTax2500() << "--report" << Path("wiersze.csv"));
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    QFile rows(Path("wiersze.csv"));
    ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
    // A report ending in .csv holds the grid rows with semicolons, unquoted cells and CRLF line
    // ends.
    EXPECT_EQ(rows.readLine(), "15.05.2002;24.07.2002;2500,00;71;   20,0 %;97,26\r\n");
}

TEST_F(TamblorCalc, SettingsFileChangesTheFigures)
{
    // DoZaplaty=0 makes "DO ZAPŁATY" show the interest alone, 302,90, and PoPrzecinku=3 shows
    // rates with three decimals.
    Write("odsetki.ini", "[Glowne]\r\nDoZaplaty=0\r\nPoPrzecinku=3\r\n");
    const Outcome run = Calc(SingleTax2500() << "--format" << "csv");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(",\"   20,000 %\",")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("DO ZAPŁATY:,\"302,90\"\nrounding,Kwota odsetek zaokrąglona do 10 gr\n"))
        << run.out.toStdString();

    // A named settings file that is not there gives the defaults, says so, and is not created.
    const Outcome named = Calc(SingleTax2500() << "--tables" << dir.path() << "--config" << Path("brak.ini"),
                           /*ownFiles=*/false);
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_TRUE(named.err.contains("brak.ini")) << named.err.toStdString();
    EXPECT_TRUE(named.out.contains("2" + kNbsp + "802,90"));
    EXPECT_FALSE(QFile::exists(Path("brak.ini")));
}

TEST_F(TamblorCalc, HelpAndTheProgramsOwnTables)
{
    // --help prints usage and exits with code 0 without needing any table or settings file.
    const Outcome help = Calc({"--help"}, /*ownFiles=*/false);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("tamblor-calc installments --kind K --paid-on D --list FILE"));

    // Without --tables the shipped tables beside the program are used.
    const Outcome shipped = Calc({"single", "--kind", "ustawowe", "--amount", "1000", "--due", "2024-01-01",
                              "--paid-on", "2024-12-31", "--config", Path("odsetki.ini"), "--format", "json"},
                             /*ownFiles=*/false);
    ASSERT_EQ(shipped.exitCode, 0) << shipped.err.toStdString();
    EXPECT_EQ(ParseJson(shipped)["totals"].toObject()["days"].toString(), "365");
}

}  // namespace
