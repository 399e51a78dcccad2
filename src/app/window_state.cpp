/*
 * Saves and restores the window's placement, the last folders used and the recent cases as a small
 * versioned JSON file beside the program data. Reading is lenient: a missing, oversized, foreign
 * or malformed file or field falls back to an empty or absent value, never an error. Writing
 * builds the whole document anew and replaces the file. WithRecentCase keeps the recent list free
 * of duplicates and capped at kRecentCaseCount.
 */
#include "app/window_state.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "base/bounded_file.h"
#include "base/safe_save.h"

namespace {
const QString kFormat = QStringLiteral("tamblor-window-state");
constexpr int kVersion = 1;
// Passed to ReadWholeFile as a cap; a larger file is not read, and the state stays empty.
constexpr qint64 kMaxStateBytes = 1 << 20;   // a few hundred bytes in practice

std::optional<WindowPlacement> ReadPlacement(const QJsonObject& window)
{
    // All four coordinates must be JSON numbers; a missing value or a string drops the whole
    // placement.
    for (const char* key : {"x", "y", "width", "height"})
        if (!window.value(QLatin1String(key)).isDouble())
            return std::nullopt;
    WindowPlacement placement;
    placement.normal = QRect(window.value(QLatin1String("x")).toInt(), window.value(QLatin1String("y")).toInt(),
                             window.value(QLatin1String("width")).toInt(),
                             window.value(QLatin1String("height")).toInt());
    // A missing "maximized" reads as false.
    placement.maximized = window.value(QLatin1String("maximized")).toBool();
    // A zero or negative size, for example width 0, is rejected, so the window opens at its own
    // size.
    if (placement.normal.width() <= 0 || placement.normal.height() <= 0)
        return std::nullopt;
    return placement;
}
}  // namespace

QString WindowStatePath(const QString& programDirectory)
{
    return QDir(programDirectory).filePath(QStringLiteral("okno.json"));
}

WindowState ReadWindowState(const QString& path)
{
    WindowState state;
    QByteArray bytes;
    // A missing, unreadable or oversized file gives a state with no placement, no folders and no
    // recent cases.
    if (ReadWholeFile(path, &bytes, kMaxStateBytes) != FileRead::Read)
        return state;
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    if (root.value(QLatin1String("format")).toString() != kFormat
        || root.value(QLatin1String("version")).toInt() != kVersion)
        return state;
    state.placement = ReadPlacement(root.value(QLatin1String("window")).toObject());
    const QJsonObject folders = root.value(QLatin1String("folders")).toObject();
    // Only non-empty string values are kept; any other entry is dropped silently.
    for (auto it = folders.begin(); it != folders.end(); ++it)
        if (it.value().isString() && !it.value().toString().isEmpty())
            state.folders.insert(it.key(), it.value().toString());
    // The cap is applied while reading, so an over-long list keeps its first kRecentCaseCount
    // paths.
    for (const QJsonValue& path : root.value(QLatin1String("recent_cases")).toArray())
        if (path.isString() && !path.toString().isEmpty() && state.recentCases.size() < kRecentCaseCount)
            state.recentCases << path.toString();
    return state;
}

bool WriteWindowState(const QString& path, const WindowState& state)
{
    QJsonObject root{{QLatin1String("format"), kFormat}, {QLatin1String("version"), kVersion}};
    // With no placement the "window" key is left out, and it reads back as none.
    if (state.placement) {
        const QRect& normal = state.placement->normal;
        root.insert(QLatin1String("window"),
                    QJsonObject{{QLatin1String("x"), normal.x()},
                                {QLatin1String("y"), normal.y()},
                                {QLatin1String("width"), normal.width()},
                                {QLatin1String("height"), normal.height()},
                                {QLatin1String("maximized"), state.placement->maximized}});
    }
    QJsonObject folders;
    for (auto it = state.folders.begin(); it != state.folders.end(); ++it)
        folders.insert(it.key(), it.value());
    root.insert(QLatin1String("folders"), folders);
    // An empty list is left out; a missing key reads back as an empty list.
    if (!state.recentCases.isEmpty())
        root.insert(QLatin1String("recent_cases"), QJsonArray::fromStringList(state.recentCases));
    return ReplaceFileContents(path, QJsonDocument(root).toJson(QJsonDocument::Indented));
}

QStringList WithRecentCase(QStringList recent, const QString& path)
{
    // Moves an existing path to the front instead of adding it twice: [a, b, c] with b gives [b,
    // a, c]; the oldest entries are then dropped past kRecentCaseCount.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentCaseCount)
        recent.removeLast();
    return recent;
}
