// The entries of the NBP readers: the bytes read as the current table from a
// saved file, or as the archive after the bank's current table, and what reads
// taken on to the rows an update would propose for the three tables.
#include <QStringList>
#include <cmath>

#include "base/errors.h"
#include "fuzz_entries.h"
#include "fuzz_support.h"
#include "rates/nbp_update.h"
#include "rates/rate_table.h"

namespace {

// A fixed day rather than the clock, so each input is checked the same way on every run.
const DayNumber kFuzzToday = DayFromYmd(2026, 12, 16);

// The bank's current table of 2026-03-05, read before a fuzzed archive.
const QByteArray kCurrentTable =
    "<stopy_procentowe data_publikacji=\"2026-03-05\"><tabela id=\"stoproc\">"
    "<pozycja id=\"ref\" oprocentowanie=\"3,75\" obowiazuje_od=\"2026-03-05\"/>"
    "<pozycja id=\"lom\" oprocentowanie=\"4,25\" obowiazuje_od=\"2026-03-05\"/>"
    "</tabela></stopy_procentowe>";

// Builds a table from date and rate texts through RateRow::read; the callers give the rows newest
// first.
RateTable TableOf(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    std::vector<RateRow> rateRows;
    for (const auto& [date, rate] : rows)
        rateRows.push_back(RateRow::read(QString::fromLatin1(date), QString::fromLatin1(rate)));
    return RateTable::ofRows(std::move(rateRows));
}

// What a read must leave, and the proposals over it.
void CheckWhatWasRead(const QString& error, const NbpRates& rates, const NbpRates& before, const QString& source)
{
    // A refused file must name its source at the start of the message. It must also leave the
    // Reference and Lombard changes exactly as they were before it; for the current table that
    // means still empty.
    if (!error.isEmpty()) {
        if (!error.startsWith(QStringLiteral("Plik „") + source + QStringLiteral("” ")))
            FuzzFault("a refusal that does not name the file");
        if (rates.changes(NbpRate::Reference) != before.changes(NbpRate::Reference)
            || rates.changes(NbpRate::Lombard) != before.changes(NbpRate::Lombard))
            FuzzFault("a refused file changed the rates read before it");
        return;
    }
    // A file read without error must have yielded at least one rate.
    if (rates.empty())
        FuzzFault("a file read without a rate");

    // Three fixed tables receive the proposals; each is rebuilt for every input.
    RateTable tax = TableOf({{"2025-10-09", "11,5"}, {"1998-01-01", "49"}});
    RateTable statutory = TableOf({{"2025-10-09", "10"}, {"2016-01-01", "7"}});
    RateTable commercial = TableOf({{"2025-07-01", "15,25"}, {"2016-01-01", "9,5"}});
    const std::vector<NbpUpdateTarget> targets = {{QStringLiteral("St_pod.txt"), &tax, QString()},
                                                  {QStringLiteral("St_ust.txt"), &statutory, QString()},
                                                  {QStringLiteral("St_han.txt"), &commercial, QString()}};
    std::vector<ProposedRate> proposals;
    try {
        // Proposals are made against the fixed day, so the check of the days they fall on does not
        // move from run to run.
        proposals = ProposeAllRates(targets, rates, kFuzzToday, FuzzRegional(0));
    } catch (const TamblorError&) {
        // If proposing throws, RefusedNbpDecision must also refuse these rates; an empty answer
        // means the range check would have let them through.
        if (RefusedNbpDecision(rates, kFuzzToday).isEmpty())
            FuzzFault("proposing refused rates its range check lets through");
        return;
    }
    const ProposedRate* previous = nullptr;
    // Every proposal needs a finite percent from 0 to 10000 and non-empty text. Its day may be no
    // earlier than the oldest row given to the tax table and no later than kNbpDecisionDaysAhead
    // days after the fixed day.
    for (const ProposedRate& row : proposals) {
        if (!std::isfinite(row.percent) || row.percent < 0 || row.percent > 10000 || row.rateText.isEmpty())
            FuzzFault("a proposed rate beyond sense");
        if (row.validFrom < DayFromYmd(1998, 1, 1) || row.validFrom > kFuzzToday + kNbpDecisionDaysAhead)
            FuzzFault("a row proposed for a day outside the tables' days");
        // Only neighbouring proposals are compared, so the rows of each table are expected to come
        // together, with strictly rising days.
        if (previous && previous->tableFile == row.tableFile && previous->validFrom >= row.validFrom)
            FuzzFault("the proposals of a table are not oldest first, once a day");
        previous = &row;
    }
}

}  // namespace

int FuzzNbpCurrent(const uint8_t* data, size_t size)
{
    // The error must name this path, which is why it is passed as the source.
    const QString path = WriteFuzzFile("stopy_procentowe.xml", data, size);
    NbpRates rates;
    const QString error = ReadNbpRatesFile(path, &rates);
    CheckWhatWasRead(error, rates, NbpRates(), path);
    return 0;
}

int FuzzNbpArchive(const uint8_t* data, size_t size)
{
    NbpRates rates;
    // The archive is read after the current table, so that table must read without error first.
    if (!ReadNbpRatesXml(kCurrentTable, QStringLiteral("stopy_procentowe.xml"), &rates).isEmpty())
        FuzzFault("the bank's current table does not read");
    // The copy is what a refused archive must leave untouched.
    const NbpRates before = rates;
    const QString source = QStringLiteral("stopy_procentowe_archiwum.xml");
    // The archive bytes are read into the same rates, after the current table.
    const QString error = ReadNbpRatesXml(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), source, &rates);
    CheckWhatWasRead(error, rates, before, source);
    return 0;
}
