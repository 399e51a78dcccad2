#pragma once
#include <QString>
#include <QStringList>

// Where the program keeps the files it reads and writes: the rate tables, the
// settings, the report templates and the help.
//
// A copy run from a writable folder (the build folder, a portable copy) keeps
// them beside its executable. An installed copy keeps them in a per-user folder
// (for example ~/.local/share/tamblor), which is created and filled with copies
// of the shipped files at the first start. The installation itself is never
// written, so a rate the user adds lands in the user's own table.
struct ProgramDirectoryChoice {
    QString programDirectory;   // the folder the program reads and writes
    QString shippedDirectory;   // an installed copy's pristine files; empty for a writable copy
    bool perUser = false;
    QStringList seededFiles;    // file names copied into the user's folder on this start
    QStringList replacedTemplates;   // untouched report templates replaced by the shipped ones
    QStringList changedTemplates;    // templates the user changed, kept; to be told once
    QStringList problems;       // what could not be created or copied, as readable text
};

// The folder where an installation keeps its shipped files, found from the
// executable's folder (bin/ → share/tamblor/); empty when there is none.
QString InstalledDataDirectory(const QString& executableDir);

// True when the executable's folder must not be written: it is read-only, or it
// is the bin/ folder of an installation (which root could write, but must not).
bool IsInstalledCopy(const QString& executableDir);

// The shipped files a user's folder is seeded with: the two rate tables, the
// report templates and the help, as file names in shippedDir.
QStringList ShippedFileNames(const QString& shippedDir);

// Copies every shipped file that is missing from userDir, creating userDir when
// needed. A file the user already has is never touched. Returns the names copied;
// appends what failed to problems.
QStringList SeedUserDirectory(const QString& shippedDir, const QString& userDir, QStringList& problems);

// Chooses the program directory for the window program and prepares it: for an
// installed copy the per-user folder userDataDir is created and seeded. userDataDir
// is passed in so tests can pin it; the program passes DefaultUserDataDirectory().
ProgramDirectoryChoice ChooseProgramDirectory(const QString& executableDir, const QString& userDataDir);

// The folder to read the rate tables from without writing anything (for the
// command-line calculator): the executable's folder for a writable copy; for an
// installed copy the user's folder when it holds a table, else the shipped files.
QString TablesDirectoryForReading(const QString& executableDir, const QString& userDataDir);

// The per-user data folder of this user: $XDG_DATA_HOME/tamblor, usually
// ~/.local/share/tamblor. It does not depend on the application's name settings,
// so the window program and the command-line calculator agree on it.
QString DefaultUserDataDirectory();
