/*
 * Checks the bank's decisions against the days the tables may take, turns the rates into proposed
 * rows for each table file that has an NBP rule, picks one table's chosen rows back out, and words
 * the update's day and message texts. ProposeAllRates runs RefusedNbpDecision before any table is
 * looked at, so a single decision outside the days leaves every table without proposals.
 */
#include "rates/nbp_update.h"

#include "base/errors.h"

namespace {
const DayNumber kFirstTableDecision = DayFromYmd(1998, 1, 1);
}

QString RefusedNbpDecision(const NbpRates& nbp, DayNumber today)
{
    if (nbp.empty())
        return {};
    // Only the oldest and the newest decision need checking, since every other decision lies
    // between them; when both are outside, the oldest is the one named.
    if (nbp.oldestDecision() < kFirstTableDecision)
        return QStringLiteral("Decyzja NBP obowiązująca od dnia %1 jest wcześniejsza niż %2, od którego tabele "
                              "idą za stopami NBP; tabele nie zostały zmienione.")
            .arg(NbpDayText(nbp.oldestDecision()), NbpDayText(kFirstTableDecision));
    // With today as day N, a decision on day N+60 passes and one on day N+61 is refused.
    if (nbp.newestDecision() > today + kNbpDecisionDaysAhead)
        return QStringLiteral("Decyzja NBP obowiązująca od dnia %1 przypada ponad %2 dni po dniu dzisiejszym (%3); "
                              "takiej decyzji NBP nie ogłasza, tabele nie zostały zmienione.")
            .arg(NbpDayText(nbp.newestDecision()))
            .arg(kNbpDecisionDaysAhead)
            .arg(NbpDayText(today));
    return {};
}

std::vector<ProposedRate> ProposeAllRates(const std::vector<NbpUpdateTarget>& targets, const NbpRates& nbp,
                                          DayNumber today, const RegionalSettings& regional)
{
    const QString refused = RefusedNbpDecision(nbp, today);
    if (!refused.isEmpty())
        throw TamblorError(refused);
    std::vector<ProposedRate> all;
    for (const NbpUpdateTarget& target : targets) {
        // A file with no NBP rule is passed over, not refused: its table simply gets no proposals.
        const NbpTableRule* rule = NbpRuleOfFile(target.fileName);
        if (!rule)
            continue;
        auto rows = ProposeRates(rule->formula, target.fileName, *target.table, nbp, today, regional);
        // Each table's rows go after those of the tables before it, so the result keeps the order
        // of the targets.
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

std::vector<NewRateRow> ChosenRowsOf(const QString& tableFile, const std::vector<ProposedRate>& chosen)
{
    std::vector<NewRateRow> rows;
    // Proposals are matched by exact file name and keep their order in `chosen`.
    for (const ProposedRate& proposal : chosen)
        if (proposal.tableFile == tableFile)
            rows.push_back({proposal.validFrom, proposal.rateText});
    return rows;
}

QString NbpDayText(DayNumber day)
{
    // Day and month are zero-padded, so every day reads in ten characters.
    return ToQDate(day).toString(QStringLiteral("dd.MM.yyyy"));
}

QString TablesCurrentMessage(DayNumber newestDecision)
{
    return QStringLiteral("Tabele stawek są aktualne: najnowsza decyzja NBP w pliku obowiązuje od dnia %1.")
        .arg(NbpDayText(newestDecision));
}
