#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "base/day_number.h"
#include "base/file_stamp.h"
#include "base/grid_observer.h"
#include "base/regional_settings.h"
#include "rates/nbp_update.h"
#include "rates/rate_tables.h"

// The rate tables of the program: one per entry of kRateTableFiles, kept in
// that file in the program folder. Owns their rows; every change goes to the
// table's file at once and is then told to the table's observers, so the grids
// that show the tables follow by themselves. The observers hear a change also
// when its file could not be written or read: the table in memory has changed
// all the same.
//
// Other programs (tamblor-calc's update, another user's copy) may change the
// files meanwhile. A change is therefore made under the data folder's lock
// (DataFolderLock), and a table whose file is no longer the one read is read
// again first, so that this program never writes its old copy over their rows.
class ProgramRateTables {
public:
    ProgramRateTables(QString folder, const RegionalSettings& regional);
    ProgramRateTables(const ProgramRateTables&) = delete;
    ProgramRateTables& operator=(const ProgramRateTables&) = delete;

    const RateTable& table(RateTableId id) const { return m_files[index(id)].rows; }
    QString filePath(RateTableId id) const;   // in native separators
    // Every table as the calculations take them.
    RateTables forCalculations() const;

    void addObserver(RateTableId id, GridObserver* observer);

    // Reads the table from its file. False when there is no such file (the
    // table stays as it was); a file that does not read throws the reader's
    // TamblorError.
    bool load(RateTableId id);

    // "Dodaj" and "Usuń" of a rate page (AddRate, DeleteRate): the file is
    // written at once; one it cannot write throws the writer's TamblorError.
    // When another program changed the file since it was read, the table is
    // read again first (a file that does not read then throws its error and
    // nothing changes), and "Usuń" removes the row of that date and rate from
    // the table as read again.
    void add(RateTableId id, DayNumber validFrom, const QString& rateText);
    bool remove(RateTableId id, int row);   // false: `row` is no rate row, or gone meanwhile; nothing done

    // Reads again every table whose file another program changed since it was
    // read (the window does so when it comes to the front). A file that does
    // not read leaves its table as it was; its error is returned once for each
    // change of the file.
    QStringList reloadChanged();

    // The rows the NBP's rates give, over the tables whose file is there (a
    // table without one holds no rates to continue from). The update itself
    // works on the files (UpdateTablesFromNbp); reloadChanged() brings its rows.
    std::vector<ProposedRate> proposeNbpRates(const NbpRates& nbp, DayNumber today);

private:
    struct Table {
        RateTable rows = MakeEmptyRateTable();
        std::vector<GridObserver*> observers;
        FileStamp read;       // the version of the file the rows come from
        FileStamp reported;   // the version whose reading error reloadChanged() returned
    };
    static size_t index(RateTableId id) { return static_cast<size_t>(id); }
    Table& file(RateTableId id) { return m_files[index(id)]; }
    static void tell(const Table& table);
    bool readAgainIfChanged(RateTableId id);
    std::vector<NbpUpdateTarget> nbpTargets();

    QString m_folder;
    RegionalSettings m_regional;
    std::array<Table, kRateTableCount> m_files;
};

// The notice at start for a table whose file is not in the program folder.
QString MissingRateTableNotice(const QString& path);
