#include "base/data_folder_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"

namespace {

const QString kLockFileName = QStringLiteral(".tamblor.lock");

// One name per folder, however it was written, so that a folder given twice
// is locked once: a second flock of it by this process would wait for itself.
QString FolderIdentity(const QString& folder)
{
    const QFileInfo info(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool SameFile(int descriptor, const QByteArray& path)
{
    struct stat held {}, named {};
    return fstat(descriptor, &held) == 0 && stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

}  // namespace

DataFolderLock::DataFolderLock(const QStringList& folders, int waitMs)
{
    QStringList identities;
    for (const QString& folder : folders)
        identities << FolderIdentity(folder);
    identities.sort();
    identities.removeDuplicates();
    try {
        for (const QString& folder : identities)
            lockFolder(folder, waitMs);
    } catch (...) {
        for (int descriptor : m_descriptors)
            close(descriptor);
        throw;
    }
}

DataFolderLock::~DataFolderLock()
{
    // Closing the last descriptor of the open file lets go of its flock.
    for (int descriptor : m_descriptors)
        close(descriptor);
}

void DataFolderLock::lockFolder(const QString& folder, int waitMs)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(kLockFileName));
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        int descriptor = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor < 0)
            descriptor = open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            // The file may have been removed and made anew while we waited: a
            // lock on the old one guards nothing.
            if (SameFile(descriptor, path)) {
                m_descriptors.push_back(descriptor);
                return;
            }
            close(descriptor);
            continue;
        }
        const int error = errno;
        close(descriptor);
        if (error != EWOULDBLOCK && error != EINTR)
            return;
        if (deadline.hasExpired())
            throw TamblorError(
                QStringLiteral("Pliki danych w folderze „%1” zmienia inny program (Tamblor lub tamblor-calc) "
                               "i nie skończył przez %2 s; spróbuj ponownie za chwilę.")
                    .arg(QDir::toNativeSeparators(folder))
                    .arg((waitMs + 999) / 1000));
        QThread::msleep(10);
    }
}

QString FolderOfFile(const QString& filePath)
{
    return QFileInfo(filePath).absolutePath();
}
