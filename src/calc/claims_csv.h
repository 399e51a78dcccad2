#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <optional>
#include <vector>

#include "calc/debt_case.h"

// Claims from a spreadsheet saved as CSV: semicolons (what a Polish spreadsheet
// writes) or commas between the cells, UTF-8 or windows-1250, the header
//
//   Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty[;Rodzaj][;Stawka]
//
// in any order (other columns are passed over). Amounts as ReadSpreadsheetAmount
// reads them ("1 234,56"), dates yyyy-mm-dd or dd.mm.yyyy. A row with a payment
// date and amount records a payment; the rows that follow with the same
// document add its further payments (their Kwota and Termin empty or the
// same). The rows of one document follow one another. Empty rows are passed over.
//
// The file is read a row at a time, so a file of a million claims takes no
// more memory than one claim. A row that does not read stops the reading with
// TamblorError "Wiersz 5, kolumna „Kwota”: „12,345” nie jest kwotą", the row
// numbered as a spreadsheet shows it (the header is row 1).
class ClaimsCsvReader {
public:
    // Reads the header. `defaultKind` is the kind of a row that names none;
    // without it every row needs its "Rodzaj". Throws TamblorError.
    ClaimsCsvReader(QIODevice* device, std::optional<InterestKind> defaultKind);

    // The next claim with all its rows; false after the last one.
    bool next(CaseClaim* claim);

    // The row a claim returned by next() began on.
    qint64 claimRow() const { return m_claimRow; }

private:
    enum Column { Document, Amount, Due, PaymentDate, PaymentAmount, Kind, Rate, kColumnCount };

    bool readRecord(QStringList* cells);
    bool readLine(QByteArray* line);
    void readHeader();
    QString cell(const QStringList& cells, Column column) const;
    [[noreturn]] void fail(qint64 row, Column column, const QString& why) const;
    // Reads a row into `claim` as a new claim, or false when it is empty.
    void startClaim(const QStringList& cells, CaseClaim* claim) const;
    void addPayment(const QStringList& cells, CaseClaim* claim) const;
    void checkSameAsClaim(const QStringList& cells, const CaseClaim& claim) const;

    QIODevice* m_device;
    std::optional<InterestKind> m_defaultKind;
    bool m_utf8 = true;
    QChar m_separator = QLatin1Char(';');
    int m_columns[kColumnCount];
    qint64 m_row = 0;          // the row last read
    qint64 m_claimRow = 0;
    QStringList m_pending;     // a row read ahead: the first of the next claim
    bool m_havePending = false;
};

// Every claim of the file at `path`, or TamblorError and nothing; besides the
// reader's refusals, a document whose rows do not follow one another is refused.
std::vector<CaseClaim> ReadClaimsCsvFile(const QString& path, std::optional<InterestKind> defaultKind);

// The header a claims CSV needs, as the messages show it.
QString ClaimsCsvHeader();
