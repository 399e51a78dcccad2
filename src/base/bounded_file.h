#pragma once
#include <QByteArray>
#include <QString>

// Tables, lists and settings are small files, so a file far larger than any real
// one is damage, not data: reading it whole would take the memory of the machine.
constexpr qint64 kMaxReadFileBytes = 64 * 1024 * 1024;

enum class FileRead { Read, CannotOpen, NotRegular, TooLarge };

// Reads the whole file into `bytes` unless it cannot be opened, is no regular
// file (a FIFO, a device, a folder: never waited on) or holds more than
// `maxBytes`; then `bytes` is left empty.
FileRead ReadWholeFile(const QString& path, QByteArray* bytes, qint64 maxBytes = kMaxReadFileBytes);

// The error of a rate table or list file that does not read: "Plik jest pusty
// lub uszkodzony: <path>".
[[noreturn]] void ThrowCorruptFile(const QString& path);

// The bytes of a rate table or list file. Throws "Nie można otworzyć pliku
// <path>" when it cannot be opened or is no regular file, and ThrowCorruptFile's
// error when it is larger than any real one.
QByteArray ReadBoundedFile(const QString& path);

// The whole text of a rate table or list file, stored in code page 1250; throws
// as ReadBoundedFile does.
QString ReadCp1250File(const QString& path);
