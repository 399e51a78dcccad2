#include "app/gui/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {
const QByteArray kComeForward = "come-forward\n";
const QByteArray kDone = "ok\n";

QString CurrentUserName()
{
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QDir::home().dirName();
}
}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& key, QObject* parent)
    : QObject(parent), m_key(key)
{
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::keyFor(const QString& applicationTitle)
{
    return keyFor(applicationTitle, CurrentUserName());
}

QString SingleInstanceGuard::keyFor(const QString& applicationTitle, const QString& userName)
{
    // The key names a file and a socket: keep it to safe characters, one "_"
    // in place of each other character. A plain loop: start-up would pay
    // for compiling a regular expression.
    QString key;
    for (const char32_t character : (applicationTitle + QLatin1Char('-') + userName).toUcs4()) {
        const bool safe = (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')
                       || (character >= '0' && character <= '9') || character == '_' || character == '.'
                       || character == '-';
        key += safe ? QChar(character) : QLatin1Char('_');
    }
    return key;
}

bool SingleInstanceGuard::tryToRunAlone()
{
    m_lock = std::make_unique<QLockFile>(QDir::temp().filePath(m_key + QLatin1String(".lock")));
    // Only a dead owner makes the lock stale, never its age: a copy may run for weeks.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    // Holding the lock, any socket of this name is a leftover of a crashed copy.
    QLocalServer::removeServer(m_key);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::answerNewConnections);
    // Without the socket a later copy still finds the lock; it only cannot raise this one.
    m_server->listen(m_key);
    return true;
}

void SingleInstanceGuard::answerNewConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray request = socket->readLine();
            if (request == kComeForward) {
                emit comeForwardRequested();
                socket->write(kDone);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstanceGuard::askRunningCopyToComeForward(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kComeForward);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == kDone;
}
