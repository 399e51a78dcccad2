#pragma once
// Widgets found by object name and used as a user would, for widget tests.
#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

// The child of `root` with this object name. None fails the test at once: the
// exception ends it where a null pointer would end the whole test program.
template <typename T>
T* FindNamed(const QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no child named ") + name + " of the expected type");
    return found;
}

inline void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Focus moves in by the keyboard, then the text is typed key by key.
inline void TypeInto(QWidget* field, const QString& text)
{
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, text);
}

// Shows the window and makes it the active one, so that focus and keys go to it.
inline void ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        throw std::runtime_error("window did not become active");
}
