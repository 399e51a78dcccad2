// The compact reading of list files must give exactly the entries that the list
// the window's list gives for the same file, or leave the file to it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <random>

#include "base/code_page.h"
#include "base/number_format.h"
#include "calc/list_file.h"
#include "support/calc_fixture.h"
#include "calc/entry_list.h"
#include "calc/entry_records.h"

namespace {

class EntryRecordsTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("list%1.dat").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The entries as the window's list reads, sorts and parses them.
    static std::vector<EntryRecord> ThroughTheList(const QString& path)
    {
        EntryList list(ListKind::Installments, kComma);
        list.read(path);
        list.sortEntries();
        std::vector<EntryRecord> entries;
        for (size_t i = 0; i < list.entries().size(); ++i)
            entries.push_back({list.entries().date(i), list.entries().amount(i)});
        return entries;
    }

    static void ExpectSame(const std::vector<EntryRecord>& a, const std::vector<EntryRecord>& b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].date, b[i].date) << "entry " << i;
            // Bit for bit, the sign of a zero included.
            EXPECT_EQ(std::memcmp(&a[i].amount, &b[i].amount, sizeof(double)), 0)
                << "entry " << i << ": " << a[i].amount << " " << b[i].amount;
        }
    }

    static const RegionalSettings kComma;
    QTemporaryDir dir;
    int files = 0;
};

const RegionalSettings EntryRecordsTest::kComma = RegionalSettings::polish();

const QByteArray kHeader = EncodeCp1250(QString::fromUtf8("Termin płatnosci,Kwota\r\n"));

TEST_F(EntryRecordsTest, SavedFormsReadAsTheListReadsThem)
{
    const QByteArray files[] = {
        kHeader + "2003-01-20,\"200,00\"\r\n2002-12-20,\"-300,00\"\r\n2002-06-30,\"1000,00\"\r\n",
        kHeader + "2003-01-20,200.00\r\n2002-12-20,-300.5\r\n2002-06-30,7\r\n",
        // unsorted, equal dates with equal and different amounts, a negative zero
        kHeader + "2002-09-15,100\r\n2002-09-15,\"300,5\"\r\n2002-09-15,300.50\r\n2002-12-31,\"-0,00\"\r\n"
                  "2002-12-31,0\r\n2003-02-01,\"5,5\"\r\n",
        // no line end on the last line; Ctrl-Z ends the file
        kHeader + "2003-01-20,\"200,00\"\r\n2002-06-30,\"1000,00\"",
        kHeader + "2003-01-20,\"200,00\"\r\n\x1a" "2001-01-01,5\r\n",
        kHeader, QByteArray(), "Data,Kwota\r\n2003-01-20,1\r\n",
        // LF line ends, and an entry after a lone LF
        "Data,Kwota\n2003-01-20,\"200,00\"\n2002-06-30,1000.00\n",
        kHeader + "2003-01-20,1200\n2003-02-20,300\r\n",
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        const QString path = Write(bytes);
        std::optional<std::vector<EntryRecord>> entries = ReadEntryRecords(path);
        ASSERT_TRUE(entries.has_value());
        SortEntryRecords(*entries);
        ExpectSame(*entries, ThroughTheList(path));
    }
}

TEST_F(EntryRecordsTest, OtherFormsAreLeftToTheList)
{
    const QByteArray lines[] = {
        "2003-1-20,1",           // a date the list reads, but not in the saved form
        "0099-01-20,1",          // a two-digit year is taken into the current century
        "2003-02-30,1",          // not a day
        "\"2003-01-20\",1",      // a quoted date
        "2003-01-20,7,50",       // three fields
        "2003-01-20",            // one field
        "",                      // an empty line
        "2003-01-20,\"\"",       // an empty amount
        "2003-01-20,+1",  "2003-01-20,(1)", "2003-01-20,.5", "2003-01-20,5.", "2003-01-20,1.2.3",
        "2003-01-20, 1",  "2003-01-20,\"2\"\"00\"", "2003-01-20,\"1\n\"",
    };
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(ReadEntryRecords(Write(kHeader + "2003-05-01,1\r\n" + line + "\r\n")).has_value());
    }
    EXPECT_FALSE(ReadEntryRecords(Write("\"Termin, płatnosci\",Kwota\r\n2003-05-01,1\r\n")).has_value());
    EXPECT_FALSE(ReadEntryRecords(Write("a,b,c\r\n2003-05-01,1\r\n")).has_value());
    EXPECT_FALSE(ReadEntryRecords(dir.filePath(QStringLiteral("none.dat"))).has_value());
}

TEST_F(EntryRecordsTest, GeneratedListSortsAsTheListSortsIt)
{
    // Many equal dates and equal amounts written differently, so the order of
    // equal entries shows.
    std::mt19937 draw(11);
    QByteArray bytes = kHeader;
    for (int i = 0; i < 5000; ++i) {
        const DayNumber day = calc_fixture::Day("2002-01-01") + static_cast<int>(draw() % 400);
        const int grosze = static_cast<int>(draw() % 2001) - 500;
        QByteArray amount = FormatFixed(grosze / 100.0, 2, RegionalSettings::english()).toLatin1();
        if (draw() % 3 == 0)
            amount = '"' + amount.replace('.', ',') + '"';
        bytes += FormatTableDate(day).toLatin1() + ',' + amount + "\r\n";
    }
    const QString path = Write(bytes);
    std::optional<std::vector<EntryRecord>> entries = ReadEntryRecords(path);
    ASSERT_TRUE(entries.has_value());
    SortEntryRecords(*entries);
    ExpectSame(*entries, ThroughTheList(path));
}

}  // namespace
