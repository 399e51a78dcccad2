#include "cli/cli_inputs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "base/bounded_file.h"
#include "base/errors.h"
#include "cli/cli_arguments.h"
#include "rates/rate_file.h"

RegionalSettings ResolveRegionalSettings(const QString& localeName)
{
    if (localeName.isEmpty())
        return RegionalSettings::fromSystemLocale();
    const QString bare = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const bool posix = bare == QLatin1String("C") || bare == QLatin1String("POSIX");
    if (!posix && QLocale(bare).language() == QLocale::C)
        throw UsageError(QStringLiteral("--locale: \"%1\" is not a known locale (for instance pl_PL, en_US, C)")
                             .arg(localeName));
    return RegionalSettings::fromLocaleName(bare);
}

RateTable LoadTableFile(RateTableId table, const QString& folder)
{
    const QString path = RateTablePath(table, folder);
    if (!QFileInfo::exists(path))
        throw TamblorError(QStringLiteral("Nie znaleziono tabeli odsetek: \"%1\"").arg(path));
    RateTable rates = MakeEmptyRateTable();
    LoadRateTable(rates, path);
    return rates;
}

AppSettings LoadCliSettings(const QString& path, bool namedByUser, const RegionalSettings& regional,
                            QString* warning)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (namedByUser)
            *warning = QStringLiteral("settings file \"%1\" not found; using the default settings")
                           .arg(QDir::toNativeSeparators(path));
        return AppSettings{};
    }
    // The program itself reads an unreadable settings file as defaults; here the
    // user asked for figures under these settings, so say it cannot be read. A
    // FIFO, a device or a folder is never opened (a FIFO would wait for a writer).
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw TamblorError(CannotOpenFileMessage(QDir::toNativeSeparators(path)));
    file.close();
    // Far larger than any settings: read as no settings, as the program does,
    // and said as a missing file is.
    if (info.size() > kMaxReadFileBytes) {
        *warning = QStringLiteral("settings file \"%1\" is larger than 64 MiB; using the default settings")
                       .arg(QDir::toNativeSeparators(path));
        return AppSettings{};
    }
    // Figures under a default the user did not choose would pass for theirs.
    for (const UnreadableSetting& setting : UnreadableSettings(path, regional))
        throw TamblorError(QStringLiteral("settings file %1: %2=\"%3\" is not %4")
                               .arg(QDir::toNativeSeparators(path), setting.key, setting.value,
                                    setting.number ? QStringLiteral("a number") : QStringLiteral("a whole number")));
    return LoadSettings(path, regional);
}

ListEntries LoadListEntries(const QString& path, ListKind kind, const RegionalSettings& regional)
{
    if (std::optional<std::vector<EntryRecord>> records = ReadEntryRecords(path)) {
        SortEntryRecords(*records);
        return ListEntries(std::move(*records));
    }
    EntryList list(kind, regional);
    list.read(path);
    list.sortEntries();
    return list.entries();
}
