/*
 * Reads claims from a CSV spreadsheet. The header line fixes the text encoding, the separator and
 * the cell index of each known column. next() then builds each claim from its first row and the
 * following rows with the same document, reading one record ahead and keeping it as the start of
 * the next claim. readRecord joins physical lines while a quote is open, readLine caps the line
 * length, and m_row counts records so that messages name spreadsheet rows. ReadClaimsCsvFile
 * drives the reader over a file and refuses a document that comes back after another one.
 */
#include "calc/claims_csv.h"

#include <QFile>
#include <QHash>

#include "base/code_page.h"
#include "base/errors.h"
#include "base/spreadsheet_values.h"

namespace {

// No row of a spreadsheet of claims comes near this; a longer one is no such file.
constexpr qint64 kMaxLineBytes = 1024 * 1024;

// The order of these names must match the order of the Column enum, because ColumnName indexes
// this array by a Column value. The first kRequiredColumns names are the ones a header must have;
// Rodzaj and Stawka may be missing.
const char* const kColumnNames[] = {"Dokument", "Kwota", "Termin płatności", "Data zapłaty", "Kwota zapłaty",
                                    "Rodzaj", "Stawka"};
constexpr int kRequiredColumns = 5;

QString ColumnName(int column)
{
    return QString::fromUtf8(kColumnNames[column]);
}

// The cells of one record, the quotes of a quoted cell taken off ("" is a quote).
QStringList SplitRecord(const QString& record, QChar separator)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote and its partner is skipped; a
            // single quote closes the quoting. So `"a;b"` gives the cell a;b and `"x""y"` gives
            // x"y.
            if (c == QLatin1Char('"') && i + 1 < record.size() && record[i + 1] == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            // Every cell is trimmed, quoted or not. A record with n separators outside quotes
            // gives n+1 cells, and an empty record gives one empty cell.
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell.trimmed();
    return cells;
}

// True while a quoted cell is still open at the end of the text.
bool OpenQuote(const QString& text)
{
    // A doubled quote adds two, so the parity counts only opening and closing quotes: `"a""b`
    // holds three quotes and is still open.
    return text.count(QLatin1Char('"')) % 2 == 1;
}

// A row of separators only, such as ;;;;, counts as empty, and next() passes over it.
bool AllEmpty(const QStringList& cells)
{
    for (const QString& cell : cells)
        if (!cell.isEmpty())
            return false;
    return true;
}

std::optional<InterestKind> KindOfCell(const QString& cell)
{
    // A cell may hold either the command-line name or the display name of a kind, in any letter
    // case. The first entry that matches wins.
    for (const InterestKindEntry& kind : InterestKinds())
        if (cell.compare(QString::fromUtf8(kind.commandName), Qt::CaseInsensitive) == 0 ||
            cell.compare(QString::fromUtf8(kind.name), Qt::CaseInsensitive) == 0)
            return kind.kind;
    return std::nullopt;
}

}  // namespace

// Joins only the five required columns with semicolons; the optional Rodzaj and Stawka are left
// out of what messages show.
QString ClaimsCsvHeader()
{
    QStringList names;
    for (int column = 0; column < kRequiredColumns; ++column)
        names << ColumnName(column);
    return names.join(QLatin1Char(';'));
}

ClaimsCsvReader::ClaimsCsvReader(QIODevice* device, std::optional<InterestKind> defaultKind)
    : m_device(device), m_defaultKind(defaultKind)
{
    // The header is read here, so an empty file or a header without a required column throws
    // before next() is ever called.
    readHeader();
}

bool ClaimsCsvReader::readLine(QByteArray* line)
{
    if (m_device->atEnd())
        return false;
    // Read through a buffer of our own in pieces: asking the device for a line
    // of up to the limit would allocate the whole limit for every line.
    line->clear();
    char piece[4096];
    // The loop stops at a newline or when the device gives nothing more, so a last line without a
    // newline still counts. The limit is checked after each piece, so at most one piece beyond the
    // limit is held before the throw.
    while (!line->endsWith('\n')) {
        const qint64 read = m_device->readLine(piece, sizeof piece);
        if (read <= 0)
            break;
        line->append(piece, read);
        if (line->size() > kMaxLineBytes)
            throw TamblorError(QString::fromUtf8("Wiersz %1 jest dłuższy niż %2 bajtów; to nie jest arkusz roszczeń")
                                   .arg(m_row + 1)
                                   .arg(kMaxLineBytes));
    }
    // Both LF and CRLF endings come off.
    while (line->endsWith('\n') || line->endsWith('\r'))
        line->chop(1);
    return true;
}

bool ClaimsCsvReader::readRecord(QStringList* cells)
{
    QByteArray bytes;
    QString record;
    bool first = true;
    do {
        // An end of input before any line means there are no more records. An end after a line has
        // begun means a quote was still open.
        if (!readLine(&bytes)) {
            if (first)
                return false;
            throw TamblorError(QString::fromUtf8("Wiersz %1: cudzysłów otwarty i niezamknięty do końca pliku")
                                   .arg(m_row + 1));
        }
        QString text;
        // The encoding chosen from the header holds for every later line: in UTF-8 mode an invalid
        // line throws instead of falling back to windows-1250.
        if (m_utf8) {
            QStringDecoder decoder(QStringDecoder::Utf8);
            text = decoder.decode(bytes);
            if (decoder.hasError())
                throw TamblorError(QString::fromUtf8("Wiersz %1: tekst nie jest w UTF-8, jak nagłówek").arg(m_row + 1));
        } else {
            text = DecodeCp1250(bytes);
        }
        // Lines inside a quoted cell are joined again with a newline, and the cell keeps that
        // newline.
        record += first ? text : QLatin1Char('\n') + text;
        first = false;
    } while (OpenQuote(record));
    // m_row grows once per record, not once per physical line, so a cell that spans three lines
    // still counts as one spreadsheet row.
    ++m_row;
    *cells = SplitRecord(record, m_separator);
    return true;
}

void ClaimsCsvReader::readHeader()
{
    QByteArray bytes;
    if (!readLine(&bytes))
        throw TamblorError(QString::fromUtf8("Plik jest pusty; pierwszy wiersz to nagłówek: %1").arg(ClaimsCsvHeader()));
    // A UTF-8 byte order mark is removed before decoding so that it does not stick to the first
    // column name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString header = decoder.decode(bytes);
    // The header alone decides the encoding: if its bytes are valid UTF-8 the file is read as
    // UTF-8, otherwise as windows-1250.
    m_utf8 = !decoder.hasError();
    if (!m_utf8)
        header = DecodeCp1250(bytes);
    // Any semicolon in the header makes the file semicolon-separated; only a header without one is
    // split on commas.
    m_separator = header.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    // The header is row 1, so the first data record becomes row 2 and messages match the
    // spreadsheet.
    m_row = 1;
    const QStringList names = SplitRecord(header, m_separator);
    // Each known column gets the index of its header cell, matched without regard to case, or -1.
    // Header cells with other names are ignored.
    for (int column = 0; column < kColumnCount; ++column) {
        m_columns[column] = -1;
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).compare(ColumnName(column), Qt::CaseInsensitive) != 0)
                continue;
            if (m_columns[column] >= 0)
                throw TamblorError(QString::fromUtf8("Wiersz 1: kolumna „%1” występuje dwa razy").arg(ColumnName(column)));
            m_columns[column] = i;
        }
        // Only Rodzaj and Stawka may stay at -1; cell() then reads them as empty.
        if (column < kRequiredColumns && m_columns[column] < 0)
            throw TamblorError(QString::fromUtf8("Wiersz 1: brak kolumny „%1” (nagłówek: %2)")
                                   .arg(ColumnName(column), ClaimsCsvHeader()));
    }
}

QString ClaimsCsvReader::cell(const QStringList& cells, Column column) const
{
    const int index = m_columns[column];
    // A missing optional column, or a row shorter than the header, reads as an empty cell instead
    // of failing.
    return index >= 0 && index < cells.size() ? cells.at(index) : QString();
}

void ClaimsCsvReader::fail(qint64 row, Column column, const QString& why) const
{
    throw TamblorError(QString::fromUtf8("Wiersz %1, kolumna „%2”: %3").arg(row).arg(ColumnName(column), why));
}

void ClaimsCsvReader::startClaim(const QStringList& cells, CaseClaim* claim) const
{
    *claim = CaseClaim();
    claim->document = cell(cells, Document);
    if (claim->document.isEmpty())
        fail(m_row, Document, QString::fromUtf8("brak dokumentu"));
    const QString amount = cell(cells, Amount);
    const std::optional<qint64> grosze = ReadSpreadsheetAmount(amount);
    if (!grosze)
        fail(m_row, Amount, QString::fromUtf8("„%1” nie jest kwotą").arg(amount));
    if (*grosze <= 0)
        fail(m_row, Amount, QString::fromUtf8("kwota musi być większa od zera"));
    claim->amount = *grosze;
    const QString due = cell(cells, Due);
    const std::optional<DayNumber> dueDay = ReadSpreadsheetDate(due);
    if (!dueDay)
        fail(m_row, Due, QString::fromUtf8("„%1” nie jest datą (rrrr-mm-dd albo dd.mm.rrrr)").arg(due));
    claim->due = *dueDay;

    const QString kindText = cell(cells, Kind);
    // An empty Rodzaj takes the reader's default kind. With no default, or with a name KindOfCell
    // does not know, kind stays empty and the row fails.
    const std::optional<InterestKind> kind = kindText.isEmpty() ? m_defaultKind : KindOfCell(kindText);
    if (!kind)
        fail(m_row, Kind,
             kindText.isEmpty()
                 ? QString::fromUtf8("brak rodzaju odsetek")
                 : QString::fromUtf8("„%1” nie jest rodzajem odsetek (%2)")
                       .arg(kindText, InterestKindCommandNames(SingleAmountKinds()).join(QStringLiteral(", "))));
    claim->kind = *kind;
    // A kind with a typed rate must have a Stawka, and every other kind must leave that cell
    // empty.
    const bool typedRate = FindInterestKind(*kind)->rateSource == RateSource::TypedRate;
    const QString rate = cell(cells, Rate);
    if (typedRate && rate.isEmpty())
        fail(m_row, Rate, QString::fromUtf8("odsetki umowne wymagają stawki"));
    if (!typedRate && !rate.isEmpty())
        fail(m_row, Rate, QString::fromUtf8("stawkę podaje się tylko przy odsetkach umownych"));
    if (typedRate) {
        claim->rate = ReadSpreadsheetRate(rate);
        if (!claim->rate)
            fail(m_row, Rate, QString::fromUtf8("„%1” nie jest stawką w procentach").arg(rate));
    }
    // The first row of a document can carry the document's first payment as well.
    addPayment(cells, claim);
}

void ClaimsCsvReader::addPayment(const QStringList& cells, CaseClaim* claim) const
{
    const QString date = cell(cells, PaymentDate);
    const QString amount = cell(cells, PaymentAmount);
    // A payment's date and amount go together: both empty means the row records no payment, and
    // only one of them filled is refused.
    if (date.isEmpty() && amount.isEmpty())
        return;
    if (date.isEmpty())
        fail(m_row, PaymentDate, QString::fromUtf8("brak daty wpłaty z kolumny „Kwota zapłaty”"));
    if (amount.isEmpty())
        fail(m_row, PaymentAmount, QString::fromUtf8("brak kwoty wpłaty z kolumny „Data zapłaty”"));
    const std::optional<DayNumber> day = ReadSpreadsheetDate(date);
    if (!day)
        fail(m_row, PaymentDate, QString::fromUtf8("„%1” nie jest datą (rrrr-mm-dd albo dd.mm.rrrr)").arg(date));
    const std::optional<qint64> grosze = ReadSpreadsheetAmount(amount);
    if (!grosze)
        fail(m_row, PaymentAmount, QString::fromUtf8("„%1” nie jest kwotą").arg(amount));
    if (*grosze <= 0)
        fail(m_row, PaymentAmount, QString::fromUtf8("kwota musi być większa od zera"));
    claim->payments.push_back({*day, *grosze});
}

// A further row of a document repeats its amount, due date, kind and rate or leaves them empty.
void ClaimsCsvReader::checkSameAsClaim(const QStringList& cells, const CaseClaim& claim) const
{
    const QString earlier = QString::fromUtf8("różni się od wiersza %1 tego dokumentu").arg(m_claimRow);
    const QString amount = cell(cells, Amount);
    // A cell that does not read at all parses to nothing, which never equals the claim's value, so
    // it is reported as differing from the first row.
    if (!amount.isEmpty() && ReadSpreadsheetAmount(amount) != claim.amount)
        fail(m_row, Amount, QString::fromUtf8("„%1” %2").arg(amount, earlier));
    const QString due = cell(cells, Due);
    if (!due.isEmpty() && ReadSpreadsheetDate(due) != claim.due)
        fail(m_row, Due, QString::fromUtf8("„%1” %2").arg(due, earlier));
    const QString kind = cell(cells, Kind);
    if (!kind.isEmpty() && KindOfCell(kind) != claim.kind)
        fail(m_row, Kind, QString::fromUtf8("„%1” %2").arg(kind, earlier));
    const QString rate = cell(cells, Rate);
    // For a kind without a typed rate the claim's rate is empty, so any readable Stawka on a later
    // row is refused here.
    if (!rate.isEmpty() && ReadSpreadsheetRate(rate) != claim.rate)
        fail(m_row, Rate, QString::fromUtf8("„%1” %2").arg(rate, earlier));
}

bool ClaimsCsvReader::next(CaseClaim* claim)
{
    QStringList cells;
    // A row read ahead by the previous call starts this claim. m_row still holds that row's
    // number, because nothing has been read since, so m_claimRow and error messages name it
    // correctly.
    if (m_havePending) {
        cells = m_pending;
        m_havePending = false;
    } else {
        do {
            if (!readRecord(&cells))
                return false;
        } while (AllEmpty(cells));
    }
    m_claimRow = m_row;
    startClaim(cells, claim);
    while (readRecord(&cells)) {
        if (AllEmpty(cells))
            continue;
        // Documents are compared exactly, letter case included. The first row with another
        // document ends this claim and is kept for the next call.
        if (cell(cells, Document) != claim->document) {
            m_pending = cells;
            m_havePending = true;
            return true;
        }
        checkSameAsClaim(cells, *claim);
        addPayment(cells, claim);
    }
    return true;
}

std::vector<CaseClaim> ReadClaimsCsvFile(const QString& path, std::optional<InterestKind> defaultKind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TamblorError(CannotOpenFileMessage(path));
    ClaimsCsvReader reader(&file, defaultKind);
    std::vector<CaseClaim> claims;
    // Holds the first row of each document seen so far. A document that comes back after another
    // one, as in FV1, FV2, FV1, is refused with the row where FV1 first began.
    QHash<QString, qint64> firstRows;
    CaseClaim claim;
    while (reader.next(&claim)) {
        const auto seen = firstRows.constFind(claim.document);
        if (seen != firstRows.constEnd())
            throw TamblorError(QString::fromUtf8("Wiersz %1, kolumna „Dokument”: „%2” był już w wierszu %3; "
                                                 "wiersze jednego dokumentu muszą następować po sobie")
                                   .arg(reader.claimRow())
                                   .arg(claim.document)
                                   .arg(seen.value()));
        firstRows.insert(claim.document, reader.claimRow());
        claims.push_back(std::move(claim));
    }
    return claims;
}
