#pragma once
#include <QObject>
#include <functional>

class QTabWidget;
class QWidget;
class UserInteraction;

// The key preview of the main window: it sees every key pressed in the window
// before the focused control does. Escape asks to close; Enter presses the
// focused button as Space does; Ctrl+Tab and Ctrl+Shift+Tab turn the pages
// wherever the focus is; Ctrl+C on the results page copies the results.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    // Watches the keys of `window` from now on; `resultsTab` is the page of
    // the results in `pages` (made when first shown); `close` is the window's close request.
    WindowKeys(QWidget& window, QTabWidget& pages, QWidget& resultsTab, UserInteraction* ui,
               std::function<void()> close);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void turnPage(int step);   // Ctrl+Tab (1) and Ctrl+Shift+Tab (-1)

    QWidget& m_window;
    QTabWidget& m_pages;
    QWidget& m_resultsTab;
    UserInteraction* m_ui;
    std::function<void()> m_close;
};
