// The update of the rate tables from the NBP's rates as one change of the data
// folder, over the shipped tables cut before the NBP's newest decisions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/last_rate_update.h"
#include "app/nbp_table_update.h"
#include "rates/nbp_update.h"
#include "rates/rate_file.h"
#include "rates/rate_upkeep.h"
#include "support/error_text.h"
#include "support/file_bytes.h"
#include "support/nbp_fixture.h"
#include "support/program_folder.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();
// The fixed "today" of every update; a source that vouches for a later day is recorded as this day
// instead, as the last test step shows with kToday + 30.
const DayNumber kToday = DayFromYmd(2026, 12, 16);

// The chooser handed to UpdateTablesFromNbp: it keeps every proposed row except those flagged as a
// conflict. It keeps their order, and an empty proposal list gives an empty choice.
std::vector<ProposedRate> AllButConflicts(const std::vector<ProposedRate>& proposals)
{
    std::vector<ProposedRate> chosen;
    for (const ProposedRate& row : proposals)
        if (!row.conflict)
            chosen.push_back(row);
    return chosen;
}

// Each test gets a fresh program folder holding the shipped tables cut before the NBP's newest
// decisions, so there are always rows to add.
class NbpTableUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before it runs if the temporary folder could not be
        // made.
        ASSERT_TRUE(folder.isValid());
        WriteShippedTablesBeforeLatestDecisions(folder.path());
    }

    NbpUpdateFiles files() const { return {folder.path(), ini()}; }
    QString ini() const { return folder.file("odsetki.ini"); }
    QString table(const char* name) const { return folder.file(name); }
    // Snapshot of the three tables and the ini in a fixed order. A missing file adds "-", so a
    // file created by the update (such as odsetki.ini) also changes the snapshot, and an equal
    // snapshot means nothing was written or created.
    QByteArray everyFile() const
    {
        QByteArray all;
        for (const char* name : {"St_pod.txt", "St_ust.txt", "St_han.txt", "odsetki.ini"})
            all += QFile::exists(folder.file(name)) ? ReadBytes(folder.file(name)) : QByteArray("-");
        return all;
    }
    // Uses EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that
    // returns a value. An empty error text means the file was read.
    static NbpRates Read(const char* fixture)
    {
        NbpRates nbp;
        EXPECT_EQ(ReadNbpRatesFile(NbpFixture(fixture), &nbp), QString());
        return nbp;
    }
    NbpUpdateDone update(const NbpRates& nbp) { return UpdateTablesFromNbp(files(), nbp, kToday, kPolish, AllButConflicts); }

    ProgramFolder folder;
};

}  // namespace

TEST_F(NbpTableUpdate, AddsTheRowsAndKeepsTheNewestDayTheSourcesVouchForNeverAnOlderOne)
{
    // The archive adds three rows to each of the tax and statutory tables, and nothing to
    // St_han.txt.
    const NbpUpdateDone done = update(Read("stopy_procentowe_archiwum.xml"));
    EXPECT_EQ(done.added, (std::vector<std::pair<QString, int>>{{"St_pod.txt", 3}, {"St_ust.txt", 3}}));
    // Row 0 is the header and the tables keep the newest day first, so row 1 holds the newest
    // decision.
    EXPECT_EQ(LoadCalculableRateTable(table("St_pod.txt")).cell(1, 0), QStringLiteral("2026-03-05"));
    // A saved file vouches for its newest decision, not for the day it was read.
    EXPECT_EQ(ReadLastRateUpdate(ini()), DayFromYmd(2026, 3, 5));

    // An older file adds nothing and leaves the day alone.
    NbpRates old;
    ASSERT_EQ(ReadNbpRatesXml("<stopy_procentowe data_publikacji=\"2025-11-06\"><tabela>"
                              "<pozycja id=\"ref\" oprocentowanie=\"4,25\" obowiazuje_od=\"2025-11-06\"/>"
                              "</tabela></stopy_procentowe>",
                              QStringLiteral("stare.xml"), &old),
              QString());
    // Vouches for 2025-11-06, older than the 2026-03-05 already recorded, so nothing is recorded
    // and the snapshot stays equal.
    old.vouchFor(DayFromYmd(2025, 11, 6));
    const QByteArray before = everyFile();
    EXPECT_FALSE(update(old).recorded);
    EXPECT_EQ(everyFile(), before);

    // A fetch made today vouches for today; a day after today is never kept.
    NbpRates fetched = Read("stopy_procentowe.xml");
    // The fetch vouches for 30 days after today, but the recorded day is clamped back to kToday.
    fetched.vouchFor(kToday + 30);
    EXPECT_TRUE(update(fetched).recorded);
    EXPECT_EQ(ReadLastRateUpdate(ini()), kToday);
}

TEST_F(NbpTableUpdate, AFileThatCannotBeWrittenStopsTheWholeUpdateAndIsNamedWithTheReason)
{
    const NbpRates nbp = Read("stopy_procentowe_archiwum.xml");
    // A last-update day is given to the ini first, so the ini exists and its content is part of
    // the snapshot. Rewriting it would show as a change.
    WriteBytes(ini(), "[Glowne]\r\nOstatniaAktualizacja=2025-10-09\r\n");
    // One file is made read-only at a time. St_pod.txt is written before either of them, so a
    // failure there must also undo or withhold the St_pod.txt change.
    for (const char* readOnly : {"St_ust.txt", "odsetki.ini"}) {
        SCOPED_TRACE(readOnly);
        MakeReadOnly(folder.file(readOnly));
        const QByteArray before = everyFile();
        EXPECT_EQ(ErrorOf([&] { update(nbp); }),
                  QStringLiteral("Nie można zapisać pliku „%1” (plik jest tylko do odczytu); żaden plik nie został "
                                 "zmieniony.")
                      .arg(QDir::toNativeSeparators(folder.file(readOnly))));
        EXPECT_EQ(everyFile(), before) << "St_pod.txt comes before it and is not written either";
        // Hidden files are counted too, and the count must stay at five, so a temporary file from
        // the aborted write would show up.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 5) << "no temporary is left";
        // Write permission is given back so the next pass starts from a writable folder and the
        // temporary folder can be removed.
        QFile::setPermissions(folder.file(readOnly), QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(NbpTableUpdate, ATableThatDoesNotReadAsACalculationReadsItIsNeverRewritten)
{
    // Cut in the middle, as a copy or a writer stopped half-way leaves it: the
    // size line promises rows whose cells never came.
    const QByteArray whole = ReadBytes(table("St_pod.txt"));
    // Half of the file is kept, so the size line promises more rows than follow.
    WriteBytes(table("St_pod.txt"), whole.left(whole.size() / 2));
    const QByteArray before = everyFile();
    const QString error = ErrorOf([&] { update(Read("stopy_procentowe_archiwum.xml")); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("Tabela „%1” nie nadaje się do obliczeń: ")
                                     .arg(QDir::toNativeSeparators(table("St_pod.txt")))))
        << error.toStdString();
    EXPECT_EQ(everyFile(), before);
    // Proposing from the broken table throws too, so no offer is ever built over it.
    EXPECT_THROW(ProposeFromTableFiles(folder.path(), Read("stopy_procentowe.xml"), kToday, kPolish), TamblorError);
}

TEST_F(NbpTableUpdate, RowsChosenFromAnEarlierOfferAreNotAddedTwiceWhenAnotherProgramAddedThem)
{
    const NbpRates nbp = Read("stopy_procentowe_archiwum.xml");
    // Six rows: three tax and three statutory, as in the first test.
    const std::vector<ProposedRate> offered = ProposeFromTableFiles(folder.path(), nbp, kToday, kPolish);
    ASSERT_EQ(offered.size(), 6u);
    // While the offer is open another program adds the statutory rows.
    SaveRateTable([&] {
        RateTable statutory = LoadCalculableRateTable(table("St_ust.txt"));
        InsertRates(statutory, ChosenRowsOf(QStringLiteral("St_ust.txt"), offered));
        return statutory;
    }(), table("St_ust.txt"));
    const QByteArray statutory = ReadBytes(table("St_ust.txt"));

    // The user chose every row but the tax one of 2025-12-04.
    std::vector<ProposedRate> chosen = offered;
    // Index 1 is the tax row of 2025-12-04, the second row of the offer.
    chosen.erase(chosen.begin() + 1);
    // ChooseRowsAgain reapplies the earlier choice to what the files hold now. The statutory rows
    // are already present, so only two tax rows are added and St_ust.txt stays byte for byte as
    // the other program left it.
    const NbpUpdateDone done = UpdateTablesFromNbp(files(), nbp, kToday, kPolish, ChooseRowsAgain(chosen));
    EXPECT_EQ(done.added, (std::vector<std::pair<QString, int>>{{"St_pod.txt", 2}}));
    EXPECT_EQ(ReadBytes(table("St_ust.txt")), statutory);
    const RateTable tax = LoadCalculableRateTable(table("St_pod.txt"));
    // Newest first, and the left-out 2025-12-04 is absent between 2026-03-05 and 2025-11-06.
    EXPECT_EQ(QStringList({tax.cell(1, 0), tax.cell(2, 0), tax.cell(3, 0)}),
              QStringList({"2026-03-05", "2025-11-06", "2025-10-09"}));
}
