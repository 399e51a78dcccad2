// tamblor-calc case and rates eur end to end: the program run as a user runs
// it over tables of 10 % a year.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "base/code_page.h"
#include "calc/case_file.h"
#include "support/core_application.h"
#include "support/https_test_server.h"
#include "support/pdf_text.h"
#include "support/qt_printers.h"
#include "support/serving_process.h"

namespace {

// SetUp writes this into all three table files, CP1250-encoded, so every kind of interest runs on
// the same table.
const char* const kTenPercentTable = "2,2\r\ncw 0,82\r\ncw 1,43\r\n0,0,Data\r\n1,0,Stawka\r\n"
                                     "0,1,2005-01-01\r\n1,1,10\r\n";

// The three claims of the core's worked case (see calc/debt_case_test), the
// compensation of the first two at typed euro rates.
const char* const kCaseFile =
    "{\"format\": \"tamblor-case\", \"version\": 1, \"creditor\": {\"name\": \"Hurtownia Łań\"}, "
    "\"as_of\": \"2025-12-31\", \"claims\": ["
    "{\"document\": \"FV 1/2025\", \"amount\": \"10000.00\", \"due\": \"2025-03-10\", \"kind\": \"handlowe\", "
    "\"compensation\": true, \"eur_rate\": \"4.1839\", \"payments\": [{\"date\": \"2025-04-09\", \"amount\": \"10000.00\"}]},"
    "{\"document\": \"FV 9/2025\", \"amount\": \"60000.00\", \"due\": \"2025-11-28\", \"kind\": \"handlowe\", "
    "\"compensation\": true, \"eur_rate\": \"4.2\"},"
    "{\"document\": \"Umowa 3/2024\", \"amount\": \"1000.00\", \"due\": \"2025-01-31\", \"kind\": \"ustawowe\", "
    "\"payments\": [{\"date\": \"2025-07-01\", \"amount\": \"300.00\"}]}]}";

// Each test gets a fresh temporary directory holding the three tables, a settings file with only
// the [Glowne] section, and the JSON case. The tests then run tamblor-calc as a child process
// against it.
class TamblorCalcCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the directory, none of the files the tests need could be written, so the test
        // stops here.
        ASSERT_TRUE(dir.isValid());
        for (const char* table : {"St_pod.txt", "St_ust.txt", "St_han.txt"})
            Write(table, EncodeCp1250(QString::fromUtf8(kTenPercentTable)));
        Write("odsetki.ini", "[Glowne]\r\n");
        Write("sprawa.json", kCaseFile);
    }

    // ASSERT_TRUE inside this void helper leaves only Write, so a failed open is recorded and the
    // test carries on.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QProcess* Run(QStringList arguments)
    {
        // Only case runs get --tables and --config appended; rates runs get neither.
        if (arguments.first() == QLatin1String("case"))
            arguments << "--tables" << dir.path() << "--config" << dir.filePath("odsetki.ini");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL=C keeps the child's formatting independent of the machine, so Polish grouping and
        // dates appear only where --locale pl_PL asks for them.
        environment.insert("LC_ALL", "C");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-calc"), arguments);
        // The one QProcess member is reused, so each Run replaces the previous run's output; read
        // what you need before the next call. A run over 30 s fails this expectation, but the
        // pointer is still returned.
        EXPECT_TRUE(process.waitForFinished(30000));
        return &process;
    }

    QTemporaryDir dir;
    QProcess process;
};

}  // namespace

// The worked case from its file: every claim and the totals as plain figures.
TEST_F(TamblorCalcCase, CaseFileAsJson)
{
    QProcess* run = Run({"case", dir.filePath("sprawa.json"), "--format", "json"});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run->readAllStandardOutput()).object();
    const QJsonArray claims = json["claims"].toArray();
    ASSERT_EQ(claims.size(), 3);
    const QJsonObject first = claims[0].toObject();
    EXPECT_EQ(first["document"], "FV 1/2025");
    // The first claim's 10 000,00 payment put 82,19 to interest, leaving 82,19 of principal. Its
    // total to pay is 82,19 + 5,99 + 292,87 = 381,05, where 292,87 is 70 × 4,1839 rounded.
    EXPECT_EQ(first["principal_left"], "82.19");
    EXPECT_EQ(first["interest"], "5.99");
    EXPECT_EQ(first["compensation"], "292.87");
    EXPECT_EQ(first["to_pay"], "381.05");
    EXPECT_EQ(first["events"].toArray()[0].toObject()["to_interest"], "82.19");
    // 60 823,56 + 585,63 + 712,87 = 62 122,06. Of the compensation, 712,87 − 292,87 = 420,00
    // belongs to the second claim.
    EXPECT_EQ(json["totals"].toObject().toVariantMap(),
              (QVariantMap{{"principal_left", "60823.56"}, {"interest", "585.63"}, {"compensation", "712.87"},
                           {"to_pay", "62122.06"}}));
}

// The same claims from a Polish spreadsheet (without the compensation), as
// text; --as-of moves the day; a row that does not read prints nothing.
TEST_F(TamblorCalcCase, ClaimsFromCsvAndTheirRefusal)
{
    // The last two rows are one claim: the second has no amount or due date and adds a 200,00
    // payment to the first row's 100,00, making the 300,00 of the JSON case. Rows with an empty
    // kind take the kind given by --kind.
    Write("roszczenia.csv", EncodeCp1250(QString::fromUtf8(
                                "Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty;Rodzaj\r\n"
                                "FV 1/2025;10 000,00;10.03.2025;09.04.2025;10 000,00;handlowe\r\n"
                                "FV 9/2025;60 000,00;28.11.2025;;;handlowe\r\n"
                                "Umowa 3/2024;1 000,00;31.01.2025;01.07.2025;100,00;\r\n"
                                "Umowa 3/2024;;;01.07.2025;200,00;\r\n")));
    QProcess* run = Run({"case", dir.filePath("roszczenia.csv"), "--as-of", "2025-12-31", "--kind", "ustawowe",
                         "--locale", "pl_PL"});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    // Thousands grouped by a no-break space under the Polish settings.
    const QString out = QString::fromUtf8(run->readAllStandardOutput()).replace(QChar(0xA0), QLatin1Char(' '));
    // 741,37 + 37,17 = 778,54, with compensation 0,00 because the CSV claims none.
    EXPECT_TRUE(out.contains(QString::fromUtf8("Umowa 3/2024                1 000,00  31.01.2025            741,37         "
                                               "37,17          0,00          778,54")))
        << out.toStdString();
    // Principal and interest match the JSON case; without its 712,87 of compensation, the total to
    // pay is 60 823,56 + 585,63 = 61 409,19.
    EXPECT_TRUE(out.contains(QString::fromUtf8("Stan na dzień 31.12.2025:\nNależność główna:      60 823,56\n"
                                               "Odsetki:                  585,63\nRekompensata:               0,00\n"
                                               "DO ZAPŁATY:            61 409,19\n")))
        << out.toStdString();

    // Row 3 holds 2025-02-30, which is no date, and the whole run stops before printing any claim.
    Write("roszczenia.csv", "Dokument;Kwota;Termin p\xb3" "atno\x9c" "ci;Data zap\xb3" "aty;Kwota zap\xb3" "aty\r\n"
                            "FV 1;100;2025-01-31;;\r\nFV 2;100;2025-01-31;2025-02-30;5\r\n");
    run = Run({"case", dir.filePath("roszczenia.csv"), "--as-of", "2025-12-31", "--kind", "ustawowe"});
    // Exit code 2 marks input that cannot be read.
    EXPECT_EQ(run->exitCode(), 2);
    EXPECT_TRUE(run->readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run->readAllStandardError())
                    .contains(QString::fromUtf8("Wiersz 3, kolumna „Data zapłaty”: „2025-02-30” nie jest datą")));

    // A claim that cannot be settled is named by its row and document, before anything is printed.
    Write("roszczenia.csv", QByteArray("Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty\r\n"
                                       "FV 1;100;2025-01-31;;\r\nFV 2;100;2026-01-31;;\r\n"));
    run = Run({"case", dir.filePath("roszczenia.csv"), "--as-of", "2025-12-31", "--kind", "ustawowe"});
    // "FV 2" falls due on 2026-01-31, after the as-of day. The run exits with 1, not 2, and the
    // error names row 3 and the document.
    EXPECT_EQ(run->exitCode(), 1);
    EXPECT_TRUE(run->readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run->readAllStandardError()).startsWith(QString::fromUtf8("Wiersz 3: Dokument „FV 2”: ")));
}

// A document of the case written as the other reports are, with the place,
// the account and the demand's days of the settings file.
TEST_F(TamblorCalcCase, DocumentOfTheCaseWrittenToTheReportFile)
{
    // Only the place, the account and TerminWezwania are set. A document dated 2026-01-05 with
    // TerminWezwania=10 gives the deadline 15.01.2026 checked below.
    Write("odsetki.ini", EncodeCp1250(QString::fromUtf8("[Glowne]\r\nMiejscowosc=Łódź\r\n"
                                                        "NumerRachunku=PL61 1090 1014 0000 0712 1981 2874\r\n"
                                                        "TerminWezwania=10\r\n")));
    const QString pdf = dir.filePath("wezwanie.pdf");
    QProcess* run = Run({"case", dir.filePath("sprawa.json"), "--document", "wezwanie", "--report", pdf, "--date",
                         "2026-01-05", "--locale", "pl_PL"});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    // Writing a document still prints the claims on stdout as usual.
    EXPECT_TRUE(run->readAllStandardOutput().contains("FV 9/2025")) << "the claims are printed as without a document";
    const QString text = PdfText(pdf);
    // The total of 62 122,06 zł is the to_pay of CaseFileAsJson.
    for (const char* expected : {"WEZWANIE DO ZAPŁATY", "Hurtownia Łań", "Łódź, 05.01.2026", "do dnia 15.01.2026",
                                 "PL61 1090 1014 0000 0712 1981 2874", "FV 1/2025", "FV 9/2025", "Umowa 3/2024",
                                 "62 122,06 zł", "art. 481 § 1 i § 2 Kodeksu cywilnego"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    // The statement as plain text, its rows a line each.
    const QString txt = dir.filePath("zestawienie.txt");
    // The statement goes to a .txt report file, which is read back as UTF-8.
    run = Run({"case", dir.filePath("sprawa.json"), "--document", "zestawienie", "--report", txt});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    QFile written(txt);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString statement = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(statement.contains(QStringLiteral("Zestawienie odsetek")));
    EXPECT_TRUE(statement.contains(QStringLiteral("Umowa 3/2024"))) << statement.toStdString();
}

// Another document's name, or a document without the file to write it to, is
// refused before anything is settled or printed.
TEST_F(TamblorCalcCase, DocumentNameOrFileMissingIsRefused)
{
    QProcess* run = Run({"case", dir.filePath("sprawa.json"), "--document", "faktura", "--report",
                         dir.filePath("x.pdf")});
    // The refusal names the allowed documents, and no PDF file is created.
    EXPECT_EQ(run->exitCode(), 2);
    EXPECT_TRUE(run->readAllStandardOutput().isEmpty());
    const QString err = QString::fromUtf8(run->readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("--document: \"faktura\" is not one of nota, wezwanie, zestawienie")))
        << err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));

    // --document without --report is refused with exit code 2 as well.
    run = Run({"case", dir.filePath("sprawa.json"), "--document", "nota"});
    EXPECT_EQ(run->exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(run->readAllStandardError()).contains(QStringLiteral("--document needs --report")));
}

// The rate of the day before Corpus Christi 2018 from a saved NBP answer, kept
// in the cache and then given offline; without either the rate is to be typed.
TEST_F(TamblorCalcCase, EuroRateFromAFileThenFromTheCache)
{
    const QString cache = dir.filePath("kursy_eur.json");
    // The answer comes from a saved XML file rather than the network, and the rate is stored in
    // the cache for the later runs.
    QProcess* run = Run({"rates", "eur", "--for-due", "2018-06-20", "--from", TAMBLOR_TEST_DATA "/nbp/eur_table_a.xml",
                         "--cache", cache, "--locale", "pl_PL"});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    const QByteArray expected = QString::fromUtf8("Kurs średni EUR (NBP) z dnia 30.05.2018: 4,3128 zł (tabela 104/A/NBP/2018)\n").toUtf8();
    EXPECT_EQ(run->readAllStandardOutput(), expected);

    // Without --from, the rate for a due date of 2018-06-01 comes from the cache alone; its rate
    // day, 30.05.2018, is the same as for 2018-06-20.
    run = Run({"rates", "eur", "--for-due", "2018-06-01", "--cache", cache, "--locale", "pl_PL", "--format", "json"});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    EXPECT_EQ(run->readAllStandardOutput(),
              "{\"due\": \"2018-06-01\", \"rate_day\": \"2018-05-30\", \"mid\": \"4.3128\", \"table\": \"104/A/NBP/2018\"}\n");

    // The cache holds no rate for 29.06.2018 and the --from address supplies none, so the run
    // exits with 2 and names the day.
    run = Run({"rates", "eur", "--for-due", "2018-07-02", "--cache", cache, "--from", "https://127.0.0.1:1/eur"});
    EXPECT_EQ(run->exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(run->readAllStandardError())
                    .contains(QString::fromUtf8("Brak kursu średniego EUR (NBP) z dnia 29.06.2018")));
}

// With --compensation every commercial claim of a CSV claims it, at the rate
// of its day from the cache of fetched rates: due in June 2018, the rate of 30
// May; before 2020 always 40 EUR: 40 × 4,3128 = 172,512 → 172,51 zł.
TEST_F(TamblorCalcCase, CompensationOfCsvClaimsAtTheCachedRate)
{
    const QString cache = dir.filePath("kursy_eur.json");
    // Fills the cache from a saved JSON answer; the CSV run below reads only the cache.
    ASSERT_EQ(Run({"rates", "eur", "--for-due", "2018-06-20", "--from", TAMBLOR_TEST_DATA "/nbp/eur_table_a.json",
                   "--cache", cache})
                  ->exitCode(),
              0);
    Write("roszczenia.csv", QByteArray("Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty;Rodzaj\r\n"
                                       "FV 7;10 000,00;20.06.2018;20.07.2018;10 000,00;handlowe\r\n"
                                       "N 8;10 000,00;20.06.2018;;;ustawowe\r\n"));
    // --compensation applies to each commercial row; the statutory row "N 8" gets 0.00.
    QProcess* run = Run({"case", dir.filePath("roszczenia.csv"), "--as-of", "2018-12-31", "--compensation", "--cache",
                         cache, "--format", "json"});
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run->readAllStandardOutput()).object();
    EXPECT_EQ(json["claims"].toArray()[0].toObject()["compensation"], "172.51");
    EXPECT_EQ(json["claims"].toArray()[1].toObject()["compensation"], "0.00");
    EXPECT_EQ(json["totals"].toObject()["compensation"], "172.51");
}

// The rate fetched over https by tamblor-nbp-fetch, trusting the test
// server's certificate only because --ca-file names it; a day without a table
// answers 404, which is named.
TEST_F(TamblorCalcCase, EuroRateFetchedOverHttpsByTheFetchProgram)
{
    // The test server uses Qt networking, which needs a core application in this process.
    EnsureCoreApplication();
    HttpsTestServer server;
    QString why;
    ASSERT_TRUE(server.start(&why)) << why.toStdString();
    QFile fixture(QStringLiteral(TAMBLOR_TEST_DATA "/nbp/eur_table_a.json"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // Only the 2018-05-30 path is routed, so the later request for another day gets 404.
    server.route("/eur/2018-05-30", {"200 OK", "Content-Type: application/json\r\n", fixture.readAll()});
    const QString pem = dir.filePath("serwer.pem");
    // The server's certificate is written as PEM and passed with --ca-file, so the child accepts
    // this server.
    Write("serwer.pem", server.certificate().toPem());
    const QString cache = dir.filePath("kursy_eur.json");
    auto rate = [&](const char* due, const QString& address) {
        return RunWhileServing(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-calc"),
                               {"rates", "eur", "--for-due", due, "--from", address, "--ca-file", pem, "--cache",
                                cache, "--format", "json"});
    };
    // A due date of 2018-06-20 asks for the 2018-05-30 table, which is fetched, printed as JSON
    // and saved to the cache.
    const ServedRun fetched = rate("2018-06-20", server.url("/eur/2018-05-30"));
    ASSERT_EQ(fetched.exitCode, 0) << fetched.err.toStdString();
    EXPECT_EQ(fetched.out,
              "{\"due\": \"2018-06-20\", \"rate_day\": \"2018-05-30\", \"mid\": \"4.3128\", \"table\": \"104/A/NBP/2018\"}\n");
    EXPECT_TRUE(QFile::exists(cache));

    // A due date of 2018-07-20 asks for 2018-06-29, which the server does not route. The error
    // reports the HTTP 404 and tells the user to type the rate.
    const ServedRun missing = rate("2018-07-20", server.url("/eur/2018-06-29"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("błędem HTTP 404"))) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains(QString::fromUtf8("Wpisz kurs ręcznie."))) << missing.err.toStdString();
}
