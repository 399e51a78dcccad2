// A process killed while it saves a table or the settings leaves a whole file
// behind: the old one or one it finished, never a half-written one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "base/code_page.h"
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

}  // namespace

TEST(CrashDuringSaveTest, killedWhileSavingATable_leavesTheOldOrAWholeNewFile)
{
    QTemporaryDir dir;
    const QByteArray old = SavedTableBytes(dir, LargeRateTable(0, 1000));
    const QByteArray whole[] = {SavedTableBytes(dir, LargeRateTable(1)), SavedTableBytes(dir, LargeRateTable(2))};
    const QString path = dir.filePath(QStringLiteral("St_pod.txt"));

    int keptOld = 0;
    for (int delay : kKillDelaysMs) {
        WriteBytes(path, old);
        KillWhileSaving("table", path, delay);
        const QByteArray after = ReadBytes(path);
        EXPECT_TRUE(after == old || after == whole[0] || after == whole[1])
            << "after a kill at " << delay << " ms the file holds " << after.size() << " other bytes";
        keptOld += after == old;
    }
    // The first kill comes long before a 100000-row save can finish.
    EXPECT_GE(keptOld, 1);
}

TEST(CrashDuringSaveTest, killedWhileSavingTheSettings_leavesEveryKeyWholeAndOtherLinesIntact)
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
