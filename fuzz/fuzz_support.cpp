/*
 * Helpers for the fuzz entries: input bytes saved to a file, a fault report that aborts, and two
 * regional settings used in turn.
 */
#include "fuzz_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

QString WriteFuzzFile(const char* name, const uint8_t* data, size_t size)
{
    // Made once per process, so a repeated name reuses and truncates the same file in the same
    // folder.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        FuzzFault("cannot write the input file");
    return path;
}

void FuzzFault(const char* what)
{
    std::fprintf(stderr, "fuzz fault: %s\n", what);
    std::abort();
}

const RegionalSettings& FuzzRegional(size_t i)
{
    static const RegionalSettings both[2] = {RegionalSettings::polish(), RegionalSettings::english()};
    // Even i gives the Polish settings and odd i the English: i = 5 gives English.
    return both[i % 2];
}
