#pragma once
// The main window as widget tests drive it: a program folder in a temporary
// directory, the window made in it with the recording fake for its dialogs, and
// its children found by name.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/gui/main_window.h"
#include "calc/gui/entry_dialog.h"
#include "calc/gui/list_page.h"
#include "calc/gui/settlement_page.h"
#include "base/regional_settings.h"
#include "support/fake_user_interaction.h"
#include "support/program_folder.h"
#include "support/widget_actions.h"

// The control of the main window with this object name. The pages other than
// the first are made when first shown; a control of one not made yet is found
// once every page has been made, as if each had been shown.
template <typename T>
T* Child(MainWindow& window, const char* name)
{
    if (T* found = window.findChild<T*>(QString::fromLatin1(name)))
        return found;
    window.buildAllPages();
    return FindNamed<T>(&window, name);
}

// Members in this order so that the window goes before the fake and the folder it uses.
class MainWindowHarness {
public:
    ProgramFolder folder;
    FakeUserInteraction ui;
    std::unique_ptr<MainWindow> form;

    // Makes the window over the folder as it is now and shows it.
    void openWindow()
    {
        ASSERT_TRUE(folder.isValid());
        form = std::make_unique<MainWindow>(folder.path(), RegionalSettings::polish(), &ui);
        form->show();
    }

    // For tests of focus and keys: the window must be the active one.
    void activateWindow()
    {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T>
    T* find(const char* name)
    {
        return Child<T>(*form, name);
    }

    void click(const char* button) { Click(find<QAbstractButton>(button)); }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }
};
