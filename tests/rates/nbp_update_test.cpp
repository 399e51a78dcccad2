/*
 * Tests reading the NBP's interest-rate XML (the archive and the current table) into NbpRates,
 * proposing new rows for the rate tables with ProposeRates, and refusing decisions dated outside
 * the days the tables take. The helpers load shipped tables, drop rows after a date, and render
 * table rows and proposals as "date rate" text, so a whole list compares in one check. The reading
 * tests check that each message names the file and the fault, and that a refused file leaves
 * earlier rates as they were. The last test bounds the processor time spent reading hostile XML up
 * to kMaxNbpFileBytes.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <ctime>
#include <QTemporaryDir>

#include "base/errors.h"
#include "rates/nbp_update.h"
#include "rates/rate_file.h"
#include "support/file_bytes.h"

namespace {

// Under these settings the expected texts write rates with a decimal comma, as in "10,5", and
// dates in messages as 16.12.2026.
const RegionalSettings kPolish = RegionalSettings::polish();
// A fixed today keeps the 60-day bound and the timing of half-year rows independent of the run
// date. It falls after the archive's newest decision of 2026-03-05.
const DayNumber kToday = DayFromYmd(2026, 12, 16);

// Returns a path only. ReadNbpRatesFile opens the file itself, and its messages must contain this
// path.
QString Fixture(const char* name)
{
    return QStringLiteral(TAMBLOR_TEST_DATA "/nbp/") + QString::fromLatin1(name);
}

QString Shipped(const char* name)
{
    return QStringLiteral(TAMBLOR_SHIPPED_DATA "/") + QString::fromLatin1(name);
}

// LoadRateTable fills the empty table in place, and Load returns the filled table by value.
RateTable Load(const QString& path)
{
    RateTable table = MakeEmptyRateTable();
    LoadRateTable(table, path);
    return table;
}

// The table without its rows dated after `last`.
RateTable CutAfter(RateTable table, const char* last)
{
    // Walks upward from the last row so that removeRow never shifts a row still to be visited; row
    // 0 is never touched. Dates are compared as text, which for yyyy-mm-dd cells orders them as in
    // time.
    for (int row = table.rowCount() - 1; row >= 1; --row)
        if (table.cell(row, 0) > QLatin1String(last))
            table.removeRow(row);
    return table;
}

// The table with row `row`'s rate written as `rateText`.
RateTable WithRate(const RateTable& table, int row, const QString& rateText)
{
    // The table is rebuilt from its grid with the rate as raw text, so a test can give any
    // spelling, such as "11" or "10,50".
    TextGrid cells = table.toGrid();
    cells.setCell(row, 1, rateText);
    return RateTable::fromGrid(cells);
}

// "date rate" of every row dated after `after`, oldest first.
QStringList RowsAfter(const RateTable& table, const char* after)
{
    // Row 1 holds the newest date (after cutting at 2026-03-05, row 1 is 2026-03-05), so walking
    // up from the bottom lists the rows oldest first. That matches the order of the proposals.
    QStringList rows;
    for (int row = table.rowCount() - 1; row >= 1; --row)
        if (table.cell(row, 0) > QLatin1String(after))
            rows << table.cell(row, 0) + QLatin1Char(' ') + table.cell(row, 1);
    return rows;
}

QStringList Rows(const std::vector<ProposedRate>& proposals)
{
    QStringList rows;
    // A conflict gets " !" appended, so a conflicting proposal can never equal a shipped row's
    // text.
    for (const ProposedRate& p : proposals)
        rows << FormatTableDate(p.validFrom) + QLatin1Char(' ') + p.rateText + (p.conflict ? QStringLiteral(" !") : QString());
    return rows;
}

// A read error fails the calling test, yet whatever was read is still returned.
NbpRates Archive()
{
    NbpRates rates;
    const QString error = ReadNbpRatesFile(Fixture("stopy_procentowe_archiwum.xml"), &rates);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return rates;
}

}  // namespace

TEST(NbpRatesFile, ReadsArchiveAndCurrentTableCurrentTableAddsADecisionTheArchiveLacks)
{
    const NbpRates archive = Archive();
    EXPECT_EQ(archive.newestDecision(), DayFromYmd(2026, 3, 5));
    const auto lombard = archive.inForce(NbpRate::Lombard, DayFromYmd(2026, 3, 4));
    ASSERT_TRUE(lombard);
    EXPECT_DOUBLE_EQ(lombard->percent, 4.5);
    EXPECT_EQ(lombard->since, DayFromYmd(2025, 12, 4));
    const auto reference = archive.inForce(NbpRate::Reference, DayFromYmd(2020, 6, 30));
    ASSERT_TRUE(reference);
    EXPECT_DOUBLE_EQ(reference->percent, 0.1);
    EXPECT_FALSE(archive.inForce(NbpRate::Reference, DayFromYmd(2014, 10, 8)));

    NbpRates current;
    ASSERT_EQ(ReadNbpRatesFile(Fixture("stopy_procentowe.xml"), &current), QString());
    EXPECT_EQ(current.changes(NbpRate::Reference).size(), 1u);
    EXPECT_DOUBLE_EQ(current.inForce(NbpRate::Lombard, DayFromYmd(2026, 3, 5))->percent, 4.25);
}

TEST(NbpRatesFile, RefusesWhatIsNotTheBanksFileWithAPlainMessageAndKeepsWhatWasRead)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.xml"));
    // 3 MiB of spaces exceeds the 2 MiB bound, so this file is refused on size alone.
    WriteBytes(big, QByteArray(3 * 1024 * 1024, ' '));
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {Fixture("malformed.xml"), "nie jest poprawnym plikiem XML (wiersz 5)"},
        {Fixture("unknown_shape.xml"), "ma nieznany układ, nie jest tabelą stóp procentowych NBP (element główny <tabela_kursow>)"},
        {Fixture("rate_not_a_number.xml"), "podaje stopę lom od dnia 2026-03-05 jako „4;25”, co nie jest liczbą"},
        {Fixture("entity_expansion.xml"), "zawiera deklarację DTD"},
        {big, "jest większy niż 2 MiB"},
        {dir.filePath(QStringLiteral("missing.xml")), "Nie można otworzyć pliku"},
    };
    // Each case starts from rates holding one lombard change. The checks show that a refused file
    // neither drops that change nor adds any reference rate.
    for (const auto& c : cases) {
        NbpRates rates;
        rates.set(NbpRate::Lombard, DayFromYmd(2025, 12, 4), 4.5);
        const QString error = ReadNbpRatesFile(c.path, &rates);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
        EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
        EXPECT_EQ(rates.changes(NbpRate::Lombard).size(), 1u) << c.says;
        EXPECT_TRUE(rates.changes(NbpRate::Reference).empty()) << c.says;
    }
    // Well-formed, the right root, and yet neither rate: not the bank's table either.
    NbpRates rates;
    // ReadNbpRatesXml reads bytes under a given name, which stands in for the path in its
    // messages.
    EXPECT_TRUE(ReadNbpRatesXml("<stopy_procentowe><tabela/></stopy_procentowe>", QStringLiteral("x"), &rates)
                    .contains(QStringLiteral("brak stopy referencyjnej i lombardowej")));
    // 2026-02-30 has the form of a date but names no real day.
    EXPECT_TRUE(ReadNbpRatesXml("<stopy_procentowe_archiwum><pozycje obowiazuje_od=\"2026-02-30\"/>"
                                "</stopy_procentowe_archiwum>",
                                QStringLiteral("x"), &rates)
                    .contains(QStringLiteral("„2026-02-30”, która nie jest datą")));
}

// The shipped tables cut after their 2016-01-01 rows get back exactly their
// later rows from the NBP's changes of 2016 to 2026-03-05.
TEST(NbpProposals, ReproduceTheShippedRowsAfter2016)
{
    // Each shipped table, cut after its 2016-01-01 row, must get back exactly its own later rows,
    // with matching dates and rate texts, for each of the three formulas.
    const NbpRates nbp = Archive();
    const struct {
        QString path;
        NbpFormula formula;
    } tables[] = {
        {Shipped("St_pod.txt"), NbpFormula::TaxArrears},
        {Shipped("St_ust.txt"), NbpFormula::StatutoryDelay},
        {Shipped("St_han.txt"), NbpFormula::CommercialHalfYear},
    };
    for (const auto& t : tables) {
        const RateTable shipped = Load(t.path);
        const auto proposals =
            ProposeRates(t.formula, QStringLiteral("x"), CutAfter(shipped, "2016-01-01"), nbp, kToday, kPolish);
        EXPECT_EQ(Rows(proposals), RowsAfter(shipped, "2016-01-01")) << t.path.toStdString();
    }
}

// Tax arrears is 2 × lombard + 2, here 2 × 4,25 + 2 = 10,5. The commercial rate is reference + 10,
// here 3,75 + 10 = 13,75. nbpDate is the day of the NBP decision used, and tableFile is the name
// passed in.
TEST(NbpProposals, ShowTheFormulaWithItsInputsAndTheNbpDate)
{
    const NbpRates nbp = Archive();
    const RateTable tax = CutAfter(Load(Shipped("St_pod.txt")), "2025-12-04");
    const auto proposals = ProposeRates(NbpFormula::TaxArrears, QStringLiteral("St_pod.txt"), tax, nbp, kToday, kPolish);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals[0].formula, QStringLiteral("2 × 4,25 (lombardowa) + 2 = 10,5"));
    EXPECT_EQ(proposals[0].nbpDate, DayFromYmd(2026, 3, 5));
    EXPECT_EQ(proposals[0].tableFile, QStringLiteral("St_pod.txt"));

    const RateTable commercial = CutAfter(Load(Shipped("St_han.txt")), "2026-01-01");
    const auto halfYear =
        ProposeRates(NbpFormula::CommercialHalfYear, QStringLiteral("St_han.txt"), commercial, nbp, kToday, kPolish);
    ASSERT_EQ(halfYear.size(), 1u);
    EXPECT_EQ(halfYear[0].formula, QStringLiteral("3,75 (referencyjna) + 10 = 13,75"));
    EXPECT_EQ(halfYear[0].nbpDate, DayFromYmd(2026, 3, 5));
}

TEST(NbpProposals, ALombardCutToTheFloorProposesNothingARiseAboveItDoes)
{
    // 2014-10-09 lombard 3: 8; 2015-03-05 lombard 2,5: 7, held at 8; 2020 and
    // 2021 cuts and rises up to lombard 2,75 stay at 8; 2022-02-09 lombard 3,25: 8,5.
    const RateTable tax = CutAfter(Load(Shipped("St_pod.txt")), "2013-07-04");
    const auto proposals = ProposeRates(NbpFormula::TaxArrears, QString(), tax, Archive(), kToday, kPolish);
    // Changes after 2022 may add more proposals, so only the first two are compared.
    ASSERT_GE(proposals.size(), 2u);
    EXPECT_EQ(Rows(proposals).mid(0, 2), QStringList({"2014-10-09 8", "2022-02-09 8,5"}));
}

// The table is cut after 2020-01-01. Asked on 30 June, nothing is proposed. Asked on 1 July, one
// row appears: the reference rate in force, 0,1, plus 10 gives 10,1. The day passed as today
// decides whether the next half-year's row is proposed yet.
TEST(NbpProposals, AReferenceChangeInsideAHalfYearGivesACommercialRowOnlyWhenTheNextBegins)
{
    const RateTable commercial = CutAfter(Load(Shipped("St_han.txt")), "2020-01-01");
    const NbpRates nbp = Archive();
    // The cuts of 18 March, 9 April and 29 May 2020 wait for 1 July.
    EXPECT_TRUE(ProposeRates(NbpFormula::CommercialHalfYear, QString(), commercial, nbp, DayFromYmd(2020, 6, 30),
                             kPolish)
                    .empty());
    EXPECT_EQ(Rows(ProposeRates(NbpFormula::CommercialHalfYear, QString(), commercial, nbp, DayFromYmd(2020, 7, 1),
                                kPolish)),
              QStringList({"2020-07-01 10,1"}));
}

// After cutting at 2026-03-05, row 1 is that day's row. Set to 11 against the NBP-derived 10,5, it
// yields a single proposal marked as a conflict, carrying both values. Rates are compared as
// numbers, so "10,50" agrees and yields no proposal at all.
TEST(NbpProposals, ADifferentRateOnADayTheTableHasIsAConflictAndNothingElseChanges)
{
    RateTable tax = CutAfter(Load(Shipped("St_pod.txt")), "2026-03-05");
    tax = WithRate(tax, 1, QStringLiteral("11"));   // 2026-03-05, typed wrong
    auto proposals = ProposeRates(NbpFormula::TaxArrears, QString(), tax, Archive(), kToday, kPolish);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_TRUE(proposals[0].conflict);
    EXPECT_EQ(proposals[0].rateText, QStringLiteral("10,5"));
    EXPECT_EQ(proposals[0].existingRate, QStringLiteral("11"));

    tax = WithRate(tax, 1, QStringLiteral("10,50"));   // the same rate written otherwise agrees
    EXPECT_TRUE(ProposeRates(NbpFormula::TaxArrears, QString(), tax, Archive(), kToday, kPolish).empty());
}

// Three contradictions are refused: a rate given twice for one day in the current table, an
// archive group dated twice with different contents, and one id given twice inside a group. The
// message must match exactly, "Plik „name” " followed by the fault and a full stop, and rates must
// stay empty, so nothing is kept from a refused file.
TEST(NbpRatesFile, AContradictionWithinAFileOrWithOneReadBeforeIsRefusedNamingTheDayAndBothValues)
{
    const QByteArray currentTwice =
        "<stopy_procentowe><tabela>"
        "<pozycja id=\"ref\" oprocentowanie=\"3,50\" obowiazuje_od=\"2026-03-05\"/>"
        "<pozycja id=\"lom\" oprocentowanie=\"4,25\" obowiazuje_od=\"2026-03-05\"/>"
        "<pozycja id=\"ref\" oprocentowanie=\"9,50\" obowiazuje_od=\"2026-03-05\"/>"
        "</tabela></stopy_procentowe>";
    auto archive = [](const QByteArray& groups) {
        return "<stopy_procentowe_archiwum>" + groups + "</stopy_procentowe_archiwum>";
    };
    const QByteArray group =
        "<pozycje obowiazuje_od=\"2026-03-05\"><pozycja id=\"ref\" oprocentowanie=\"3,75\"/>"
        "<pozycja id=\"lom\" oprocentowanie=\"4,25\"/></pozycje>";
    const QByteArray groupWithoutLombard =
        "<pozycje obowiazuje_od=\"2026-03-05\"><pozycja id=\"ref\" oprocentowanie=\"3,75\"/></pozycje>";
    const struct {
        QByteArray xml;
        const char* says;
    } refused[] = {
        {currentTwice, "podaje stopę ref od dnia 2026-03-05 dwa razy, raz jako 3,50, raz jako 9,50"},
        {archive(group + groupWithoutLombard),
         "podaje grupę <pozycje> z dnia 2026-03-05 dwa razy, raz jako „lom 4,25, ref 3,75”, raz jako „ref 3,75”"},
        {archive("<pozycje obowiazuje_od=\"2026-03-05\"><pozycja id=\"lom\" oprocentowanie=\"4,25\"/>"
                 "<pozycja id=\"lom\" oprocentowanie=\"4,50\"/></pozycje>"),
         "podaje stopę lom od dnia 2026-03-05 dwa razy, raz jako 4,25, raz jako 4,50"},
    };
    for (const auto& c : refused) {
        NbpRates rates;
        EXPECT_EQ(ReadNbpRatesXml(c.xml, QStringLiteral("x.xml"), &rates),
                  QStringLiteral("Plik „x.xml” ") + QString::fromUtf8(c.says) + QLatin1Char('.'));
        EXPECT_TRUE(rates.empty());
    }

    // Given twice alike, a group or a rate is no contradiction; "3.75" is "3,75".
    NbpRates rates;
    // The same rates object is read into three times in a row, so each later file is checked
    // against what the earlier ones left.
    EXPECT_EQ(ReadNbpRatesXml(archive(group + group), QStringLiteral("x.xml"), &rates), QString());
    EXPECT_EQ(ReadNbpRatesXml("<stopy_procentowe><tabela>"
                              "<pozycja id=\"ref\" oprocentowanie=\"3.75\" obowiazuje_od=\"2026-03-05\"/>"
                              "</tabela></stopy_procentowe>",
                              QStringLiteral("y.xml"), &rates),
              QString());
    // The current table contradicting the archive read before it.
    EXPECT_EQ(ReadNbpRatesXml("<stopy_procentowe><tabela>"
                              "<pozycja id=\"lom\" oprocentowanie=\"5,25\" obowiazuje_od=\"2026-03-05\"/>"
                              "</tabela></stopy_procentowe>",
                              QStringLiteral("z.xml"), &rates),
              QStringLiteral("Plik „z.xml” podaje stopę lom od dnia 2026-03-05 jako 5,25, a plik wczytany przed "
                             "nim jako 4,25."));
    // The refused z.xml leaves the lombard value read earlier in place.
    EXPECT_DOUBLE_EQ(rates.inForce(NbpRate::Lombard, DayFromYmd(2026, 3, 5))->percent, 4.25);
}

TEST(NbpRatesFile, DecisionsOutsideTheDaysTheTablesTakeAreRefusedNamingTheDay)
{
    // Adds one reference decision on the chosen day to the archive's rates. Accepted days run from
    // 1998-01-01 to today + 60 inclusive: 2026-12-16 + 60 passes, while + 61, which is 2027-02-15,
    // and 1997-12-31 are refused.
    auto withDecision = [](DayNumber day) {
        NbpRates rates = Archive();
        rates.set(NbpRate::Reference, day, 3.5);
        return rates;
    };
    EXPECT_EQ(RefusedNbpDecision(withDecision(DayFromYmd(9999, 12, 31)), kToday),
              QStringLiteral("Decyzja NBP obowiązująca od dnia 31.12.9999 przypada ponad 60 dni po dniu dzisiejszym "
                             "(16.12.2026); takiej decyzji NBP nie ogłasza, tabele nie zostały zmienione."));
    EXPECT_TRUE(RefusedNbpDecision(withDecision(kToday + 61), kToday).contains(QStringLiteral("15.02.2027")));
    EXPECT_EQ(RefusedNbpDecision(withDecision(kToday + 60), kToday), QString());
    EXPECT_EQ(RefusedNbpDecision(withDecision(DayFromYmd(1998, 1, 1)), kToday), QString());
    EXPECT_EQ(RefusedNbpDecision(withDecision(DayFromYmd(1997, 12, 31)), kToday),
              QStringLiteral("Decyzja NBP obowiązująca od dnia 31.12.1997 jest wcześniejsza niż 01.01.1998, od "
                             "którego tabele idą za stopami NBP; tabele nie zostały zmienione."));

    // Proposing from such rates is refused the same way, before any row.
    QTemporaryDir dir;
    RateTable tax = CutAfter(Load(Shipped("St_pod.txt")), "2025-10-09");
    // One target: the table's name, the table to update, and a file path inside the temporary
    // directory.
    const std::vector<NbpUpdateTarget> targets = {{QStringLiteral("St_pod.txt"), &tax, dir.filePath("St_pod.txt")}};
    EXPECT_THROW(ProposeAllRates(targets, withDecision(DayFromYmd(9999, 12, 31)), kToday, kPolish), TamblorError);
}

// For a file, the vouched day is the publication day when the file gives one, otherwise its newest
// decision, and never later than the file's modification day. Published 2026-03-20 and stamped 1
// December gives 20 March. The archive gives its 2026-03-05 decision. Stamped 10 March gives 10
// March.
TEST(NbpRatesFile, AFileVouchesForItsNewestDecisionOrPublicationButNotPastItsTimeStamp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stopy.xml"));
    auto vouched = [&](const QByteArray& xml, const QDateTime& stamped) {
        WriteBytes(path, xml);
        QFile file(path);
        // Qt sets a file time only on an open file, hence the ReadWrite open before setFileTime.
        EXPECT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(stamped, QFileDevice::FileModificationTime));
        file.close();
        NbpRates rates;
        EXPECT_EQ(ReadNbpRatesFile(path, &rates), QString());
        return rates.vouchedDay();
    };
    const QDateTime longAfter(QDate(2026, 12, 1), QTime(12, 0));
    const QByteArray published = "<stopy_procentowe data_publikacji=\"2026-03-20\"><tabela>"
                                 "<pozycja id=\"ref\" oprocentowanie=\"3,75\" obowiazuje_od=\"2026-03-05\"/>"
                                 "</tabela></stopy_procentowe>";
    EXPECT_EQ(vouched(published, longAfter), DayFromYmd(2026, 3, 20));
    EXPECT_EQ(vouched(ReadBytes(Fixture("stopy_procentowe_archiwum.xml")), longAfter), DayFromYmd(2026, 3, 5));
    EXPECT_EQ(vouched(published, QDateTime(QDate(2026, 3, 10), QTime(12, 0))), DayFromYmd(2026, 3, 10));

    // A body fetched vouches for nothing by itself; the fetch vouches for its day.
    NbpRates fetched;
    EXPECT_EQ(ReadNbpRatesXml(published, QStringLiteral("https://x/stopy.xml"), &fetched), QString());
    EXPECT_EQ(fetched.vouchedDay(), kZeroDate);
}

// Files up to the 2 MiB bound built to make the XML reader work hard: each is
// read or refused in a time that grows with its size alone (measured in
// processor time, so that a busy machine does not decide it). One element of
// 216 682 attributes used to take two minutes.
TEST(NbpRatesFile, AnyFileUnderTheBoundIsReadOrRefusedInWellUnderASecond)
{
#ifdef __SANITIZE_ADDRESS__
    constexpr double kSecondsAllowed = 5;   // the sanitizers slow every step, not the shape of the work
#else
    constexpr double kSecondsAllowed = 1;
#endif
    // Appends pieces while head, pieces and tail together stay within kMaxNbpFileBytes, so every
    // filled case ends just under the bound.
    auto filled = [](const QByteArray& head, const QByteArray& piece, const QByteArray& tail) {
        QByteArray xml = head;
        while (xml.size() + piece.size() + tail.size() <= kMaxNbpFileBytes)
            xml += piece;
        return xml + tail;
    };
    QByteArray attributes = "<stopy_procentowe><pozycja";
    // Base-36 names keep each attribute short and distinct. The loop stops 32 bytes short of the
    // bound, leaving room for the closing tags.
    for (int i = 0; attributes.size() < kMaxNbpFileBytes - 32; ++i)
        attributes += " a" + QByteArray::number(i, 36) + "=\"\"";
    attributes += "/></stopy_procentowe>";
    // Declarations in scope, each prefixed name looked up among them all.
    QByteArray namespaces = "<stopy_procentowe>";
    // 15 nested levels of 30 declarations each put 450 declarations in scope, far past the 16 the
    // reader accepts. The filler then repeats a p0-prefixed element.
    for (int level = 0; level < 15; ++level) {
        namespaces += "<a";
        for (int i = 0; i < 30; ++i)
            namespaces += " xmlns:p" + QByteArray::number(level * 30 + i) + "=\"u\"";
        namespaces += ">";
    }
    namespaces = filled(namespaces, "<p0:b/>", "");
    const QByteArray row = "<pozycja id=\"ref\" oprocentowanie=\"3,75\" obowiazuje_od=\"2026-03-05\"/>";
    const struct {
        const char* name;
        QByteArray xml;
        const char* says;   // nullptr: read
    } cases[] = {
        {"attributes", attributes, "element o ponad 32 atrybutach"},
        {"namespaces", namespaces, "ponad 16 deklaracji przestrzeni nazw"},
        {"depth", filled("<stopy_procentowe>", "<a>", ""), "elementy zagnieżdżone na ponad 16 poziomach"},
        {"rows", filled("<stopy_procentowe><tabela>", row, "</tabela></stopy_procentowe>"), nullptr},
        {"entities", filled("<stopy_procentowe><tabela>" + row, "&amp;", "</tabela></stopy_procentowe>"), nullptr},
        {"comments", filled("<stopy_procentowe><tabela>" + row, "<!---->", "</tabela></stopy_procentowe>"), nullptr},
        {"elements", filled("<stopy_procentowe><tabela>" + row, "<a/>", "</tabela></stopy_procentowe>"), nullptr},
        {"doctype", filled("<!DOCTYPE a [", "<!ENTITY a \"b\">", "]><stopy_procentowe/>"), "zawiera deklarację DTD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.xml.size(), kMaxNbpFileBytes);
        // CLOCK_THREAD_CPUTIME_ID counts only this thread's processor time, so time spent waiting
        // on other work on the machine is left out.
        timespec start{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        NbpRates rates;
        const QString error = ReadNbpRatesXml(c.xml, QStringLiteral("x.xml"), &rates);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        // The nanosecond part may be negative, as in start 1.9 s and end 2.1 s: 1 + (−0.8) = 0.2
        // s.
        const double seconds = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
        EXPECT_LT(seconds, kSecondsAllowed);
        if (c.says)
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
        else
            EXPECT_EQ(error, QString());
    }
}
