/*
 * Binds AppSettings to odsetki.ini in the program folder: load fills m_values from the file, save
 * writes them back under the folder's lock, and the last update day is read from the file on every
 * call.
 */
#include "app/program_settings.h"

#include <QDir>

#include "app/last_rate_update.h"
#include "app/settings.h"
#include "base/data_folder_lock.h"

ProgramSettings::ProgramSettings(const QString& programFolder, const RegionalSettings& regional)
    : m_path(QDir(programFolder).filePath(QStringLiteral("odsetki.ini"))), m_regional(regional)
{
}

void ProgramSettings::load()
{
    m_values = LoadSettings(m_path, m_regional);
}

void ProgramSettings::save() const
{
    const DataFolderLock lock({FolderOfFile(m_path)});
    SaveSettings(m_values, m_path, m_regional);
}

std::optional<DayNumber> ProgramSettings::lastRateUpdate() const
{
    return ReadLastRateUpdate(m_path);
}
