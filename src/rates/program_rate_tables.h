#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "base/day_number.h"
#include "base/grid_observer.h"
#include "base/regional_settings.h"
#include "rates/nbp_update.h"
#include "rates/rate_tables.h"

// The rate tables of the program: one per entry of kRateTableFiles, kept in
// that file in the program folder, and the contractual table that a typed rate
// refills for each calculation. Owns their rows; every change goes to the
// table's file at once and is then told to the table's observers, so the grids
// that show the tables follow by themselves. The observers hear a change also
// when its file could not be written or read: the table in memory has changed
// all the same.
class ProgramRateTables {
public:
    ProgramRateTables(QString folder, const RegionalSettings& regional);
    ProgramRateTables(const ProgramRateTables&) = delete;
    ProgramRateTables& operator=(const ProgramRateTables&) = delete;

    const RateTable& table(RateTableId id) const { return m_files[index(id)].rows; }
    const RateTable& contractual() const { return m_contractual.rows; }
    QString filePath(RateTableId id) const;   // in native separators
    // Every table as the calculations take them. A calculation of a typed rate
    // refills the contractual table through it; call contractualRefilled() then.
    RateTables forCalculations();

    void addObserver(RateTableId id, GridObserver* observer);
    void addContractualObserver(GridObserver* observer);

    // Reads the table from its file. False when there is no such file (the
    // table stays as it was); a file that does not read throws the reader's
    // TamblorError.
    bool load(RateTableId id);

    // "Dodaj" and "Usuń" of a rate page (AddRate, DeleteRate): the file is
    // written at once; one it cannot write throws the writer's TamblorError.
    void add(RateTableId id, DayNumber validFrom, const QString& rateText);
    bool remove(RateTableId id, int row);   // false: `row` is no rate row, nothing done

    // The update from the NBP's rates, over the tables whose file is there (a
    // table without one holds no rates to continue from): the rows the rates
    // give, and the chosen ones added (AddProposedRates). Returns the names of
    // the files changed; a file that cannot be written throws, the tables
    // written before it keep their new rows.
    std::vector<ProposedRate> proposeNbpRates(const NbpRates& nbp, DayNumber today);
    QStringList addNbpRates(const std::vector<ProposedRate>& chosen);

    void contractualRefilled();

private:
    struct Table {
        RateTable rows = MakeEmptyRateTable();
        std::vector<GridObserver*> observers;
    };
    static size_t index(RateTableId id) { return static_cast<size_t>(id); }
    Table& file(RateTableId id) { return m_files[index(id)]; }
    static void tell(const Table& table);
    std::vector<NbpUpdateTarget> nbpTargets();

    QString m_folder;
    RegionalSettings m_regional;
    std::array<Table, kRateTableCount> m_files;
    Table m_contractual;
};

// The notice at start for a table whose file is not in the program folder.
QString MissingRateTableNotice(const QString& path);
