#include "app/program_settings.h"

#include <QDir>

#include "app/last_rate_update.h"
#include "app/settings.h"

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
    SaveSettings(m_values, m_path, m_regional);
}

std::optional<DayNumber> ProgramSettings::lastRateUpdate() const
{
    return ReadLastRateUpdate(m_path);
}

void ProgramSettings::recordRateUpdate(DayNumber day) const
{
    WriteLastRateUpdate(m_path, day);
}
