#pragma once
#include <QByteArray>
#include <QString>

// An NBP file fetched by the program tamblor-nbp-fetch (laid beside
// tamblor-calc), run with an argument list and no shell: the https download
// and its checks live there, so tamblor-calc links no Qt Network. `caFile`,
// when not empty, is handed on as --ca-file. Returns an empty text and the body,
// or the Polish sentence of what failed.
QString FetchThroughProgram(const QString& program, const QString& address, const QString& caFile,
                            QByteArray* body);

// The fetch program's name beside tamblor-calc.
inline constexpr const char* kNbpFetchProgram = "tamblor-nbp-fetch";
