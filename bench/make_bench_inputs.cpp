// Writes the inputs of the command-line timing into a folder: a list file of
// N entries (list.dat) and the two rate tables of M rows (St_pod.txt,
// St_ust.txt). Prints the payment date of the installments, then the due date
// and the debt (the entries' sum) under which the same list is timed as advances.
//
//   tamblor-bench-inputs FOLDER N M
#include <QDir>
#include <cstdio>

#include "base/errors.h"
#include "bench_inputs.h"
#include "rates/rate_file.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: tamblor-bench-inputs FOLDER ENTRIES TABLE_ROWS\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int entries = std::atoi(argv[2]);
    const int rows = std::atoi(argv[3]);
    double debt = 0;
    try {
        QDir().mkpath(folder.path());
        const RateTable table = MakeBenchRateTable(rows);
        SaveRateTable(table, folder.filePath(QStringLiteral("St_pod.txt")));
        SaveRateTable(table, folder.filePath(QStringLiteral("St_ust.txt")));
        const BenchRows list = MakeUnsortedBenchRows(entries, RegionalSettings::polish());
        WriteBenchListFile(list, ListKind::Installments, folder.filePath(QStringLiteral("list.dat")));
        debt = ListEntries::fromRows(list, RegionalSettings::polish()).sum();
    } catch (const TamblorError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    std::printf("%s\n%s\n%.2f\n", qPrintable(FormatTableDate(BenchPaymentDay())),
                qPrintable(FormatTableDate(BenchListFirstDay() - 1)), debt);
    return 0;
}
