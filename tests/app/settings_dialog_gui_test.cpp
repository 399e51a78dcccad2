// The configuration dialog over a settings file in a temporary folder.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/gui/settings_dialog.h"
#include "app/settings.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/widget_actions.h"
#include "widgets/calc_edit.h"

namespace {

const RegionalSettings kPolish = RegionalSettings::polish();

class ConfigurationDialog : public ::testing::Test {
protected:
    QString iniPath() const { return dir.filePath(QStringLiteral("odsetki.ini")); }

    void open() { ShowActive(dialog); }

    template <typename T>
    T* child(const char* name)
    {
        return FindNamed<T>(&dialog, name);
    }

    void typeInto(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    void clickOk() { Click(child<QPushButton>("okButton")); }

    QTemporaryDir dir;
    ProgramSettings stored{dir.path(), kPolish};
    AppSettings& settings = stored.values();
    FakeUserInteraction ui;
    SettingsDialog dialog{&stored, kPolish, &ui};
};

}  // namespace

TEST_F(ConfigurationDialog, ShowsTheSettingsAndOkWritesThemAll)
{
    settings.www_ods_pod = QStringLiteral("https://pod.example.org");
    settings.www_ods_han = QStringLiteral("https://han.example.org");
    settings.Polecony = 8.7;
    settings.DoZaplaty = false;
    settings.PoPrzecinku = 5;   // as a settings file may hold it
    open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Konfiguracja"));
    EXPECT_EQ(child<QLineEdit>("taxAddressField")->text(), QStringLiteral("https://pod.example.org"));
    EXPECT_EQ(child<QLineEdit>("statutoryAddressField")->text(), QStringLiteral("http://"));
    EXPECT_EQ(child<QLineEdit>("commercialAddressField")->text(), QStringLiteral("https://han.example.org"));
    EXPECT_DOUBLE_EQ(child<CalcEdit>("minimumInterestField")->value(), 8.7);
    EXPECT_FALSE(child<QCheckBox>("amountToPayCheckBox")->isChecked());
    EXPECT_EQ(child<QSpinBox>("rateDecimalsField")->value(), 3) << "shown brought into 1..3";
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("taxAddressField"));

    clickOk();   // nothing changed

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(settings.PoPrzecinku, 3);
    const AppSettings stored = LoadSettings(iniPath(), kPolish);
    EXPECT_EQ(stored.www_ods_pod, QStringLiteral("https://pod.example.org"));
    EXPECT_EQ(stored.www_ods_ust, QStringLiteral("http://"));
    EXPECT_EQ(stored.www_ods_han, QStringLiteral("https://han.example.org"));
    EXPECT_DOUBLE_EQ(stored.Polecony, 8.7);
    EXPECT_FALSE(stored.DoZaplaty);
    EXPECT_EQ(stored.PoPrzecinku, 3);
    const QByteArray file = ReadBytes(iniPath());
    for (const char* key : {"www_ods_pod=", "www_ods_ust=", "www_ods_han=", "Polecony=", "DoZaplaty=0", "PoPrzecinku=3"})
        EXPECT_TRUE(file.contains(key)) << key;
}

// "&OK" is the default button wherever the focus is: Enter stores the typed
// values from a field as from the tabbed-to "A&nuluj"; the fixed-size dialog
// offers no maximising.
TEST_F(ConfigurationDialog, EnterIsOkWhereverTheFocusIs)
{
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const char* focused : {"statutoryAddressField", "cancelButton"}) {
        SCOPED_TRACE(focused);
        open();
        typeInto(child<QLineEdit>("taxAddressField"), QStringLiteral("https://nowe.example.org"));
        child<QWidget>(focused)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(LoadSettings(iniPath(), kPolish).www_ods_pod, QStringLiteral("https://nowe.example.org"));
        QFile::remove(iniPath());
    }
}

TEST_F(ConfigurationDialog, TaxRoundingChoiceShownFromTheSettingsAndWrittenWithTheOtherKeys)
{
    open();
    auto* rounding = child<QComboBox>("taxRoundingField");
    ASSERT_EQ(rounding->count(), 2);
    EXPECT_EQ(rounding->itemText(0), QString::fromUtf8("według przepisów z dnia zapłaty"));
    EXPECT_EQ(rounding->itemText(1), QString::fromUtf8("zawsze do 10 groszy"));
    EXPECT_EQ(rounding->currentIndex(), 0);
    EXPECT_EQ(child<QLabel>("taxRoundingLabel")->text(), QString::fromUtf8("Zaokrąglanie odsetek podatkowych"));
    EXPECT_TRUE(child<QLabel>("thresholdNote")->text().contains(QString::fromUtf8("8,70 zł")));
    // The amount in force depends on the day; older calculations may need an older one.
    EXPECT_TRUE(child<QLabel>("thresholdNote")->text().contains(QString::fromUtf8("zależy od dnia")));
    EXPECT_TRUE(child<QLabel>("thresholdNote")->text().contains(QString::fromUtf8("kwota wcześniejsza")));

    rounding->setCurrentIndex(1);
    clickOk();
    EXPECT_EQ(settings.ZaokraglanieOdsetek, TaxRoundingChoice::AlwaysTenGrosze);
    EXPECT_TRUE(ReadBytes(iniPath()).contains("PoPrzecinku=1\r\nZaokraglanieOdsetek=1\r\n"));

    // The next showing takes the stored choice; going back writes 0.
    open();
    EXPECT_EQ(rounding->currentIndex(), 1);
    rounding->setCurrentIndex(0);
    clickOk();
    EXPECT_EQ(LoadSettings(iniPath(), kPolish).ZaokraglanieOdsetek, TaxRoundingChoice::ByLaw);
    EXPECT_TRUE(ReadBytes(iniPath()).contains("ZaokraglanieOdsetek=0\r\n"));
}

TEST_F(ConfigurationDialog, TypedValuesAreStoredOutOfRangeDecimalsBroughtToThree)
{
    open();
    typeInto(child<QLineEdit>("statutoryAddressField"), QStringLiteral("https://ust.example.org/stawki"));
    typeInto(child<QLineEdit>("commercialAddressField"), QStringLiteral("https://han.example.org/stawki"));
    typeInto(child<CalcEdit>("minimumInterestField"), QStringLiteral("6,6"));
    child<QCheckBox>("amountToPayCheckBox")->setChecked(false);
    typeInto(child<QSpinBox>("rateDecimalsField"), QStringLiteral("7"));
    clickOk();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(settings.www_ods_ust, QStringLiteral("https://ust.example.org/stawki"));
    EXPECT_EQ(settings.www_ods_han, QStringLiteral("https://han.example.org/stawki"));
    EXPECT_DOUBLE_EQ(settings.Polecony, 6.6);
    EXPECT_FALSE(settings.DoZaplaty);
    EXPECT_EQ(settings.PoPrzecinku, 3);
    EXPECT_EQ(LoadSettings(iniPath(), kPolish).PoPrzecinku, 3);
}

TEST_F(ConfigurationDialog, DecimalsFieldPutsItsTextRightWhenLeft)
{
    open();
    auto* decimals = child<QSpinBox>("rateDecimalsField");
    struct Case {
        const char* typed;
        int shown;
    };
    for (const Case c : {Case{"7", 3}, Case{"0", 1}, Case{"-4", 1}, Case{"2", 2}, Case{"x", 1}}) {
        typeInto(decimals, QString::fromLatin1(c.typed));
        child<QLineEdit>("taxAddressField")->setFocus();
        EXPECT_EQ(decimals->value(), c.shown) << c.typed;
        EXPECT_EQ(decimals->text(), QString::number(c.shown)) << c.typed;
    }
}

TEST_F(ConfigurationDialog, CancelChangesNothingAndTheNextOpeningShowsTheStoredValues)
{
    SaveSettings(settings, iniPath(), kPolish);
    const QByteArray fileBefore = ReadBytes(iniPath());
    const AppSettings before = settings;
    for (int key : {int(Qt::Key_Escape), -1}) {   // Escape, then "A&nuluj"
        open();
        typeInto(child<QLineEdit>("taxAddressField"), QStringLiteral("file:///etc/passwd"));
        typeInto(child<QLineEdit>("statutoryAddressField"), QStringLiteral("x"));
        typeInto(child<CalcEdit>("minimumInterestField"), QStringLiteral("99"));
        child<QCheckBox>("amountToPayCheckBox")->setChecked(false);
        typeInto(child<QSpinBox>("rateDecimalsField"), QStringLiteral("2"));
        if (key == Qt::Key_Escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(child<QPushButton>("cancelButton"), Qt::LeftButton);

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(settings.www_ods_pod, before.www_ods_pod);
        EXPECT_EQ(settings.www_ods_ust, before.www_ods_ust);
        EXPECT_EQ(settings.Polecony, before.Polecony);
        EXPECT_EQ(settings.DoZaplaty, before.DoZaplaty);
        EXPECT_EQ(settings.PoPrzecinku, before.PoPrzecinku);
        EXPECT_EQ(ReadBytes(iniPath()), fileBefore);

        open();
        EXPECT_EQ(child<QLineEdit>("taxAddressField")->text(), before.www_ods_pod);
        EXPECT_TRUE(child<QCheckBox>("amountToPayCheckBox")->isChecked());
        EXPECT_EQ(child<QSpinBox>("rateDecimalsField")->value(), 1);
        dialog.reject();
    }
}

TEST_F(ConfigurationDialog, ReadOnlySettingsFileKeepsTheDialogOpenWithTheNewValuesInEffect)
{
    SaveSettings(settings, iniPath(), kPolish);
    MakeReadOnly(iniPath());
    const QByteArray fileBefore = ReadBytes(iniPath());
    open();
    typeInto(child<QLineEdit>("taxAddressField"), QStringLiteral("https://nowy.example.org"));
    clickOk();

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ui.errors, QStringList{QStringLiteral("Nie można zapisać pliku ") + iniPath()});
    EXPECT_EQ(settings.www_ods_pod, QStringLiteral("https://nowy.example.org"));
    EXPECT_EQ(ReadBytes(iniPath()), fileBefore);
}

// The caption of the check box stands in line with the labels above it.
TEST_F(ConfigurationDialog, CheckBoxCaptionLinesUpWithTheLabels)
{
    open();
    const QImage shot = dialog.grab().toImage();
    // The first column, from the left, where the control's text puts dark ink.
    auto firstInk = [&](QWidget* control) {
        const QRect area(control->mapTo(&dialog, QPoint(0, 0)), control->size());
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (qGray(shot.pixel(x, y)) < 110)
                    return x;
        return -1;
    };
    const int label = firstInk(child<QWidget>("minimumInterestLabel"));
    ASSERT_GE(label, 0);
    EXPECT_NEAR(firstInk(child<QCheckBox>("amountToPayCheckBox")), label, 1);
    EXPECT_NEAR(firstInk(child<QWidget>("rateDecimalsLabel")), label, 1);
}

TEST_F(ConfigurationDialog, CapOfContractualInterestShownAndWritten)
{
    open();
    auto* cap = child<QCheckBox>("capContractualCheckBox");
    EXPECT_EQ(cap->text(), QStringLiteral("Ogranicz odsetki umowne do maksymalnych"));
    EXPECT_TRUE(cap->isChecked());
    cap->setChecked(false);
    clickOk();
    EXPECT_FALSE(settings.OgraniczUmowne);
    EXPECT_TRUE(ReadBytes(iniPath()).contains("OgraniczUmowne=0\r\n"));
    open();
    EXPECT_FALSE(cap->isChecked());
}

// The page "Dokumenty": the place, the account number and the demand's days
// shown and written; an account number is checked as it is typed, and one
// that is none is refused at "&OK" with its page brought forward.
TEST_F(ConfigurationDialog, DocumentsPageChecksTheAccountNumberAndWritesItsKeys)
{
    settings.Miejscowosc = QStringLiteral("Warszawa");
    open();
    auto* pages = child<QTabWidget>("settingsPages");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Dokumenty"));
    EXPECT_EQ(child<QLabel>("placeLabel")->text(), QString::fromUtf8("Miejscowość"));
    EXPECT_EQ(child<QLabel>("accountNumberLabel")->text(), QStringLiteral("Numer rachunku"));
    EXPECT_EQ(child<QLabel>("demandDaysLabel")->text(), QString::fromUtf8("Termin zapłaty w wezwaniu (dni)"));
    EXPECT_EQ(child<QLineEdit>("placeField")->text(), QStringLiteral("Warszawa"));
    EXPECT_EQ(child<QSpinBox>("demandDaysField")->value(), 7);

    pages->setCurrentIndex(1);
    auto* account = child<QLineEdit>("accountNumberField");
    auto* check = child<QLabel>("accountNumberCheck");
    typeInto(account, QStringLiteral("61 1090 1014 0000 0712 1981 2875"));   // one digit off
    EXPECT_TRUE(check->text().contains(QStringLiteral("nie jest poprawny"))) << "told while typing";
    pages->setCurrentIndex(0);
    clickOk();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(ui.warnings.size(), 1);
    EXPECT_TRUE(ui.warnings.first().startsWith(QString::fromUtf8("Numer rachunku: „61 1090 1014 0000 0712 1981 2875”")));
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_FALSE(QFile::exists(iniPath())) << "nothing written";

    typeInto(account, QStringLiteral("PL61 1090 1014 0000 0712 1981 2874"));
    EXPECT_TRUE(check->text().isEmpty());
    typeInto(child<QLineEdit>("placeField"), QStringLiteral("Radom"));
    typeInto(child<QSpinBox>("demandDaysField"), QStringLiteral("14"));
    clickOk();
    EXPECT_FALSE(dialog.isVisible());
    const AppSettings written = LoadSettings(iniPath(), kPolish);
    EXPECT_EQ(written.Miejscowosc, QStringLiteral("Radom"));
    EXPECT_EQ(written.NumerRachunku, QStringLiteral("PL61 1090 1014 0000 0712 1981 2874"));
    EXPECT_EQ(written.TerminWezwania, 14);
}

// The dialog's size leaves every text of both pages whole: a label gets the
// height its text needs at its width (the tax minimum's note wraps over three
// lines), and no two controls laid out on a page cover each other.
TEST_F(ConfigurationDialog, EveryTextOfBothPagesIsShownWhole)
{
    open();
    auto* pages = child<QTabWidget>("settingsPages");
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        QWidget* page = pages->widget(index);
        QApplication::processEvents();
        SCOPED_TRACE(pages->tabText(index).toStdString());
        const QList<QLabel*> labels = page->findChildren<QLabel*>();
        ASSERT_FALSE(labels.isEmpty());
        for (QLabel* label : labels) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->minimumSizeHint().height();
            EXPECT_GE(label->height(), needed) << label->objectName().toStdString();
        }
        QList<QWidget*> laidOut;
        for (int item = 0; item < page->layout()->count(); ++item)
            if (QWidget* widget = page->layout()->itemAt(item)->widget(); widget && widget->isVisible())
                laidOut << widget;
        for (int first = 0; first < laidOut.size(); ++first)
            for (int second = first + 1; second < laidOut.size(); ++second)
                EXPECT_FALSE(laidOut[first]->geometry().intersects(laidOut[second]->geometry()))
                    << laidOut[first]->objectName().toStdString() << " and "
                    << laidOut[second]->objectName().toStdString();
    }
}
