#pragma once
// The main window as widget tests drive it: a program folder in a temporary
// directory, the window made in it with the recording fake for its dialogs, and
// its children found by name.
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "app/gui/unit1.h"
#include "base/regional_settings.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/widget_actions.h"

// Rates 2003-01-01 13 %, 2002-07-25 16 %, 2002-01-01 20 %, as a table file.
inline const QByteArray kThreeRateTableFile =
    "2,4\r\ncw 0,82\r\ncw 1,43\r\n0,0,Data\r\n1,0,Stawka\r\n"
    "0,1,2003-01-01\r\n1,1,13\r\n0,2,2002-07-25\r\n1,2,16\r\n0,3,2002-01-01\r\n1,3,20\r\n";

// The folder the program runs from, with the files a test puts there.
class ProgramFolder : public QTemporaryDir {
public:
    QString file(const char* name) const { return filePath(QString::fromLatin1(name)); }

    void write(const char* name, const QByteArray& bytes) const { WriteBytes(file(name), bytes); }

    // Files of data/ that the program ships, copied as they are.
    void copyShipped(std::initializer_list<const char*> names) const
    {
        for (const char* name : names) {
            QFile::remove(file(name));
            EXPECT_TRUE(QFile::copy(QStringLiteral(TAMBLOR_SHIPPED_DATA "/") + QLatin1String(name), file(name)))
                << name;
        }
    }
};

// Members in this order so that the window goes before the fake and the folder it uses.
class MainWindowHarness {
public:
    ProgramFolder folder;
    FakeUserInteraction ui;
    std::unique_ptr<TForm1> form;

    // Makes the window over the folder as it is now and shows it.
    void openWindow()
    {
        ASSERT_TRUE(folder.isValid());
        form = std::make_unique<TForm1>(folder.path(), RegionalSettings::polish(), &ui);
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
        return FindNamed<T>(form.get(), name);
    }

    void click(const char* button) { Click(find<QAbstractButton>(button)); }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }
};
