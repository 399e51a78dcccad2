#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "rates/nbp_rates.h"

class QNetworkAccessManager;
class QNetworkReply;

// The NBP's two files at their published addresses.
inline constexpr const char* kNbpCurrentTableAddress = "https://static.nbp.pl/dane/stopy/stopy_procentowe.xml";
inline constexpr const char* kNbpArchiveAddress = "https://static.nbp.pl/dane/stopy/stopy_procentowe_archiwum.xml";

struct NbpFetchLimits {
    int timeoutMs = 15000;                 // for the whole answer
    qint64 maxBytes = kMaxNbpFileBytes;    // a longer answer is not the bank's file
    // Trusted besides the system's authorities (a test server's own certificate).
    QList<QSslCertificate> extraTrusted;
};

// One download of an NBP file over https, never plain http: a redirect is
// followed only to https on the same host, an answer is cut off past
// limits.maxBytes or after limits.timeoutMs, and the certificate is checked as
// usual. finished() comes exactly once, with the body or with a Polish sentence
// saying what failed.
class NbpDownload : public QObject {
    Q_OBJECT
public:
    NbpDownload(QNetworkAccessManager* manager, const NbpFetchLimits& limits, QObject* parent = nullptr);
    ~NbpDownload() override;

    // An address that is no https:// address with a host and a usable port
    // finishes at once, saying what is wrong with it (NbpAddressProblem).
    void start(const QString& address);
    // Stops the download; finished() then says it was cancelled.
    void cancel();

signals:
    void finished(const QByteArray& body, const QString& error);

private:
    void onReadyRead();
    void onRedirected(const QUrl& target);
    void onFinished();
    void fail(const QString& error);
    void finish(const QByteArray& body, const QString& error);

    QNetworkAccessManager* m_manager;
    NbpFetchLimits m_limits;
    QUrl m_address;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    QByteArray m_body;
    QList<QUrl> m_redirects;   // the targets followed so far
    QString m_error;   // the first failure, set before the reply is aborted
    bool m_done = false;
};

// The download, waited for in a local event loop (for the command line). An
// empty text, or what failed.
QString FetchNbpAddress(const QString& address, QByteArray* body);
QString FetchNbpAddress(const QString& address, QByteArray* body, const NbpFetchLimits& limits);
