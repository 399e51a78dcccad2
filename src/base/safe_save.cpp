/*
 * Writes files so that a target is either replaced whole or left as it was. A single file goes
 * through QSaveFile. A set goes through FileSetReplacement, which first writes every file to its
 * own temporary beside the target and flushes it to disk, then renames the temporaries over the
 * targets in the order they were added. Any failure removes the temporaries and throws a
 * TamblorError whose Polish reason comes from errno; the destructor also removes what is left, so
 * only add followed by commit changes targets.
 */
#include "base/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"

namespace {

// A file whose write bits are all off is read-only to us, also when the process
// could write it anyway (as the superuser can): the user marked it so on purpose.
bool IsReadOnlyFile(const QFileInfo& info)
{
    constexpr QFile::Permissions anyWrite =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

// Why a file of a set cannot be written, in the words of the update's messages.
QString ReasonOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("brak prawa zapisu w folderze");
    case ENOSPC:
        return QStringLiteral("brak miejsca na dysku");
    case EDQUOT:
        return QStringLiteral("przekroczony przydział miejsca na dysku");
    case EROFS:
        return QStringLiteral("dysk tylko do odczytu");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("nie ma takiego folderu");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

[[noreturn]] void ThrowCannotWrite(const QString& path, const QString& why)
{
    throw TamblorError(QStringLiteral("Nie można zapisać pliku „%1” (%2); żaden plik nie został zmieniony.")
                           .arg(QDir::toNativeSeparators(path), why));
}

bool WriteAll(int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped. An
        // interrupted call is retried, and zero bytes written counts as a failure so the loop
        // cannot spin.
        const ssize_t written = write(descriptor, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

}  // namespace

bool ReplaceFileContents(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    // The committing rename replaces a file whatever its own permission bits are, so read-only
    // files and folders are refused here, before anything is written.
    if (info.exists() && (info.isDir() || IsReadOnlyFile(info)))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

FileSetReplacement::~FileSetReplacement()
{
    removeTemporaries();
}

void FileSetReplacement::add(const QString& path, const QByteArray& bytes)
{
    m_files.push_back({path, bytes, {}});
}

void FileSetReplacement::writeTemporary(File& file)
{
    const QFileInfo info(file.path);
    if (info.exists() && info.isDir())
        ThrowCannotWrite(file.path, QStringLiteral("to jest folder"));
    if (info.exists() && IsReadOnlyFile(info))
        ThrowCannotWrite(file.path, QStringLiteral("plik jest tylko do odczytu"));

    // Beside the target, so that the rename stays on one file system.
    int descriptor = -1;
    QByteArray name;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        name = QFile::encodeName(file.path) + ".tmp" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL makes a name that is already taken fail with EEXIST, and only then is another
        // random name tried; any other error ends the attempts.
        descriptor = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0)
        ThrowCannotWrite(file.path, ReasonOf(errno));
    // Recorded before writing, so that removeTemporaries deletes the temporary also when a later
    // step throws.
    file.temporary = name;

    struct stat target {};
    bool written = WriteAll(descriptor, file.bytes);
    // Taken at once, before stat can change errno.
    int error = errno;
    // The temporary takes the target's permission bits, so the replaced file keeps its mode; for a
    // new target it keeps 0666 less the umask.
    if (written && stat(QFile::encodeName(file.path).constData(), &target) == 0)
        fchmod(descriptor, target.st_mode & 07777);
    // On disk before any target is replaced, so that a crash after the renames
    // finds whole files.
    if (written && fsync(descriptor) != 0) {
        written = false;
        error = errno;
    }
    // A failed close is reported only when nothing failed before it, so the first error is the one
    // named.
    if (close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written)
        ThrowCannotWrite(file.path, ReasonOf(error));
}

void FileSetReplacement::commit()
{
    try {
        for (File& file : m_files)
            writeTemporary(file);
    } catch (...) {
        removeTemporaries();
        throw;
    }
    QStringList replaced;
    for (File& file : m_files) {
        if (rename(file.temporary.constData(), QFile::encodeName(file.path).constData()) != 0) {
            const int error = errno;
            removeTemporaries();
            QString message = QStringLiteral("Nie można zapisać pliku „%1” (%2)")
                                  .arg(QDir::toNativeSeparators(file.path), ReasonOf(error));
            message += replaced.isEmpty() ? QStringLiteral("; żaden plik nie został zmieniony.")
                                          : QStringLiteral("; zmienione zostały już: %1.").arg(replaced.join(", "));
            throw TamblorError(message);
        }
        // Cleared after each rename, so that a later cleanup does not unlink the file now in
        // place. For example, with three files and a failed second rename, the message lists the
        // first file as changed, and the second and third temporaries are removed.
        file.temporary.clear();
        replaced << QDir::toNativeSeparators(file.path);
    }
}

void FileSetReplacement::removeTemporaries()
{
    for (File& file : m_files) {
        if (!file.temporary.isEmpty())
            unlink(file.temporary.constData());
        file.temporary.clear();
    }
}
