#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "widgets/qt_user_interaction.h"

namespace {

// Waits (briefly, from the event loop) for the next modal message box and hands it to `act`,
// which must close it; a box that never comes closes nothing and fails the caller's checks.
void WhenBoxShows(std::function<void(QMessageBox*)> act, int triesLeft = 200)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            act(box);
        else if (triesLeft > 0)
            WhenBoxShows(act, triesLeft - 1);
    });
}

}   // namespace

TEST(QtNameFilters, PairedFilterBecomesQtNameFilters)
{
    struct Case { const char* paired; const char* qt; } cases[] = {
        {"dane (*.dat)|*.dat|Wszystkie pliki (*.*)|*.*", "dane (*.dat);;Wszystkie pliki (*.*)"},
        {"Raty|*.dat", "Raty (*.dat)"},
        {"Teksty|*.txt;*.csv", "Teksty (*.txt *.csv)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtNameFilters(QString::fromUtf8(c.paired)), QString::fromUtf8(c.qt)) << c.paired;
}

TEST(QtUserInteraction, WarningBoxIsCaptionedUwagaWithOneButton)
{
    QtUserInteraction dialogs;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    WhenBoxShows([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        box->buttons().constFirst()->click();
    });
    dialogs.warn(QString::fromUtf8("Brak daty zapłaty !"));
    EXPECT_EQ(caption, QStringLiteral("UWAGA !"));
    EXPECT_EQ(text, QString::fromUtf8("Brak daty zapłaty !"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
}

TEST(QtUserInteraction, ConfirmIsTrueOnlyForYes)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Tamblor"));
    QtUserInteraction dialogs;
    for (QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        QString caption;
        WhenBoxShows([&](QMessageBox* box) {
            caption = box->windowTitle();
            box->button(answer)->click();
        });
        EXPECT_EQ(dialogs.confirm(QString::fromUtf8("Zakończyć działanie programu ?")), answer == QMessageBox::Yes);
        EXPECT_EQ(caption, QStringLiteral("Tamblor"));
    }
}

TEST(QtUserInteraction, TodayIsTheClocksDate)
{
    QtUserInteraction dialogs;
    EXPECT_EQ(ToQDate(dialogs.today()), QDate::currentDate());
}
