/*
 * Takes a file's stat data as a stamp: device, inode, size, and modification and change times in
 * nanoseconds. Equality compares every field, so any difference means another version of the file.
 */
#include "base/file_stamp.h"

#include <QFile>
#include <sys/stat.h>

FileStamp FileStamp::of(const QString& path)
{
    struct stat status {};
    FileStamp stamp;
    // A path stat cannot read gives the default stamp with exists false, so two unreadable paths
    // compare equal.
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    constexpr qint64 kNs = 1000000000;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modifiedNs = status.st_mtim.tv_sec * kNs + status.st_mtim.tv_nsec;
    stamp.changedNs = status.st_ctim.tv_sec * kNs + status.st_ctim.tv_nsec;
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}
