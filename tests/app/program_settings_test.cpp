/*
 * Tests ProgramSettings, which loads and saves the odsetki.ini settings file of a given program
 * folder. Each test gets a fresh temporary folder and a ProgramSettings bound to it with Polish
 * regional settings. It writes raw bytes, calls load or save, and compares the values, the last
 * rate update day and the bytes left on disk.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/program_settings.h"
#include "app/settings.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

class ProgramSettingsTest : public ::testing::Test {
protected:
    QString iniPath() const { return folder.filePath(QStringLiteral("odsetki.ini")); }

    QTemporaryDir folder;
    // Declared after folder, so the temporary folder exists when its path is passed in.
    ProgramSettings settings{folder.path(), kPolish};
};

}  // namespace

TEST_F(ProgramSettingsTest, LoadsTheSettingsFileOfTheProgramFolderAndSavesWhatChanged)
{
    EXPECT_EQ(settings.filePath(), iniPath());
    // CRLF line ends, and a comma as the decimal separator, which the Polish settings read as 8.7.
    WriteBytes(iniPath(), "[Glowne]\r\nPolecony=8,7\r\nDoZaplaty=0\r\nOstatniaAktualizacja=2026-03-05\r\n");
    settings.load();
    EXPECT_DOUBLE_EQ(settings.values().Polecony, 8.7);
    EXPECT_FALSE(settings.values().DoZaplaty);
    EXPECT_EQ(settings.values().PoPrzecinku, 1) << "a key the file lacks takes its default";
    EXPECT_EQ(settings.lastRateUpdate(), DayFromYmd(2026, 3, 5));

    settings.values().PoPrzecinku = 3;
    settings.save();
    EXPECT_EQ(LoadSettings(iniPath(), kPolish).PoPrzecinku, 3);
    EXPECT_DOUBLE_EQ(LoadSettings(iniPath(), kPolish).Polecony, 8.7);
    // Saving writes the changed value but leaves the stored update day as it was.
    EXPECT_EQ(settings.lastRateUpdate(), DayFromYmd(2026, 3, 5)) << "the settings leave the update day be";
}

TEST_F(ProgramSettingsTest, NoFileGivesDefaultsAndNoUpdateDay)
{
    settings.values().PoPrzecinku = 3;
    // Loading with no file resets every value to its default, discarding the 3 set just before.
    settings.load();
    EXPECT_EQ(settings.values().PoPrzecinku, 1);
    EXPECT_EQ(settings.lastRateUpdate(), std::nullopt);
}

TEST_F(ProgramSettingsTest, AFileThatCannotBeWrittenLeavesTheChangeInEffect)
{
    WriteBytes(iniPath(), "[Glowne]\r\nPoPrzecinku=2\r\n");
    MakeReadOnly(iniPath());
    settings.load();
    settings.values().PoPrzecinku = 3;
    // ErrorOf catches the error that save raises; the value in memory stays 3 while the file keeps
    // its old bytes.
    EXPECT_EQ(ErrorOf([&] { settings.save(); }), QStringLiteral("Nie można zapisać pliku ") + iniPath());
    EXPECT_EQ(settings.values().PoPrzecinku, 3);
    EXPECT_EQ(ReadBytes(iniPath()), QByteArray("[Glowne]\r\nPoPrzecinku=2\r\n"));
}
