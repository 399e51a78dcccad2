#include "base/bounded_file.h"

#include <QFile>

FileRead ReadWholeFile(const QString& path, QByteArray* bytes, qint64 maxBytes)
{
    bytes->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileRead::CannotOpen;
    // read() stops one byte past the bound, so a file that grows meanwhile (or a
    // device that reports no size) is caught as well.
    if (file.size() > maxBytes)
        return FileRead::TooLarge;
    *bytes = file.read(maxBytes + 1);
    if (bytes->size() > maxBytes) {
        bytes->clear();
        return FileRead::TooLarge;
    }
    return FileRead::Read;
}
