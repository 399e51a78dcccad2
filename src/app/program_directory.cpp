/*
 * Decides where the program keeps its data and prepares that folder. IsInstalledCopy splits the
 * two cases: a writable, uninstalled copy uses the executable's folder as it is. An installed copy
 * gets a per-user folder, which ChooseProgramDirectory seeds with the missing shipped files and
 * then passes to the template upkeep. TablesDirectoryForReading makes the same split without
 * writing anything. The shipped folder is found from the executable's folder through a relative
 * path set at build time.
 */
#include "app/program_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/template_upkeep.h"
#include "rates/rate_table_files.h"

#ifndef TAMBLOR_SHIPPED_DATA_FROM_BIN
// The path is taken relative to the executable's folder, so an executable in an installation's
// bin/ reaches share/tamblor beside it; a build may define another path.
#define TAMBLOR_SHIPPED_DATA_FROM_BIN "../share/tamblor"
#endif

namespace {

// True as soon as any one file of kRateTableFiles exists as a regular file in dir; a folder of
// that name does not count.
bool HoldsATable(const QString& dir)
{
    for (const RateTableFile& table : kRateTableFiles) {
        if (QFileInfo(QDir(dir).filePath(QString::fromUtf8(table.fileName))).isFile())
            return true;
    }
    return false;
}

// An installed copy without a share/ folder (a read-only portable copy) carries
// its shipped files beside the executable.
QString ShippedDirectoryOf(const QString& executableDir)
{
    const QString installed = InstalledDataDirectory(executableDir);
    return installed.isEmpty() ? executableDir : installed;
}

} // namespace

QString InstalledDataDirectory(const QString& executableDir)
{
    const QFileInfo data(QDir(executableDir).filePath(QStringLiteral(TAMBLOR_SHIPPED_DATA_FROM_BIN)));
    // canonicalFilePath resolves the ".." and any links into an absolute path; a missing path, or
    // a file rather than a folder, gives an empty string.
    return data.isDir() ? data.canonicalFilePath() : QString();
}

bool IsInstalledCopy(const QString& executableDir)
{
    // Either condition is enough: an installation's bin/ counts as installed even when it is
    // writable, and any unwritable folder counts even with no share/ folder.
    return !InstalledDataDirectory(executableDir).isEmpty() || !QFileInfo(executableDir).isWritable();
}

QStringList ShippedFileNames(const QString& shippedDir)
{
    QStringList patterns;
    for (const RateTableFile& table : kRateTableFiles)
        patterns << QString::fromUtf8(table.fileName);
    // The table names are exact names, the other two are patterns; unreadable files are left out
    // of the list, so seeding never tries to copy one.
    patterns << QStringLiteral("*.frf") << QStringLiteral("*.html");
    return QDir(shippedDir).entryList(patterns, QDir::Files | QDir::Readable, QDir::Name);
}

QStringList SeedUserDirectory(const QString& shippedDir, const QString& userDir, QStringList& problems)
{
    QStringList copied;
    // mkpath also succeeds when the folder already exists; when it fails nothing is copied, and
    // the folder is the only problem reported.
    if (!QDir().mkpath(userDir)) {
        problems << QString::fromUtf8("Nie można utworzyć folderu %1").arg(userDir);
        return copied;
    }
    const QDir from(shippedDir);
    const QDir to(userDir);
    for (const QString& name : ShippedFileNames(shippedDir)) {
        const QString target = to.filePath(name);
        if (QFileInfo::exists(target))
            continue; // the user's own copy, perhaps with rates added: never replaced
        // A failed copy is recorded, and the loop goes on with the next name, so one bad file does
        // not stop the rest.
        if (!QFile::copy(from.filePath(name), target)) {
            problems << QString::fromUtf8("Nie można skopiować %1 do %2").arg(from.filePath(name), userDir);
            continue;
        }
        // A copy of a read-only installed file is read-only too; the user's copy
        // must take new rates.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        copied << name;
    }
    return copied;
}

ProgramDirectoryChoice ChooseProgramDirectory(const QString& executableDir, const QString& userDataDir)
{
    ProgramDirectoryChoice choice;
    // A writable copy gets no seeding and no template upkeep; shippedDirectory stays empty and
    // perUser false.
    if (!IsInstalledCopy(executableDir)) {
        choice.programDirectory = executableDir;
        return choice;
    }
    choice.perUser = true;
    choice.programDirectory = QDir::cleanPath(userDataDir);
    choice.shippedDirectory = ShippedDirectoryOf(executableDir);
    // Seeding runs before the template upkeep, so a template copied just now already matches its
    // shipped checksum and is recorded as seeded rather than named as changed.
    choice.seededFiles = SeedUserDirectory(choice.shippedDirectory, choice.programDirectory, choice.problems);
    const TemplateUpkeep templates =
        UpdateUserTemplates(choice.shippedDirectory, choice.programDirectory, choice.problems);
    choice.replacedTemplates = templates.replaced;
    choice.changedTemplates = templates.changedByUser;
    return choice;
}

QString TablesDirectoryForReading(const QString& executableDir, const QString& userDataDir)
{
    if (!IsInstalledCopy(executableDir))
        return executableDir;
    // The user's folder is used only when it holds at least one table; unlike
    // ChooseProgramDirectory, nothing is created here.
    return HoldsATable(userDataDir) ? QDir::cleanPath(userDataDir) : ShippedDirectoryOf(executableDir);
}

QString DefaultUserDataDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tamblor"));
}
