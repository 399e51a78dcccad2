#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

// Keeps a second copy of the program from running for the same user. The first
// copy takes a lock file named by the key and listens on a local socket of the
// same name; a later copy finds the lock taken, asks the first copy over the
// socket to come forward, and ends. A lock or socket left behind by a copy that
// crashed is recognised (its process is gone) and taken over.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceGuard(const QString& key, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // The key of a program for the current user, e.g. "Tamblor-anna".
    static QString keyFor(const QString& applicationTitle);
    static QString keyFor(const QString& applicationTitle, const QString& userName);

    // Takes the lock and starts listening; false when another copy holds the lock,
    // or when the lock cannot be taken at all.
    bool tryToRunAlone();

    // From a later copy: asks the running copy to come forward and waits up to
    // `timeoutMs` for it to confirm; false when nobody answered.
    bool askRunningCopyToComeForward(int timeoutMs = 3000);

signals:
    // In the first copy: a later copy asked it to come forward.
    void comeForwardRequested();

private:
    void answerNewConnections();

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
