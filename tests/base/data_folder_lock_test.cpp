/*
 * Checks the lock that keeps processes from changing the same data folders at once. A second taker
 * waits up to its timeout and then fails with a message naming the folder. The lock ends with its
 * holder, even a killed one, and folders where no lock file can be made are passed over.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "base/data_folder_lock.h"
#include "support/error_text.h"

TEST(DataFolderLock, ASecondTakerWaitsAndGivesUpNamingTheFolderUntilTheFirstLetsGo)
{
    QTemporaryDir folder;
    {
        const DataFolderLock held({folder.path()});
        EXPECT_EQ(ErrorOf([&] { DataFolderLock({folder.path()}, 50); }),
                  QStringLiteral("Pliki danych w folderze „%1” zmienia inny program (Tamblor lub tamblor-calc) i nie "
                                 "skończył przez 1 s; spróbuj ponownie za chwilę.")
                      .arg(QDir::toNativeSeparators(folder.path())));
    }
    // The block has ended, so the first lock is gone and a zero wait succeeds at once.
    EXPECT_EQ(ErrorOf([&] { DataFolderLock({folder.path()}, 0); }), QString());
    // One folder named twice, or otherwise, is locked once and never waits for itself.
    EXPECT_EQ(ErrorOf([&] { DataFolderLock({folder.path(), folder.path() + "/.", folder.path() + "/"}, 0); }),
              QString());
}

TEST(DataFolderLock, AHolderKilledOutrightLeavesNoLockBehind)
{
    QTemporaryDir folder;
    // The child writes a byte only after taking the lock, so the parent checks while the lock is
    // surely held.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const DataFolderLock lock({folder.path()});
        const char taken = 1;
        if (write(ready[1], &taken, 1) == 1)
            pause();
        // _exit ends the child without running exit handlers or returning into the test framework.
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_FALSE(ErrorOf([&] { DataFolderLock({folder.path()}, 0); }).isEmpty()) << "held by the other process";
    // SIGKILL cannot be caught, so no destructor runs; the lock must go away with the process
    // itself.
    kill(holder, SIGKILL);
    int status = 0;
    waitpid(holder, &status, 0);
    EXPECT_EQ(ErrorOf([&] { DataFolderLock({folder.path()}, 0); }), QString());
    close(ready[0]);
    close(ready[1]);
}

TEST(DataFolderLock, AFolderWhereNoLockFileCanBeMadeIsPassedOver)
{
    EXPECT_EQ(ErrorOf([&] { DataFolderLock({QStringLiteral("/nonexistent/folder")}, 0); }), QString());
}
