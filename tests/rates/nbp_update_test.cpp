#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "base/errors.h"
#include "rates/nbp_update.h"
#include "rates/rate_file.h"
#include "support/file_bytes.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();
const DayNumber kToday = DayFromYmd(2026, 12, 16);

QString Fixture(const char* name)
{
    return QStringLiteral(TAMBLOR_TEST_DATA "/nbp/") + QString::fromLatin1(name);
}

QString Shipped(const char* name)
{
    return QStringLiteral(TAMBLOR_SHIPPED_DATA "/") + QString::fromLatin1(name);
}

RateTable Load(const QString& path)
{
    RateTable table = MakeEmptyRateTable();
    LoadRateTable(table, path, kPolish);
    return table;
}

// The table without its rows dated after `last`.
RateTable CutAfter(RateTable table, const char* last)
{
    for (int row = table.rowCount() - 1; row >= 1; --row)
        if (table.cell(row, 0) > QLatin1String(last))
            table.removeRow(row);
    return table;
}

// "date rate" of every row dated after `after`, oldest first.
QStringList RowsAfter(const RateTable& table, const char* after)
{
    QStringList rows;
    for (int row = table.rowCount() - 1; row >= 1; --row)
        if (table.cell(row, 0) > QLatin1String(after))
            rows << table.cell(row, 0) + QLatin1Char(' ') + table.cell(row, 1);
    return rows;
}

QStringList Rows(const std::vector<ProposedRate>& proposals)
{
    QStringList rows;
    for (const ProposedRate& p : proposals)
        rows << FormatTableDate(p.validFrom) + QLatin1Char(' ') + p.rateText + (p.conflict ? QStringLiteral(" !") : QString());
    return rows;
}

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
    EXPECT_TRUE(ReadNbpRatesXml("<stopy_procentowe><tabela/></stopy_procentowe>", QStringLiteral("x"), &rates)
                    .contains(QStringLiteral("brak stopy referencyjnej i lombardowej")));
    EXPECT_TRUE(ReadNbpRatesXml("<stopy_procentowe_archiwum><pozycje obowiazuje_od=\"2026-02-30\"/>"
                                "</stopy_procentowe_archiwum>",
                                QStringLiteral("x"), &rates)
                    .contains(QStringLiteral("„2026-02-30”, która nie jest datą")));
}

// The shipped tables cut after their 2016-01-01 rows get back exactly their
// later rows from the NBP's changes of 2016 to 2026-03-05.
TEST(NbpProposals, ReproduceTheShippedRowsAfter2016)
{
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
    ASSERT_GE(proposals.size(), 2u);
    EXPECT_EQ(Rows(proposals).mid(0, 2), QStringList({"2014-10-09 8", "2022-02-09 8,5"}));
}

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

TEST(NbpProposals, ADifferentRateOnADayTheTableHasIsAConflictAndNothingElseChanges)
{
    RateTable tax = CutAfter(Load(Shipped("St_pod.txt")), "2026-03-05");
    tax.setCell(1, 1, QStringLiteral("11"));   // 2026-03-05, typed wrong
    auto proposals = ProposeRates(NbpFormula::TaxArrears, QString(), tax, Archive(), kToday, kPolish);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_TRUE(proposals[0].conflict);
    EXPECT_EQ(proposals[0].rateText, QStringLiteral("10,5"));
    EXPECT_EQ(proposals[0].existingRate, QStringLiteral("11"));

    tax.setCell(1, 1, QStringLiteral("10,50"));   // the same rate written otherwise agrees
    EXPECT_TRUE(ProposeRates(NbpFormula::TaxArrears, QString(), tax, Archive(), kToday, kPolish).empty());
}

TEST(NbpUpdate, AddsTheChosenRowsSortedAndWrittenAndAFailedWriteChangesNoTable)
{
    QTemporaryDir dir;
    const QString taxPath = dir.filePath(QStringLiteral("St_pod.txt"));
    const QString statutoryPath = dir.filePath(QStringLiteral("St_ust.txt"));
    RateTable tax = CutAfter(Load(Shipped("St_pod.txt")), "2025-10-09");
    RateTable statutory = CutAfter(Load(Shipped("St_ust.txt")), "2025-10-09");
    SaveRateTable(tax, taxPath);
    SaveRateTable(statutory, statutoryPath);
    const std::vector<NbpUpdateTarget> targets = {{QStringLiteral("St_pod.txt"), &tax, taxPath},
                                                  {QStringLiteral("St_ust.txt"), &statutory, statutoryPath},
                                                  {QStringLiteral("St_xyz.txt"), &tax, taxPath}};
    auto proposals = ProposeAllRates(targets, Archive(), kToday, kPolish);
    EXPECT_EQ(Rows(proposals), QStringList({"2025-11-06 11,5", "2025-12-04 11", "2026-03-05 10,5", "2025-11-06 9,75",
                                            "2025-12-04 9,5", "2026-03-05 9,25"}));

    // Without the statutory 2025-12-04 row.
    proposals.erase(proposals.begin() + 4);
    EXPECT_EQ(AddProposedRates(targets, proposals, kPolish), QStringList({"St_pod.txt", "St_ust.txt"}));
    EXPECT_EQ(tax.cell(1, 0), QStringLiteral("2026-03-05"));
    EXPECT_EQ(tax.cell(3, 1), QStringLiteral("11,5"));
    EXPECT_EQ(RowsAfter(statutory, "2025-10-09"), QStringList({"2025-11-06 9,75", "2026-03-05 9,25"}));
    EXPECT_EQ(RowsAfter(Load(statutoryPath), "2025-10-09"), RowsAfter(statutory, "2025-10-09"));

    const RateTable before = statutory;
    const QByteArray fileBefore = ReadBytes(statutoryPath);
    MakeReadOnly(statutoryPath);
    const std::vector<NbpUpdateTarget> readOnly = {{QStringLiteral("St_ust.txt"), &statutory, statutoryPath}};
    EXPECT_THROW(AddProposedRates(readOnly, {proposals[3]}, kPolish), TamblorError);
    EXPECT_EQ(statutory.rowCount(), before.rowCount());
    EXPECT_EQ(ReadBytes(statutoryPath), fileBefore);
}
