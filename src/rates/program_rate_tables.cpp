#include "rates/program_rate_tables.h"

#include <QFileInfo>
#include <QScopeGuard>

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

RateTables ProgramRateTables::forCalculations()
{
    RateTables tables;
    for (const RateTableFile& entry : kRateTableFiles)
        tables.setFile(entry.id, &table(entry.id));
    tables.typed = &m_contractual.rows;
    return tables;
}

void ProgramRateTables::addObserver(RateTableId id, GridObserver* observer)
{
    file(id).observers.push_back(observer);
}

void ProgramRateTables::addContractualObserver(GridObserver* observer)
{
    m_contractual.observers.push_back(observer);
}

void ProgramRateTables::tell(const Table& table)
{
    for (GridObserver* observer : table.observers)
        observer->refresh();
}

bool ProgramRateTables::load(RateTableId id)
{
    const QString path = filePath(id);
    if (!QFileInfo::exists(path))
        return false;
    Table& target = file(id);
    const auto told = qScopeGuard([&target] { tell(target); });
    LoadRateTable(target.rows, path, m_regional);
    return true;
}

void ProgramRateTables::add(RateTableId id, DayNumber validFrom, const QString& rateText)
{
    Table& target = file(id);
    const auto told = qScopeGuard([&target] { tell(target); });
    AddRate(target.rows, validFrom, rateText, filePath(id), m_regional);
}

bool ProgramRateTables::remove(RateTableId id, int row)
{
    Table& target = file(id);
    if (row < 1 || row >= target.rows.rowCount())
        return false;
    const auto told = qScopeGuard([&target] { tell(target); });
    return DeleteRate(target.rows, row, filePath(id));
}

std::vector<NbpUpdateTarget> ProgramRateTables::nbpTargets()
{
    std::vector<NbpUpdateTarget> targets;
    for (const RateTableFile& entry : kRateTableFiles) {
        const QString path = filePath(entry.id);
        if (QFileInfo::exists(path))
            targets.push_back({QString::fromUtf8(entry.fileName), &file(entry.id).rows, path});
    }
    return targets;
}

std::vector<ProposedRate> ProgramRateTables::proposeNbpRates(const NbpRates& nbp, DayNumber today)
{
    return ProposeAllRates(nbpTargets(), nbp, today, m_regional);
}

QStringList ProgramRateTables::addNbpRates(const std::vector<ProposedRate>& chosen)
{
    QStringList changed;
    // A table takes its rows only once its file is written; when a file cannot
    // be written, the tables written before it have changed and are told.
    const auto told = qScopeGuard([this, &changed] {
        for (const RateTableFile& entry : kRateTableFiles)
            if (changed.contains(QString::fromUtf8(entry.fileName)))
                tell(file(entry.id));
    });
    for (const NbpUpdateTarget& target : nbpTargets())
        changed += AddProposedRates({target}, chosen, m_regional);
    return changed;
}

void ProgramRateTables::contractualRefilled()
{
    tell(m_contractual);
}

QString MissingRateTableNotice(const QString& path)
{
    return QStringLiteral("Nie znaleziono tabeli odsetek: \"") + path + QLatin1Char('"');
}
