/*
 * Checks the file list's order at compile time and builds a table's file path.
 */
#include "rates/rate_table_files.h"

#include <QDir>

// RateTableFileOf indexes the list by id, so each id must equal its position.
static_assert([] {
    for (size_t i = 0; i < kRateTableCount; ++i)
        if (static_cast<size_t>(kRateTableFiles[i].id) != i)
            return false;
    return true;
}(), "kRateTableFiles lists the tables in the order of their ids");

QString RateTablePath(RateTableId id, const QString& folder)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(QString::fromUtf8(RateTableFileOf(id).fileName)));
}
