// The page "Sprawa" in the main window, driven offscreen through its fields,
// buttons, claim dialog and import preview and through the case items of the
// menu "Program", with the dialogs of the program replaced by a recording fake.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

#include "app/gui/case_files.h"
#include "app/window_state.h"
#include "calc/case_file.h"
#include "calc/gui/case_page.h"
#include "calc/gui/claim_dialog.h"
#include "calc/gui/claims_import_dialog.h"
#include "calc/gui/kind_combo_box.h"
#include "calc/settlement_texts.h"
#include "rates/euro_rate_cache.h"
#include "rates/rate_file.h"
#include "support/calc_fixture.h"
#include "support/case_fixture.h"
#include "support/file_bytes.h"
#include "support/main_window_harness.h"
#include "support/pdf_text.h"
#include "support/regional_texts.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"

using calc_fixture::Day;
using case_fixture::Claim;
using calc_fixture::Table;

namespace {

// The same regional settings format both the core's figures and the texts the tests expect, so the
// expected strings match the page.
const RegionalSettings kPolish = RegionalSettings::polish();

// A sum as the page shows it: thousands grouped by a no-break space ("60 823,56 zł").
QString Shown(const char* text)
{
    // The lookbehind and lookahead replace only a space between two digits. In "60 823,56 zł" the
    // space in "60 823" becomes a no-break space, while the space before "zł" stays ordinary.
    return QString::fromUtf8(text).replace(QRegularExpression(QStringLiteral("(?<=\\d) (?=\\d)")), kNbsp);
}


// The README's case: a commercial invoice paid late with the compensation, an
// unpaid one, and a statutory claim with a payment, as of 2025-12-31.
DebtCase ThreeClaims()
{
    // Amounts are in hundredths of a złoty: 1000000 is 10 000,00 zł, just as the dialog value 1000
    // is stored as 100000 further down.
    DebtCase debtCase;
    debtCase.creditor = {QString::fromUtf8("Hurtownia Łań sp. z o.o."), QString::fromUtf8("ul. Łąkowa 5"),
                         QStringLiteral("5260250274")};
    debtCase.debtor.name = QStringLiteral("Jan Kowalski");
    debtCase.asOf = Day("2025-12-31");
    // The first claim is paid in full on its one payment date, with compensation converted at the
    // euro rate set below.
    debtCase.claims.push_back(Claim("FV 1/2025", 1000000, "2025-03-10", kCommercialInterest, {{"2025-04-09", 1000000}}));
    debtCase.claims.back().compensation = true;
    debtCase.claims.back().euroRate = 4.1839;
    debtCase.claims.push_back(Claim("FV 9/2025", 6000000, "2025-11-28", kCommercialInterest));
    debtCase.claims.back().compensation = true;
    debtCase.claims.back().euroRate = 4.2;
    // The statutory claim has a partial payment of 300,00 zł.
    debtCase.claims.push_back(Claim("Umowa 3/2024", 100000, "2025-01-31", kStatutoryInterest, {{"2025-07-01", 30000}}));
    return debtCase;
}

class CasePageTest : public ::testing::Test, public MainWindowHarness {
protected:
    // Every table at 10 % a year, so that the figures come out by hand.
    void SetUp() override
    {
        // The rate tables are written before openWindow, so the window reads these flat 10 %
        // tables instead of any shipped ones.
        for (const char* file : {"St_pod.txt", "St_ust.txt"})
            SaveRateTable(Table({{"2005-01-01", "10"}}), folder.file(file));
        SaveRateTable(Table({{"2013-04-28", "10"}}), folder.file("St_han.txt"));
        // With today fixed, a new case's settlement day is always 2025-12-31.
        ui.todayIs = Day("2025-12-31");
        openWindow();
        form->resize(1200, 760);
    }

    CasePage* page() { return form->casePage(); }
    void showPage() { trigger("caseMenuItem"); }
    QString text(const char* label) { return find<QLabel>(label)->text(); }
    QString cell(int row, int column)
    {
        // Rows here are the view's rows, so row 0 is the first claim.
        auto* view = page()->claimsView();
        return view->model()->index(row, column).data().toString();
    }

    QString saveCaseFile(const char* name, const DebtCase& debtCase)
    {
        SaveCaseFile(folder.file(name), debtCase);
        return folder.file(name);
    }

    // "Otwórz sprawę…" with the file chosen in the (fake) dialog.
    void openThroughMenu(const QString& path)
    {
        // The fake's open dialog answers with this path.
        ui.fileToOpen = path;
        trigger("openCaseMenuItem");
    }

    // Something typed into the creditor's name: the case now has unsaved changes.
    void changeCase()
    {
        showPage();
        // The text is appended to whatever the creditor name holds. On an empty case the name
        // becomes " S.A.", and after a save and reopen it grows to "… S.A. S.A.".
        TypeInto(find<QLineEdit>("creditorName"), QStringLiteral(" S.A."));
        ASSERT_TRUE(page()->isModified());
    }

    // The claim dialog as the next modal, filled in by `fill` and closed with "OK".
    void answerClaimDialog(std::function<void(ClaimDialog*)> fill)
    {
        // The fake calls this in place of a real modal loop. EXPECT is used instead of ASSERT
        // because gtest's ASSERT macros need a function that returns void, and this lambda returns
        // an int.
        ui.onModal = [fill](QDialog* dialog) {
            auto* claim = qobject_cast<ClaimDialog*>(dialog);
            EXPECT_NE(claim, nullptr);
            if (!claim)
                return int(QDialog::Rejected);
            fill(claim);
            Click(FindNamed<QPushButton>(claim, "okButton"));
            // The page sees the result that OK left on the dialog, not a fixed Accepted.
            return claim->result();
        };
    }
};

QByteArray Bytes(const DebtCase& debtCase)
{
    // Comparing cases by their file bytes compares every field the file holds.
    return CaseFileBytes(debtCase);
}

}  // namespace

TEST_F(CasePageTest, SideBarAndMenuOpenThePage)
{
    auto* pages = find<QTabWidget>("pages");
    // The side bar button is clicked here, while showPage elsewhere goes through the menu.
    click("casePageButton");
    EXPECT_EQ(pages->tabText(pages->currentIndex()), QStringLiteral("Sprawa"));
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("casePage"));
    // A new case is settled as of today and counts as unchanged.
    EXPECT_EQ(page()->debtCase().asOf, Day("2025-12-31"));
    EXPECT_FALSE(page()->isModified());
    // The title has no file name, because the new case has no file yet.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tamblor, wersja 2.3.0"));
}

// The totals and every claim's figures are the core's for the same case and tables.
TEST_F(CasePageTest, ThreeClaimsShowTheCoresFigures)
{
    const DebtCase threeClaims = ThreeClaims();
    // Opening through the menu sets the case's file, which is why the title below ends with
    // "sprawa.json".
    openThroughMenu(saveCaseFile("sprawa.json", threeClaims));
    ASSERT_TRUE(ui.warnings.isEmpty()) << ui.warnings.join('\n').toStdString();
    // Settling now skips the page's delayed settlement, so the labels are final before they are
    // read.
    page()->settleNow();

    // The core is run on the same case, tables and settings, independently of the page, as the
    // reference.
    const SettledCase core =
        SettleCase(threeClaims, form->rateTables().forCalculations(), form->settings().values(), kPolish);
    ASSERT_EQ(core.totals.toPay, 6212206);   // the figures worked by hand in the core's test
    // 6212206 hundredths is 62 122,06 zł, the to-pay total checked three lines below.
    EXPECT_EQ(text("casePrincipalTotal"), Shown("60 823,56 zł"));
    EXPECT_EQ(text("caseInterestTotal"), QString::fromUtf8("585,63 zł"));
    // 712,87 is the first claim's 292,87 from column 7 plus 420,00 from the second claim.
    EXPECT_EQ(text("caseCompensationTotal"), QString::fromUtf8("712,87 zł"));
    EXPECT_EQ(text("caseToPayTotal"), Shown("62 122,06 zł"));
    EXPECT_EQ(text("caseTotalsTitle"), QString::fromUtf8("Stan na dzień 31.12.2025:"));
    // Columns 5, 6 and 8 are principal left, interest and amount to pay, compared claim by claim
    // in view order.
    for (int row = 0; row < 3; ++row) {
        const SettledClaim& claim = core.claims[size_t(row)];
        EXPECT_EQ(cell(row, 5), SettlementMoney(claim.principalLeft, kPolish)) << row;
        EXPECT_EQ(cell(row, 6), SettlementMoney(claim.interest, kPolish)) << row;
        EXPECT_EQ(cell(row, 8), SettlementMoney(claim.toPay, kPolish)) << row;
    }
    EXPECT_EQ(cell(0, 0), QStringLiteral("FV 1/2025"));
    EXPECT_EQ(cell(0, 7), QString::fromUtf8("292,87"));
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Tamblor, wersja 2.3.0 — sprawa.json"));

    // A later settlement day settles every claim again, a moment after the change.
    auto* asOf = find<DateEdit>("caseAsOf");
    asOf->setFocus();
    // selectAll makes the typed date replace the old one instead of being inserted into it.
    asOf->selectAll();
    QTest::keyClicks(asOf, QStringLiteral("31.12.2026"));
    // Tab leaves the field, which commits the typed date.
    QTest::keyClick(asOf, Qt::Key_Tab);
    EXPECT_TRUE(page()->isModified());
    // The asterisk after the file name marks unsaved changes.
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Tamblor, wersja 2.3.0 — sprawa.json*"));
    // QTRY_COMPARE polls the event loop until the label changes or the wait times out, because
    // settling follows the edit a moment later.
    QTRY_COMPARE(text("caseTotalsTitle"), QString::fromUtf8("Stan na dzień 31.12.2026:"));
    DebtCase later = threeClaims;
    later.asOf = Day("2026-12-31");
    const SettledCase laterCore =
        SettleCase(later, form->rateTables().forCalculations(), form->settings().values(), kPolish);
    EXPECT_EQ(text("caseToPayTotal"), SettlementMoney(laterCore.totals.toPay, kPolish) + QString::fromUtf8(" zł"));
}

// A claim that cannot be settled shows why in its row and stays out of the totals.
TEST_F(CasePageTest, RefusedClaimShowsItsReasonAndIsLeftOutOfTheTotals)
{
    DebtCase debtCase = ThreeClaims();
    // This resets the second claim, "FV 9/2025".
    debtCase.claims[1].euroRate.reset();   // the compensation claimed without its euro rate
    // setCase loads the case without a file, so no dialog is involved.
    page()->setCase(debtCase);
    page()->settleNow();
    EXPECT_EQ(cell(1, 5), QString::fromUtf8("Brak kursu średniego EUR (NBP) z dnia 2025-10-31 do przeliczenia "
                                            "rekompensaty"));
    // A refused claim shows no amount to pay.
    EXPECT_EQ(cell(1, 8), QString());
    EXPECT_EQ(text("caseToPayTotal"), Shown("1 159,59 zł"));   // 381,05 + 778,54
    EXPECT_EQ(text("caseRefusedNote"),
              QString::fromUtf8("Roszczeń nierozliczonych (poza sumami): 1 — powód w wierszu roszczenia"));
}

TEST_F(CasePageTest, ClaimsAreAddedEditedAndRemovedThroughTheDialog)
{
    showPage();
    answerClaimDialog([](ClaimDialog* dialog) {
        TypeInto(FindNamed<QLineEdit>(dialog, "claimDocument"), QStringLiteral("FV 7/2025"));
        // The value 1000 is stored as 100000 hundredths, as checked below.
        FindNamed<CalcEdit>(dialog, "claimAmount")->setValue(1000);
        FindNamed<DateEdit>(dialog, "claimDue")->setDate(Day("2025-01-31"));
        FindNamed<KindComboBox>(dialog, "claimKind")->setItemIndex(1);   // ustawowe
        // A payment typed and added with Enter, a second one added and removed again.
        TypeInto(FindNamed<DateEdit>(dialog, "claimPaymentDate"), QStringLiteral("01.07.2025"));
        TypeInto(FindNamed<CalcEdit>(dialog, "claimPaymentAmount"), QStringLiteral("300"));
        // Enter in the payment amount adds the payment, just as the add button does for the second
        // one.
        QTest::keyClick(FindNamed<CalcEdit>(dialog, "claimPaymentAmount"), Qt::Key_Return);
        FindNamed<DateEdit>(dialog, "claimPaymentDate")->setDate(Day("2025-08-01"));
        FindNamed<CalcEdit>(dialog, "claimPaymentAmount")->setValue(50);
        Click(FindNamed<QPushButton>(dialog, "claimAddPaymentButton"));
        auto* payments = FindNamed<QListWidget>(dialog, "claimPayments");
        EXPECT_EQ(payments->count(), 2);
        // Row 1 is the 50,00 payment of 2025-08-01, so only the 300,00 payment is left.
        payments->setCurrentRow(1);
        Click(FindNamed<QPushButton>(dialog, "claimRemovePaymentButton"));
        EXPECT_EQ(payments->count(), 1);
    });
    click("caseAddClaimButton");
    ASSERT_TRUE(ui.warnings.isEmpty()) << ui.warnings.join('\n').toStdString();
    ASSERT_EQ(page()->debtCase().claims.size(), 1u);
    const CaseClaim& added = page()->debtCase().claims[0];
    EXPECT_EQ(added.document, QStringLiteral("FV 7/2025"));
    EXPECT_EQ(added.amount, 100000);
    EXPECT_EQ(added.due, Day("2025-01-31"));
    EXPECT_EQ(added.kind, kStatutoryInterest);
    ASSERT_EQ(added.payments.size(), 1u);
    EXPECT_EQ(added.payments[0].date, Day("2025-07-01"));
    EXPECT_EQ(added.payments[0].amount, 30000);
    EXPECT_TRUE(page()->isModified());
    page()->settleNow();
    EXPECT_EQ(cell(0, 8), QString::fromUtf8("778,54"));   // the statutory claim of the worked case

    // "Zmień…": the amount corrected; "Anuluj" changes nothing.
    answerClaimDialog([](ClaimDialog* dialog) { FindNamed<CalcEdit>(dialog, "claimAmount")->setValue(2000); });
    click("caseEditClaimButton");
    EXPECT_EQ(page()->debtCase().claims[0].amount, 200000);
    EXPECT_EQ(page()->debtCase().claims[0].payments.size(), 1u);
    // With no handler set, the fake rejects the dialog.
    ui.onModal = nullptr;   // rejected
    click("caseEditClaimButton");
    EXPECT_EQ(page()->debtCase().claims[0].amount, 200000);

    // "Usuń" asks first; "Nie" keeps the claim.
    ui.answer = false;
    click("caseRemoveClaimButton");
    ASSERT_EQ(ui.questions.size(), 1);
    // The question quotes the claim's document.
    EXPECT_EQ(ui.questions[0], QString::fromUtf8("Usunąć roszczenie „FV 7/2025” ?"));
    EXPECT_EQ(page()->debtCase().claims.size(), 1u);
    ui.answer = true;
    click("caseRemoveClaimButton");
    EXPECT_TRUE(page()->debtCase().claims.empty());
    // An empty case still shows a zero total rather than an empty label.
    EXPECT_EQ(text("caseToPayTotal"), QString::fromUtf8("0,00 zł"));
}

// "OK" keeps the dialog open while a field does not read, naming it.
TEST_F(CasePageTest, ClaimDialogRefusesWhatDoesNotRead)
{
    showPage();
    const struct {
        const char* document;
        double amount;
        const char* due;
        int kind;   // in the dialog's list: 0 podatkowe, 2 umowne
        const char* warning;
    } cases[] = {{"", 100, "2025-01-31", 0, "Wpisz dokument: numer faktury lub inny tytuł"},
                 {"FV 1", 0, "2025-01-31", 0, "Kwota musi być większa od zera !"},
                 {"FV 1", 100, nullptr, 0, "Wpisz termin płatności"},
                 {"FV 1", 100, "2025-01-31", 2, "Odsetki umowne wymagają stawki"}};
    for (const auto& refused : cases) {
        // The warnings are cleared on each pass, so each case is checked for its own warning
        // alone.
        ui.warnings.clear();
        // The lambda captures refused by reference. It runs inside click on the same pass of the
        // loop.
        answerClaimDialog([&](ClaimDialog* dialog) {
            FindNamed<QLineEdit>(dialog, "claimDocument")->setText(QString::fromUtf8(refused.document));
            FindNamed<CalcEdit>(dialog, "claimAmount")->setValue(refused.amount);
            if (refused.due)
                FindNamed<DateEdit>(dialog, "claimDue")->setDate(Day(refused.due));
            else
                FindNamed<DateEdit>(dialog, "claimDue")->clearDate();
            FindNamed<KindComboBox>(dialog, "claimKind")->setItemIndex(refused.kind);
        });
        click("caseAddClaimButton");
        // Exactly one warning is expected. The dialog is never accepted, so the fake returns
        // Rejected and nothing is added.
        EXPECT_EQ(ui.warnings, QStringList{QString::fromUtf8(refused.warning)});
        EXPECT_TRUE(page()->debtCase().claims.empty()) << refused.warning;
    }
}

// "Kurs z NBP" takes the rate from the cache of rates fetched before, with no
// connection; with none there, it says so and leaves the field for typing.
TEST_F(CasePageTest, EuroRateFromTheNbpCacheOrTyped)
{
    // The cache file is set on the window before the page opens the dialog, so the dialog looks
    // there.
    form->euroRatesFile = folder.file("kursy_eur.json");
    // The cached rate is held as 41839, that is, ten-thousandths; it reads back as 4.1839 at the
    // check below.
    AddToEuroRateCache(form->euroRatesFile, {{Day("2025-02-28"), {Day("2025-02-28"), 41839, QStringLiteral("041/A/NBP/2025")}}});
    showPage();
    answerClaimDialog([](ClaimDialog* dialog) {
        FindNamed<QLineEdit>(dialog, "claimDocument")->setText(QStringLiteral("FV 1/2025"));
        FindNamed<CalcEdit>(dialog, "claimAmount")->setValue(10000);
        FindNamed<DateEdit>(dialog, "claimDue")->setDate(Day("2025-03-10"));
        // Index 5 of the kind list is commercial interest, which allows compensation.
        FindNamed<KindComboBox>(dialog, "claimKind")->setItemIndex(5);   // handlowe
        FindNamed<QCheckBox>(dialog, "claimCompensation")->setChecked(true);
        Click(FindNamed<QPushButton>(dialog, "claimNbpRateButton"));
        EXPECT_EQ(FindNamed<QLabel>(dialog, "claimEuroRateDay")->text(),
                  QString::fromUtf8("z dnia 28.02.2025 (tabela 041/A/NBP/2025)"));
    });
    click("caseAddClaimButton");
    ASSERT_EQ(page()->debtCase().claims.size(), 1u);
    EXPECT_TRUE(page()->debtCase().claims[0].compensation);
    EXPECT_EQ(page()->debtCase().claims[0].euroRate, std::optional<double>(4.1839));

    // This dialog is built directly, with a rate source that always fails with a connection error,
    // to show the path where no rate is found.
    ClaimDialog offline(kPolish, &ui, [](DayNumber, QString* error) {
        *error = QStringLiteral("Brak połączenia z serwerem.");
        return std::optional<EuroRate>();
    });
    offline.setClaim(page()->debtCase().claims[0]);
    // The rate is cleared, so the button has to find one.
    FindNamed<CalcEdit>(&offline, "claimEuroRate")->clearValue();
    Click(FindNamed<QPushButton>(&offline, "claimNbpRateButton"));
    ASSERT_EQ(ui.notices.size(), 1);
    // The failure is reported as a notice, not a warning, and names the day whose rate was
    // missing.
    EXPECT_TRUE(ui.notices[0].startsWith(QString::fromUtf8("Brak kursu średniego EUR (NBP) z dnia 28.02.2025")));
    EXPECT_TRUE(offline.claim().compensation);
    EXPECT_FALSE(offline.claim().euroRate);
    // The field stays enabled, so the user can type the rate by hand.
    EXPECT_TRUE(FindNamed<CalcEdit>(&offline, "claimEuroRate")->isEnabled());
}

TEST_F(CasePageTest, SavedCaseOpensAsTheSameCase)
{
    const DebtCase threeClaims = ThreeClaims();
    page()->setCase(threeClaims);
    changeCase();
    ui.fileToSave = folder.file("kowalski.json");
    // "Zapisz sprawę jako…" takes the file name from the fake's save dialog.
    trigger("saveCaseAsMenuItem");
    EXPECT_FALSE(page()->isModified());
    EXPECT_EQ(form->caseFiles()->caseFile(), folder.file("kowalski.json"));
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Tamblor, wersja 2.3.0 — kowalski.json"));
    const QByteArray saved = ReadBytes(folder.file("kowalski.json"));
    DebtCase expected = threeClaims;
    // The saved file is expected to hold the case with the typed suffix.
    expected.creditor.name += QStringLiteral(" S.A.");
    EXPECT_EQ(saved, Bytes(expected));

    // Right after saving the case counts as unchanged, so no save question is asked.
    trigger("newCaseMenuItem");   // unchanged: no question
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_TRUE(page()->debtCase().claims.empty());
    EXPECT_TRUE(form->caseFiles()->caseFile().isEmpty());
    openThroughMenu(folder.file("kowalski.json"));
    EXPECT_EQ(Bytes(page()->debtCase()), saved);
    EXPECT_FALSE(page()->isModified());
    // The file just opened is the only recent case.
    EXPECT_EQ(form->caseFiles()->recentCases(), QStringList{folder.file("kowalski.json")});
    // "Zapisz sprawę" writes over the case's own file without a dialog.
    ui.fileToSave.clear();
    changeCase();
    trigger("saveCaseMenuItem");
    EXPECT_FALSE(page()->isModified());
    EXPECT_TRUE(ReadBytes(folder.file("kowalski.json")).contains("S.A. S.A."));
}

// A file the core refuses is named with the core's message and nothing of it is loaded.
TEST_F(CasePageTest, RefusedCaseFileLoadsNothing)
{
    page()->setCase(ThreeClaims());
    // This file carries a format and version but no case data, and the core refuses it.
    folder.write("zepsuta.json", QByteArray("{\"format\": \"tamblor-case\", \"version\": 2}"));
    openThroughMenu(folder.file("zepsuta.json"));
    ASSERT_EQ(ui.warnings.size(), 1);
    // The warning names the refused file.
    EXPECT_TRUE(ui.warnings[0].contains(QStringLiteral("zepsuta.json"))) << ui.warnings[0].toStdString();
    // The case already on the page survives the refused open.
    EXPECT_EQ(Bytes(page()->debtCase()), Bytes(ThreeClaims()));
    // A file that failed to open is not added to the recent cases.
    EXPECT_TRUE(form->caseFiles()->recentCases().isEmpty());
}

// "Nowa sprawa" over a changed case asks: "Anuluj" keeps all, "Nie zapisuj"
// drops the changes, "Zapisz" saves them first (with the file dialog of a new case).
TEST_F(CasePageTest, NewCaseAsksAboutUnsavedChangesWithEachAnswer)
{
    const QString question = QString::fromUtf8("Sprawa została zmieniona. Zapisać zmiany ?");
    changeCase();
    ui.saveAnswer = UserInteraction::SaveAnswer::Cancel;
    trigger("newCaseMenuItem");
    EXPECT_EQ(ui.questions, QStringList{question});
    // The name is the typed suffix alone, because the case started empty.
    EXPECT_EQ(page()->debtCase().creditor.name, QStringLiteral(" S.A."));
    EXPECT_TRUE(page()->isModified());

    ui.saveAnswer = UserInteraction::SaveAnswer::DontSave;
    trigger("newCaseMenuItem");
    // "Nie zapisuj" gives a fresh case, with the typed name gone.
    EXPECT_TRUE(page()->debtCase().creditor.name.isEmpty());
    EXPECT_FALSE(page()->isModified());

    changeCase();
    ui.saveAnswer = UserInteraction::SaveAnswer::Save;
    ui.fileToSave = folder.file("nowa.json");
    trigger("newCaseMenuItem");
    EXPECT_TRUE(page()->debtCase().creditor.name.isEmpty());
    // The changes are written to the chosen file before the new case replaces them.
    EXPECT_TRUE(LoadCaseFile(folder.file("nowa.json")).creditor.name == QStringLiteral(" S.A."));

    // "Zapisz" whose file dialog is cancelled keeps the case as it was.
    changeCase();
    // The save dialog now answers as cancelled, so the new case is abandoned and the changed one
    // stays.
    ui.fileToSave.clear();
    trigger("newCaseMenuItem");
    EXPECT_TRUE(page()->isModified());
    EXPECT_EQ(page()->debtCase().creditor.name, QStringLiteral(" S.A."));
}

// Closing with a changed case asks about the changes instead of "Zakończyć…".
TEST_F(CasePageTest, ClosingAsksAboutUnsavedChangesWithEachAnswer)
{
    changeCase();
    ui.saveAnswer = UserInteraction::SaveAnswer::Cancel;
    // On "Anuluj" the close is refused and the window stays open.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ui.questions, QStringList{QString::fromUtf8("Sprawa została zmieniona. Zapisać zmiany ?")});

    ui.saveAnswer = UserInteraction::SaveAnswer::Save;
    ui.fileToSave = folder.file("przy-zamknieciu.json");
    // "Zapisz" writes the case, and the close then goes ahead.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(LoadCaseFile(folder.file("przy-zamknieciu.json")).creditor.name, QStringLiteral(" S.A."));

    // A fresh window is opened after the earlier one closed; it reads the saved window state,
    // including the recent cases.
    openWindow();
    changeCase();
    ui.questions.clear();
    ui.saveAnswer = UserInteraction::SaveAnswer::DontSave;
    EXPECT_TRUE(form->close());
    // Only the save question is asked; no second question follows "Nie zapisuj".
    EXPECT_EQ(ui.questions.size(), 1);
    // The case saved at the close is first among the recent ones at the next start.
    EXPECT_EQ(form->caseFiles()->recentCases(), QStringList{folder.file("przy-zamknieciu.json")});
}

TEST_F(CasePageTest, MissingRecentCaseIsTakenOffTheList)
{
    const QString kept = saveCaseFile("kept.json", ThreeClaims());
    // The second file holds an empty case.
    const QString gone = saveCaseFile("gone.json", DebtCase{});
    openThroughMenu(kept);
    openThroughMenu(gone);
    // The most recent file comes first, so the second menu item is the older "kept.json".
    ASSERT_EQ(form->caseFiles()->recentCases(), (QStringList{gone, kept}));
    EXPECT_TRUE(find<QAction>("recentCaseMenuItem2")->text().endsWith(QStringLiteral("kept.json")));
    // Reopening "kept.json" moves it to the top, so item 2 now points at "gone.json".
    openThroughMenu(kept);
    ASSERT_TRUE(QFile::remove(gone));

    // This opens the deleted file through its menu item.
    trigger("recentCaseMenuItem2");
    ASSERT_EQ(ui.notices.size(), 1);
    EXPECT_TRUE(ui.notices[0].contains(QStringLiteral("gone.json")));
    EXPECT_EQ(form->caseFiles()->recentCases(), QStringList{kept});
    // The shortened list is also written to the window state file.
    EXPECT_EQ(ReadWindowState(WindowStatePath(folder.path())).recentCases, QStringList{kept});
    EXPECT_EQ(form->caseFiles()->caseFile(), kept);   // the case on the page stays
    QApplication::processEvents();       // the old menu items go
    // The second item is gone from the rebuilt menu, leaving only the kept file.
    EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("recentCaseMenuItem2")), nullptr);
    trigger("recentCaseMenuItem1");
    EXPECT_EQ(Bytes(page()->debtCase()), Bytes(ThreeClaims()));
}

TEST_F(CasePageTest, ImportedClaimsArePreviewedThenTakenOrNot)
{
    // The second "FV 1/2025" line has no amount, due date or kind, so it adds its payment to the
    // claim above. "1.000,00" with a dot separator and the ISO due date are read as well.
    folder.write("faktury.csv", QString::fromUtf8("Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty;Rodzaj\n"
                                                  "FV 1/2025;10 000,00;10.03.2025;09.04.2025;5 000,00;handlowe\n"
                                                  "FV 1/2025;;;09.05.2025;5 000,00;\n"
                                                  "FV 2/2025;1.000,00;2025-01-31;;;ustawowe\n")
                                    .toUtf8());
    page()->setCase(ThreeClaims());
    showPage();
    ui.fileToOpen = folder.file("faktury.csv");
    // The pointer stays null unless the import dialog itself is shown modally.
    ClaimsImportDialog* shown = nullptr;
    QStringList previewRows;
    ui.onModal = [&](QDialog* dialog) {
        shown = qobject_cast<ClaimsImportDialog*>(dialog);
        if (shown) {
            QAbstractItemModel* rows = shown->view()->model();
            // Column 0 is the document and column 4 holds the claim's payments, joined by "; ".
            for (int row = 0; row < rows->rowCount(); ++row)
                previewRows << rows->index(row, 0).data().toString() + QLatin1Char('|')
                                   + rows->index(row, 4).data().toString();
        }
        // Rejecting the preview stands for "Anuluj".
        return int(QDialog::Rejected);
    };
    click("caseImportButton");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(previewRows, (QStringList{QString::fromUtf8("FV 1/2025|09.04.2025 5\u00a0000,00; 09.05.2025 5\u00a0000,00"),
                                        QStringLiteral("FV 2/2025|")}));
    EXPECT_EQ(page()->debtCase().claims.size(), 3u);   // "Anuluj" takes nothing
    EXPECT_FALSE(page()->isModified());

    ui.onModal = [](QDialog* dialog) {
        Click(FindNamed<QPushButton>(dialog, "okButton"));
        return dialog->result();
    };
    click("caseImportButton");
    // The two imported claims are appended after the three already there.
    ASSERT_EQ(page()->debtCase().claims.size(), 5u);
    EXPECT_EQ(page()->debtCase().claims[3].document, QStringLiteral("FV 1/2025"));
    // Both payment lines of "FV 1/2025" end up in one claim.
    EXPECT_EQ(page()->debtCase().claims[3].payments.size(), 2u);
    EXPECT_EQ(page()->debtCase().claims[4].kind, kStatutoryInterest);
    EXPECT_TRUE(page()->isModified());
}

TEST_F(CasePageTest, RefusedCsvTakesNothing)
{
    // The amount "12,345" has three decimal places and is refused. Row 3 counts the header line as
    // row 1.
    folder.write("zle.csv", QString::fromUtf8("Dokument;Kwota;Termin płatności;Data zapłaty;Kwota zapłaty;Rodzaj\n"
                                              "FV 1/2025;100,00;10.03.2025;;;ustawowe\n"
                                              "FV 2/2025;12,345;10.03.2025;;;ustawowe\n")
                                .toUtf8());
    page()->setCase(ThreeClaims());
    showPage();
    ui.fileToOpen = folder.file("zle.csv");
    click("caseImportButton");
    EXPECT_EQ(ui.warnings,
              QStringList{QString::fromUtf8("Wiersz 3, kolumna „Kwota”: „12,345” nie jest kwotą")});
    // The preview is never shown when a line is refused.
    EXPECT_TRUE(ui.shownDialogs.isEmpty());
    EXPECT_EQ(Bytes(page()->debtCase()), Bytes(ThreeClaims()));
}

// Ctrl+Tab reaches the page from the last rate table; Tab walks its fields in reading order.
TEST_F(CasePageTest, KeyboardReachesThePageAndWalksItsFields)
{
    page()->setCase(ThreeClaims());
    activateWindow();
    auto* pages = find<QTabWidget>("pages");
    // The commercial table is the last rate table page, so Ctrl+Tab from it moves to the case
    // page.
    trigger("commercialRatesMenuItem");
    // The key goes to the focused widget if there is one, otherwise to the tab widget.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pages, Qt::Key_Tab,
                    Qt::ControlModifier);
    ASSERT_EQ(pages->currentWidget()->objectName(), QStringLiteral("casePage"));

    find<QLineEdit>("creditorName")->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    // Fifteen Tab presses give sixteen names, counting the start field.
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{"creditorName", "creditorAddress", "creditorNip", "debtorName", "debtorAddress",
                                   "debtorNip", "caseAsOf", "caseOrder", "caseClaims", "caseAddClaimButton",
                                   "caseEditClaimButton", "caseRemoveClaimButton", "caseImportButton",
                                   "interestNoteButton", "paymentDemandButton", "interestStatementButton"}));

    // In the grid the arrows choose a claim and Enter opens it.
    auto* claims = find<QTableView>("caseClaims");
    claims->setFocus(Qt::TabFocusReason);
    // Starting at row 0, Down moves to row 1, the claim "FV 9/2025".
    claims->setCurrentIndex(claims->model()->index(0, 0));
    QTest::keyClick(claims, Qt::Key_Down);
    QString opened;
    ui.onModal = [&](QDialog* dialog) {
        // The document field shows which claim the dialog was opened for.
        opened = FindNamed<QLineEdit>(dialog, "claimDocument")->text();
        return int(QDialog::Rejected);
    };
    QTest::keyClick(claims, Qt::Key_Return);
    EXPECT_EQ(opened, QStringLiteral("FV 9/2025"));
}

// The document buttons ask for the document, with the case at hand.
TEST_F(CasePageTest, DocumentButtonsAskForTheirDocument)
{
    showPage();
    std::vector<CaseDocument> asked;
    // The lambda captures asked by reference. The signals fire during the clicks below, while
    // asked is still in scope.
    QObject::connect(page(), &CasePage::documentRequested, [&](CaseDocument which) { asked.push_back(which); });
    click("interestNoteButton");
    click("paymentDemandButton");
    click("interestStatementButton");
    EXPECT_EQ(asked, (std::vector<CaseDocument>{CaseDocument::InterestNote, CaseDocument::PaymentDemand,
                                                CaseDocument::InterestStatement}));
}

// The buttons make their document from the case on the page, with the
// program's tables and settings, and show it in the report preview.
TEST_F(CasePageTest, DocumentButtonsShowTheDocumentOfTheCaseOnThePage)
{
    // These are the report layouts the three buttons use, copied into the test folder.
    folder.copyShipped({"nota_odsetkowa.frf", "wezwanie_do_zaplaty.frf", "zestawienie_odsetek.frf"});
    showPage();
    page()->setCase(ThreeClaims());
    const struct {
        const char* button;
        const char* title;
        const char* claim;   // the note lists the claims paid late, the demand those still owed
    } documents[] = {{"interestNoteButton", "NOTA ODSETKOWA", "FV 1/2025"},
                     {"paymentDemandButton", "WEZWANIE DO ZAPŁATY", "FV 9/2025"},
                     {"interestStatementButton", "Zestawienie odsetek", "Umowa 3/2024"}};
    for (const auto& document : documents) {
        // Each document is saved to its own PDF, named after its button.
        ui.fileToSave = folder.filePath(QString::fromLatin1(document.button) + QStringLiteral(".pdf"));
        ui.onModal = [](QDialog* dialog) {
            EXPECT_NE(dialog->findChild<QPrintPreviewWidget*>(), nullptr);
            // The preview's save button writes the PDF to the fake's save file name; the dialog is
            // then rejected, as if closed.
            Click(FindNamed<QPushButton>(dialog, "SaveButton"));
            return int(QDialog::Rejected);
        };
        click(document.button);
        EXPECT_TRUE(ui.warnings.isEmpty() && ui.errors.isEmpty()) << document.button;
        // The text extracted from the PDF must hold the title, the debtor's name and the claim the
        // document lists.
        const QString text = PdfText(ui.fileToSave);
        for (const QString& expected : {QString::fromUtf8(document.title), QStringLiteral("Jan Kowalski"),
                                        QString::fromUtf8(document.claim)})
            EXPECT_TRUE(text.contains(expected)) << document.button << ": " << expected.toStdString();
    }
    // Each button showed exactly one dialog, the preview.
    EXPECT_EQ(ui.shownDialogs.size(), 3);
}

// A case of 2 000 claims: opened and settled once, then one claim changed and
// only that one settled again, the totals still the core's for the whole case.
// The times go to the test's output (docs/performance.md quotes them).
TEST_F(CasePageTest, TwoThousandClaimsSettleOnceThenOnlyWhatChanged)
{
    DebtCase big;
    big.asOf = Day("2025-12-31");
    const InterestKind kinds[] = {kCommercialInterest, kStatutoryInterest, kTaxInterest};
    for (int i = 0; i < 2000; ++i) {
        // Due dates cycle through 500 consecutive days from 2024-01-15.
        const DayNumber due = Day("2024-01-15") + i % 500;
        CaseClaim claim;
        claim.document = QStringLiteral("FV %1/2024").arg(i + 1);
        // Amounts are all different: 1 000,00 zł plus 1,37 zł for each step of i.
        claim.amount = 100000 + 137 * i;
        claim.due = due;
        claim.kind = kinds[i % 3];
        // Only commercial claims get compensation, and each gets a euro rate, so no claim is
        // refused, as checked at the end.
        claim.compensation = claim.kind == kCommercialInterest;
        if (claim.compensation)
            claim.euroRate = 4.3;
        if (i % 2 == 0)
            claim.payments = {{due + 40, 20000}, {due + 90, 30000}};
        big.claims.push_back(claim);
    }
    const QString path = saveCaseFile("duza.json", big);
    showPage();

    QElapsedTimer timer;
    timer.start();
    // The file is opened directly, with no dialog, so the time measured covers loading alone.
    ASSERT_TRUE(form->caseFiles()->openCaseFile(path));
    const qint64 loadMs = timer.elapsed();
    page()->settleNow();
    // Processing events lets queued updates from settling run before the time is taken.
    QApplication::processEvents();
    const qint64 settleMs = timer.elapsed() - loadMs;

    // One claim changed through the dialog: only it waits to be settled.
    page()->claimsView()->setCurrentIndex(page()->claimsView()->model()->index(1000, 0));
    // The value 5000 is stored as 500000 hundredths, the amount put into the reference case below.
    answerClaimDialog([](ClaimDialog* dialog) { FindNamed<CalcEdit>(dialog, "claimAmount")->setValue(5000); });
    timer.restart();
    click("caseEditClaimButton");
    page()->settleNow();
    QApplication::processEvents();
    const qint64 changeMs = timer.elapsed();
    std::printf("2 000 claims: open %lld ms, settle %lld ms; one claim changed and settled %lld ms\n",
                static_cast<long long>(loadMs), static_cast<long long>(settleMs), static_cast<long long>(changeMs));

    big.claims[1000].amount = 500000;
    const SettledCase core = SettleCase(big, form->rateTables().forCalculations(), form->settings().values(), kPolish);
    // The page's totals must equal the core's for the whole changed case, even though only one
    // claim was settled again.
    EXPECT_EQ(page()->totals().toPay, core.totals.toPay);
    EXPECT_EQ(page()->totals().interest, core.totals.interest);
    EXPECT_EQ(page()->totals().compensation, core.totals.compensation);
    EXPECT_EQ(cell(1000, 8), SettlementMoney(core.claims[1000].toPay, kPolish));
    EXPECT_TRUE(std::none_of(core.claims.begin(), core.claims.end(),
                             [](const SettledClaim& claim) { return bool(claim.refusal); }));
}
