#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// Small helpers for tests that write a file's exact bytes and read them back.
inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("test could not write " + path.toStdString());
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("test could not read " + path.toStdString());
    return file.readAll();
}

// Takes away every write permission bit, as a user marks a file read-only.
inline void MakeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
}
