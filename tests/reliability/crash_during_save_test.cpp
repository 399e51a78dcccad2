// A process killed while it saves a table, a list or the settings leaves a whole file
// behind: the old one or one it finished, never a half-written one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "base/code_page.h"
#include "calc/entry_list.h"
#include "rates/rate_file.h"
#include "reliability/crash_save_content.h"
#include "support/file_bytes.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

// Delays after the helper starts writing, so the kills land at different
// points of a save.
const int kKillDelaysMs[] = {5, 40, 120, 300, 700};

// Starts the helper on `path`, waits until it announces its first save, lets
// it write for `delayMs` and kills it with SIGKILL.
void KillWhileSaving(const char* kind, const QString& path, int delayMs)
{
    QProcess helper;
    helper.start(QStringLiteral(SAVE_LOOP_HELPER), {QString::fromLatin1(kind), path});
    ASSERT_TRUE(helper.waitForStarted(10000));
    ASSERT_TRUE(helper.waitForReadyRead(60000)) << "the helper never began to save";
    ASSERT_EQ(helper.readLine().trimmed(), "saving");
    QThread::msleep(static_cast<unsigned long>(delayMs));
    helper.kill();
    ASSERT_TRUE(helper.waitForFinished(10000));
    ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit) << "the helper stopped by itself";
}

QByteArray SavedTableBytes(const QTemporaryDir& dir, const RateTable& table)
{
    const QString path = dir.filePath(QStringLiteral("expected.txt"));
    SaveRateTable(table, path);
    return ReadBytes(path);
}

// What the helper's list saves: the file it loaded, byte for byte.
QByteArray SavedListBytes(const QTemporaryDir& dir, const QByteArray& loaded)
{
    const QString path = dir.filePath(QStringLiteral("expected.dat"));
    WriteBytes(path, loaded);
    EntryList list(ListKind::Installments, RegionalSettings::polish());
    list.read(path);
    list.write(path);
    return ReadBytes(path);
}

// Kills the helper saving `kind` into a file that holds `old` at several points;
// the file must then hold `old` or one of the helper's two contents, byte for byte.
void ExpectOldOrWholeAfterKills(const char* kind, const QString& path, const QByteArray& old,
                                const QByteArray& first, const QByteArray& second)
{
    int keptOld = 0;
    for (int delay : kKillDelaysMs) {
        WriteBytes(path, old);
        KillWhileSaving(kind, path, delay);
        const QByteArray after = ReadBytes(path);
        EXPECT_TRUE(after == old || after == first || after == second)
            << "after a kill at " << delay << " ms the file holds " << after.size() << " other bytes";
        keptOld += after == old;
    }
    // The first kill comes long before a 100000-row save can finish.
    EXPECT_GE(keptOld, 1);
}

}  // namespace

TEST(CrashDuringSaveTest, KilledWhileSavingATableLeavesTheOldOrAWholeNewFile)
{
    QTemporaryDir dir;
    ExpectOldOrWholeAfterKills("table", dir.filePath(QStringLiteral("St_pod.txt")),
                               SavedTableBytes(dir, LargeRateTable(0, 1000)), SavedTableBytes(dir, LargeRateTable(1)),
                               SavedTableBytes(dir, LargeRateTable(2)));
}

TEST(CrashDuringSaveTest, KilledWhileSavingAListLeavesTheOldOrAWholeNewFile)
{
    QTemporaryDir dir;
    ExpectOldOrWholeAfterKills("list", dir.filePath(QStringLiteral("raty.dat")), SavedListBytes(dir, LargeListFile(0, 1000)),
                               SavedListBytes(dir, LargeListFile(1)), SavedListBytes(dir, LargeListFile(2)));
}

TEST(CrashDuringSaveTest, KilledWhileSavingTheSettingsLeavesEveryKeyWholeAndOtherLinesIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odsetki.ini"));
    const QByteArray otherSection = EncodeCp1250(LargeOtherSection());

    for (int delay : kKillDelaysMs) {
        WriteBytes(path, otherSection);
        SaveSettings(SettingsVariant(3), path, kPolish);
        KillWhileSaving("settings", path, delay);

        const QByteArray after = ReadBytes(path);
        EXPECT_TRUE(after.startsWith(otherSection)) << "the other section was damaged (kill at " << delay << " ms)";
        const AppSettings s = LoadSettings(path, kPolish);
        auto fromSomeSave = [&](auto field) {
            for (int variant = 1; variant <= 3; ++variant)
                if (field(s) == field(SettingsVariant(variant)))
                    return true;
            return false;
        };
        EXPECT_TRUE(fromSomeSave([](const AppSettings& a) { return a.www_ods_pod; })) << delay;
        EXPECT_TRUE(fromSomeSave([](const AppSettings& a) { return a.www_ods_ust; })) << delay;
        EXPECT_TRUE(fromSomeSave([](const AppSettings& a) { return a.Polecony; })) << delay;
        EXPECT_TRUE(fromSomeSave([](const AppSettings& a) { return a.PoPrzecinku; })) << delay;
    }
}
