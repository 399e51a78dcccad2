#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/window_state.h"
#include "support/file_bytes.h"

// The cases opened last: the newest first, each once, five at most.
TEST(WindowState, RecentCasesNewestFirstOnceAndFiveAtMost)
{
    QStringList recent;
    for (const char* path : {"a", "b", "c", "d", "e", "f"})
        recent = WithRecentCase(recent, QString::fromLatin1(path));
    EXPECT_EQ(recent, (QStringList{"f", "e", "d", "c", "b"}));
    recent = WithRecentCase(recent, QStringLiteral("c"));
    EXPECT_EQ(recent, (QStringList{"c", "f", "e", "d", "b"}));
}

TEST(WindowState, RecentCasesSurviveTheFileAndExtraOnesAreDropped)
{
    QTemporaryDir folder;
    const QString path = WindowStatePath(folder.path());
    WindowState state;
    state.recentCases = {QStringLiteral("/home/anna/sprawy/kowalski.json"), QString::fromUtf8("/home/anna/łań.json")};
    ASSERT_TRUE(WriteWindowState(path, state));
    EXPECT_EQ(ReadWindowState(path).recentCases, state.recentCases);

    // A list edited by hand past five entries, or with an entry that is no path, reads as what it can.
    WriteBytes(path, R"({"format": "tamblor-window-state", "version": 1,
                         "recent_cases": ["1", 2, "", "3", "4", "5", "6", "7"]})");
    EXPECT_EQ(ReadWindowState(path).recentCases, (QStringList{"1", "3", "4", "5", "6"}));
}
