#pragma once
#include <QString>
#include <optional>

#include "base/app_settings.h"
#include "base/day_number.h"
#include "base/regional_settings.h"

// The settings of the program and the file that keeps them, "odsetki.ini" in
// the program folder: read at start, changed by "Konfiguracja" and written
// there, handed to the calculations and the report. The file also keeps the
// day of the last update of the rate tables from the NBP, which the update
// writes (nbp_table_update.h).
class ProgramSettings {
public:
    ProgramSettings(const QString& programFolder, const RegionalSettings& regional);

    const QString& filePath() const { return m_path; }
    const AppSettings& values() const { return m_values; }
    AppSettings& values() { return m_values; }   // a change counts for this run; save() keeps it

    void load();         // LoadSettings: what the file lacks or does not read takes its default
    // SaveSettings under the data folder's lock, over the file as it is then,
    // so a key another program wrote meanwhile (OstatniaAktualizacja) stays;
    // throws at the first key that cannot be written.
    void save() const;

    std::optional<DayNumber> lastRateUpdate() const;   // ReadLastRateUpdate

private:
    QString m_path;
    RegionalSettings m_regional;
    AppSettings m_values;
};
