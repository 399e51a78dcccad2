/*
 * Each entry takes one fuzz input and hands it to one reader, either as a file written through
 * WriteFuzzFile or as UTF-8 text. A TamblorError from that first read ends the input with 0,
 * because refusing bad bytes is an expected outcome. Once the read succeeds, the entry goes on to
 * what the program does next with the result: reading row values, sorting, saving again, or
 * reading back what it wrote. Any broken expectation along the way goes to FuzzFault. FuzzTargets
 * pairs every entry, including the two NBP entries, with the name that also names its corpus
 * folder.
 */
#include "calc/list_file.h"
#include "fuzz_entries.h"

#include <QDate>
#include <QVariant>
#include <cmath>

#include "app/ini_file.h"
#include "app/settings.h"
#include "base/day_number.h"
#include "base/errors.h"
#include "base/number_format.h"
#include "calc/entry_list.h"
#include "fuzz_support.h"
#include "rates/rate_file.h"
#include "rates/rate_table.h"
#include "report/template_expander.h"

namespace {

QString Utf8Text(const uint8_t* data, size_t size)
{
    // Bytes that are not valid UTF-8 do not throw here, because Qt replaces them, so every input
    // yields some text.
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace

int FuzzRateTableFile(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzFile("St_pod.txt", data, size);
    RateTable table = MakeEmptyRateTable();
    // Only a table that loads is checked further; a refused file is an ordinary result.
    try {
        LoadRateTable(table, path);
    } catch (const TamblorError&) {
        return 0;
    }
    // A table that loads without complaint must have at least one row and one column.
    if (table.rowCount() < 1 || table.columnCount() < 1)
        FuzzFault("a table loaded without rows or columns");
    // What a calculation takes of every row (read when the table loaded), and
    // what saving it writes.
    for (int row = 1; row < table.rowCount() && row < 500; ++row) {
        // Each row's errors are caught on their own, so one bad row does not hide the rows after
        // it. The limit of 500 rows keeps the time spent on a large input bounded.
        try {
            table.row(row).validFrom();
            table.row(row).percent();
        } catch (const TamblorError&) {
        }
    }
    // The bytes it returns are thrown away; this only runs the save path over whatever was loaded.
    RateTableFileBytes(table);
    try {
        OldestRateDate(table);
    } catch (const TamblorError&) {
    }
    return 0;
}

int FuzzListFile(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzFile("lista.dat", data, size);
    const RegionalSettings& regional = FuzzRegional(size);
    EntryList list(ListKind::Installments, regional);
    try {
        list.read(path);
    } catch (const TamblorError&) {
        return 0;
    }
    // A list that reads must have at least its two columns.
    if (list.columnCount() < 2)
        FuzzFault("a list loaded without its two columns");
    try {
        // If sort throws, sortEntries is called instead, so a list that sort refuses still goes
        // through the reads and the write below.
        list.sort();
    } catch (const TamblorError&) {
        list.sortEntries();
    }
    // What a calculation reads: every date and amount, each error on its own.
    const ListEntries& entries = list.entries();
    for (size_t i = 0; i < entries.size() && i < 500; ++i) {
        // Date and amount have separate try blocks, so a bad date still lets the amount of the
        // same entry be read.
        try {
            entries.date(i);
        } catch (const TamblorError&) {
        }
        try {
            entries.amount(i);
        } catch (const TamblorError&) {
        }
    }
    // The copy goes into a file first created empty, so the write starts from nothing rather than
    // from the input's bytes.
    list.write(WriteFuzzFile("kopia.dat", nullptr, 0));
    return 0;
}

int FuzzIniFile(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzFile("odsetki.ini", data, size);
    // The same file is loaded under two regional settings; both results are discarded, so only how
    // the reading behaves is tested.
    LoadSettings(path, FuzzRegional(0));
    LoadSettings(path, FuzzRegional(1));

    // A key written into whatever the file holds reads back as written.
    IniFile ini(path);
    try {
        // A file the writer refuses ends the input, since there is nothing to read back.
        ini.writeString(QStringLiteral("Glowne"), QStringLiteral("Polecony"), QStringLiteral("2,5"));
    } catch (const TamblorError&) {
        return 0;
    }
    // A second IniFile on the same path reads the key, so the check goes through the file on disk.
    if (IniFile(path).readString(QStringLiteral("Glowne"), QStringLiteral("Polecony"), QString()) != QLatin1String("2,5"))
        FuzzFault("a written key does not read back");
    return 0;
}

int FuzzTableDate(const uint8_t* data, size_t size)
{
    const QString text = Utf8Text(data, size);
    DayNumber day = kZeroDate;
    try {
        day = ParseTableDate(text, 2024);
    } catch (const TamblorError&) {
        return 0;
    }
    // A date that reads is a real day, and its own table text reads back to it.
    if (!ToQDate(day).isValid())
        FuzzFault("a date read as no valid day");
    // Round trip: the day printed as table text and parsed again with the same second argument
    // must come back unchanged.
    if (ParseTableDate(FormatTableDate(day), 2024) != day)
        FuzzFault("a date does not survive its table text");
    return 0;
}

int FuzzCellNumber(const uint8_t* data, size_t size)
{
    const QString text = Utf8Text(data, size);
    // The text is read under FuzzRegional(0) and FuzzRegional(1). A refusal is fine, but NaN is a
    // fault.
    for (size_t i = 0; i < 2; ++i) {
        try {
            if (std::isnan(ReadCellNumber(text, FuzzRegional(i))))
                FuzzFault("a cell read as NaN");
        } catch (const TamblorError&) {
        }
    }
    return 0;
}

int FuzzTemplate(const uint8_t* data, size_t size)
{
    const QString html = Utf8Text(data, size);
    // For example, a 10-byte input gives 10 % 4 = 2 rows, and its settings come from
    // FuzzRegional(10 / 4), which is FuzzRegional(2).
    int records = static_cast<int>(size % 4);   // 0 to 3 rows in the data set
    int position = 0;
    TemplateBindings bindings;
    bindings.regional = FuzzRegional(size / 4);
    // Every kind of value the program answers: text needing escapes, a date, a
    // number, and nothing at all.
    bindings.getValue = [&position](const QString& name, QVariant& value) {
        // The kind of value follows the hash of the name, so a given name gets the same kind on
        // every row. The value itself follows the row: at position 2 it is the text <b>&"2"</b>,
        // the date two days on, or 2469.
        switch (qHash(name) % 4) {
        case 0: value = QStringLiteral("<b>&\"%1\"</b>").arg(position); break;
        case 1: value = QDate(2003, 5, 15).addDays(position); break;
        case 2: value = 1234.5 * position; break;
        default: break;
        }
    };
    UserDatasetEvents events;
    // The events form a cursor over the rows. first resets it, next moves it on one row, and EOF
    // holds once position reaches records, so with 0 records the data set is empty from the start.
    events.first = [&position] { position = 0; };
    events.next = [&position] { ++position; };
    events.checkEOF = [&position, records](bool& eof) { eof = position >= records; };
    bindings.datasets[QStringLiteral("frUserDataset1")] = events;

    const BandedReport report = ExpandAroundBand(html, bindings);
    // A failed expansion must say why in problem.
    if (!report.ok && report.problem.isEmpty())
        FuzzFault("a template failed without saying why");
    return 0;
}

const std::vector<FuzzTarget>& FuzzTargets()
{
    // The list is static, so it is built once and the returned reference stays valid across calls.
    static const std::vector<FuzzTarget> targets = {
        {"rate_table_file", FuzzRateTableFile},
        {"list_file", FuzzListFile},
        {"ini_file", FuzzIniFile},
        {"table_date", FuzzTableDate},
        {"cell_number", FuzzCellNumber},
        {"template", FuzzTemplate},
        {"nbp_current", FuzzNbpCurrent},
        {"nbp_archive", FuzzNbpArchive},
    };
    return targets;
}
