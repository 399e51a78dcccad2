#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "calc/gui/kind_combo_box.h"

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the window's tabs wherever
// the focus is; the list of kinds, where the focus starts, must let them pass.
TEST(KindComboBox, CtrlTabTurnsThePageItSitsOn)
{
    QTabWidget pages;
    auto* first = new QWidget;
    auto* kind = new KindComboBox(SingleAmountKinds(), first);
    (new QVBoxLayout(first))->addWidget(kind);
    pages.addTab(first, QStringLiteral("Odsetki - kwota"));
    pages.addTab(new QWidget, QStringLiteral("Odsetki - raty"));
    pages.show();
    kind->setFocus();
    const int chosen = kind->itemIndex();

    QTest::keyClick(kind, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), 1);
    pages.setCurrentIndex(0);
    QTest::keyClick(kind, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages.currentIndex(), 1) << "backwards from the first page wraps to the last";
    EXPECT_EQ(kind->itemIndex(), chosen) << "the kind stays as it was";
}
