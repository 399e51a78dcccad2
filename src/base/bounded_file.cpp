#include "base/bounded_file.h"

#include <QFile>
#include <algorithm>

#include "base/code_page.h"
#include "base/errors.h"

FileRead ReadWholeFile(const QString& path, QByteArray* bytes, qint64 maxBytes)
{
    bytes->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileRead::CannotOpen;
    if (file.size() > maxBytes)
        return FileRead::TooLarge;
    // Read in pieces up to one byte past the bound, so that a file that grows
    // meanwhile (or a device that reports no size) is caught as well. A single
    // read(maxBytes + 1) would take a buffer of the whole bound for every file,
    // however small.
    constexpr qint64 kPiece = 64 * 1024;
    bytes->reserve(static_cast<qsizetype>(std::min(file.size(), maxBytes) + 1));
    while (bytes->size() <= maxBytes) {
        const qsizetype before = bytes->size();
        const qint64 want = std::min(kPiece, maxBytes + 1 - before);
        bytes->resize(before + static_cast<qsizetype>(want));
        const qint64 got = file.read(bytes->data() + before, want);
        bytes->resize(before + static_cast<qsizetype>(std::max<qint64>(got, 0)));
        if (got <= 0)
            break;
    }
    if (bytes->size() > maxBytes) {
        bytes->clear();
        return FileRead::TooLarge;
    }
    return FileRead::Read;
}

void ThrowCorruptFile(const QString& path)
{
    throw TamblorError(QString::fromUtf8("Plik jest pusty lub uszkodzony: ") + path);
}

QString ReadCp1250File(const QString& path)
{
    QByteArray bytes;
    switch (ReadWholeFile(path, &bytes)) {
    case FileRead::CannotOpen: throw TamblorError(CannotOpenFileMessage(path));
    case FileRead::TooLarge: ThrowCorruptFile(path);
    case FileRead::Read: break;
    }
    return DecodeCp1250(bytes);
}
