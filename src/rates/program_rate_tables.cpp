/*
 * Keeps the program's rate tables in memory, one Table per kRateTableFiles entry, each holding its
 * rows, its observers and two file stamps. load and readAgainIfChanged read files; add and remove
 * work under the data folder's lock, read the table again first if its file's stamp moved, write
 * the file and store the new stamp as read. Observers are refreshed through scope guards, so they
 * hear of a change even when reading or writing throws. reloadChanged polls every table and
 * returns a read error once for each version of its file.
 */
#include "rates/program_rate_tables.h"

#include <QFileInfo>
#include <QScopeGuard>

#include "base/data_folder_lock.h"
#include "base/errors.h"
#include "rates/nbp_update.h"
#include "rates/rate_file.h"
#include "rates/rate_upkeep.h"

ProgramRateTables::ProgramRateTables(QString folder, const RegionalSettings& regional)
    : m_folder(std::move(folder)), m_regional(regional)
{
}

QString ProgramRateTables::filePath(RateTableId id) const
{
    return RateTablePath(id, m_folder);
}

RateTables ProgramRateTables::forCalculations() const
{
    RateTables tables;
    for (const RateTableFile& entry : kRateTableFiles)
        tables.setFile(entry.id, &table(entry.id));
    return tables;
}

void ProgramRateTables::addObserver(RateTableId id, GridObserver* observer)
{
    file(id).observers.push_back(observer);
}

void ProgramRateTables::tell(const Table& table)
{
    for (GridObserver* observer : table.observers)
        observer->refresh();
}

bool ProgramRateTables::load(RateTableId id)
{
    const QString path = filePath(id);
    Table& target = file(id);
    // Taken before reading: a file replaced while it is read only looks changed once more.
    const FileStamp stamp = FileStamp::of(path);
    // Stored even before reading, so a load error is not returned again by reloadChanged() for the
    // same version of the file.
    target.reported = stamp;
    if (!stamp.exists)
        return false;
    // The guard runs whether LoadRateTable returns or throws; `read` is set only after a read that
    // succeeds.
    const auto told = qScopeGuard([&target] { tell(target); });
    LoadRateTable(target.rows, path);
    target.read = stamp;
    return true;
}

bool ProgramRateTables::readAgainIfChanged(RateTableId id)
{
    const QString path = filePath(id);
    Table& target = file(id);
    const FileStamp stamp = FileStamp::of(path);
    // A file removed meanwhile leaves the table as it is; the next change writes it anew.
    if (stamp == target.read || !stamp.exists)
        return false;
    RateTable fresh = MakeEmptyRateTable();
    // Read into a fresh table first, so a file that throws leaves the rows and their stamp as they
    // were.
    LoadRateTable(fresh, path);
    target.rows = std::move(fresh);
    target.read = stamp;
    return true;
}

void ProgramRateTables::add(RateTableId id, DayNumber validFrom, const QString& rateText)
{
    const DataFolderLock lock({m_folder});
    Table& target = file(id);
    // Read again under the lock, so the file written is the one just seen, not an older copy.
    readAgainIfChanged(id);
    const auto told = qScopeGuard([&target] { tell(target); });
    AddRate(target.rows, validFrom, rateText, filePath(id));
    // The stamp of this program's own write is stored, so reloadChanged() does not take it for
    // another program's change.
    target.read = FileStamp::of(filePath(id));
}

bool ProgramRateTables::remove(RateTableId id, int row)
{
    Table& target = file(id);
    // Row 0 is no rate row; rows from 1 to rowCount()-1 are.
    if (row < 1 || row >= target.rows.rowCount())
        return false;
    const DataFolderLock lock({m_folder});
    // Date and rate are taken before reading again, to find the same row in the table as read
    // again.
    const QString date = target.rows.cell(row, 0);
    const QString rate = target.rows.cell(row, 1);
    if (readAgainIfChanged(id)) {
        row = 1;
        while (row < target.rows.rowCount() && (target.rows.cell(row, 0) != date || target.rows.cell(row, 1) != rate))
            ++row;
        // The row is gone, yet the table was read again, so the observers are still told.
        if (row == target.rows.rowCount()) {
            tell(target);
            return false;
        }
    }
    const auto told = qScopeGuard([&target] { tell(target); });
    const bool removed = DeleteRate(target.rows, row, filePath(id));
    target.read = FileStamp::of(filePath(id));
    return removed;
}

QStringList ProgramRateTables::reloadChanged()
{
    QStringList errors;
    for (const RateTableFile& entry : kRateTableFiles) {
        Table& target = file(entry.id);
        try {
            if (readAgainIfChanged(entry.id))
                tell(target);
        } catch (const TamblorError& error) {
            const FileStamp stamp = FileStamp::of(filePath(entry.id));
            // An error is returned only for a version of the file not reported before; the same
            // broken file stays quiet on later calls.
            if (stamp != target.reported)
                errors << error.message();
            target.reported = stamp;
        }
    }
    return errors;
}

std::vector<NbpUpdateTarget> ProgramRateTables::nbpTargets()
{
    std::vector<NbpUpdateTarget> targets;
    for (const RateTableFile& entry : kRateTableFiles) {
        const QString path = filePath(entry.id);
        // A table whose file is missing is left out, as the header says it has no rates to
        // continue from.
        if (QFileInfo::exists(path))
            targets.push_back({QString::fromUtf8(entry.fileName), &file(entry.id).rows, path});
    }
    return targets;
}

std::vector<ProposedRate> ProgramRateTables::proposeNbpRates(const NbpRates& nbp, DayNumber today)
{
    return ProposeAllRates(nbpTargets(), nbp, today, m_regional);
}

QString MissingRateTableNotice(const QString& path)
{
    return QStringLiteral("Nie znaleziono tabeli odsetek: \"") + path + QLatin1Char('"');
}
