// "tamblor-calc rates update" end to end, over copies of the shipped tables cut
// before the newest NBP decisions, in a temporary folder.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <map>

#include <sys/stat.h>

#include "cli/nbp_fetch_process.h"
#include "rates/program_rate_tables.h"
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
    LoadRateTable(tax, path("St_pod.txt"));
    EXPECT_EQ(tax.cell(1, 0), QStringLiteral("2026-03-05"));
    EXPECT_EQ(tax.cell(1, 1), QStringLiteral("10,5"));
    // A saved file vouches for its newest decision, not for the day it was read.
    EXPECT_TRUE(ReadBytes(path("odsetki.ini")).contains("OstatniaAktualizacja=2026-03-05"));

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
    // A fetch from the bank vouches for the day it was made.
    EXPECT_TRUE(QString::fromLatin1(ReadBytes(path("odsetki.ini")))
                    .contains(QStringLiteral("OstatniaAktualizacja=") +
                              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
}

namespace {

// An archive of the NBP holding the decisions of the given days, each the
// one the bank really took.
QByteArray ArchiveOf(std::initializer_list<const char*> days)
{
    const std::map<QByteArray, std::pair<const char*, const char*>> decisions = {
        {"2025-11-06", {"4,25", "4,75"}}, {"2025-12-04", {"4,00", "4,50"}}, {"2026-03-05", {"3,75", "4,25"}}};
    QByteArray xml = "<stopy_procentowe_archiwum>";
    for (const char* day : days) {
        const auto& [reference, lombard] = decisions.at(day);
        xml += QByteArray("<pozycje obowiazuje_od=\"") + day + "\"><pozycja id=\"ref\" oprocentowanie=\"" + reference
            + "\"/><pozycja id=\"lom\" oprocentowanie=\"" + lombard + "\"/></pozycje>";
    }
    return xml + "</stopy_procentowe_archiwum>";
}

// "date rate" of every row of the table file that the shipped tables cut before
// the latest decisions lack (dated after 2025-10-09, or of the rate 99 no real
// table has), newest first.
std::string NewRows(const QString& path)
{
    RateTable table = MakeEmptyRateTable();
    LoadRateTable(table, path);
    QStringList rows;
    for (int row = 1; row < table.rowCount(); ++row)
        if (table.cell(row, 0) > QLatin1String("2025-10-09") || table.cell(row, 1) == QLatin1String("99"))
            rows << table.cell(row, 0) + QLatin1Char(' ') + table.cell(row, 1);
    return rows.join(QStringLiteral(", ")).toStdString();
}

}  // namespace

// Two updates at once, one from a file with the decision of 2025-11-06 and one
// with those of 2025-11-06 and 2025-12-04: whichever runs first, both days end
// in both tables, once each. Without the folder's lock one run wrote its copy
// over the other's rows about every other time.
TEST_F(RatesUpdate, TwoUpdatesAtOnceNeverLoseARow)
{
    WriteBytes(path("listopad.xml"), ArchiveOf({"2025-11-06"}));
    WriteBytes(path("grudzien.xml"), ArchiveOf({"2025-11-06", "2025-12-04"}));
    const QString program = QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-calc");
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        WriteShippedTablesBeforeLatestDecisions(dir.path());
        QProcess first, second;
        for (QProcess* run : {&first, &second})
            run->start(program, {"rates", "update", "--apply", "--tables", dir.path(), "--config",
                                 path("odsetki.ini"), "--from",
                                 path(run == &first ? "listopad.xml" : "grudzien.xml")});
        for (QProcess* run : {&first, &second}) {
            ASSERT_TRUE(run->waitForFinished(30000));
            EXPECT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
        }
        EXPECT_EQ(NewRows(path("St_pod.txt")), "2025-12-04 11, 2025-11-06 11,5");
        EXPECT_EQ(NewRows(path("St_ust.txt")), "2025-12-04 9,5, 2025-11-06 9,75");
        if (HasFailure())
            break;
    }
}

// The window's "Dodaj" of an old rate it had left out, beside an update: the
// window holds the table read before the update wrote it, and never writes that
// copy over the update's rows; the update never writes over the window's row.
TEST_F(RatesUpdate, AWindowSideChangeBesideAnUpdateLosesNoRowOfEither)
{
    WriteBytes(path("grudzien.xml"), ArchiveOf({"2025-11-06", "2025-12-04"}));
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        WriteShippedTablesBeforeLatestDecisions(dir.path());
        ProgramRateTables window(dir.path(), kPolish);
        ASSERT_TRUE(window.load(RateTableId::Tax));
        QProcess update;
        update.start(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-calc"),
                     {"rates", "update", "--apply", "--tables", dir.path(), "--config", path("odsetki.ini"), "--from",
                      path("grudzien.xml")});
        // Before the update reads, while it runs, or after it has written.
        if (round % 3 == 1)
            QThread::msleep(static_cast<unsigned long>(50 * round));
        if (round % 3 == 2) {
            ASSERT_TRUE(update.waitForFinished(30000));
        }
        window.add(RateTableId::Tax, DayFromYmd(2025, 6, 15), QStringLiteral("99"));
        if (update.state() != QProcess::NotRunning) {
            ASSERT_TRUE(update.waitForFinished(30000));
        }
        EXPECT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
        EXPECT_EQ(NewRows(path("St_pod.txt")), "2025-12-04 11, 2025-11-06 11,5, 2025-06-15 99");
        if (HasFailure())
            break;
    }
}

// Every refusal of an update leaves every file as it was: exit 2 and the reason.
TEST_F(RatesUpdate, AnUpdateThatCannotBeMadeWhollyChangesNoFileAndSaysWhy)
{
    WriteBytes(path("odsetki.ini"), "[Glowne]\r\nOstatniaAktualizacja=2025-10-09\r\n");
    WriteBytes(path("daleko.xml"), "<stopy_procentowe><tabela><pozycja id=\"ref\" oprocentowanie=\"3,50\" "
                                   "obowiazuje_od=\"9999-12-31\"/></tabela></stopy_procentowe>");
    const QByteArray taxTable = ReadBytes(path("St_pod.txt"));
    const struct {
        const char* name;
        std::function<void()> damage, repair;
        const char* from;
        QString says;
    } cases[] = {
        {"read-only St_ust.txt", [&] { MakeReadOnly(path("St_ust.txt")); },
         [&] { QFile::setPermissions(path("St_ust.txt"), QFile::ReadOwner | QFile::WriteOwner); },
         "stopy_procentowe_archiwum.xml",
         QStringLiteral("Nie można zapisać pliku „%1” (plik jest tylko do odczytu); żaden plik nie został zmieniony.")
             .arg(path("St_ust.txt"))},
        {"read-only odsetki.ini", [&] { MakeReadOnly(path("odsetki.ini")); },
         [&] { QFile::setPermissions(path("odsetki.ini"), QFile::ReadOwner | QFile::WriteOwner); },
         "stopy_procentowe_archiwum.xml", QStringLiteral("Nie można zapisać pliku „%1”").arg(path("odsetki.ini"))},
        {"truncated St_pod.txt", [&] { WriteBytes(path("St_pod.txt"), taxTable.left(taxTable.size() / 2)); },
         [&] { WriteBytes(path("St_pod.txt"), taxTable); }, "stopy_procentowe.xml",
         QStringLiteral("Tabela „%1” nie nadaje się do obliczeń: ").arg(path("St_pod.txt"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        const QByteArray before = tables() + ReadBytes(path("odsetki.ini"));
        const CalcRun run = calc({"rates", "update", "--from", NbpFixture(c.from), "--apply"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tamblor-calc: ") + c.says)) << run.err.toStdString();
        EXPECT_EQ(tables() + ReadBytes(path("odsetki.ini")), before);
        c.repair();
    }
    const CalcRun far = calc({"rates", "update", "--from", path("daleko.xml"), "--apply"});
    EXPECT_EQ(far.exitCode, 2);
    EXPECT_TRUE(far.err.contains(QStringLiteral("od dnia 31.12.9999 przypada ponad 60 dni po dniu dzisiejszym")))
        << far.err.toStdString();
    EXPECT_EQ(ReadBytes(path("St_pod.txt")), taxTable);
}

// A file older than the tables' newest rows adds nothing and does not mark the
// tables as current: the staleness note stays.
TEST_F(RatesUpdate, AnOldFileLeavesTheDayOfTheLastUpdateAlone)
{
    WriteBytes(path("odsetki.ini"), "[Glowne]\r\nOstatniaAktualizacja=2025-10-09\r\n");
    WriteBytes(path("stare.xml"), ArchiveOf({"2025-11-06"}));
    ASSERT_EQ(calc({"rates", "update", "--from", path("stare.xml"), "--apply"}).exitCode, 0);
    const QByteArray ini = ReadBytes(path("odsetki.ini"));
    EXPECT_TRUE(ini.contains("OstatniaAktualizacja=2025-11-06")) << ini.toStdString();
    const CalcRun again = calc({"rates", "update", "--from", path("stare.xml"), "--apply"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(ReadBytes(path("odsetki.ini")), ini);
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
