/*
 * Drives the results report end to end over one worked single-amount calculation. Each test wraps
 * the calculation in a ResultsReport and passes it to ShowResultsReport or WriteResultsReport. A
 * FakeUserInteraction records the dialogs, errors, notices and tasks, and answers each modal
 * dialog through onModal. Exported files are read back as text, PDF through PdfText, and checked
 * against the example's periods and totals. Other cases cover unusable templates, stopping long
 * work, the preview's zoom and print buttons, fitting the window to small screens, and choosing
 * the file type by extension.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "base/errors.h"
#include "calc/single_amount.h"
#include "report/gui/report_preview_dialog.h"
#include "report/document/results_report_file.h"
#include "report/gui/show_results_report.h"
#include "report/results_report.h"
#include "support/calc_fixture.h"
#include "support/fake_user_interaction.h"
#include "support/pdf_text.h"
#include "support/regional_texts.h"
#include "support/report_fixture.h"
#include "support/widget_actions.h"

namespace {

// 2500 zł of tax arrears due 2002-05-14 and paid 2003-02-03, over three rates.
CalculationResult WorkedExample()
{
    // setFile gets only the address of tax, so tax stays in scope until CalculateSingleAmount
    // below has returned.
    const RateTable tax = calc_fixture::ThreeRates();
    SingleAmountRequest request;
    request.kind = kTaxInterest;
    request.dueDate = DayFromYmd(2002, 5, 14);
    request.paymentDate = DayFromYmd(2003, 2, 3);
    request.amount = 2500;
    RateTables tables;
    tables.setFile(RateTableId::Tax, &tax);
    return CalculateSingleAmount(request, tables, AppSettings(), RegionalSettings::polish());
}

ReportWindowStandIn WorkedExampleWindow()
{
    ReportWindowStandIn window;
    const CalculationResult result = WorkedExample();
    window.results = ResultsGrid(result, RegionalSettings::polish());
    window.totals = result.totals;
    window.descriptions.fill(QString::fromUtf8("Należność z faktury 12/2002"));
    return window;
}

// A finished calculation and the report over it, as the main window holds them.
struct Calculation : ReportWindowStandIn {
    // The base is built before the member, which the language guarantees. So report's source()
    // reads a window that is already filled.
    Calculation() : ReportWindowStandIn(WorkedExampleWindow()) { }
    ResultsReport report{source()};
};

// Each text is checked with contains, so neither their order nor their page is tested. Amounts use
// plain spaces, as the text gives after kNbsp is replaced with a space, as contents() below does.
void ExpectPeriodsAndTotals(const QString& text, const char* what)
{
    for (const char* expected : {"15.05.2002", "24.07.2002", "01.01.2003", "03.02.2003", "2 500,00 zł", "97,26 zł",
                                 "175,34 zł", "30,27 zł", "16,0 %", "302,90 zł", "265", "Do zapłaty", "2 802,90 zł",
                                 "Należność z faktury 12/2002", "Odsetki za zwłokę od zaległości podatkowych",
                                 "Stawki według tabeli aktualnej na dzień 01.01.2003"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << what << ": " << expected;
}

TEST(ShowResultsReport, EachTemplateShowsAPreviewWhoseExportHoldsTheRows)
{
    const char* templates[] = {"odsetki.frf", "ods01.frf", "ods03.frf"};
    // tag runs from 1 to 3. It picks the template templates[tag - 1], is passed to
    // ShowResultsReport with it, and is read back from the report.
    for (int tag = 1; tag <= 3; ++tag) {
        QTemporaryDir dir;
        Calculation calculation;
        FakeUserInteraction ui;
        ui.fileToSave = dir.filePath("raport.pdf");
        // Answers the preview. It checks the title and the fit-in-view zoom, then clicks Save,
        // which writes to ui.fileToSave. Returning Rejected closes the preview so
        // ShowResultsReport returns.
        ui.onModal = [](QDialog* dialog) {
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            EXPECT_EQ(dialog->windowTitle(), "Obliczenia");
            EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitInView);
            Click(FindNamed<QPushButton>(dialog, "SaveButton"));
            return int(QDialog::Rejected);
        };
        ShowResultsReport(calculation.report, TAMBLOR_SHIPPED_DATA, templates[tag - 1], tag, ui);

        // One shown dialog means the preview and nothing else.
        ASSERT_EQ(ui.shownDialogs.size(), 1) << templates[tag - 1];
        EXPECT_TRUE(ui.errors.isEmpty() && ui.notices.isEmpty()) << templates[tag - 1];
        EXPECT_EQ(calculation.report.tag(), tag);
        const QString text = PdfText(ui.fileToSave);
        ExpectPeriodsAndTotals(text, templates[tag - 1]);
        // The worked example fits on one page, so the footer must read "Strona 1 z 1".
        EXPECT_TRUE(text.contains("Strona 1 z 1")) << templates[tag - 1];
        if (tag == 1) {
            // The due date itself shows under tag 1, a day before the first period, which starts
            // on 15.05.2002.
            EXPECT_TRUE(text.contains("14.05.2002"));
            EXPECT_TRUE(text.contains("03.02.2003"));
        }
        if (tag == 2) {   // the installments report names the day they were paid
            EXPECT_TRUE(text.contains(QString::fromUtf8("Data zapłaty: 10.02.2003"))) << text.toStdString();
        }
    }
}

TEST(ShowResultsReport, MissingTemplateShowsTheFileErrorAndLeavesTheResults)
{
    QTemporaryDir dir;
    Calculation calculation;
    FakeUserInteraction ui;
    // The directory is an empty temporary one, so the template cannot be opened. The error names
    // the full path that ReportTemplatePath builds.
    ShowResultsReport(calculation.report, dir.path(), "odsetki.frf", 1, ui);

    EXPECT_EQ(ui.errors, QStringList{"Nie można otworzyć pliku " + ReportTemplatePath(dir.path(), "odsetki.frf")});
    EXPECT_TRUE(ui.shownDialogs.isEmpty());
    // The grid is compared with one computed afresh, to show the failure left the results
    // untouched.
    EXPECT_EQ(calculation.results, ResultsGrid(WorkedExample(), RegionalSettings::polish()));
}

TEST(ShowResultsReport, TemplateThatCannotBePreparedGivesTheNotice)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("ods01.frf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The band opened here has no closing marker. The test expects only the generic notice for it:
    // no error and no preview.
    file.write("<table><!--band frUserDataset1--><tr><td>[od_daty]</td></tr></table>");
    file.close();
    Calculation calculation;
    FakeUserInteraction ui;
    ShowResultsReport(calculation.report, dir.path(), "ods01.frf", 2, ui);

    EXPECT_EQ(ui.notices, QStringList{"Problemy z wygenerowaniem raportu "});
    EXPECT_TRUE(ui.errors.isEmpty());
    EXPECT_TRUE(ui.shownDialogs.isEmpty());
}

// A long report is prepared under the busy cursor with "Anuluj" on offer;
// stopping counts as a preparation that failed. The waiting ends before the
// preview shows, and stopping an export writes nothing.
TEST(ShowResultsReport, LongWorkShowsWaitingAndStoppingLeavesNoPreviewOrFile)
{
    // Copies the first data row 5000 times, so that preparing the report runs long enough to
    // report progress before it is stopped.
    Calculation longOne;
    const std::vector<QString> row = longOne.results.rowCells(1);
    for (int i = 0; i < 5000; ++i)
        longOne.results.rows().push_back(row);
    FakeUserInteraction ui;
    ui.stopTaskAt = 1;
    ShowResultsReport(longOne.report, TAMBLOR_SHIPPED_DATA, "ods01.frf", 2, ui);
    // A stopped preparation is reported with the same notice as one that failed.
    EXPECT_EQ(ui.notices, QStringList{"Problemy z wygenerowaniem raportu "});
    EXPECT_TRUE(ui.shownDialogs.isEmpty());
    EXPECT_EQ(ui.tasks, QStringList{QString::fromUtf8("Przygotowanie raportu…")});
    EXPECT_GE(ui.progressReports, 1);
    // Although the work was stopped, the busy state and the task both ended: waitDepth is back to
    // 0 and no task is open.
    EXPECT_EQ(ui.waitDepth, 0);
    EXPECT_FALSE(ui.taskOpen);

    // The second half uses the short example, so the preview opens normally and the stop comes
    // during saving.
    QTemporaryDir dir;
    Calculation calculation;
    FakeUserInteraction exporting;
    exporting.fileToSave = dir.filePath("raport.pdf");
    exporting.onModal = [&](QDialog* dialog) {
        exporting.stopTaskAt = 1;   // "Anuluj" after the first page
        Click(FindNamed<QPushButton>(dialog, "SaveButton"));
        return int(QDialog::Rejected);
    };
    ShowResultsReport(calculation.report, TAMBLOR_SHIPPED_DATA, "odsetki.frf", 1, exporting);
    ASSERT_EQ(exporting.shownDialogs.size(), 1);
    // The busy state must have ended before the preview dialog became modal.
    EXPECT_FALSE(exporting.modalShownWhileWaiting);
    EXPECT_EQ(exporting.tasks, (QStringList{QString::fromUtf8("Przygotowanie raportu…"),
                                            QString::fromUtf8("Zapisywanie raportu…")}));
    // A stopped save leaves no file and counts as no error.
    EXPECT_FALSE(QFile::exists(exporting.fileToSave));
    EXPECT_TRUE(exporting.errors.isEmpty());
    EXPECT_EQ(exporting.waitDepth, 0);
}

TEST(ReportPreviewDialog, ZoomsAndPrintsThroughTheChosenPrinter)
{
    QTemporaryDir dir;
    Calculation calculation;
    FakeUserInteraction ui;
    QString printed = dir.filePath("wydruk.pdf");
    ui.onModal = [&](QDialog* dialog) {
        // onModal is called for the preview and also for the print dialog that PrintButton opens.
        // The print dialog is pointed at a PDF file and accepted, so the printed pages can be read
        // back as text.
        if (auto* printDialog = qobject_cast<QPrintDialog*>(dialog)) {
            printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            printDialog->printer()->setOutputFileName(printed);
            return int(QDialog::Accepted);
        }
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        // The fit-in-view factor is the baseline. One step in must be above it, and two steps out
        // must be below it.
        const qreal wholePage = preview->zoomFactor();
        Click(FindNamed<QPushButton>(dialog, "ZoomInButton"));
        EXPECT_GT(preview->zoomFactor(), wholePage);
        Click(FindNamed<QPushButton>(dialog, "ZoomOutButton"));
        Click(FindNamed<QPushButton>(dialog, "ZoomOutButton"));
        EXPECT_LT(preview->zoomFactor(), wholePage);
        Click(FindNamed<QPushButton>(dialog, "WholePageButton"));
        EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitInView);
        Click(FindNamed<QPushButton>(dialog, "PrintButton"));
        return int(QDialog::Rejected);
    };
    ShowResultsReport(calculation.report, TAMBLOR_SHIPPED_DATA, "odsetki.frf", 1, ui);

    // Two dialogs were shown: the preview, then the print dialog.
    ASSERT_EQ(ui.shownDialogs.size(), 2);
    ExpectPeriodsAndTotals(PdfText(printed), "printed");
}

// The preview opens inside the screen's free area, frame included, on a tall
// screen, a 900-pixel one and a 768-pixel laptop alike.
TEST(ReportPreviewDialog, OpensWithinTheAvailableAreaOfTheScreen)
{
    // The frame adds 8 pixels left, right and bottom and 32 on top. The 872-pixel case shows the
    // result: 872 − 32 − 8 = 832 high. Width stays 820 where it fits; on the 640 × 480 screen it
    // is 640 − 16 = 624 wide and 480 − 40 = 440 high.
    const QMargins frame(8, 32, 8, 8);
    struct Case { QRect available; QSize expected; } cases[] = {
        {QRect(0, 0, 1920, 1200), ReportPreviewDialog::naturalSize()},
        {QRect(0, 0, 1280, 872), QSize(820, 832)},
        {QRect(0, 24, 1366, 744), QSize(820, 704)},
        {QRect(0, 0, 640, 480), QSize(624, 440)},
    };
    for (const Case& c : cases) {
        const QRect placed = FittedWindowGeometry(ReportPreviewDialog::naturalSize(), c.available, frame);
        EXPECT_EQ(placed.size(), c.expected) << c.available.height();
        EXPECT_TRUE(c.available.contains(placed.marginsAdded(frame))) << c.available.height();
        // The window must be centred across the available area less the frame, within one pixel to
        // allow for rounding.
        EXPECT_LE(qAbs(placed.center().x() - c.available.marginsRemoved(frame).center().x()), 1);
    }
}

TEST(WriteResultsReport, WritesEachFileTypeByItsExtension)
{
    QTemporaryDir dir;
    Calculation calculation;
    // Each file type is chosen from the file name's extension alone, with the same template and
    // tag.
    for (const char* name : {"r.pdf", "r.odt", "r.html", "r.txt", "r.csv"}) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(WriteResultsReport(calculation.report, TAMBLOR_SHIPPED_DATA, "odsetki.frf", 1, path)) << name;
        ASSERT_TRUE(QFile::exists(path)) << name;
    }
    ExpectPeriodsAndTotals(PdfText(dir.filePath("r.pdf")), "pdf");

    auto contents = [&](const char* name) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).replace(kNbsp, " ");
    };
    EXPECT_TRUE(contents("r.odt").startsWith("PK"));   // a zip package
    ExpectPeriodsAndTotals(contents("r.html"), "html");
    ExpectPeriodsAndTotals(contents("r.txt"), "txt");
    // Text rows are tab-separated, with grouped amounts ending in "zł" and the rate's leading
    // spaces trimmed.
    EXPECT_TRUE(contents("r.txt").contains(QString::fromUtf8("\n15.05.2002\t24.07.2002\t2 500,00 zł\t71\t20,0 %\t97,26 zł\n")));
    // CSV lines end in CRLF and use semicolons, with the cells as the grid holds them: no
    // grouping, no "zł", and the rate keeps its padding. The first line is already the first
    // period, with no header row.
    EXPECT_EQ(contents("r.csv").split("\r\n").first(), "15.05.2002;24.07.2002;2500,00;71;   20,0 %;97,26");

    // Both a missing directory and an unknown extension such as .doc throw TamblorError instead of
    // returning false.
    EXPECT_THROW(WriteResultsReport(calculation.report, TAMBLOR_SHIPPED_DATA, "odsetki.frf", 1,
                                    dir.filePath("brak/r.pdf")),
                 TamblorError);
    EXPECT_THROW(WriteResultsReport(calculation.report, TAMBLOR_SHIPPED_DATA, "odsetki.frf", 1, dir.filePath("r.doc")),
                 TamblorError);
}
}  // namespace
