/*
 * Proposes and applies rows from the NBP's rates to the rate tables that follow the NBP.
 * UpdateTablesFromNbp locks the table and settings folders, reloads the tables and proposes rows
 * afresh. The caller's choice, for example ChooseRowsAgain over rows picked earlier from
 * ProposeFromTableFiles, then picks among them. The changed tables, and the newer vouched day when
 * there is one, go into one FileSetReplacement and are committed together.
 */
#include "app/nbp_table_update.h"

#include <QFileInfo>
#include <algorithm>

#include "app/last_rate_update.h"
#include "base/data_folder_lock.h"
#include "base/errors.h"
#include "base/safe_save.h"
#include "rates/nbp_update.h"
#include "rates/program_rate_tables.h"
#include "rates/rate_file.h"
#include "rates/rate_table_files.h"

namespace {

// The tables of the folder that follow the NBP, read whole.
struct TableFiles {
    std::vector<RateTable> tables;
    std::vector<NbpUpdateTarget> targets;
};

TableFiles LoadTableFiles(const QString& folder)
{
    TableFiles loaded;
    // targets keep pointers into tables, so tables must not reallocate; the reserve keeps those
    // addresses as long as no more than kRateTableCount tables are pushed.
    loaded.tables.reserve(kRateTableCount);
    for (const RateTableFile& file : kRateTableFiles) {
        const QString name = QString::fromUtf8(file.fileName);
        const QString path = RateTablePath(file.id, folder);
        if (!NbpRuleOfFile(name) || !QFileInfo::exists(path))
            continue;
        loaded.tables.push_back(LoadCalculableRateTable(path));
        loaded.targets.push_back({name, &loaded.tables.back(), path});
    }
    // With no NBP table present, the notice names the path of the first table in kRateTableFiles.
    if (loaded.targets.empty())
        throw TamblorError(MissingRateTableNotice(RateTablePath(kRateTableFiles[0].id, folder)));
    return loaded;
}

}  // namespace

// Rows count as the same when file, start day and rate text all match; a row chosen earlier that
// is no longer proposed under the lock is dropped.
NbpRowChoice ChooseRowsAgain(std::vector<ProposedRate> chosen)
{
    return [chosen = std::move(chosen)](const std::vector<ProposedRate>& proposals) {
        std::vector<ProposedRate> still;
        for (const ProposedRate& proposal : proposals) {
            const bool wanted = std::any_of(chosen.begin(), chosen.end(), [&](const ProposedRate& row) {
                return row.tableFile == proposal.tableFile && row.validFrom == proposal.validFrom
                    && row.rateText == proposal.rateText;
            });
            if (wanted)
                still.push_back(proposal);
        }
        return still;
    };
}

std::vector<ProposedRate> ProposeFromTableFiles(const QString& tablesFolder, const NbpRates& nbp, DayNumber today,
                                                const RegionalSettings& regional)
{
    const TableFiles loaded = LoadTableFiles(tablesFolder);
    return ProposeAllRates(loaded.targets, nbp, today, regional);
}

NbpUpdateDone UpdateTablesFromNbp(const NbpUpdateFiles& files, const NbpRates& nbp, DayNumber today,
                                  const RegionalSettings& regional, const NbpRowChoice& choose)
{
    const DataFolderLock lock({files.tablesFolder, FolderOfFile(files.settingsFile)});
    TableFiles loaded = LoadTableFiles(files.tablesFolder);
    // Proposals are made again from the files as read under the lock, so the choice applies to the
    // tables as they are now.
    const std::vector<ProposedRate> chosen = choose(ProposeAllRates(loaded.targets, nbp, today, regional));

    NbpUpdateDone done;
    FileSetReplacement changes;
    for (const NbpUpdateTarget& target : loaded.targets) {
        const std::vector<NewRateRow> rows = ChosenRowsOf(target.fileName, chosen);
        if (rows.empty())
            continue;
        InsertRates(*target.table, rows);
        changes.add(target.path, RateTableFileBytes(*target.table));
        done.added.emplace_back(target.fileName, static_cast<int>(rows.size()));
    }
    // A vouched day later than today is capped at today.
    const DayNumber vouched = std::min(nbp.vouchedDay(), today);
    const std::optional<DayNumber> kept = ReadLastRateUpdate(files.settingsFile);
    // The day is recorded only when it is later than the one kept, so it never moves back, and
    // kZeroDate is never written.
    if (vouched != kZeroDate && (!kept || vouched > *kept)) {
        changes.add(files.settingsFile, SettingsWithLastRateUpdate(files.settingsFile, vouched));
        done.recorded = true;
    }
    changes.commit();
    return done;
}
