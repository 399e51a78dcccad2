#pragma once
#include <QByteArray>
#include <QString>

// Tables, lists and settings are small files, so a file far larger than any real
// one is damage, not data: reading it whole would take the memory of the machine.
constexpr qint64 kMaxReadFileBytes = 64 * 1024 * 1024;

enum class FileRead { Read, CannotOpen, TooLarge };

// Reads the whole file into `bytes` unless it cannot be opened or holds more than
// `maxBytes`; then `bytes` is left empty.
FileRead ReadWholeFile(const QString& path, QByteArray* bytes, qint64 maxBytes = kMaxReadFileBytes);

// The error of a rate table or list file that does not read: "Plik jest pusty
// lub uszkodzony: <path>".
[[noreturn]] void ThrowCorruptFile(const QString& path);

// The whole text of a rate table or list file, stored in code page 1250.
// Throws "Nie można otworzyć pliku <path>" when it cannot be opened and
// ThrowCorruptFile's error when it is larger than any real one.
QString ReadCp1250File(const QString& path);
