#pragma once
// A window holding one field under test and a plain edit to move the focus to,
// for the tests of the program's own edit fields.
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "base/regional_settings.h"

template <typename Field>
struct FieldWindow {
    explicit FieldWindow(const RegionalSettings& regional = RegionalSettings::polish())
    {
        auto* layout = new QVBoxLayout(&window);
        field = new Field(regional, &window);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
    }
    void enter() { field->setFocus(Qt::TabFocusReason); }
    void leave() { other->setFocus(Qt::TabFocusReason); }

    QWidget window;
    Field* field;
    QLineEdit* other;
};
