#include "info/change_history.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include "version.h"

namespace {

// Every line is a version header, an item, a continuation of an item, or the
// empty line between two versions; the versions run newest first.
TEST(ChangeHistory, VersionsNewestFirstWithItemsInTheirForm)
{
    const QStringList lines = ChangeHistoryText().split(QLatin1Char('\n'));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral(" "));

    const QRegularExpression header(QStringLiteral("^(\\d+(?:\\.\\d+)*)( beta)?( - \\d{4}[-/]\\d{2}[-/]\\d{2})?$"));
    QStringList versions;
    QString previous;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        const auto match = header.match(line);
        if (match.hasMatch()) {
            EXPECT_TRUE(previous.isEmpty()) << "a version starts after an empty line: " << line.toStdString();
            versions << match.captured(1);
        } else if (line.startsWith(QLatin1String("+ ")) || line.startsWith(QLatin1String("* "))) {
            EXPECT_FALSE(previous.isEmpty()) << line.toStdString();
        } else if (line.startsWith(QLatin1String("  "))) {
            EXPECT_TRUE(previous.startsWith(QLatin1String("+ ")) || previous.startsWith(QLatin1String("* ")) ||
                        previous.startsWith(QLatin1String("  ")))
                << "a continuation follows an item: " << line.toStdString();
        } else {
            EXPECT_TRUE(line.isEmpty()) << "unexpected line: " << line.toStdString();
        }
        previous = line;
    }
    // This program's versions come first, then those of the program it continues.
    EXPECT_EQ(versions, (QStringList{"2.3.0", "2.2.0", "2.1.0", "2.0.0", "1.5.0", "1.4.5", "1.4.4", "1.4.3", "1.4.1", "1.4", "1.3", "1.2", "1.1", "1.0"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("1.5.0 - 2003-10-15")));
    // The newest is the version the build carries.
    EXPECT_EQ(lines.first(), QStringLiteral(TAMBLOR_VERSION_TEXT " - 2026-12-17"));
    EXPECT_TRUE(lines.contains(QStringLiteral("1.4 - 2002/01/12")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1.4.3 beta - 2002-02-03")));
}

}  // namespace
