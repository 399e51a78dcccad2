// The three documents of a case: written to PDF and read back, and shown in
// the preview from a case as the window hands it over.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "report/case_document_report.h"
#include "report/case_document_texts.h"
#include "report/document/report_document.h"
#include "report/gui/show_case_document.h"
#include "support/calc_fixture.h"
#include "support/case_fixture.h"
#include "support/fake_user_interaction.h"
#include "support/pdf_text.h"
#include "support/regional_texts.h"
#include "support/widget_actions.h"

using calc_fixture::Day;
using case_fixture::TenPercentTables;
using case_fixture::Claim;
using calc_fixture::Table;

namespace {



// The worked case of the core (calc/debt_case_test), settled as of 2025-12-31:
//
//   FV 1/2025     handlowe 10 000,00 due 10.03.2025, paid in full 09.04.2025:
//                 principal left 82,19, interest 5,99, compensation 70 EUR ×
//                 4,1839 (kurs z 28.02.2025) = 292,87, to pay 381,05; 30 + 266 = 296 days
//   FV 9/2025     handlowe 60 000,00 due 28.11.2025, unpaid: 60 000,00 + 542,47
//                 + 100 EUR × 4,2 = 420,00, to pay 60 962,47
//   Umowa 3/2024  ustawowe 1 000,00 due 31.01.2025, 300,00 paid 01.07.2025:
//                 principal left 741,37, interest 37,17, to pay 778,54; 151 + 183 = 334 days
DebtCase WorkedCase()
{
    DebtCase debtCase;
    debtCase.creditor = {QString::fromUtf8("Hurtownia Łań sp. z o.o."), QString::fromUtf8("ul. Łąkowa 5, 00-950 Warszawa"),
                         QStringLiteral("5260250274")};
    debtCase.debtor = {QStringLiteral("Jan Kowalski"), QString::fromUtf8("ul. Polna 1, 05-800 Pruszków"), QString()};
    debtCase.asOf = Day("2025-12-31");
    debtCase.claims.push_back(
        Claim("FV 1/2025", 1000000, "2025-03-10", kCommercialInterest, {{"2025-04-09", 1000000}}));
    debtCase.claims.back().compensation = true;
    debtCase.claims.back().euroRate = 4.1839;
    debtCase.claims.push_back(Claim("FV 9/2025", 6000000, "2025-11-28", kCommercialInterest));
    debtCase.claims.back().compensation = true;
    debtCase.claims.back().euroRate = 4.2;
    debtCase.claims.push_back(
        Claim("Umowa 3/2024", 100000, "2025-01-31", kStatutoryInterest, {{"2025-07-01", 30000}}));
    return debtCase;
}

AppSettings DocumentSettings()
{
    AppSettings settings;
    settings.Miejscowosc = QStringLiteral("Warszawa");
    settings.NumerRachunku = QStringLiteral("61109010140000071219812874");
    settings.TerminWezwania = 14;
    return settings;
}

// The document written to a PDF in `dir` and read back.
QString DocumentPdfText(CaseDocument document, const DebtCase& debtCase, const QTemporaryDir& dir,
                        const AppSettings& settings = DocumentSettings())
{
    TenPercentTables tables;
    CaseDocumentInput input;
    input.document = document;
    input.debtCase = debtCase;
    input.settled = SettleCase(debtCase, tables.pointers(), settings, kComma);
    EXPECT_FALSE(CaseDocumentRefusal(document, debtCase, input.settled).has_value());
    input.writtenOn = Day("2026-01-05");
    input.settings = settings;
    input.regional = kComma;
    CaseDocumentReport report(std::move(input));
    const BandedReport prepared = report.prepare(QStringLiteral(TAMBLOR_SHIPPED_DATA));
    EXPECT_TRUE(prepared.ok) << prepared.problem.toStdString();
    const QString path = dir.filePath(CaseDocumentTemplate(document).replace(QLatin1String(".frf"), QLatin1String(".pdf")));
    WriteReportFile(prepared, report.csv(), path);
    return PdfText(path);
}

void ExpectAll(const QString& text, std::initializer_list<const char*> expected, const char* what)
{
    for (const char* one : expected)
        EXPECT_TRUE(text.contains(QString::fromUtf8(one))) << what << ": " << one << "\n" << text.toStdString();
}

const std::initializer_list<const char*> kParties = {
    "Hurtownia Łań sp. z o.o.", "ul. Łąkowa 5, 00-950 Warszawa", "NIP: 5260250274", "Jan Kowalski",
    "ul. Polna 1, 05-800 Pruszków", "Warszawa, 05.01.2026"};
// The note and the demand ask to pay to the creditor's account.
const char* const kAccount = "61 1090 1014 0000 0712 1981 2874";

}  // namespace

TEST(CaseDocuments, InterestNoteListsTheClaimsPaidLateWithFiguresWorkedByHand)
{
    QTemporaryDir dir;
    const QString text = DocumentPdfText(CaseDocument::InterestNote, WorkedCase(), dir);

    ExpectAll(text, kParties, "note");
    ExpectAll(text, {kAccount}, "note");
    ExpectAll(text,
              {"NOTA ODSETKOWA", "stan na dzień 31.12.2025",
               // FV 1/2025: paid 09.04.2025, 296 days at 10 %
               "FV 1/2025", "10 000,00 zł", "10.03.2025", "09.04.2025", "296", "10,0 %", "5,99 zł", "82,19 zł",
               "292,87 zł",
               "FV 1/2025: Rekompensata: 70 EUR × 4,1839 zł (kurs z 28.02.2025) = 292,87 zł",
               // Umowa 3/2024: paid 01.07.2025, 334 days
               "Umowa 3/2024", "1 000,00 zł", "31.01.2025", "01.07.2025", "334", "37,17 zł", "741,37 zł",
               // the totals of the two: interest 43,16, principal 823,56, to pay 1 159,59
               "43,16 zł", "823,56 zł", "1 159,59 zł",
               // the legal bases of the kinds, of the compensation and of the order of payments
               "art. 481 § 1 i § 2 Kodeksu cywilnego", "art. 7 ust. 1 i art. 8 ust. 1",
               "art. 10 ust. 1 i 1a ustawy z dnia 8 marca 2013 r.", "art. 451 § 1 KC"},
              "note");
    // The unpaid invoice is for a demand, not for a note of interest on late payments.
    EXPECT_FALSE(text.contains(QStringLiteral("FV 9/2025")));
    EXPECT_FALSE(text.contains(QStringLiteral("62 122,06")));
}

TEST(CaseDocuments, PaymentDemandListsWhatIsLeftWithTheDeadline)
{
    QTemporaryDir dir;
    const QString text = DocumentPdfText(CaseDocument::PaymentDemand, WorkedCase(), dir);

    ExpectAll(text, kParties, "demand");
    ExpectAll(text, {kAccount}, "demand");
    ExpectAll(text,
              {"WEZWANIE DO ZAPŁATY", "FV 1/2025", "381,05 zł", "FV 9/2025", "60 000,00 zł", "542,47 zł", "420,00 zł",
               "60 962,47 zł", "Umowa 3/2024", "741,37 zł", "37,17 zł", "778,54 zł",
               // the case's totals
               "60 823,56 zł", "585,63 zł", "712,87 zł", "62 122,06 zł",
               // written 05.01.2026 with 14 days to pay
               "do dnia 19.01.2026", "14 dni od daty wezwania", "stan na dzień 31.12.2025",
               "FV 9/2025: Rekompensata: 100 EUR × 4,2 zł (kurs z 31.10.2025) = 420,00 zł",
               "art. 481 § 1 i § 2 Kodeksu cywilnego", "art. 10 ust. 1 i 1a"},
              "demand");
}

TEST(CaseDocuments, StatementShowsEveryClaimsPeriodsAndPayments)
{
    QTemporaryDir dir;
    const QString text = DocumentPdfText(CaseDocument::InterestStatement, WorkedCase(), dir);

    ExpectAll(text, kParties, "statement");
    ExpectAll(text,
              {"Zestawienie odsetek",
               // FV 1/2025: 11.03–09.04 on 10 000,00, then 10.04–31.12 on 82,19
               "11.03.2025", "09.04.2025", "30", "10.04.2025", "266", "5,99 zł",
               // its payment: 82,19 to interest, 9 917,81 to principal
               "9 917,81 zł",
               // FV 9/2025: 29.11–31.12, 33 days
               "29.11.2025", "33", "542,47 zł",
               // Umowa 3/2024: 151 days, the payment of 300,00, 41,37 to interest and 258,63 to principal
               "01.02.2025", "151", "41,37 zł", "300,00 zł", "258,63 zł", "183", "37,17 zł",
               // each claim's totals and the case's
               "handlowe", "ustawowe", "60 962,47 zł", "778,54 zł", "62 122,06 zł", "art. 481 § 1 i § 2 Kodeksu cywilnego"},
              "statement");
}

// A default of 7 days when the settings say nothing; a place left unset
// leaves the date alone.
TEST(CaseDocuments, DemandDeadlineIsTheDateOfWritingPlusTheDaysOfTheSettings)
{
    EXPECT_EQ(PaymentDeadline(Day("2026-01-05"), AppSettings{}), Day("2026-01-12"));
    QTemporaryDir dir;
    AppSettings settings;
    const QString text = DocumentPdfText(CaseDocument::PaymentDemand, WorkedCase(), dir, settings);
    ExpectAll(text, {"do dnia 12.01.2026", "7 dni od daty wezwania", "05.01.2026"}, "demand");
    EXPECT_FALSE(text.contains(QStringLiteral(", 05.01.2026")));
}

// Nothing paid late: a note would have no row, so none is written and the
// user is told why; the demand and the statement of the same case are made.
TEST(CaseDocuments, NoteOfACaseWithNothingPaidLateIsRefused)
{
    TenPercentTables tables;
    DebtCase onTime = WorkedCase();
    onTime.claims.erase(onTime.claims.begin());
    onTime.claims.pop_back();
    onTime.claims.push_back(Claim("FV 2/2025", 50000, "2025-05-30", kCommercialInterest, {{"2025-05-30", 50000}}));
    const SettledCase settled = SettleCase(onTime, tables.pointers(), AppSettings{}, kComma);

    const std::optional<QString> refusal = CaseDocumentRefusal(CaseDocument::InterestNote, onTime, settled);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, QString::fromUtf8("Żadna należność sprawy nie została zapłacona po terminie: nota odsetkowa "
                                          "nie ma pozycji"));
    EXPECT_FALSE(CaseDocumentRefusal(CaseDocument::PaymentDemand, onTime, settled).has_value());
    EXPECT_FALSE(CaseDocumentRefusal(CaseDocument::InterestStatement, onTime, settled).has_value());

    // Everything paid on time: nothing to demand either.
    onTime.claims.erase(onTime.claims.begin());
    const SettledCase paid = SettleCase(onTime, tables.pointers(), AppSettings{}, kComma);
    EXPECT_EQ(CaseDocumentRefusal(CaseDocument::PaymentDemand, onTime, paid),
              QString::fromUtf8("Na dzień 31.12.2025 nic nie pozostało do zapłaty: wezwanie do zapłaty nie ma pozycji"));
}

// As the window calls it: the case settled, the note previewed and saved
// from the preview as PDF, dated by the interaction's clock.
TEST(ShowCaseDocument, SettlesTheCaseAndPreviewsTheDocument)
{
    QTemporaryDir dir;
    TenPercentTables tables;
    FakeUserInteraction ui;
    ui.todayIs = Day("2026-02-02");
    ui.fileToSave = dir.filePath("nota.pdf");
    ui.onModal = [](QDialog* dialog) {
        EXPECT_NE(dialog->findChild<QPrintPreviewWidget*>(), nullptr);
        Click(FindNamed<QPushButton>(dialog, "SaveButton"));
        return int(QDialog::Rejected);
    };
    ShowCaseDocument(CaseDocument::InterestNote, WorkedCase(), tables.pointers(), DocumentSettings(), kComma,
                     QStringLiteral(TAMBLOR_SHIPPED_DATA), ui);

    ASSERT_EQ(ui.shownDialogs.size(), 1);
    EXPECT_TRUE(ui.warnings.isEmpty() && ui.errors.isEmpty() && ui.notices.isEmpty());
    ExpectAll(PdfText(ui.fileToSave), {"NOTA ODSETKOWA", "Warszawa, 02.02.2026", "FV 1/2025", "1 159,59 zł"},
              "shown note");
}

// A claim that cannot be settled, or a case without its day, is named in a
// warning and no preview opens.
TEST(ShowCaseDocument, WarnsOfAClaimThatCannotBeSettled)
{
    TenPercentTables tables;
    FakeUserInteraction ui;
    DebtCase debtCase = WorkedCase();
    debtCase.claims[1].euroRate.reset();
    ShowCaseDocument(CaseDocument::PaymentDemand, debtCase, tables.pointers(), DocumentSettings(), kComma,
                     QStringLiteral(TAMBLOR_SHIPPED_DATA), ui);
    EXPECT_TRUE(ui.shownDialogs.isEmpty());
    ASSERT_EQ(ui.warnings.size(), 1);
    EXPECT_TRUE(ui.warnings.first().startsWith(QString::fromUtf8("Dokument „FV 9/2025”: Brak kursu średniego EUR")))
        << ui.warnings.first().toStdString();
}
