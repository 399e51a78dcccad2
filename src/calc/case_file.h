#pragma once
#include <QByteArray>
#include <QString>

#include "calc/debt_case.h"

// The case file: UTF-8 JSON, "format": "tamblor-case", "version": 1, every
// amount a decimal string with a point ("10000.00"), every date yyyy-mm-dd:
//
//   {"format": "tamblor-case", "version": 1,
//    "creditor": {"name", "address", "nip"}, "debtor": {"name", "address", "nip"},
//    "as_of": "2025-06-30" or null, "order": "interest-first" | "principal-first",
//    "claims": [{"document", "amount", "due", "kind", "rate", "compensation",
//                "eur_rate", "payments": [{"date", "amount"}, …]}, …]}
//
// "kind" is the command-line name ("handlowe", "podatkowe-obnizone"); "rate"
// the percent of "umowne" ("12.50"), null for the other kinds; "eur_rate"
// złoty per euro ("4.2345") or null. A file is written one claim to a line, so
// that opening a file and saving it unchanged gives the same bytes.

// The bytes of the case file.
QByteArray CaseFileBytes(const DebtCase& debtCase);

// The case of a file's bytes. Throws TamblorError naming the claim (by its
// number and document) and the field of the first thing that does not read: a
// broken file, another format, a newer version, an unknown field, a field of
// the wrong type, a date, an amount, a kind or a rate that does not read.
DebtCase ReadCaseBytes(const QByteArray& bytes);

// Reads the file at `path`; the message of a refusal begins with the file's
// name. Nothing is loaded unless the whole file reads.
DebtCase LoadCaseFile(const QString& path);

// Writes the case atomically (the old file stays whole when this fails).
// Throws TamblorError "Nie można zapisać pliku <path>".
void SaveCaseFile(const QString& path, const DebtCase& debtCase);
