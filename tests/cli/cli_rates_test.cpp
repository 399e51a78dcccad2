// "tamblor-calc rates update" end to end, over copies of the shipped tables cut
// before the newest NBP decisions, in a temporary folder.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "cli/nbp_fetch_process.h"
#include "rates/rate_file.h"
#include "rates/rate_table.h"
#include "support/core_application.h"
#include "support/file_bytes.h"
#include "support/https_test_server.h"
#include "support/nbp_fixture.h"
#include "support/serving_process.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

struct CalcRun {
    int exitCode = -1;
    QString out, err;
};

class RatesUpdate : public ::testing::Test {
protected:
    // The https test server needs an event loop.
    static void SetUpTestSuite()
    {
        EnsureCoreApplication();
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        WriteShippedTablesBeforeLatestDecisions(dir.path());
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    CalcRun calc(QStringList arguments) const
    {
        arguments << "--tables" << dir.path() << "--config" << path("odsetki.ini");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-calc"), arguments);
        CalcRun run;
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QByteArray tables() const { return ReadBytes(path("St_pod.txt")) + ReadBytes(path("St_ust.txt")); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(RatesUpdate, PrintsTheRowsAddsThemWithApplyThenSaysTheTablesAreCurrent)
{
    const QByteArray before = tables();
    const CalcRun listed = calc({"rates", "update", "--from", NbpFixture("stopy_procentowe_archiwum.xml")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_EQ(listed.out,
              "St_pod.txt  2025-11-06  11,5  2 × 4,75 (lombardowa) + 2 = 11,5  (NBP 2025-11-06)\n"
              "St_pod.txt  2025-12-04  11  2 × 4,5 (lombardowa) + 2 = 11  (NBP 2025-12-04)\n"
              "St_pod.txt  2026-03-05  10,5  2 × 4,25 (lombardowa) + 2 = 10,5  (NBP 2026-03-05)\n"
              "St_ust.txt  2025-11-06  9,75  4,25 (referencyjna) + 5,5 = 9,75  (NBP 2025-11-06)\n"
              "St_ust.txt  2025-12-04  9,5  4 (referencyjna) + 5,5 = 9,5  (NBP 2025-12-04)\n"
              "St_ust.txt  2026-03-05  9,25  3,75 (referencyjna) + 5,5 = 9,25  (NBP 2026-03-05)\n");
    EXPECT_EQ(tables(), before) << "nothing is written without --apply";
    EXPECT_FALSE(QFile::exists(path("odsetki.ini")));

    const CalcRun applied = calc({"rates", "update", "--from", NbpFixture("stopy_procentowe_archiwum.xml"), "--apply"});
    ASSERT_EQ(applied.exitCode, 0) << applied.err.toStdString();
    EXPECT_TRUE(applied.out.endsWith("added 3 row(s) to St_pod.txt\nadded 3 row(s) to St_ust.txt\n"));
    RateTable tax = MakeEmptyRateTable();
    LoadRateTable(tax, path("St_pod.txt"), kPolish);
    EXPECT_EQ(tax.cell(1, 0), QStringLiteral("2026-03-05"));
    EXPECT_EQ(tax.cell(1, 1), QStringLiteral("10,5"));
    EXPECT_TRUE(QString::fromLatin1(ReadBytes(path("odsetki.ini")))
                    .contains(QStringLiteral("OstatniaAktualizacja=") +
                              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));

    const CalcRun again = calc({"rates", "update", "--from", NbpFixture("stopy_procentowe.xml")});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, QStringLiteral("Tabele stawek są aktualne: najnowsza decyzja NBP w pliku obowiązuje od dnia "
                                        "05.03.2026.\n"));
}

TEST_F(RatesUpdate, ASourceThatFailsExitsWith2NamesWhatFailedAndChangesNoTable)
{
    const QByteArray before = tables();
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"rates", "update", "--from", NbpFixture("malformed.xml"), "--apply"}, "nie jest poprawnym plikiem XML"},
        {{"rates", "update", "--from", NbpFixture("unknown_shape.xml"), "--apply"}, "ma nieznany układ"},
        {{"rates", "update", "--from", NbpFixture("stopy_procentowe_archiwum.xml"), "--from",
          NbpFixture("rate_not_a_number.xml"), "--apply"},
         "co nie jest liczbą"},
        {{"rates", "update", "--from", "http://127.0.0.1:9/stopy_procentowe.xml", "--apply"},
         "nie zaczyna się od https://"},
        {{"rates", "update", "--apply"}, "rates update needs --from URL|FILE"},
        // Empty values named the program's own folder and settings.
        {{"rates", "update", "--from", NbpFixture("stopy_procentowe_archiwum.xml"), "--tables", "", "--apply"},
         "--tables needs a value"},
        {{"rates", "update", "--from", NbpFixture("stopy_procentowe_archiwum.xml"), "--config=", "--apply"},
         "--config needs a value"},
        {{"rates", "update", "--from", "", "--apply"}, "--from needs a value"},
        {{"rates", "refresh", "--from", NbpFixture("stopy_procentowe.xml")}, "the rates command is"},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_TRUE(run.err.startsWith("tamblor-calc: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    EXPECT_EQ(tables(), before);
    EXPECT_FALSE(QFile::exists(path("odsetki.ini")));
}

// An https address goes through tamblor-nbp-fetch, which trusts the test
// server's certificate only because --ca-file names it.
TEST_F(RatesUpdate, AnHttpsAddressIsFetchedByTheFetchProgramAndItsFailureIsNamed)
{
    HttpsTestServer server;
    QString why;
    ASSERT_TRUE(server.start(&why)) << why.toStdString();
    server.route("/archiwum.xml", {"200 OK", {}, ReadBytes(NbpFixture("stopy_procentowe_archiwum.xml"))});
    const QString pem = path("serwer.pem");
    WriteBytes(pem, server.certificate().toPem());
    auto calcServed = [&](const QString& address) {
        return RunWhileServing(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-calc"),
                               {"rates", "update", "--from", address, "--ca-file", pem, "--apply", "--tables",
                                dir.path(), "--config", path("odsetki.ini")});
    };
    const QByteArray before = tables();

    const ServedRun missing = calcServed(server.url("/brak.xml"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, QStringLiteral("tamblor-calc: Serwer odpowiedział na „%1” błędem HTTP 404.\n")
                               .arg(server.url("/brak.xml")));
    EXPECT_EQ(tables(), before);

    const ServedRun fetched = calcServed(server.url("/archiwum.xml"));
    ASSERT_EQ(fetched.exitCode, 0) << fetched.err.toStdString();
    EXPECT_TRUE(fetched.out.endsWith("added 3 row(s) to St_pod.txt\nadded 3 row(s) to St_ust.txt\n"))
        << fetched.out.toStdString();
    EXPECT_NE(tables(), before);
}

// A FIFO with no writer named by --from was waited on for ever; only a regular
// file is read.
TEST_F(RatesUpdate, AFifoGivenAsTheSourceIsRefusedAtOnce)
{
    const QString fifo = path("stopy.xml");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CalcRun run = calc({"rates", "update", "--from", fifo, "--apply"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, QString::fromUtf8("tamblor-calc: „%1” nie jest zwykłym plikiem; stawki NBP są czytane tylko "
                                         "ze zwykłego pliku.\n")
                           .arg(fifo));
}

// Of a fetch program that writes on and on to its standard error only the
// beginning is kept (200 MB of it once took tamblor-calc to 1,4 GB).
TEST_F(RatesUpdate, WhatIsKeptOfTheFetchProgramsStandardErrorIsBounded)
{
    const QString program = path("fetch.sh");
    WriteBytes(program, "#!/bin/sh\nhead -c 20000000 /dev/zero | tr '\\0' x >&2\nexit 1\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QByteArray body;
    const QString sentence = FetchThroughProgram(program, "https://127.0.0.1/x.xml", QString(), &body);
    EXPECT_TRUE(sentence.startsWith("xxxx")) << sentence.left(80).toStdString();
    EXPECT_LE(sentence.size(), 64 * 1024);
    EXPECT_TRUE(body.isEmpty());
}
