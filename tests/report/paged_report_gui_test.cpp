#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "base/day_number.h"
#include "report/document/paged_report.h"
#include "report/document/report_document.h"
#include "report/document/results_report_file.h"
#include "report/results_report.h"
#include "support/pdf_text.h"
#include "support/regional_texts.h"
#include "support/report_fixture.h"

namespace {

// A results grid of `rows` periods, each told apart by its amount: row i is
// "1 000 + i" zł, one day long, from 2 January 2000 on.
TextGrid ManyPeriods(int rows)
{
    TextGrid grid(1, 6);
    const QStringList header = {"Od dnia", "Do dnia", "Kwota", QString::fromUtf8("Ilość dni"), "Stawka", "Odsetki"};
    for (int c = 0; c < 6; ++c)
        grid.setCell(0, c, header[c]);
    const RegionalSettings regional = RegionalSettings::polish();
    for (int i = 0; i < rows; ++i) {
        const QString day = FormatShortDate(DayFromYmd(2000, 1, 2) + i, regional);
        grid.rows().push_back({day, day, QString::number(1000 + i) + ",00", "1", "   11,5 %", "0,32"});
    }
    return grid;
}

QString Amount(int row)
{
    const int value = 1000 + row;
    return QString::number(value / 1000) + " " + QString::number(value % 1000).rightJustified(3, '0')
         + QString::fromUtf8(",00 zł");
}

ReportSource SourceOver(const TextGrid& grid)
{
    ResultTotals totals;
    totals.interest = "640,00";
    totals.days = "2000";
    totals.toPay = "2\u00a0640,00";
    ReportSource source = ReportSourceOver(grid, totals);
    source.settings = [] { return AppSettings(); };
    source.installmentsPage.kind = [] { return kStatutoryInterest; };
    return source;
}

QString FileText(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).replace(kNbsp, " ");
}

// Every row's amount once, in the rows' order, then the totals after them.
void ExpectEveryRowInOrderThenTotals(const QString& text, int rows, const char* what)
{
    qsizetype at = 0;
    for (int row = 0; row < rows; ++row) {
        const qsizetype found = text.indexOf(Amount(row), at);
        ASSERT_GE(found, 0) << what << ": row " << row << " (" << Amount(row).toStdString() << ") missing or out of order";
        at = found + Amount(row).size();
    }
    for (int row : {0, 40, 41, 80, rows / 2, rows - 1})
        EXPECT_EQ(text.count(Amount(row)), 1) << what << ": row " << row;
    EXPECT_GT(text.indexOf("Razem", at), 0) << what;
    EXPECT_GT(text.indexOf(QString::fromUtf8("640,00 zł"), at), 0) << what;
    EXPECT_GT(text.indexOf("2000", at), 0) << what;
}

// A report of many rows, as the installments calculation makes it.
struct LongReport {
    explicit LongReport(int rows, const QString& templateDir = TAMBLOR_SHIPPED_DATA) : grid(ManyPeriods(rows))
    {
        banded = PrepareBandedReport(report, templateDir, "ods01.frf", 2);
    }
    TextGrid grid;
    ResultsReport report{SourceOver(grid)};
    BandedReport banded;
};

TEST(PagedReport, PdfOf2000RowsHoldsEveryRowInOrderWithTheHeaderOnEachPageAndTheTotals)
{
    QTemporaryDir dir;
    LongReport data(2000);
    const QString pdf = dir.filePath("raport.pdf");
    ASSERT_TRUE(WriteResultsReport(data.report, TAMBLOR_SHIPPED_DATA, "ods01.frf", 2, pdf));
    const QString text = PdfText(pdf);
    ExpectEveryRowInOrderThenTotals(text, 2000, "pdf");

    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_GT(pages.size(), 30);
    for (int page = 0; page + 1 < pages.size(); ++page)
        EXPECT_TRUE(pages[page].contains("Od dnia")) << "page " << page + 1 << " has no header row";
    // Every page, the last one too, carries its number of the whole count.
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_EQ(pages[page].count(QStringLiteral("Strona %1 z %2").arg(page + 1).arg(pages.size())), 1)
            << "page " << page + 1;
    EXPECT_EQ(text.count(QString::fromUtf8("Wyliczenie odsetek od zaległych rat")), 1);
    PagedReport paged(data.banded, ReportLayoutPageSize(ReportPageLayout()));
    ASSERT_TRUE(paged.measure());
    EXPECT_EQ(paged.pageCount(), pages.size());
}

// Text and HTML are written a run of records at a time: still every row once,
// the header row once.
TEST(PagedReport, TextAndHtmlOf2000RowsHoldEveryRowInOrder)
{
    QTemporaryDir dir;
    LongReport data(2000);
    for (const char* name : {"r.txt", "r.html"}) {
        ASSERT_TRUE(WriteResultsReport(data.report, TAMBLOR_SHIPPED_DATA, "ods01.frf", 2, dir.filePath(name)));
        const QString text = FileText(dir.filePath(name));
        ExpectEveryRowInOrderThenTotals(text, 2000, name);
        EXPECT_EQ(text.count("Od dnia"), 1) << name;
    }
    EXPECT_TRUE(FileText(dir.filePath("r.txt"))
                    .contains(QString::fromUtf8("\n02.01.2000\t02.01.2000\t1 000,00 zł\t1\t11,5 %\t0,32 zł\n")));
}

// A page reached by a jump is the page that paging through gives.
TEST(PagedReport, JumpingToAPageShowsWhatPagingToItShows)
{
    QTemporaryDir dir;
    LongReport data(2000);
    auto pageText = [&](PagedReport& pages, int page, const QString& name) {
        QPdfWriter writer(dir.filePath(name));
        writer.setPageLayout(ReportPageLayout());
        QPainter painter(&writer);
        painter.scale(writer.width() / pages.pageSize().width(), writer.height() / pages.pageSize().height());
        pages.paintPage(page, painter);
        painter.end();
        return PdfText(dir.filePath(name));
    };
    PagedReport inOrder(data.banded, ReportLayoutPageSize(ReportPageLayout()));
    ASSERT_TRUE(inOrder.measure());
    const int last = inOrder.pageCount() - 1;
    for (int page = 0; page < last; ++page)
        inOrder.layOutPage(page);
    for (int page : {last, last - 1, last / 2}) {
        PagedReport jumped(data.banded, ReportLayoutPageSize(ReportPageLayout()));
        ASSERT_TRUE(jumped.measure());
        EXPECT_EQ(pageText(jumped, page, "jumped.pdf"), pageText(inOrder, page, "in-order.pdf")) << page;
    }
}

// A row taller than the measured one (a value that wraps its cell) moves the
// rows after it on; nothing is lost or repeated in the PDF.
TEST(PagedReport, RowsThatWrapMoveTheRestOnWithoutLosingAny)
{
    LongReport data(600);
    const QString longText = QString("dzień wolny od pracy ").repeated(12);
    for (int row : {3, 70, 71, 300, 599})
        data.grid.setCell(row + 1, 0, longText);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("raport.pdf");
    ASSERT_TRUE(WriteResultsReport(data.report, TAMBLOR_SHIPPED_DATA, "ods01.frf", 2, pdf));
    ExpectEveryRowInOrderThenTotals(PdfText(pdf), 600, "pdf");
}

// Stopping a long export leaves the file that was there as it was.
TEST(PagedReport, StoppedExportLeavesThePreviousFile)
{
    QTemporaryDir dir;
    LongReport data(3000);
    for (const char* name : {"r.pdf", "r.txt", "r.html"}) {
        const QString path = dir.filePath(name);
        QFile previous(path);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("poprzedni");
        previous.close();
        qint64 reports = 0;
        const bool written = WriteReportFile(data.banded, QString(), path, [&](qint64 done, qint64 total) {
            ++reports;
            EXPECT_LE(done, total);
            return done < 2;
        });
        EXPECT_FALSE(written) << name;
        EXPECT_GE(reports, 1) << name;
        EXPECT_EQ(FileText(path), "poprzedni") << name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name}) << name << ": a temporary file is left";
        QFile::remove(path);
    }
}

// A band of plain table cells gives each cell's text for a record, as the cell
// shows it; any other band gives none, and its pages are laid out.
TEST(BandedReport, RecordCellsAreWhatTheCellsShow)
{
    const QStringList rows = {"a", "b\u00a0c", "line\nbreak"};
    qint64 cursor = 0;
    TemplateBindings bindings;
    bindings.getValue = [&](const QString& name, QVariant& value) {
        if (name == "row")
            value = rows.value(int(cursor));
    };
    bindings.datasets["rows"] = UserDatasetEvents{[&] { cursor = 0; }, [&] { ++cursor; },
                                                  [&](bool& eof) { eof = eof || cursor >= rows.size(); }};
    bindings.records["rows"] = DatasetRecords{[&] { return qint64(rows.size()); }, [&](qint64 r) { cursor = r; }};
    struct Case {
        const char* band;
        int record;
        std::vector<QString> cells;   // none: refused
    } cases[] = {
        {"<tr><td>[row]</td><td class=\"n\">\n  [row] &amp; z&#322; </td></tr>", 1, {"b\u00a0c", "b\u00a0c & zł"}},
        {"<tr>\n<th>x</th><td></td></tr>", 0, {"x", ""}},
        {"<tr><td><b>[row]</b></td></tr>", 0, {}},
        {"<tr>x<td>[row]</td></tr>", 0, {}},
        {"<tr><td>[row]</td></tr>", 2, {}},   // a value that breaks its line
        {"<tr><td>[row]</td></tr>", 3, {}},   // past the last record
    };
    for (const Case& c : cases) {
        const BandedReport report = ExpandAroundBand(
            QString("<table>") + "<!--band rows-->" + QString::fromUtf8(c.band) + "<!--/band--></table>", bindings);
        ASSERT_TRUE(report.banded()) << c.band;
        std::vector<QString> cells;
        EXPECT_EQ(report.recordCells(c.record, cells), !c.cells.empty()) << c.band;
        if (!c.cells.empty()) {
            EXPECT_EQ(cells, c.cells) << c.band;
        }
    }
}

// A template whose band is not a table's rows is laid out whole, as before.
TEST(PagedReport, BandOutsideATableIsLaidOutWhole)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("ods01.frf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><p>Raty</p><!--band frUserDataset1--><p>[naleznosc]</p><!--/band-->"
               "<p>Razem [razem_kwota_odsetek] [razem_ilosc_dni]</p></body></html>");
    file.close();
    LongReport data(300, dir.path());
    ASSERT_TRUE(data.banded.ok);
    PagedReport paged(data.banded, ReportLayoutPageSize(ReportPageLayout()));
    ASSERT_TRUE(paged.measure());
    EXPECT_GT(paged.pageCount(), 3);
    const QString pdf = dir.filePath("raport.pdf");
    ASSERT_TRUE(WriteReportFile(data.banded, QString(), pdf));
    ExpectEveryRowInOrderThenTotals(PdfText(pdf), 300, "pdf");
}

}  // namespace
