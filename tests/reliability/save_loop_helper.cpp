// A helper for the crash-during-save tests: saves one kind of file over and over,
// alternating between two contents, until it is killed. It prints "saving" once
// before its first save, so the test knows when writing has begun.
//
//   save_loop_helper table|list|settings <path>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "app/settings.h"
#include "calc/entry_list.h"
#include "crash_save_content.h"
#include "rates/rate_file.h"
#include "rates/rate_table.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    const RegionalSettings regional = RegionalSettings::polish();
    auto announce = [] {
        std::printf("saving\n");
        std::fflush(stdout);
    };
    if (std::strcmp(argv[1], "table") == 0) {
        const RateTable variants[2] = {LargeRateTable(1), LargeRateTable(2)};
        announce();
        for (unsigned i = 0;; ++i)
            SaveRateTable(variants[i % 2], path);
    }
    if (std::strcmp(argv[1], "list") == 0) {
        // Each list loaded from its file, in a folder of its own away from `path`.
        QTemporaryDir files;
        EntryList variants[2] = {{ListKind::Installments, regional}, {ListKind::Installments, regional}};
        for (int variant = 1; variant <= 2; ++variant) {
            const QString file = files.filePath(QStringLiteral("%1.dat").arg(variant));
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(LargeListFile(variant)) < 0)
                return 3;
            out.close();
            variants[variant - 1].read(file);
        }
        announce();
        for (unsigned i = 0;; ++i)
            variants[i % 2].write(path);
    }
    if (std::strcmp(argv[1], "settings") == 0) {
        announce();
        for (unsigned i = 0;; ++i)
            SaveSettings(SettingsVariant(1 + i % 2), path, regional);
    }
    return 2;
}
