#pragma once
#include <QByteArray>
#include <QString>

// The 8-bit code page of the program's files (tables, lists, settings): 1250.
QString DecodeCp1250(const QByteArray& bytes);
// Characters that code page 1250 cannot hold become '?'.
QByteArray EncodeCp1250(const QString& text);
