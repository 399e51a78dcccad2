#include "app/gui/window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "report/gui/results_page.h"
#include "widgets/guarded_handler.h"

WindowKeys::WindowKeys(QWidget& window, QTabWidget& pages, QWidget& resultsTab, UserInteraction* ui,
                       std::function<void()> close)
    : QObject(&window),
      m_window(window),
      m_pages(pages),
      m_resultsTab(resultsTab),
      m_ui(ui),
      m_close(std::move(close))
{
    qApp->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != &m_window)
        return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        RunGuarded(m_ui, m_close);
        return true;
    }
    // Enter presses the focused button as Space does: the window's buttons do
    // not sit in a dialog, where Qt would answer Enter for them.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (qobject_cast<QPushButton*>(watched) || qobject_cast<QToolButton*>(watched))) {
        auto* button = static_cast<QAbstractButton*>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is: a list
    // with the focus (the order of payments) would keep them for itself.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        turnPage(back ? -1 : 1);
        return true;
    }
    // The results grid would copy its current cell over the rows just copied, so
    // on the results page (made when it was first shown) the key ends here.
    if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)
        && m_pages.currentWidget() == &m_resultsTab) {
        if (auto* results = m_resultsTab.findChild<ResultsPage*>())
            RunGuarded(m_ui, [results] { results->copyToClipboard(); });
        return true;
    }
    return false;
}

// To the next open page in `step`'s direction, round from the last to the first.
void WindowKeys::turnPage(int step)
{
    const int count = m_pages.count();
    for (int distance = 1; distance < count; ++distance) {
        const int index = ((m_pages.currentIndex() + step * distance) % count + count) % count;
        if (m_pages.isTabEnabled(index)) {
            m_pages.setCurrentIndex(index);
            return;
        }
    }
}
