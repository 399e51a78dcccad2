// The About box, the change history and the help window, offscreen.
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "info/gui/help_window.h"
#include "info/gui/about_dialog.h"
#include "info/gui/change_history_dialog.h"
#include "support/fake_user_interaction.h"
#include "support/widget_actions.h"
#include "widgets/frame_animation.h"

namespace {

}  // namespace

// The dialog is built over FakeUserInteraction, which records the links it is asked to open. On
// showing, the close button must hold the focus, so that Return and Escape typed straight away
// both hide the box.
TEST(AboutBox, ShowsTheVersionAndClosesOnEnterOrEscapeFromTheFirstFocus)
{
    FakeUserInteraction ui;
    AboutDialog about(&ui);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("O programie"));
    EXPECT_EQ(FindNamed<QLabel>(&about, "versionLabel")->text(), QStringLiteral("2.3.0"));

    // Each pass shows the dialog again, because the key of the pass before has hidden it.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ShowActive(about);
        ASSERT_EQ(QApplication::focusWidget(), FindNamed<QPushButton>(&about, "closeButton"));
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

// With an empty address the web button stays hidden and the memo carries no invitation. With an
// address set, the button shows it as its text, a click records it in ui.openedUrls, and the memo
// ends with it. Words typed into the memo are still there after a reject and a second show.
TEST(AboutBox, WebButtonShowsOnlyForAConfiguredAddressAndTheMemoKeepsWhatIsTyped)
{
    FakeUserInteraction ui;
    AboutDialog about(&ui);
    auto* web = FindNamed<QPushButton>(&about, "webPageButton");
    auto* memo = FindNamed<QPlainTextEdit>(&about, "memo");
    about.setWebPage(QString());
    ShowActive(about);
    EXPECT_FALSE(web->isVisible());
    EXPECT_FALSE(memo->toPlainText().contains(QStringLiteral("Sugestie"))) << "no contact, no invitation";
    about.reject();

    // The address is set between a reject and the next show, and both the button and the memo must
    // reflect it on that show.
    about.setWebPage(QStringLiteral("https://example.org/tamblor/"));
    ShowActive(about);
    ASSERT_TRUE(web->isVisible());
    EXPECT_EQ(web->text(), QStringLiteral("https://example.org/tamblor/"));
    Click(web);
    EXPECT_EQ(ui.openedUrls, QStringList{QStringLiteral("https://example.org/tamblor/")});

    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Sugestie dotyczące rozbudowy")));
    EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral("widziane: https://example.org/tamblor/")));
    // The cursor goes to the end so that the typed words follow the address, which is what the
    // last check expects.
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral(" Pozdrawiam"));
    about.reject();
    ShowActive(about);
    EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral("tamblor/ Pozdrawiam")));
}

// The frame animation must be stopped before the first show, run while the dialog is shown, and
// stop on reject. qWaitFor gives the frame up to 2000 ms to change, so a timer that never fires
// fails the test instead of hanging it.
TEST(AboutBox, AnimationRunsOnlyWhileShownAndPaintsTheGradientBehind)
{
    FakeUserInteraction ui;
    AboutDialog about(&ui);
    auto* animation = about.findChild<FrameAnimation*>();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->isRunning());
    ShowActive(about);
    EXPECT_TRUE(animation->isRunning());
    const int first = animation->currentFrame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return animation->currentFrame() != first; }, 2000));
    about.reject();
    EXPECT_FALSE(animation->isRunning());

    // 430 pixels high: two rows a band, so the bottom row is band 214, blue 41.
    ASSERT_EQ(about.height(), 430);
    // grab() renders the dialog without a screen. x 1, y 429 is in the last pixel row of the
    // 430-high window, so it samples the bottom of the gradient.
    EXPECT_EQ(about.grab().toImage().pixelColor(1, 429), QColor(200, 150, 41));
}

// The dialog opens at 538 by 358 with the focus in the memo, whose text begins with the newest
// version's header. After a resize the 55-high panel sits on the bottom edge and the memo spans
// the full width above it. Escape in the memo and the OK button each hide the dialog.
TEST(ChangeHistory, ResizesWithTheMemoAndKeepsThePanelAtTheBottom)
{
    ChangeHistoryDialog history;
    EXPECT_EQ(history.windowTitle(), QStringLiteral("Historia zmian"));
    ShowActive(history);
    EXPECT_EQ(history.size(), QSize(538, 358));
    auto* memo = FindNamed<QPlainTextEdit>(&history, "memo");
    auto* panel = FindNamed<QFrame>(&history, "headerBand");
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("2.3.0 - 2026-12-17\n")));

    history.resize(700, 500);
    // Lets any pending resize and layout events run before child geometries are read.
    QApplication::processEvents();
    EXPECT_EQ(panel->height(), 55);
    EXPECT_EQ(panel->geometry().bottom(), history.height() - 1);
    // QRect::bottom() is top + height − 1, so adding 1 gives the first row below the memo. That
    // row must be the panel's top: no gap and no overlap.
    EXPECT_EQ(memo->geometry().bottom() + 1, panel->geometry().top());
    EXPECT_EQ(memo->width(), 700);

    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_FALSE(history.isVisible());
    ShowActive(history);
    Click(FindNamed<QPushButton>(&history, "okButton"));
    EXPECT_FALSE(history.isVisible());
}

// HelpWindow takes the data directory. From the shipped directory, every listed topic must appear
// in the browser. From an empty directory the window still opens, and its text names odsetki.html.
TEST(HelpWindow, ShowsTheShippedDocumentAndANoteWhenItIsMissing)
{
    HelpWindow help(QStringLiteral(TAMBLOR_SHIPPED_DATA));
    help.showContents();
    EXPECT_TRUE(help.isVisible());
    const QString text = FindNamed<QTextBrowser>(&help, "HelpBrowser")->toPlainText();
    for (const char* topic : {"Odsetki od pojedynczej kwoty", "Odsetki od zaległych rat",
                              "Odsetki od kwoty spłacanej zaliczkowo", "Tabele stawek odsetek", "Konfiguracja",
                              "Wydruk (raport)", "Listy rat i zaliczek"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;

    QTemporaryDir empty;
    HelpWindow missing(empty.path());
    missing.showContents();
    EXPECT_TRUE(
        FindNamed<QTextBrowser>(&missing, "HelpBrowser")->toPlainText().contains(QStringLiteral("odsetki.html")));
}
