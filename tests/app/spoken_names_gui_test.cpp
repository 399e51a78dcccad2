// Every field of the window and its dialogs has a name a screen reader says:
// its caption, whether that is a label beside it or the frame around it.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/gui/settings_dialog.h"
#include "app/program_settings.h"
#include "calc/gui/entry_dialog.h"
#include "support/main_window_harness.h"
#include "support/spoken_names.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"

namespace {

TEST(SpokenNames, EveryFieldOfEveryPageIsNamedByItsCaption)
{
    MainWindowHarness harness;
    harness.folder.copyShipped({"St_pod.txt", "St_ust.txt", "St_han.txt", "odsetki.frf", "ods01.frf", "ods03.frf"});
    harness.openWindow();
    harness.form->buildAllPages();

    EXPECT_EQ(FieldsWithoutSpokenName(harness.form.get()), QStringList());
    // The caption is the frame's: the amount is "Kwota zaległości", not the frame's object name.
    const auto* amount = harness.find<CalcEdit>("amountField");
    EXPECT_EQ(SpokenName(amount, harness.form.get()), QString::fromUtf8("Kwota zaległości"));
}

TEST(SpokenNames, EveryFieldOfTheDialogsIsNamedByItsCaption)
{
    FakeUserInteraction ui;
    QTemporaryDir dir;
    ProgramSettings stored{dir.path(), RegionalSettings::polish()};
    SettingsDialog settings{&stored, RegionalSettings::polish(), &ui};
    EXPECT_EQ(FieldsWithoutSpokenName(&settings), QStringList());

    for (const EntryDialog::Captions& captions : {EntryDialog::installmentCaptions(), EntryDialog::advanceCaptions()}) {
        EntryDialog dialog{captions, RegionalSettings::polish(), &ui};
        EXPECT_EQ(FieldsWithoutSpokenName(&dialog), QStringList());
        EXPECT_EQ(SpokenName(FindNamed<DateEdit>(&dialog, "dateField"), &dialog), captions.date);
    }
}

}  // namespace
