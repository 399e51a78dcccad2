// Every seed and every input the fuzzers found goes through its entry again:
// none may crash or break the promise that its entry checks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz_entries.h"

TEST(FuzzCorpusTest, EveryCorpusFileGoesThroughItsEntryWithoutFault)
{
    for (const FuzzTarget& target : FuzzTargets()) {
        const QDir corpus(QStringLiteral(TAMBLOR_FUZZ_CORPUS "/") + QString::fromLatin1(target.name));
        const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(files.isEmpty()) << "no corpus for " << target.name;
        for (const QString& name : files) {
            SCOPED_TRACE(std::string(target.name) + "/" + name.toStdString());
            QFile file(corpus.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_NO_THROW(target.entry(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                         static_cast<size_t>(bytes.size())));
        }
    }
}
