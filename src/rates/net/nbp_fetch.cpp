/*
 * Downloads one NBP file over https with Qt's network classes, holding the answer to a size bound,
 * a time bound and a rule that redirects stay on https and the same host and port. start() checks
 * the address and sends the request; the reply's readyRead, redirected and finished signals drive
 * onReadyRead, onRedirected and onFinished. Every failure goes through fail(), which keeps the
 * first sentence in m_error and aborts a running reply so that its finished() reports it. finish()
 * is the one exit, guarded by m_done, that stops the timer, lets go of the reply and emits
 * finished(); FetchNbpAddress waits for it in a local event loop.
 */
#include "rates/net/nbp_fetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include "rates/nbp_address.h"

namespace {

bool IsHttps(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}

// 0,4 or 15 or 2: a figure of a message, with the Polish decimal comma.
QString Figure(double value)
{
    // Three significant digits: 0.4 gives "0,4", 15 gives "15", 2.0 gives "2".
    return QString::number(value, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The NBP's files lie one redirect away at most; ten is a loop.
constexpr qsizetype kMaxRedirects = 10;

QString RedirectLoop(const QUrl& address)
{
    return QStringLiteral("Serwer %1 przekierowuje w kółko (pętla przekierowań) — pliku nie pobrano.")
        .arg(PolishQuoted(address.host()));
}

}  // namespace

NbpDownload::NbpDownload(QNetworkAccessManager* manager, const NbpFetchLimits& limits, QObject* parent)
    : QObject(parent), m_manager(manager), m_limits(limits)
{
    m_timer.setSingleShot(true);
    // The single-shot timer is started once in start() and never restarted, so it bounds the whole
    // download rather than a pause; timeoutMs 15000 reads as 15 s.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("Serwer %1 nie odpowiedział w ciągu %2 s.")
                 .arg(PolishQuoted(m_address.host()))
                 .arg(Figure(m_limits.timeoutMs / 1000.0)));
    });
}

NbpDownload::~NbpDownload()
{
    if (m_reply) {
        // Disconnecting first keeps the abort's signals from calling back into this object as it
        // is destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void NbpDownload::start(const QString& addressText)
{
    const QUrl address(addressText);
    m_address = address;
    QString problem = NbpAddressProblem(addressText);
    // The https check runs only when NbpAddressProblem found nothing, so the more specific
    // sentence wins.
    if (problem.isEmpty() && !IsHttps(address))
        problem = QStringLiteral("Adres %1 nie jest poprawnym adresem internetowym.").arg(PolishQuoted(addressText));
    if (!problem.isEmpty()) {
        // Reported from the event loop, as every other outcome is.
        QTimer::singleShot(0, this, [this, problem] { finish({}, problem); });
        return;
    }
    QNetworkRequest request(address);
    // With this policy Qt follows a redirect only after redirectAllowed() is emitted, which lets
    // onRedirected vet each target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // The file as it is: a compressed answer would pass the size bound as a few
    // bytes and could unpack to any size.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!m_limits.extraTrusted.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_limits.extraTrusted);
        request.setSslConfiguration(ssl);
    }
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &NbpDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::redirected, this, &NbpDownload::onRedirected);
    connect(m_reply, &QNetworkReply::finished, this, &NbpDownload::onFinished);
    m_timer.start(m_limits.timeoutMs);
}

void NbpDownload::cancel()
{
    fail(QStringLiteral("Pobieranie stawek NBP przerwano."));
}

void NbpDownload::onReadyRead()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Two checks: what is kept plus what waits, and the announced Content-Length; with a 2 MiB
    // bound, a Content-Length of 3 MiB fails on the first readyRead before any byte is kept.
    if (m_body.size() + m_reply->bytesAvailable() > m_limits.maxBytes ||
        (length.isValid() && length.toLongLong() > m_limits.maxBytes)) {
        fail(QStringLiteral("Odpowiedź z %1 jest większa niż %2 MiB, nie jest plikiem stóp procentowych NBP.")
                 .arg(PolishQuoted(m_address.toString()))
                 .arg(Figure(m_limits.maxBytes / (1024.0 * 1024.0))));
        return;
    }
    m_body += m_reply->readAll();
}

void NbpDownload::onRedirected(const QUrl& target)
{
    if (!IsHttps(target) || target.host().compare(m_address.host(), Qt::CaseInsensitive) != 0 ||
        target.port(443) != m_address.port(443)) {
        fail(QStringLiteral("Serwer %1 przekierowuje do %2 — poza https:// i tego samego serwera stawki NBP nie są "
                            "pobierane.")
                 .arg(PolishQuoted(m_address.host()), PolishQuoted(target.toString())));
        return;
    }
    // A server that sends the download round in a circle is said to do so (Qt
    // ends such a chain with no error and a status that is no answer).
    m_redirects.push_back(target);
    // A target seen twice means a circle, e.g. A to B to A; eleven redirects end it even without a
    // repeat.
    if (m_redirects.size() > kMaxRedirects || m_redirects.count(target) > 1) {
        fail(RedirectLoop(m_address));
        return;
    }
    emit m_reply->redirectAllowed();
}

void NbpDownload::onFinished()
{
    if (m_done)
        return;
    // m_error is set before fail() aborts, so the sentence it holds is reported rather than the
    // abort's own error.
    if (!m_error.isEmpty()) {
        finish({}, m_error);
        return;
    }
    const QString address = PolishQuoted(m_address.toString());
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = m_reply->error();
    if (error == QNetworkReply::TooManyRedirectsError) {
        finish({}, RedirectLoop(m_address));
        return;
    }
    // Status 0 means no HTTP answer came at all, as with a refused connection, an unknown host or
    // a failed certificate check.
    if (error != QNetworkReply::NoError && status == 0) {
        finish({}, QStringLiteral("Nie można pobrać %1: %2.").arg(address, m_reply->errorString()));
        return;
    }
    // Any answer but 200, including a 3xx left over, is refused with its status, e.g. "błędem HTTP
    // 404".
    if (status != 200) {
        finish({}, QStringLiteral("Serwer odpowiedział na %1 błędem HTTP %2.").arg(address).arg(status));
        return;
    }
    // After the status line any error (the connection cut, a TLS record left
    // half) means the body is not whole.
    if (error != QNetworkReply::NoError) {
        finish({}, QStringLiteral("Pobieranie %1 zostało przerwane przed końcem pliku: %2.")
                       .arg(address, m_reply->errorString()));
        return;
    }
    const QByteArray encoding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
    // Checked because the request asked for identity; a compressed body would escape the size
    // bound.
    if (!encoding.isEmpty() && encoding != "identity") {
        finish({}, QStringLiteral("Serwer przysłał %1 w postaci skompresowanej (%2), o którą nie proszono — "
                                  "pliku nie przyjęto.")
                       .arg(address, QString::fromLatin1(encoding)));
        return;
    }
    // One last read picks up bytes that came with finished() and no readyRead, and applies the
    // size bound to them.
    onReadyRead();
    if (!m_error.isEmpty()) {
        finish({}, m_error);
        return;
    }
    finish(m_body, {});
}

void NbpDownload::fail(const QString& error)
{
    // The first failure wins: a timeout after a cancel, or the reverse, changes nothing.
    if (m_done || !m_error.isEmpty())
        return;
    m_error = error;
    if (m_reply && m_reply->isRunning()) {
        m_reply->abort();   // finished() follows, and reports m_error
        return;
    }
    // With no running reply, e.g. a cancel after the reply ended, nothing would call finish(), so
    // it is called here.
    finish({}, m_error);
}

void NbpDownload::finish(const QByteArray& body, const QString& error)
{
    if (m_done)
        return;
    // Set first, so that any call back into fail(), onFinished() or finish() while finishing
    // returns at once.
    m_done = true;
    m_timer.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    const QByteArray result = body;   // `body` may be m_body
    m_body.clear();
    emit finished(result, error);
}

QString FetchNbpAddress(const QString& address, QByteArray* body)
{
    return FetchNbpAddress(address, body, NbpFetchLimits{});
}

QString FetchNbpAddress(const QString& address, QByteArray* body, const NbpFetchLimits& limits)
{
    // The manager and the download live on the stack for this one call; `body` is written only by
    // the lambda below.
    QNetworkAccessManager manager;
    NbpDownload download(&manager, limits);
    QEventLoop loop;
    QString error;
    QObject::connect(&download, &NbpDownload::finished, &loop, [&](const QByteArray& got, const QString& failure) {
        *body = got;
        error = failure;
        loop.quit();
    });
    download.start(address);
    loop.exec();
    return error;
}
