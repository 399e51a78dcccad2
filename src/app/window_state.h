#pragma once
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// What the main window keeps of itself across restarts: where it stood, its
// size and whether it was maximised, and the folder last used for each kind of
// file. It lies in "okno.json" in the program folder, so a portable copy keeps
// it beside its executable and an installed copy in the user's own folder;
// odsetki.ini, which other programs read, is left alone.
//
// {"format": "tamblor-window-state", "version": 1,
//  "window": {"x": 120, "y": 80, "width": 900, "height": 620, "maximized": true},
//  "folders": {"dane (*.dat)|*.dat|Wszystkie pliki (*.*)|*.*": "/home/anna/raty"},
//  "recent_cases": ["/home/anna/sprawy/kowalski.json", …]}
struct WindowPlacement {
    QRect normal;            // the window's area when it is not maximised, frame excluded
    bool maximized = false;
};

struct WindowState {
    std::optional<WindowPlacement> placement;
    QMap<QString, QString> folders;   // a kind of file (its dialog's filter) -> the folder last used
    QStringList recentCases;          // the case files opened or saved last, most recent first
};

// How many cases "Program" lists.
inline constexpr int kRecentCaseCount = 5;

// `recent` with `path` put first, once, and at most kRecentCaseCount paths.
QStringList WithRecentCase(QStringList recent, const QString& path);

QString WindowStatePath(const QString& programDirectory);

// A missing file, one of another format or version, or one that does not read
// gives an empty state: the window then opens as on a first start.
WindowState ReadWindowState(const QString& path);
// False when the file cannot be written; the old file then stays as it was.
bool WriteWindowState(const QString& path, const WindowState& state);
