/*
 * Tests how ChooseProgramDirectory picks the folder the program keeps its files in, and how it
 * seeds and updates that folder. Each case builds a temporary tree. One kind has a writable folder
 * beside the executable, which is used as it is. The other is an installation with an empty bin
 * folder and a share folder of shipped tables and templates, which sends the program to a per-user
 * folder filled by copying the shipped files. Calling it again on the same tree checks that later
 * starts copy only missing files, keep the user's edits, and replace or report templates by their
 * checksums.
 */
#include "app/program_directory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/template_upkeep.h"

namespace {

// Returns the whole file as UTF-8 text, or the marker "<missing>" when it cannot be opened, so an
// absent file never compares equal to expected content.
QString Read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(f.readAll());
}

// ASSERT_TRUE inside a void helper returns only from this helper when the open fails; the calling
// test still goes on, with the failure recorded.
void Write(const QString& path, const QString& text)
{
    // Parent folders are made first because tests write into folders that do not exist yet, such
    // as the user folder before any seeding.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(text.toUtf8());
}

// An installation laid out as the package lays it: <root>/bin and <root>/share/tamblor.
struct Installation {
    // Declared before the path members, which are built from it; members are initialised in
    // declaration order, so the temporary root exists when they are computed.
    QTemporaryDir root;
    QString bin = root.filePath(QStringLiteral("usr/bin"));
    QString shipped = root.filePath(QStringLiteral("usr/share/tamblor"));
    // The constructor never creates this folder, so tests can check whether ChooseProgramDirectory
    // or TablesDirectoryForReading made it.
    QString user = root.filePath(QStringLiteral("home/.local/share/tamblor"));

    Installation()
    {
        QDir().mkpath(bin);
        // Three rate tables and three templates, each holding "shipped <name>"; the seeding test
        // expects them listed in byte-wise name order, with uppercase names first and "ods01"
        // before "odsetki".
        for (const char* name : {"St_pod.txt", "St_ust.txt", "St_han.txt", "odsetki.frf", "ods01.frf", "odsetki.html"})
            Write(QDir(shipped).filePath(QLatin1String(name)), QStringLiteral("shipped %1").arg(QLatin1String(name)));
        // Not part of what a user's folder is seeded with.
        Write(QDir(shipped).filePath(QStringLiteral("notes.md")), QStringLiteral("x"));
    }
    // Only builds the path inside the user folder; it does not check that the file exists.
    QString UserFile(const char* name) const { return QDir(user).filePath(QLatin1String(name)); }
};

} // namespace

// A folder beside the executable that already holds a rate table and can be written is kept as the
// program folder, and no user folder appears.
TEST(ProgramDirectory, WritableFolderIsUsedAsItIsAndNothingIsCreatedElsewhere)
{
    QTemporaryDir root;
    const QString exeDir = root.filePath(QStringLiteral("build/bin"));
    // Write creates build/bin here, so the executable's folder exists, is writable and holds
    // St_pod.txt.
    Write(QDir(exeDir).filePath(QStringLiteral("St_pod.txt")), QStringLiteral("mine"));
    const QString user = root.filePath(QStringLiteral("user"));

    const ProgramDirectoryChoice choice = ChooseProgramDirectory(exeDir, user);

    EXPECT_EQ(choice.programDirectory, exeDir);
    EXPECT_FALSE(choice.perUser);
    EXPECT_TRUE(choice.seededFiles.isEmpty());
    // The user folder path was never created, which proves the choice had no side effect outside
    // the executable's folder.
    EXPECT_FALSE(QFileInfo::exists(user));
    EXPECT_EQ(TablesDirectoryForReading(exeDir, user), exeDir);
}

TEST(ProgramDirectory, InstalledCopyFirstStartSeedsTheUsersFolderFromTheShippedFiles)
{
    Installation inst;

    const ProgramDirectoryChoice choice = ChooseProgramDirectory(inst.bin, inst.user);

    EXPECT_TRUE(choice.perUser);
    EXPECT_EQ(choice.programDirectory, inst.user);
    // Both sides are canonicalised, so the check holds however the returned path is spelled, for
    // example with ".." segments.
    EXPECT_EQ(QFileInfo(choice.shippedDirectory).canonicalFilePath(), QFileInfo(inst.shipped).canonicalFilePath());
    EXPECT_TRUE(choice.problems.isEmpty()) << choice.problems.join(QLatin1Char('\n')).toStdString();
    // Only the six table and template files are copied; notes.md, though shipped, is left out
    // (checked below).
    EXPECT_EQ(choice.seededFiles,
              (QStringList{"St_han.txt", "St_pod.txt", "St_ust.txt", "ods01.frf", "odsetki.frf", "odsetki.html"}));
    EXPECT_EQ(Read(inst.UserFile("St_ust.txt")), QStringLiteral("shipped St_ust.txt"));
    EXPECT_EQ(Read(inst.UserFile("odsetki.html")), QStringLiteral("shipped odsetki.html"));
    EXPECT_FALSE(QFileInfo::exists(inst.UserFile("notes.md")));
    // Nothing was written beside the executable.
    EXPECT_TRUE(QDir(inst.bin).isEmpty());
}

TEST(ProgramDirectory, LaterStartKeepsTheUsersFilesAndOnlyAddsNewlyShippedOnes)
{
    Installation inst;
    // The first start seeds the user folder; its result is not needed here.
    ChooseProgramDirectory(inst.bin, inst.user);
    Write(inst.UserFile("St_pod.txt"), QStringLiteral("user's table with a new rate"));
    Write(inst.UserFile("odsetki.ini"), QStringLiteral("[Glowne]"));
    // A newer package ships a template the user does not have yet, and a changed table.
    Write(QDir(inst.shipped).filePath(QStringLiteral("ods03.frf")), QStringLiteral("shipped ods03.frf"));
    Write(QDir(inst.shipped).filePath(QStringLiteral("St_pod.txt")), QStringLiteral("newer shipped table"));

    // St_pod.txt now differs in both folders, but the user's copy exists, so it is kept; only
    // ods03.frf is missing and therefore copied.
    const ProgramDirectoryChoice again = ChooseProgramDirectory(inst.bin, inst.user);

    EXPECT_EQ(again.seededFiles, QStringList{QStringLiteral("ods03.frf")});
    EXPECT_EQ(Read(inst.UserFile("St_pod.txt")), QStringLiteral("user's table with a new rate"));
    EXPECT_EQ(Read(inst.UserFile("odsetki.ini")), QStringLiteral("[Glowne]"));
    EXPECT_EQ(Read(inst.UserFile("ods03.frf")), QStringLiteral("shipped ods03.frf"));

    // A third start finds everything in place and copies nothing.
    EXPECT_TRUE(ChooseProgramDirectory(inst.bin, inst.user).seededFiles.isEmpty());
}

// A shipped file with no write bits must still give the user a copy they can edit.
TEST(ProgramDirectory, ReadOnlyShippedFileBecomesAWritableUserCopy)
{
    Installation inst;
    const QString shippedTable = QDir(inst.shipped).filePath(QStringLiteral("St_pod.txt"));
    // Read bits only, for owner, group and others; the copy is then checked for the owner-write
    // bit.
    QFile::setPermissions(shippedTable, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    ChooseProgramDirectory(inst.bin, inst.user);

    EXPECT_TRUE(QFile::permissions(inst.UserFile("St_pod.txt")) & QFileDevice::WriteOwner);
}

// With no share folder next to it and no write access, the folder beside the executable itself is
// the source the user folder is seeded from.
TEST(ProgramDirectory, ReadOnlyFolderWithoutShareFolderSeedsFromBesideTheExecutable)
{
    QTemporaryDir root;
    const QString exeDir = root.filePath(QStringLiteral("portable"));
    Write(QDir(exeDir).filePath(QStringLiteral("St_pod.txt")), QStringLiteral("beside"));
    // A file standing for the executable; only St_pod.txt is expected among the seeded files, so
    // it is not copied.
    Write(QDir(exeDir).filePath(QStringLiteral("tamblor")), QStringLiteral("an executable"));
    QFile::setPermissions(exeDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Write permission is put back when the test ends, so QTemporaryDir can remove the tree.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(exeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // The root user can write the folder despite its mode bits, so the read-only case cannot be
    // set up.
    if (QFileInfo(exeDir).isWritable())
        GTEST_SKIP() << "this user may write any folder (root)";
    const QString user = root.filePath(QStringLiteral("user"));

    const ProgramDirectoryChoice choice = ChooseProgramDirectory(exeDir, user);

    EXPECT_TRUE(choice.perUser);
    EXPECT_EQ(choice.programDirectory, user);
    EXPECT_EQ(choice.seededFiles, QStringList{QStringLiteral("St_pod.txt")});
    EXPECT_EQ(Read(QDir(user).filePath(QStringLiteral("St_pod.txt"))), QStringLiteral("beside"));
}

// When the user folder cannot be made, the choice still names it and reports one problem, rather
// than writing into the installation.
TEST(ProgramDirectory, UserFolderThatCannotBeCreatedIsReportedAndStillChosen)
{
    Installation inst;
    const QString blocked = inst.root.filePath(QStringLiteral("home/.local/share"));
    // A plain file sits where a parent folder of the user folder should be, so creating the user
    // folder must fail.
    Write(blocked, QStringLiteral("a file where a folder should be"));

    const ProgramDirectoryChoice choice = ChooseProgramDirectory(inst.bin, inst.user);

    // Never falls back to the installation, which must not be written.
    EXPECT_EQ(choice.programDirectory, inst.user);
    EXPECT_TRUE(choice.seededFiles.isEmpty());
    ASSERT_EQ(choice.problems.size(), 1);
    // The one problem text names the user folder path; no files are seeded.
    EXPECT_TRUE(choice.problems[0].contains(inst.user));
}

// TablesDirectoryForReading picks the user folder only once it holds a rate table, and it never
// creates that folder.
TEST(ProgramDirectory, TablesForReadingPreferTheUsersTablesWithoutWritingAnything)
{
    Installation inst;
    const QString shipped = QFileInfo(inst.shipped).canonicalFilePath();

    EXPECT_EQ(TablesDirectoryForReading(inst.bin, inst.user), shipped);
    EXPECT_FALSE(QFileInfo::exists(inst.user));

    Write(inst.UserFile("odsetki.ini"), QStringLiteral("[Glowne]"));
    // A user folder holding only the settings file is not enough; reading still goes to the
    // shipped tables.
    EXPECT_EQ(TablesDirectoryForReading(inst.bin, inst.user), shipped) << "a folder without tables is skipped";

    Write(inst.UserFile("St_ust.txt"), QStringLiteral("user's table"));
    EXPECT_EQ(TablesDirectoryForReading(inst.bin, inst.user), inst.user);
}

// A newer package's templates replace the copies the user never changed; a
// changed copy is kept and named once per shipped version.
TEST(ProgramDirectory, UntouchedTemplatesFollowTheShippedOnesAndChangedOnesAreKeptAndNamedOnce)
{
    Installation inst;
    ChooseProgramDirectory(inst.bin, inst.user);
    // The user edits one template after the first seeding; the other stays as shipped.
    Write(inst.UserFile("ods01.frf"), QStringLiteral("my own layout"));
    Write(QDir(inst.shipped).filePath(QStringLiteral("odsetki.frf")), QStringLiteral("shipped odsetki.frf, new fields"));
    Write(QDir(inst.shipped).filePath(QStringLiteral("ods01.frf")), QStringLiteral("shipped ods01.frf, new fields"));

    // odsetki.frf still equals the earlier shipped copy, so it is replaced; ods01.frf was edited,
    // so it is kept and reported as changed.
    const ProgramDirectoryChoice second = ChooseProgramDirectory(inst.bin, inst.user);
    EXPECT_TRUE(second.problems.isEmpty()) << second.problems.join('\n').toStdString();
    EXPECT_EQ(second.replacedTemplates, QStringList{QStringLiteral("odsetki.frf")});
    EXPECT_EQ(Read(inst.UserFile("odsetki.frf")), QStringLiteral("shipped odsetki.frf, new fields"));
    EXPECT_EQ(second.changedTemplates, QStringList{QStringLiteral("ods01.frf")});
    EXPECT_EQ(Read(inst.UserFile("ods01.frf")), QStringLiteral("my own layout"));
    // The note built for the user names each changed template.
    EXPECT_TRUE(ChangedTemplatesNote(second.changedTemplates, inst.shipped).contains(QStringLiteral("ods01.frf")));

    // Told once: the next start says nothing more of the same shipped template.
    const ProgramDirectoryChoice third = ChooseProgramDirectory(inst.bin, inst.user);
    EXPECT_TRUE(third.replacedTemplates.isEmpty());
    EXPECT_TRUE(third.changedTemplates.isEmpty());
    // A still newer one is named again.
    Write(QDir(inst.shipped).filePath(QStringLiteral("ods01.frf")), QStringLiteral("shipped ods01.frf, newer"));
    // New shipped content for ods01.frf makes it reported again, while the user's edited copy
    // still stays.
    EXPECT_EQ(ChooseProgramDirectory(inst.bin, inst.user).changedTemplates, QStringList{QStringLiteral("ods01.frf")});
    EXPECT_EQ(Read(inst.UserFile("ods01.frf")), QStringLiteral("my own layout"));
}

// A folder seeded before checksums were noted: a copy with the bytes of a
// template an earlier version shipped is untouched and replaced; any other is kept.
TEST(ProgramDirectory, TemplatesSeededBeforeChecksumsAreKnownByTheEarlierShippedOnes)
{
    // UpdateUserTemplates is called directly with a list of checksums of templates an earlier
    // version shipped, for a user folder that has no recorded checksums.
    Installation inst;
    const QByteArray earlier = "template of an earlier version";
    Write(inst.UserFile("odsetki.frf"), QString::fromLatin1(earlier));
    Write(inst.UserFile("ods01.frf"), QStringLiteral("edited by hand"));
    // Lowercase hex SHA-256 of the earlier template's bytes, the form toHex produces.
    const QStringList known = {
        QString::fromLatin1(QCryptographicHash::hash(earlier, QCryptographicHash::Sha256).toHex())};
    QStringList problems;

    // Problems are appended to the list passed in; the result names the replaced and the kept
    // templates.
    const TemplateUpkeep upkeep = UpdateUserTemplates(inst.shipped, inst.user, problems, known);

    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(upkeep.replaced, QStringList{QStringLiteral("odsetki.frf")});
    EXPECT_EQ(upkeep.changedByUser, QStringList{QStringLiteral("ods01.frf")});
    EXPECT_EQ(Read(inst.UserFile("odsetki.frf")), QStringLiteral("shipped odsetki.frf"));
    EXPECT_EQ(Read(inst.UserFile("ods01.frf")), QStringLiteral("edited by hand"));
    // The shipped templates of this version are known as untouched to the next one.
    const QDir shippedDir(QStringLiteral(TAMBLOR_SHIPPED_DATA));
    const QStringList shippedTemplates = shippedDir.entryList({QStringLiteral("*.frf")}, QDir::Files);
    // A lower bound on the count, so an empty or wrong folder cannot pass the loop below by
    // checking nothing.
    EXPECT_GE(shippedTemplates.size(), 7);
    for (const QString& name : shippedTemplates) {
        QFile shipped(shippedDir.filePath(name));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString sum =
            QString::fromLatin1(QCryptographicHash::hash(shipped.readAll(), QCryptographicHash::Sha256).toHex());
        EXPECT_TRUE(EarlierShippedTemplates().contains(sum)) << name.toStdString() << " " << sum.toStdString();
    }
}
