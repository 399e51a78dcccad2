#pragma once
#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` without ever leaving it half written:
// the bytes go to a temporary file beside it, which is then renamed over the old
// one. Returns false, with any old file left as it was, when the file cannot be
// written: a read-only file (no write permission bit, even for the superuser), a
// folder without write access, a full disk.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes);
