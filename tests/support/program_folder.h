#pragma once
// The program folder of one test, and the files tests put there.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>

#include "support/file_bytes.h"

// Rates 2003-01-01 13 %, 2002-07-25 16 %, 2002-01-01 20 %, as a table file.
inline const QByteArray kThreeRateTableFile =
    "2,4\r\ncw 0,82\r\ncw 1,43\r\n0,0,Data\r\n1,0,Stawka\r\n"
    "0,1,2003-01-01\r\n1,1,13\r\n0,2,2002-07-25\r\n1,2,16\r\n0,3,2002-01-01\r\n1,3,20\r\n";

// The folder the program runs from, a temporary directory that goes with the test.
class ProgramFolder : public QTemporaryDir {
public:
    QString file(const char* name) const { return filePath(QString::fromLatin1(name)); }

    void write(const char* name, const QByteArray& bytes) const { WriteBytes(file(name), bytes); }

    // Files of data/ that the program ships, copied as they are.
    void copyShipped(std::initializer_list<const char*> names) const
    {
        for (const char* name : names) {
            QFile::remove(file(name));
            EXPECT_TRUE(QFile::copy(QStringLiteral(TAMBLOR_SHIPPED_DATA "/") + QLatin1String(name), file(name)))
                << name;
        }
    }
};
