#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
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

// The same for the next modal file dialog.
void WhenDialogShows(std::function<void(QFileDialog*)> act, int triesLeft = 200)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            act(dialog);
        else if (triesLeft > 0)
            WhenDialogShows(act, triesLeft - 1);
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

// Before something is deleted "Nie" is the default: Enter keeps the data.
TEST(QtUserInteraction, RemovalQuestionDefaultsToNo)
{
    QtUserInteraction dialogs;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    WhenBoxShows([&](QMessageBox* box) {
        defaultButton = box->standardButton(box->defaultButton());
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(dialogs.confirmRemoval(QString::fromUtf8("Usunąć stawkę z dnia 01.07.2025 (15,25 %)?")));
    EXPECT_EQ(defaultButton, QMessageBox::No);
}

// Before unsaved work would be lost: "Zapisz" (Enter), "Nie zapisuj", "Anuluj" (Escape).
TEST(QtUserInteraction, SaveQuestionAnswersByItsThreeButtonsAndKeys)
{
    using Answer = UserInteraction::SaveAnswer;
    QtUserInteraction dialogs;
    const struct {
        const char* button;   // clicked by its caption; none: the key is pressed
        int key;
        Answer answer;
    } cases[] = {{"Zapisz", 0, Answer::Save},           {"Nie zapisuj", 0, Answer::DontSave},
                 {"Anuluj", 0, Answer::Cancel},         {nullptr, Qt::Key_Return, Answer::Save},
                 {nullptr, Qt::Key_Escape, Answer::Cancel}};
    for (const auto& c : cases) {
        QStringList captions;
        WhenBoxShows([&](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                captions << button->text();
            if (!c.button) {
                QTest::keyClick(box, Qt::Key(c.key));
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QString::fromUtf8(c.button))
                    button->click();
        });
        EXPECT_EQ(dialogs.askToSave(QString::fromUtf8("Sprawa została zmieniona. Zapisać zmiany ?")), c.answer)
            << (c.button ? c.button : "key");
        captions.sort();
        EXPECT_EQ(captions, (QStringList{"Anuluj", "Nie zapisuj", "Zapisz"}));
    }
}

// A file dialog opens in the folder last used for its kind of file (its
// filter), and notes the folder of the file chosen.
TEST(QtUserInteraction, FileDialogsOpenInTheFolderLastUsedForTheirKind)
{
    QTemporaryDir lists, reports;
    const QString listFilter = QStringLiteral("dane (*.dat)|*.dat|Wszystkie pliki (*.*)|*.*");
    const QString reportFilter = QStringLiteral("PDF (*.pdf)");
    QMap<QString, QString> folders{{listFilter, lists.path()}, {reportFilter, reports.path()}};
    QtUserInteraction dialogs;
    dialogs.keepRecentFolders(&folders);

    QString openedIn;
    auto answer = [&](const QString& file) {
        WhenDialogShows([&openedIn, file](QFileDialog* dialog) {
            openedIn = dialog->directory().absolutePath();
            // The full path typed into the name field, as a user may type it.
            // selectFile() would leave the field alone once it has the focus,
            // which it gets as soon as the dialog's window is activated, and
            // the dialog would then stay open on the folder.
            auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nameField)
                nameField->setText(file);
            QMetaObject::invokeMethod(dialog, "accept");   // as "Zapisz" does
        });
    };
    answer(QDir(reports.path()).filePath(QStringLiteral("wynik.pdf")));
    EXPECT_EQ(dialogs.saveFileName(reportFilter, QStringLiteral("pdf")), QDir(reports.path()).filePath("wynik.pdf"));
    EXPECT_EQ(openedIn, QDir(reports.path()).absolutePath());

    QTemporaryDir elsewhere;
    answer(QDir(elsewhere.path()).filePath(QStringLiteral("raty.dat")));
    EXPECT_FALSE(dialogs.saveFileName(listFilter, QStringLiteral("dat")).isEmpty());
    EXPECT_EQ(openedIn, QDir(lists.path()).absolutePath());
    EXPECT_EQ(folders.value(listFilter), QDir(elsewhere.path()).absolutePath()) << "the folder chosen is noted";
    EXPECT_EQ(folders.value(reportFilter), QDir(reports.path()).absolutePath());
    dialogs.keepRecentFolders(nullptr);
}

TEST(QtUserInteraction, TodayIsTheClocksDate)
{
    QtUserInteraction dialogs;
    EXPECT_EQ(ToQDate(dialogs.today()), QDate::currentDate());
}
