// Files far larger than any real table, list or settings file are refused
// before they are read, with each reader's own outcome.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/ini_file.h"
#include "app/settings.h"
#include "base/bounded_file.h"
#include "calc/entry_list.h"
#include "calc/list_file.h"
#include "rates/rate_file.h"
#include "rates/rate_table.h"
#include "support/error_text.h"
#include "support/file_bytes.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

// A valid start followed by zeros up to one byte past the bound (a sparse file,
// so the test costs no disk).
QString OversizedFile(const QTemporaryDir& dir, const char* name, const QByteArray& start)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    WriteBytes(path, start);
    QFile file(path);
    // One byte past kMaxReadFileBytes is the smallest size the size check alone must refuse, and
    // the valid start shows the refusal does not come from the content.
    if (!file.resize(kMaxReadFileBytes + 1))
        throw std::runtime_error("test could not grow the file");
    return path;
}

}  // namespace

TEST(OversizedFilesTest, TableAndListReportCorruptAndKeepWhatWasThere)
{
    QTemporaryDir dir;
    const QString table = OversizedFile(dir, "St_pod.txt", "2,2\r\n0,0,Data\r\n");
    RateTable rates = MakeEmptyRateTable();
    EXPECT_EQ(ErrorOf([&] { LoadRateTable(rates, table); }), "Plik jest pusty lub uszkodzony: " + table);

    const QString listPath = OversizedFile(dir, "raty.dat", "H,K\r\n2003-01-01,1\r\n");
    EntryList list(ListKind::Installments, kPolish);
    // An entry already in the list lets the failed read show that the list keeps what it had. 7.5
    // reads back as "7,50" under the Polish decimal comma.
    list.add(DayFromYmd(2003, 5, 15), 7.5);
    EXPECT_EQ(ErrorOf([&] { list.read(listPath); }), "Plik jest pusty lub uszkodzony: " + listPath);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.cell(0, 0), "2003-05-15");
    EXPECT_EQ(list.cell(0, 1), "7,50");
}

TEST(OversizedFilesTest, SettingsFileReadsAsDefaultsAndIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString path = OversizedFile(dir, "odsetki.ini", "[Glowne]\r\nPoPrzecinku=3\r\n");
    // The file says 3, but 1 comes back, so the oversized file was never parsed and the defaults
    // stand.
    EXPECT_EQ(LoadSettings(path, kPolish).PoPrzecinku, 1);
    EXPECT_EQ(ErrorOf([&] { SaveSettings(AppSettings(), path, kPolish); }), "Nie można zapisać pliku " + path);
    // The unchanged size shows the failed save left the oversized file as it was.
    EXPECT_EQ(QFile(path).size(), kMaxReadFileBytes + 1);
}

TEST(OversizedFilesTest, HugeSettingsValueReadsCutTo2047Characters)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odsetki.ini"));
    // A 10 MiB value in a file the reader still accepts: the key after it must still read as 3, so
    // cutting the value does not lose the lines that follow.
    WriteBytes(path, "[Glowne]\r\nwww_ods_pod=" + QByteArray(10 * 1024 * 1024, 'a') + "\r\nPoPrzecinku=3\r\n");
    const AppSettings settings = LoadSettings(path, kPolish);
    EXPECT_EQ(settings.www_ods_pod, QString(2047, QLatin1Char('a')));
    EXPECT_EQ(settings.PoPrzecinku, 3);
}
