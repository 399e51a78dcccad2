#pragma once
#include <QString>
#include <QtGlobal>

// Which version of a file a program read: a save through a temporary file gives
// the file a new identity, a write in place a new size or change time, so a
// stamp taken before reading tells later whether the file changed since.
//
//   const FileStamp read = FileStamp::of(path);  ... load ...
//   if (FileStamp::of(path) != read) ... read it again ...
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    static FileStamp of(const QString& path);

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};
