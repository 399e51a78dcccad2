#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// Every copy of the window program and of tamblor-calc that works over one data
// folder shares its rate tables and odsetki.ini. A change of those files is made
// holding this lock, after reading them again under it, so that two programs
// never write their old copy over each other's rows:
//
//   const DataFolderLock lock({tablesFolder});
//   ... read the table file, change it, write it ...
//
// The lock is an flock(2) of the file ".tamblor.lock" in the folder. The kernel
// lets go of it when the process ends, however it ends (SIGKILL too), so no run
// ever leaves a stale lock behind; the file itself stays and is never removed
// (removing it would let a second taker lock a new file beside a held one).
class DataFolderLock {
public:
    static constexpr int kDefaultWaitMs = 10000;

    // Locks every folder of `folders` once, in one order whatever the order
    // given, so two processes taking the same folders never wait for each other
    // crosswise. Waits up to `waitMs` for another holder to finish, then throws
    // TamblorError naming the folder. A folder where no lock file can be opened
    // (a read-only folder) or whose file system takes no locks is passed over:
    // a write there fails with its own message, or cannot be guarded at all.
    explicit DataFolderLock(const QStringList& folders, int waitMs = kDefaultWaitMs);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    void lockFolder(const QString& folder, int waitMs);

    std::vector<int> m_descriptors;
};

// The folder that holds `filePath`: the one to lock for a change of that file.
QString FolderOfFile(const QString& filePath);
