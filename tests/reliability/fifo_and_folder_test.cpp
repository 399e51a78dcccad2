// A path that names no regular file (a FIFO with no writer, a folder) is refused
// at once by every reader, never waited on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/settings.h"
#include "calc/entry_list.h"
#include "calc/list_file.h"
#include "rates/nbp_rates.h"
#include "rates/rate_file.h"
#include "rates/rate_table.h"
#include "support/error_text.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

// Runs `read`; one still waiting after 5 s is let go by opening the FIFO for
// writing, and fails the test.
void ExpectReturnsWithoutAWriter(const QString& fifo, const std::function<void()>& read)
{
    std::future<void> done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return;
    ADD_FAILURE() << "the read waits for a writer of " << fifo.toStdString();
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    done.wait();
    if (writer >= 0)
        ::close(writer);
}

}  // namespace

TEST(SpecialFilesTest, FifoAndFolderAreRefusedByEveryReader)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("kolejka"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    for (const QString& path : {fifo, dir.filePath(QStringLiteral("folder"))}) {
        SCOPED_TRACE(path.toStdString());
        ExpectReturnsWithoutAWriter(path, [&] {
            RateTable rates = MakeEmptyRateTable();
            EXPECT_EQ(ErrorOf([&] { LoadRateTable(rates, path); }), CannotOpenFileMessage(path));
        });
        ExpectReturnsWithoutAWriter(path, [&] {
            EntryList list(ListKind::Installments, kPolish);
            EXPECT_EQ(ErrorOf([&] { list.read(path); }), CannotOpenFileMessage(path));
        });
        ExpectReturnsWithoutAWriter(path, [&] { EXPECT_EQ(LoadSettings(path, kPolish).PoPrzecinku, 1); });
        ExpectReturnsWithoutAWriter(path, [&] {
            NbpRates rates;
            EXPECT_EQ(ReadNbpRatesFile(path, &rates),
                      QString::fromUtf8("„%1” nie jest zwykłym plikiem; stawki NBP są czytane tylko ze zwykłego "
                                        "pliku.")
                          .arg(path));
        });
    }
}
