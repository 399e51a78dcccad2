#include "rates/nbp_update.h"

#include "rates/rate_upkeep.h"

std::vector<ProposedRate> ProposeAllRates(const std::vector<NbpUpdateTarget>& targets, const NbpRates& nbp,
                                          DayNumber today, const RegionalSettings& regional)
{
    std::vector<ProposedRate> all;
    for (const NbpUpdateTarget& target : targets) {
        const NbpTableRule* rule = NbpRuleOfFile(target.fileName);
        if (!rule)
            continue;
        auto rows = ProposeRates(rule->formula, target.fileName, *target.table, nbp, today, regional);
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

QStringList AddProposedRates(const std::vector<NbpUpdateTarget>& targets, const std::vector<ProposedRate>& chosen,
                             const RegionalSettings& regional)
{
    QStringList changed;
    for (const NbpUpdateTarget& target : targets) {
        std::vector<NewRateRow> rows;
        for (const ProposedRate& proposal : chosen)
            if (proposal.tableFile == target.fileName)
                rows.push_back({proposal.validFrom, proposal.rateText});
        if (rows.empty())
            continue;
        RateTable updated = *target.table;
        AddRates(updated, rows, target.path, regional);
        *target.table = std::move(updated);
        changed << target.fileName;
    }
    return changed;
}

QString NbpDayText(DayNumber day)
{
    return ToQDate(day).toString(QStringLiteral("dd.MM.yyyy"));
}

QString TablesCurrentMessage(DayNumber newestDecision)
{
    return QStringLiteral("Tabele stawek są aktualne: najnowsza decyzja NBP w pliku obowiązuje od dnia %1.")
        .arg(NbpDayText(newestDecision));
}
