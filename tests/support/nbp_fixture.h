#pragma once
// The NBP update's test files: the fixtures of tests/data/nbp, and a program
// folder whose tax and statutory tables are the shipped ones without the rows
// of the NBP's decisions after 2025-10-09 (so the fixtures propose those rows),
// and whose commercial table is the shipped one, current, proposing nothing.
#include <QDir>
#include <QFile>
#include <QString>

#include "rates/rate_file.h"
#include "rates/rate_table.h"

inline QString NbpFixture(const char* name)
{
    return QStringLiteral(TAMBLOR_TEST_DATA "/nbp/") + QString::fromLatin1(name);
}

inline void WriteShippedTablesBeforeLatestDecisions(const QString& folder)
{
    for (const char* name : {"St_pod.txt", "St_ust.txt"}) {
        RateTable table = MakeEmptyRateTable();
        LoadRateTable(table, QStringLiteral(TAMBLOR_SHIPPED_DATA "/") + QString::fromLatin1(name));
        while (table.cell(1, 0) > QLatin1String("2025-10-09"))
            table.removeRow(1);
        SaveRateTable(table, QDir(folder).filePath(QString::fromLatin1(name)));
    }
    QFile::copy(QStringLiteral(TAMBLOR_SHIPPED_DATA "/St_han.txt"), QDir(folder).filePath(QStringLiteral("St_han.txt")));
}
