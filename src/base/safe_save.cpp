#include "base/safe_save.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// A file whose write bits are all off is read-only to us, also when the process
// could write it anyway (as the superuser can): the user marked it so on purpose.
bool IsReadOnlyFile(const QFileInfo& info)
{
    constexpr QFile::Permissions anyWrite =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

}  // namespace

bool ReplaceFileContents(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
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
