// The single-instance guard: a later copy finds the running one, asks it to come
// forward and gets its answer; a copy that crashed leaves nothing that blocks the next.
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <gtest/gtest.h>

#include "app/gui/single_instance.h"

namespace {
QString UniqueName()
{
    return QStringLiteral("tamblor-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

bool WaitUntilListening(const QString& key, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        QLocalSocket probe;
        probe.connectToServer(key);
        if (probe.waitForConnected(100))
            return true;
        QThread::msleep(100);
    }
    return false;
}
}  // namespace

TEST(SingleInstanceGuard, KeyNamesTitleAndUserInSafeCharacters)
{
    EXPECT_EQ(SingleInstanceGuard::keyFor(QStringLiteral("Tamblor"), QStringLiteral("anna")),
              QStringLiteral("Tamblor-anna"));
    EXPECT_EQ(SingleInstanceGuard::keyFor(QStringLiteral("Tamblor"), QStringLiteral("ja/n k")),
              QStringLiteral("Tamblor-ja_n_k"));
    // One "_" for each character, whether it takes one UTF-16 unit or two.
    EXPECT_EQ(
        SingleInstanceGuard::keyFor(QStringLiteral("Tamblor"), QString::fromUtf8("żółw.1_x-\xF0\x9F\x98\x80")),
        QStringLiteral("Tamblor-___w.1_x-_"));
}

TEST(SingleInstanceGuard, SecondCopyFindsFirstAndAsksItToComeForward)
{
    const QString key = SingleInstanceGuard::keyFor(QStringLiteral("Tamblor"), UniqueName());

    // The first copy answers from a thread of its own, as another process would.
    auto* first = new SingleInstanceGuard(key);
    ASSERT_TRUE(first->tryToRunAlone());
    std::atomic<int> requests{0};
    QObject::connect(first, &SingleInstanceGuard::comeForwardRequested, first, [&requests] { ++requests; },
                     Qt::DirectConnection);
    QThread thread;
    first->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, first, &QObject::deleteLater);
    thread.start();

    SingleInstanceGuard second(key);
    EXPECT_FALSE(second.tryToRunAlone());
    EXPECT_TRUE(second.askRunningCopyToComeForward(5000));
    EXPECT_EQ(requests.load(), 1);

    thread.quit();
    thread.wait();
    // With the first copy gone, the next one runs alone.
    SingleInstanceGuard third(key);
    EXPECT_TRUE(third.tryToRunAlone());
}

TEST(SingleInstanceGuard, NobodyRunningAskingGetsNoAnswer)
{
    SingleInstanceGuard lonely(SingleInstanceGuard::keyFor(QStringLiteral("Tamblor"), UniqueName()));
    EXPECT_FALSE(lonely.askRunningCopyToComeForward(500));
}

// The real program as the first copy: it is found, it answers, and once it has
// been killed its lock and socket do not keep the next copy from starting.
TEST(SingleInstanceGuard, RunningProgramAnswersAndAfterItsCrashTheNextCopyRuns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("tamblor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor"), program));
    for (const char* table : {"St_pod.txt", "St_ust.txt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAMBLOR_SHIPPED_DATA "/") + QLatin1String(table),
                                folder.filePath(QLatin1String(table))));

    const QString user = UniqueName();
    const QString key = SingleInstanceGuard::keyFor(QStringLiteral("Tamblor"), user);
    QProcess running;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("USER"), user);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    running.setProcessEnvironment(environment);
    running.start(program, {});
    ASSERT_TRUE(running.waitForStarted(5000));
    ASSERT_TRUE(WaitUntilListening(key, 15000));

    SingleInstanceGuard later(key);
    EXPECT_FALSE(later.tryToRunAlone());
    EXPECT_TRUE(later.askRunningCopyToComeForward(5000));

    running.kill();
    ASSERT_TRUE(running.waitForFinished(5000));
    SingleInstanceGuard next(key);
    EXPECT_TRUE(next.tryToRunAlone());
    EXPECT_TRUE(WaitUntilListening(key, 2000));
}
