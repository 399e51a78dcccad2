#pragma once
// A small https server on 127.0.0.1 for tests of downloads: a certificate for
// 127.0.0.1 is made at test time with openssl (in a temporary folder), each
// path answers with the reply registered for it, and nothing listens beyond the
// loopback.
#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

class HttpsTestServer {
public:
    // A reply: the raw status line and headers after "HTTP/1.1 ", and a body;
    // `silent` leaves the request unanswered. With `cutAfter` the connection is
    // dropped, without the TLS closing message, after that many bytes of the
    // body, while its Content-Length still names the whole of it.
    struct Reply {
        QByteArray status = "200 OK";
        QByteArray headers;
        QByteArray body;
        bool silent = false;
        qsizetype cutAfter = -1;
    };

    // False (with `why`) when no certificate could be made or nothing listens.
    bool start(QString* why)
    {
        if (!QSslSocket::supportsSsl()) {
            *why = QStringLiteral("this Qt has no TLS backend");
            return false;
        }
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1"});
        if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0) {
            *why = QStringLiteral("openssl could not make a certificate: ") +
                   QString::fromLocal8Bit(openssl.readAllStandardError());
            return false;
        }
        const auto certificates = QSslCertificate::fromPath(cert);
        QFile keyFile(key);
        if (certificates.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("the certificate made by openssl does not read");
            return false;
        }
        m_certificate = certificates.first();
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(m_certificate);
        ssl.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(ssl);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] { accept(); });
        if (!m_server.listen(QHostAddress::LocalHost)) {
            *why = m_server.errorString();
            return false;
        }
        return true;
    }

    void route(const QByteArray& path, const Reply& reply) { m_routes.insert(path, reply); }

    QString url(const QByteArray& path) const
    {
        return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort()) + QString::fromLatin1(path);
    }
    quint16 port() const { return m_server.serverPort(); }
    const QSslCertificate& certificate() const { return m_certificate; }
    int requests() const { return m_requests; }
    // The request line and headers of the last request.
    const QByteArray& lastRequest() const { return m_lastRequest; }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                ++m_requests;
                const QByteArray path = buffer->left(buffer->indexOf("\r\n")).split(' ').value(1);
                m_lastRequest = buffer->left(end);
                buffer->clear();
                answer(socket, m_routes.value(path, Reply{"404 Not Found", {}, "brak", false}));
            });
        }
    }

    static void answer(QTcpSocket* socket, const Reply& reply)
    {
        if (reply.silent)
            return;
        socket->write("HTTP/1.1 " + reply.status + "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                      "\r\nConnection: close\r\n" + reply.headers + "\r\n");
        if (reply.cutAfter >= 0) {
            socket->write(reply.body.left(reply.cutAfter));
            socket->flush();
            // Time for the bytes to leave, then the connection is closed under the TLS.
            QTimer::singleShot(200, socket, [socket] { socket->abort(); });
            return;
        }
        socket->write(reply.body);
        socket->disconnectFromHost();
    }

    QTemporaryDir m_dir;
    QSslServer m_server;
    QSslCertificate m_certificate;
    QMap<QByteArray, Reply> m_routes;
    int m_requests = 0;
    QByteArray m_lastRequest;
};
