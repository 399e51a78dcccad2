// Downloads of the NBP files from an https server on the loopback, each read as
// the update reads them; and the same through the program tamblor-nbp-fetch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

#include "rates/nbp_address.h"
#include "rates/net/nbp_fetch.h"
#include "support/core_application.h"
#include "support/file_bytes.h"
#include "support/https_test_server.h"
#include "support/serving_process.h"

namespace {

// Reads a file from the test data's nbp folder whole, so the server's replies and the program's
// output are checked against the same bytes.
QByteArray Fixture(const char* name)
{
    return ReadBytes(QStringLiteral(TAMBLOR_TEST_DATA "/nbp/") + QString::fromLatin1(name));
}

// Each test gets a freshly started HTTPS server on the loopback with every route below, and its
// own NbpFetchLimits. The only change to the default limits is trusting that server's certificate,
// and a test may change the limits further before it fetches.
class NbpFetch : public ::testing::Test {
protected:
    // The downloads run on the Qt event loop, which needs an application object; it is made once
    // for the whole suite, not once per test.
    static void SetUpTestSuite()
    {
        EnsureCoreApplication();
    }

    void SetUp() override
    {
        QString why;
        // If the server cannot start, every test here would fail for that reason alone, so the
        // test stops and prints why.
        ASSERT_TRUE(server.start(&why)) << why.toStdString();
        server.route("/stopy_procentowe.xml", {"200 OK", "Content-Type: text/xml\r\n", Fixture("stopy_procentowe.xml")});
        server.route("/malformed.xml", {"200 OK", {}, Fixture("malformed.xml")});
        server.route("/unknown_shape.xml", {"200 OK", {}, Fixture("unknown_shape.xml")});
        // Three MiB of spaces is more than the 2 MiB that the expected message names, so this
        // download must end on the size limit and not on the end of the body.
        server.route("/3mib.xml", {"200 OK", {}, QByteArray(3 * 1024 * 1024, ' ')});
        // This redirect goes to plain http on the same address and port; refusing it shows that
        // the scheme is checked again after a redirect, not only on the first address.
        server.route("/to-http", {"302 Found",
                                  "Location: http://127.0.0.1:" + QByteArray::number(server.port()) +
                                      "/stopy_procentowe.xml\r\n",
                                  {}});
        server.route("/to-other-host", {"302 Found",
                                        "Location: https://localhost:" + QByteArray::number(server.port()) +
                                            "/stopy_procentowe.xml\r\n",
                                        {}});
        // A relative Location on the same server, which
        // GetsTheFileOverHttpsAlsoThroughARedirectOnTheSameServer must follow to the real file.
        server.route("/moved", {"301 Moved Permanently", "Location: /stopy_procentowe.xml\r\n", {}});
        // This route's reply never comes, which the timeout case and
        // CancelEndsAWaitingDownloadAtOnce rely on.
        server.route("/silent", {"", {}, {}, true});
        // Broken transfers: the connection cut after 300 bytes of the file, and
        // a body compressed without being asked for (4 KiB of zeros in gzip).
        HttpsTestServer::Reply cut{"200 OK", {}, Fixture("stopy_procentowe.xml")};
        cut.cutAfter = 300;
        server.route("/cut.xml", cut);
        server.route("/gzip.xml", {"200 OK", "Content-Encoding: gzip\r\n",
                                   QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xed\xc1\x01\x0d\x00\x00\x00"
                                              "\xc2\xa0\xf7\x4f\x6d\x0f\x07\x14\x00\x00\x00\xf0\x6e\x11\x00\x1c"
                                              "\xc7\x00\x10\x00\x00",
                                              38)});
        // It redirects to itself, so following it can only end on a redirect loop.
        server.route("/loop", {"302 Found", "Location: /loop\r\n", {}});
        // Only these limits trust the self-signed certificate; AnUntrustedCertificateIsRefused
        // clears the list to show that without it the connection fails.
        limits.extraTrusted = {server.certificate()};
    }

    // Passes the fixture's limits as they stand at the call, so a test that changes limits affects
    // every fetch after that change.
    QString fetch(const char* path, QByteArray* body) { return FetchNbpAddress(server.url(path), body, limits); }

    HttpsTestServer server;
    NbpFetchLimits limits;
};


// tamblor-nbp-fetch run as tamblor-calc runs it; it trusts the test server's
// certificate only through --ca-file.
class NbpFetchProgram : public NbpFetch {
protected:
    // The base SetUp must run first: it starts the server whose certificate is then written as PEM
    // for --ca-file.
    void SetUp() override
    {
        NbpFetch::SetUp();
        WriteBytes(caFile(), server.certificate().toPem());
    }

    // The file lives in dir, which is removed together with the fixture.
    QString caFile() const { return dir.filePath(QStringLiteral("serwer.pem")); }

    // Runs the built program with these arguments and gives back its exit code, standard output
    // and standard error.
    ServedRun fetch(const QStringList& arguments) const
    {
        return RunWhileServing(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-nbp-fetch"), arguments);
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(NbpFetch, GetsTheFileOverHttpsAlsoThroughARedirectOnTheSameServer)
{
    // Each path must yield a body that parses to rates whose newest decision is 2026-03-05, so
    // /moved is only accepted if its redirect was followed to the whole file.
    for (const char* path : {"/stopy_procentowe.xml", "/moved"}) {
        QByteArray body;
        ASSERT_EQ(fetch(path, &body), QString()) << path;
        NbpRates rates;
        EXPECT_EQ(ReadNbpRatesXml(body, server.url(path), &rates), QString());
        EXPECT_EQ(rates.newestDecision(), DayFromYmd(2026, 3, 5));
    }
}

TEST_F(NbpFetch, EveryFailureIsNamedInPolishAndGivesNoBody)
{
    // Only the server that never answers gets a short timeout: on a busy
    // machine 3 MiB over TLS can take longer than that to reach the size limit.
    const int kDefaultTimeoutMs = NbpFetchLimits{}.timeoutMs;
    const struct {
        const char* path;
        int timeoutMs;
        const char* says;
    } cases[] = {
        {"/missing.xml", kDefaultTimeoutMs, "błędem HTTP 404"},
        {"/3mib.xml", kDefaultTimeoutMs, "jest większa niż 2 MiB"},
        {"/to-http", kDefaultTimeoutMs, "przekierowuje do „http://127.0.0.1"},
        {"/to-other-host", kDefaultTimeoutMs, "przekierowuje do „https://localhost"},
        {"/silent", 400, "nie odpowiedział w ciągu 0,4 s"},
        {"/cut.xml", kDefaultTimeoutMs, "zostało przerwane przed końcem pliku"},
        {"/gzip.xml", kDefaultTimeoutMs, "w postaci skompresowanej (gzip)"},
        {"/loop", kDefaultTimeoutMs, "przekierowuje w kółko (pętla przekierowań)"},
    };
    for (const auto& c : cases) {
        limits.timeoutMs = c.timeoutMs;
        // The body starts out non-empty, so isEmpty below proves that a failure clears it and does
        // not just leave it untouched.
        QByteArray body = "stale";
        const QString error = fetch(c.path, &body);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << c.path << ": " << error.toStdString();
        EXPECT_TRUE(body.isEmpty()) << c.path;
    }
    // Fetched whole, and still refused by the reader.
    for (const char* path : {"/malformed.xml", "/unknown_shape.xml"}) {
        QByteArray body;
        ASSERT_EQ(fetch(path, &body), QString());
        NbpRates rates;
        EXPECT_FALSE(ReadNbpRatesXml(body, server.url(path), &rates).isEmpty());
        EXPECT_TRUE(rates.empty());
    }
}

TEST_F(NbpFetch, PlainHttpIsRefusedBeforeAnyConnection)
{
    QByteArray body;
    const QString error = FetchNbpAddress(
        QStringLiteral("http://127.0.0.1:%1/stopy_procentowe.xml").arg(server.port()), &body, limits);
    EXPECT_TRUE(error.contains(QStringLiteral("nie zaczyna się od https://"))) << error.toStdString();
    // A request count of zero shows that the scheme was refused before any connection was made.
    EXPECT_EQ(server.requests(), 0);
}

// The file is asked for as it is, never compressed.
TEST_F(NbpFetch, AsksForTheFileUncompressed)
{
    QByteArray body;
    ASSERT_EQ(fetch("/stopy_procentowe.xml", &body), QString());
    // This checks the raw request text the server received; the /gzip.xml route covers a server
    // that compresses anyway.
    EXPECT_TRUE(server.lastRequest().contains("\r\nAccept-Encoding: identity")) << server.lastRequest().toStdString();
}

// An address without a host or with a port out of range says what is wrong
// with it (it said the empty address „” did not begin with https://).
TEST_F(NbpFetch, AnUnusableAddressSaysWhatIsWrongWithIt)
{
    const struct {
        QString address;
        QString says;
    } cases[] = {
        {"https:///x", "W adresie „https:///x” brak nazwy serwera po https://."},
        {"https://:443/x", "W adresie „https://:443/x” brak nazwy serwera po https://."},
        {"https://127.0.0.1:99999/x", "W adresie „https://127.0.0.1:99999/x” numer portu „99999” nie leży między 1 "
                                      "a 65535."},
        {"https://127.0.0.1:0/x", "W adresie „https://127.0.0.1:0/x” numer portu „0” nie leży między 1 a 65535."},
        {"ftp://127.0.0.1/x", "Adres „ftp://127.0.0.1/x” nie zaczyna się od https:// — stawki NBP są pobierane "
                              "tylko przez połączenie szyfrowane."},
    };
    for (const auto& c : cases) {
        QByteArray body;
        // The whole message is compared, not just a part, because each case names its own fault.
        EXPECT_EQ(FetchNbpAddress(c.address, &body, limits), c.says);
    }
    // An IPv6 literal with a port, a query and a fragment is a usable address too.
    EXPECT_EQ(NbpAddressProblem(server.url("/stopy_procentowe.xml")), QString());
    EXPECT_EQ(NbpAddressProblem("https://[::1]:8443/a?b#c"), QString());
    // No case, valid or not, reached the server.
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(NbpFetch, AnUntrustedCertificateIsRefused)
{
    // With extraTrusted cleared, only the system's authorities remain, and they do not know the
    // test server.
    limits.extraTrusted.clear();
    QByteArray body;
    const QString error = fetch("/stopy_procentowe.xml", &body);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można pobrać"))) << error.toStdString();
    // The refusal happens during the handshake, before the server has counted any request.
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(NbpFetch, CancelEndsAWaitingDownloadAtOnce)
{
    // Drives NbpDownload directly, the asynchronous form, which reports body and error through its
    // finished signal.
    QNetworkAccessManager manager;
    NbpDownload download(&manager, limits);
    QString error;
    bool finished = false;
    QObject::connect(&download, &NbpDownload::finished, [&](const QByteArray&, const QString& e) {
        error = e;
        finished = true;
    });
    QElapsedTimer clock;
    clock.start();
    download.start(server.url("/silent"));
    // The cancel comes 200 ms after the start, while /silent keeps the download waiting.
    QTimer::singleShot(200, [&] { download.cancel(); });
    // Each pass waits at most 50 ms for events, so the clock is checked often, and the 5000 ms
    // bound ends the test if cancel never finishes.
    while (!finished && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(finished);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(error, QStringLiteral("Pobieranie stawek NBP przerwano."));
}

TEST_F(NbpFetchProgram, WritesTheBodyToStandardOutputTrustingTheGivenCertificate)
{
    // The -- ends the options, so the address that follows is read only as an address.
    const ServedRun run = fetch({"--ca-file", caFile(), "--", server.url("/stopy_procentowe.xml")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Standard output must hold exactly the served bytes, with nothing added.
    EXPECT_EQ(run.out, Fixture("stopy_procentowe.xml"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST_F(NbpFetchProgram, FailuresExitWith1AndAPolishSentenceWrongArgumentsWith2)
{
    const QString unreadable = dir.filePath(QStringLiteral("brak.pem"));
    // Failed downloads exit with 1; an unreadable CA file, no arguments, an unknown option or two
    // addresses exit with 2.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        // The system's authorities alone do not know the test server.
        {{server.url("/stopy_procentowe.xml")}, 1, "Nie można pobrać"},
        {{"--ca-file", caFile(), server.url("/brak.xml")}, 1, "błędem HTTP 404"},
        {{"--ca-file", caFile(), server.url("/3mib.xml")}, 1, "jest większa niż 2 MiB"},
        {{"--ca-file", caFile(), server.url("/to-http")}, 1, "przekierowuje do „http://127.0.0.1"},
        {{"--ca-file", caFile(), server.url("/cut.xml")}, 1, "zostało przerwane przed końcem pliku"},
        {{"--ca-file", caFile(), server.url("/gzip.xml")}, 1, "w postaci skompresowanej (gzip)"},
        {{"--ca-file", caFile(), server.url("/stopy_procentowe.xml").replace("https:", "http:")}, 1,
         "nie zaczyna się od https://"},
        {{"--ca-file", unreadable, server.url("/stopy_procentowe.xml")}, 2, "nie zawiera certyfikatu"},
        {{}, 2, "Użycie: tamblor-nbp-fetch"},
        {{"--insecure", server.url("/stopy_procentowe.xml")}, 2, "Użycie: tamblor-nbp-fetch"},
        {{server.url("/stopy_procentowe.xml"), server.url("/3mib.xml")}, 2, "Użycie: tamblor-nbp-fetch"},
    };
    for (const auto& c : cases) {
        const ServedRun run = fetch(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.says;
        // Every message begins with the program's name, whatever the exit code.
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tamblor-nbp-fetch: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        // On any failure nothing reaches standard output, so a caller never takes a partial body
        // for the file.
        EXPECT_TRUE(run.out.isEmpty()) << c.says;
    }
}
