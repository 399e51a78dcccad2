/*
 * Tests LoadSettings, SaveSettings, SeedNewUserSettings and the report of unreadable values, all
 * over one settings file in a temporary folder. Each test writes raw bytes with WriteBytes or
 * saves an AppSettings, then reads back through the function under test and compares fields or the
 * exact file bytes. A test reuses the same path, so each write replaces the previous content.
 * Polish and English regional settings are both used because how numbers are read and written
 * depends on the separator in effect, and a value that does not read falls back to its default
 * rather than failing the load.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/settings.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

// Under kPolish a decimal comma reads and a point does not; kEnglish is the reverse, as the
// Polecony cases below show case by case.
const RegionalSettings kPolish = RegionalSettings::polish();
const RegionalSettings kEnglish = RegionalSettings::english();

// Each test gets its own empty temporary folder, so no file is left over from another test.
class SettingsTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("odsetki.ini")); }

    // Overwrites the file with the given bytes and loads it at once; calling it again in the same
    // test replaces the previous content entirely.
    AppSettings loadFrom(const QByteArray& bytes, const RegionalSettings& regional = kPolish)
    {
        WriteBytes(path(), bytes);
        return LoadSettings(path(), regional);
    }

    QTemporaryDir dir;
};

void ExpectDefaults(const AppSettings& s)
{
    EXPECT_EQ(s.www_ods_pod, "http://");
    EXPECT_EQ(s.www_ods_ust, "http://");
    EXPECT_EQ(s.www_ods_han, "http://");
    EXPECT_EQ(s.Polecony, 0);
    EXPECT_TRUE(s.DoZaplaty);
    EXPECT_EQ(s.PoPrzecinku, 1);
    EXPECT_EQ(s.ZaokraglanieOdsetek, TaxRoundingChoice::ByLaw);
    EXPECT_TRUE(s.OgraniczUmowne);
}

}  // namespace

TEST_F(SettingsTest, MissingFileGivesDefaultsAndCreatesNothing)
{
    ExpectDefaults(LoadSettings(path(), kPolish));
    // Loading only reads; a missing file is not created as a side effect.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SettingsTest, SectionWithDoZaplatyOffGivesDefaultsForTheRest)
{
    // One key in the section overrides only itself; every other field keeps its default.
    const AppSettings s = loadFrom("[Glowne]\r\nDoZaplaty=0\r\n");
    EXPECT_FALSE(s.DoZaplaty);
    EXPECT_EQ(s.www_ods_pod, "http://");
    EXPECT_EQ(s.Polecony, 0);
    EXPECT_EQ(s.PoPrzecinku, 1);
}

TEST_F(SettingsTest, ValuesThatDoNotReadGiveDefaults)
{
    // Text where a number is expected falls back to the default instead of stopping the load.
    ExpectDefaults(loadFrom("[Glowne]\r\nPolecony=abc\r\nDoZaplaty=tak\r\nPoPrzecinku=dwa\r\n"));
    // Keys under any section other than Glowne are ignored, even a readable DoZaplaty=0.
    ExpectDefaults(loadFrom("[Inne]\r\nwww_ods_pod=x\r\nDoZaplaty=0\r\n"));
}

TEST_F(SettingsTest, FileValuesReadByTheirRules)
{
    // Section and key names match regardless of case; spaces and double quotes around a value are
    // dropped; "2,5" reads as 2.5 under kPolish; DoZaplaty=2 counts as on; PoPrzecinku=5 is kept
    // outside the 1..3 the dialog shows.
    const AppSettings s = loadFrom("[GLOWNE]\r\nWWW_ODS_POD=http://a.pl/x?y=1\r\nwww_ods_ust= \"http://b.pl\" \r\n"
                                   "polecony=2,5\r\ndozaplaty=2\r\npoprzecinku=5\r\nWww_Ods_Han=https://c.pl\r\n");
    EXPECT_EQ(s.www_ods_pod, "http://a.pl/x?y=1");
    EXPECT_EQ(s.www_ods_ust, "http://b.pl");
    EXPECT_EQ(s.www_ods_han, "https://c.pl");
    EXPECT_DOUBLE_EQ(s.Polecony, 2.5);
    EXPECT_TRUE(s.DoZaplaty);
    EXPECT_EQ(s.PoPrzecinku, 5);
    // Loading applies no range to PoPrzecinku, so a negative value comes through as written.
    EXPECT_EQ(loadFrom("[Glowne]\r\nPoPrzecinku=-2\r\n").PoPrzecinku, -2);   // used unchanged
}

// As an editor may save it: UTF-8 with a byte order mark, values in single quotes.
TEST_F(SettingsTest, EditorSavedFileKeepsItsSectionAndDropsSingleQuotes)
{
    // The byte order mark named in the comment above stands before the section header and must not
    // hide that section.
    const AppSettings s =
        loadFrom("\xEF\xBB\xBF[Glowne]\r\nwww_ods_pod='http://a.pl'\r\nPolecony='2,5'\r\nDoZaplaty='0'\r\n"
                 "PoPrzecinku='3'\r\n");
    EXPECT_EQ(s.www_ods_pod, "http://a.pl");
    EXPECT_DOUBLE_EQ(s.Polecony, 2.5);
    EXPECT_FALSE(s.DoZaplaty);
    EXPECT_EQ(s.PoPrzecinku, 3);
}

TEST_F(SettingsTest, PoleconyReadsOnlyTheRegionalSeparator)
{
    // "3.20" under kPolish gives 0, not 3: a wrong separator makes the whole value unreadable.
    // Grouped forms and the empty value also give 0, and "1e400" overflows a double to infinity,
    // which is refused and gives 0.
    const std::vector<std::tuple<const char*, const RegionalSettings*, double>> cases = {
        {"3,20", &kPolish, 3.2}, {"3.20", &kPolish, 0}, {"3.20", &kEnglish, 3.2}, {"3,20", &kEnglish, 0},
        {"1\xA0" "000,5", &kPolish, 0}, {"1,000.5", &kEnglish, 0}, {"-4", &kPolish, -4}, {"", &kPolish, 0},
        {"1e400", &kPolish, 0},   // beyond a double: infinity
    };
    for (const auto& [text, regional, expected] : cases)
        EXPECT_DOUBLE_EQ(loadFrom(QByteArray("[Glowne]\r\nPolecony=") + text + "\r\n", *regional).Polecony, expected)
            << text;
}

TEST_F(SettingsTest, ZaokraglanieOdsetekOneKeepsTenGroszeAnythingElseFollowsTheLaw)
{
    // Only a value that reads as 1 keeps ten grosze; " 0x1 " counts too, so surrounding spaces are
    // dropped and a hex prefix is accepted. 0, 2, -1, text and empty all fall back to ByLaw.
    const std::vector<std::pair<const char*, TaxRoundingChoice>> cases = {
        {"1", TaxRoundingChoice::AlwaysTenGrosze}, {" 0x1 ", TaxRoundingChoice::AlwaysTenGrosze},
        {"0", TaxRoundingChoice::ByLaw},           {"2", TaxRoundingChoice::ByLaw},
        {"-1", TaxRoundingChoice::ByLaw},          {"tak", TaxRoundingChoice::ByLaw},
        {"", TaxRoundingChoice::ByLaw},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(loadFrom(QByteArray("[Glowne]\r\nzaokraglanieodsetek=") + text + "\r\n").ZaokraglanieOdsetek,
                  expected)
            << text;
    // A file without the key at all also gives ByLaw.
    EXPECT_EQ(loadFrom("[Glowne]\r\nPolecony=1\r\n").ZaokraglanieOdsetek, TaxRoundingChoice::ByLaw);
}

TEST_F(SettingsTest, SaveWritesEveryKeyInOrderAndReadsBack)
{
    AppSettings s;
    s.www_ods_pod = "http://podatki.example/stawki";
    s.www_ods_ust = "http://ustawowe.example";
    s.www_ods_han = "http://handlowe.example";
    s.Polecony = 8.8;
    s.DoZaplaty = false;
    s.PoPrzecinku = 3;
    s.ZaokraglanieOdsetek = TaxRoundingChoice::AlwaysTenGrosze;
    SaveSettings(s, path(), kPolish);
    // The exact layout: one section, CRLF line ends, keys in a fixed order, Polecony with the
    // comma of kPolish, booleans as 1 or 0, and the document keys written even when empty, with
    // TerminWezwania at its default 7.
    EXPECT_EQ(ReadBytes(path()), "[Glowne]\r\nwww_ods_pod=http://podatki.example/stawki\r\n"
                                 "www_ods_ust=http://ustawowe.example\r\nwww_ods_han=http://handlowe.example\r\nPolecony=8,8\r\nDoZaplaty=0\r\n"
                                 "PoPrzecinku=3\r\nZaokraglanieOdsetek=1\r\nOgraniczUmowne=1\r\n"
                                 "Miejscowosc=\r\nNumerRachunku=\r\nTerminWezwania=7\r\n");
    EXPECT_EQ(LoadSettings(path(), kPolish).ZaokraglanieOdsetek, TaxRoundingChoice::AlwaysTenGrosze);
    s.ZaokraglanieOdsetek = TaxRoundingChoice::ByLaw;
    SaveSettings(s, path(), kPolish);
    // Saving again over an existing file changes the value where it stands; the key stays right
    // after PoPrzecinku.
    EXPECT_TRUE(ReadBytes(path()).contains("PoPrzecinku=3\r\nZaokraglanieOdsetek=0\r\n"));
    EXPECT_EQ(LoadSettings(path(), kPolish).ZaokraglanieOdsetek, TaxRoundingChoice::ByLaw);

    for (const RegionalSettings* regional : {&kPolish, &kEnglish}) {
        // EXPECT_EQ, not a near match, so each value must come back bit for bit, including 1e20
        // and a number with twelve significant digits, under both separators. DoZaplaty flips on
        // every pass, so both of its values are written and read.
        for (double polecony : {0.0, 8.8, -1.25, 1e20, 123456789.123}) {
            s.Polecony = polecony;
            s.DoZaplaty = !s.DoZaplaty;
            SaveSettings(s, path(), *regional);
            const AppSettings back = LoadSettings(path(), *regional);
            EXPECT_EQ(back.Polecony, polecony);
            EXPECT_EQ(back.DoZaplaty, s.DoZaplaty);
            EXPECT_EQ(back.www_ods_pod, s.www_ods_pod);
            EXPECT_EQ(back.www_ods_han, s.www_ods_han);
            EXPECT_EQ(back.PoPrzecinku, 3);
        }
    }
    // The last pass saved under kEnglish, so the point form is written with every digit and no
    // exponent.
    EXPECT_TRUE(ReadBytes(path()).contains("Polecony=123456789.123\r\n"));
}

TEST_F(SettingsTest, SaveKeepsOtherLinesAndUpdatesKeysWhereTheyStand)
{
    // Another section, a section name in lower case and a comment line, all of which a save must
    // keep.
    WriteBytes(path(), "[Inne]\r\nx=1\r\n[glowne]\r\nPoPrzecinku=2\r\n; uwaga\r\n");
    SaveSettings(AppSettings{}, path(), kPolish);
    // PoPrzecinku is updated on its own line, the comment and the other section stay, the section
    // keeps its lower-case name, and the missing keys are appended at the end in the same fixed
    // order as a fresh file.
    EXPECT_EQ(ReadBytes(path()), "[Inne]\r\nx=1\r\n[glowne]\r\nPoPrzecinku=1\r\n; uwaga\r\n"
                                 "www_ods_pod=http://\r\nwww_ods_ust=http://\r\nwww_ods_han=http://\r\nPolecony=0\r\n"
                                 "DoZaplaty=1\r\nZaokraglanieOdsetek=0\r\nOgraniczUmowne=1\r\n"
                                 "Miejscowosc=\r\nNumerRachunku=\r\nTerminWezwania=7\r\n");
}

TEST_F(SettingsTest, ReadOnlyFileStopsWithUnableToWriteAndKeepsTheFile)
{
    WriteBytes(path(), "[Glowne]\r\nPoPrzecinku=2\r\n");
    MakeReadOnly(path());
    AppSettings s;
    s.PoPrzecinku = 3;
    // ErrorOf returns the text of the error the save raises; the message ends with the full path.
    EXPECT_EQ(ErrorOf([&] { SaveSettings(s, path(), kPolish); }), "Nie można zapisać pliku " + path());
    // The failed save leaves the file's bytes untouched.
    EXPECT_EQ(ReadBytes(path()), "[Glowne]\r\nPoPrzecinku=2\r\n");
}

// The cap of contractual interest is on unless the file turns it off; written
// as 1 or 0 like DoZaplaty.
TEST_F(SettingsTest, OgraniczUmowneOnByDefaultReadAndWritten)
{
    // A file without the key leaves the cap on; only an explicit 0 turns it off, and the key name
    // matches in any case.
    EXPECT_TRUE(loadFrom("[Glowne]\r\nPolecony=1\r\n").OgraniczUmowne);
    EXPECT_FALSE(loadFrom("[Glowne]\r\nOgraniczUmowne=0\r\n").OgraniczUmowne);
    EXPECT_TRUE(loadFrom("[Glowne]\r\nograniczumowne=1\r\n").OgraniczUmowne);
    QFile::remove(path());
    AppSettings s;
    s.OgraniczUmowne = false;
    SaveSettings(s, path(), kPolish);
    EXPECT_TRUE(ReadBytes(path()).contains("OgraniczUmowne=0\r\n"));
    EXPECT_FALSE(LoadSettings(path(), kPolish).OgraniczUmowne);
}

// A folder without settings starts with the minimum tax interest of today's
// law, written in the regional form, so it reads back; a file already there,
// and the key missing from it, stay as they are.
TEST_F(SettingsTest, NewUserSettingsStartWithTheMinimumOfTodaysLaw)
{
    // The file is removed on each pass so that seeding runs for both regional settings.
    for (const RegionalSettings& regional : {kPolish, kEnglish}) {
        QFile::remove(path());
        // True means the file was created; the seeded value must read back under the same regional
        // settings it was written with.
        EXPECT_TRUE(SeedNewUserSettings(path(), regional));
        const AppSettings seeded = LoadSettings(path(), regional);
        EXPECT_DOUBLE_EQ(seeded.Polecony, 8.70);
        EXPECT_EQ(seeded.www_ods_pod, "http://");
        EXPECT_TRUE(seeded.DoZaplaty);
        EXPECT_EQ(seeded.PoPrzecinku, 1);
    }
    // The last pass used kEnglish, so the value is written with a point.
    EXPECT_TRUE(ReadBytes(path()).contains("Polecony=8.7"));

    const QByteArray own = "[Glowne]\r\nDoZaplaty=0\r\n";
    WriteBytes(path(), own);
    // An existing file is left byte for byte as it was, and false reports that nothing was seeded.
    EXPECT_FALSE(SeedNewUserSettings(path(), kPolish));
    EXPECT_EQ(ReadBytes(path()), own);
    EXPECT_EQ(LoadSettings(path(), kPolish).Polecony, 0) << "a missing key still reads 0";
}

// The values that take their default because they do not read are named, in
// the file's order, with what the program takes instead; empty values and
// values that read are not.
// What the documents of a case print of the creditor: the place in the
// file's code page, the account as typed, the demand's days within 1..365.
TEST_F(SettingsTest, DocumentKeysReadAndWritten)
{
    AppSettings s;
    s.Miejscowosc = QString::fromUtf8("Łódź");
    s.NumerRachunku = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    s.TerminWezwania = 14;
    SaveSettings(s, path(), kPolish);
    // The place is written in the code page named in the message, not as UTF-8, and reads back as
    // the same text.
    EXPECT_TRUE(ReadBytes(path()).contains("Miejscowosc=\xa3\xf3\x64\x9f\r\n")) << "Łódź in code page 1250";
    const AppSettings back = LoadSettings(path(), kPolish);
    EXPECT_EQ(back.Miejscowosc, QString::fromUtf8("Łódź"));
    EXPECT_EQ(back.NumerRachunku, s.NumerRachunku);
    EXPECT_EQ(back.TerminWezwania, 14);

    // 0, 366 and -3 lie outside 1..365 and "tydzień" does not read; each gives the default 7.
    for (const char* days : {"0", "366", "-3", "tydzień"})
        EXPECT_EQ(loadFrom(QByteArray("[Glowne]\r\nTerminWezwania=") + days + "\r\n").TerminWezwania, 7) << days;
    // 365 is the upper bound and is kept.
    EXPECT_EQ(loadFrom("[Glowne]\r\nTerminWezwania=365\r\n").TerminWezwania, 365);
    WriteBytes(path(), "[Glowne]\r\nTerminWezwania=dwa\r\n");
    const std::vector<UnreadableSetting> unreadable = UnreadableSettings(path(), kPolish);
    ASSERT_EQ(unreadable.size(), 1u);
    // The notice ends with the value taken instead, here the default 7.
    EXPECT_TRUE(UnreadableSettingNotice(unreadable[0], path()).endsWith(QString::fromUtf8("; przyjęto 7")));
}

TEST_F(SettingsTest, ValuesThatDoNotReadAreNamed)
{
    // Under kPolish "8.70" and "tak" do not read; PoPrzecinku=2 reads, and the empty
    // OgraniczUmowne is not reported.
    WriteBytes(path(), "[Glowne]\r\nPolecony=8.70\r\nDoZaplaty=tak\r\nPoPrzecinku=2\r\nOgraniczUmowne=\r\n");
    const std::vector<UnreadableSetting> unreadable = UnreadableSettings(path(), kPolish);
    // Reported in file order: Polecony before DoZaplaty.
    ASSERT_EQ(unreadable.size(), 2u);
    EXPECT_EQ(unreadable[0].key, "Polecony");
    EXPECT_EQ(unreadable[1].key, "DoZaplaty");
    // The notice quotes the key and its text, names the file, the kind of number expected and the
    // default taken: 0 for Polecony.
    EXPECT_EQ(UnreadableSettingNotice(unreadable[0], path()),
              QString::fromUtf8("Ustawienie Polecony=„8.70” w pliku ") + path() +
                  QString::fromUtf8(" nie jest liczbą; przyjęto 0"));
    EXPECT_EQ(UnreadableSettingNotice(unreadable[1], path()),
              QString::fromUtf8("Ustawienie DoZaplaty=„tak” w pliku ") + path() +
                  QString::fromUtf8(" nie jest liczbą całkowitą; przyjęto 1"));
    // Under kEnglish the point reads, so only DoZaplaty is left unreadable.
    EXPECT_TRUE(UnreadableSettings(path(), kEnglish).size() == 1u) << "8.70 reads under a decimal point";
}
