/*
 * Checks how report templates are expanded around a repeated band and how result rows are written
 * as CSV. ListBindings gives ExpandAroundBand a callback that resolves names and a "rows" data
 * set. The data set's first, next and end callbacks move a cursor over a string list. The tests
 * cover escaping, line breaks, rejected band shapes, and text that must pass through untouched.
 * ResultsReport tests load templates from files and prepare the shipped templates over a
 * two-period grid built by TwoPeriods and SourceOver, then render them whole with WholeHtml. The
 * CSV tests check that only the data rows below the header are written.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/errors.h"
#include "report/report_csv.h"
#include "report/results_report.h"
#include "support/report_fixture.h"

namespace {

// Bindings over a list of names: the data set "rows" walks them, [row] answers the
// current one, [when] a date, [missing] is left unresolved, others echo their name.
// The set offers no random access, so a template is expanded whole into `before`.
struct ListBindings {
    QStringList rows;
    // Index of the current record. The first callback resets it, the next callback advances it,
    // and the end test fires once it reaches rows.size(). Past the end, rows.value gives an empty
    // string.
    int cursor = 0;
    TemplateBindings bindings;

    explicit ListBindings(QStringList names) : rows(std::move(names))
    {
        bindings.regional = RegionalSettings::polish();
        // The lambdas capture this, so a ListBindings must be used where it was built. For
        // "missing" the value is left unset, which the tests expect to expand to nothing.
        bindings.getValue = [this](const QString& name, QVariant& value) {
            if (name == "row")
                value = rows.value(cursor);
            else if (name == "when")
                value = QDate(2003, 2, 3);
            else if (name != "missing")
                value = "<" + name + ">";
        };
        bindings.datasets["rows"] = UserDatasetEvents{
            [this] { cursor = 0; },
            [this] { ++cursor; },
            [this](bool& eof) { eof = eof || cursor >= rows.size(); },
        };
    }
};

// With two rows the band is written twice. "a&b" becomes "a&amp;b", and [title] echoes "<title>",
// which is escaped. The Polish settings write the date as 03.02.2003 and [missing] vanishes. "[]"
// and a name holding a line break stay as literal text.
TEST(ExpandAroundBand, BandRepeatsOncePerRecordAndVariablesAreEscaped)
{
    ListBindings list({"a&b", "c"});
    const BandedReport report = ExpandAroundBand(
        "<table><tr><th>[title]</th></tr><!--band rows--><tr><td>[row]</td></tr><!-- /band --></table>"
        "<p>[when] [missing]|[]|[a\nb]</p>",
        list.bindings);
    ASSERT_TRUE(report.ok) << report.problem.toStdString();
    EXPECT_EQ(report.before,
              "<table><tr><th>&lt;title&gt;</th></tr><tr><td>a&amp;b</td></tr><tr><td>c</td></tr></table>"
              "<p>03.02.2003 |[]|[a\nb]</p>");

    // With no rows the end test is true at the first record, so the band is written zero times and
    // only "x" and "y" remain. The closing marker is also accepted without inner spaces.
    list.rows.clear();
    EXPECT_EQ(ExpandAroundBand("x<!--band rows-->[row]<!--/band-->y", list.bindings).before, "xy");
}

// Names inside a style element, an HTML comment or an attribute value are copied as written. Names
// in body text expand, and the bare "<" of "1 < 2" is kept unescaped.
TEST(ExpandAroundBand, MarkupCommentsAndStylesAreNotExpanded)
{
    ListBindings list({});
    const QString html = "<html><head><style>td[x] { color: red }</style></head>"
                         "<body><!-- [note] --><a href=\"[link]\">[text]</a> 1 < 2 [v]</body></html>";
    const BandedReport report = ExpandAroundBand(html, list.bindings);
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.before, "<html><head><style>td[x] { color: red }</style></head>"
                           "<body><!-- [note] --><a href=\"[link]\">&lt;text&gt;</a> 1 < 2 &lt;v&gt;</body></html>");
}

TEST(ExpandAroundBand, LineBreaksOfAValueBecomeBreaks)
{
    // Both CRLF and a lone LF become one <br/>.
    ListBindings list({"pierwsza\r\ndruga\ntrzecia"});
    const BandedReport report = ExpandAroundBand("<!--band rows-->[row]<!--/band-->", list.bindings);
    EXPECT_EQ(report.before, "pierwsza<br/>druga<br/>trzecia");
}

TEST(ExpandAroundBand, MalformedBandsFailToPrepare)
{
    // Only the data set "rows" is bound, so a band over any other name must fail like the
    // unbalanced and nested ones. Each case needs both ok false and a non-empty problem.
    const char* templates[] = {
        "<!--band rows--><tr><td>[row]</td></tr>",                       // not closed
        "<tr><td>[row]</td></tr><!--/band-->",                           // closed, never opened
        "<!--band frUserDataset2-->[row]<!--/band-->",                  // another data set
        "<!--band rows--><!--band rows-->[row]<!--/band--><!--/band-->",   // nested
    };
    ListBindings list({"a"});
    for (const char* text : templates) {
        const BandedReport report = ExpandAroundBand(text, list.bindings);
        EXPECT_FALSE(report.ok) << text;
        EXPECT_FALSE(report.problem.isEmpty()) << text;
    }
}

// Header plus two interest periods in Polish number format. The rate cells keep their leading
// spaces so the reports can be checked for them.
TextGrid TwoPeriods()
{
    TextGrid grid(3, 6);
    const QStringList rows[] = {
        {"Od dnia", "Do dnia", "Kwota", QString::fromUtf8("Ilość dni"), "Stawka", "Odsetki"},
        {"15.05.2002", "24.07.2002", "2500,00", "71", "   20,0 %", "97,26"},
        {"25.07.2002", "31.12.2002", "2500,00", "160", "   16,0 %", "175,34"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            grid.setCell(r, c, rows[r][c]);
    return grid;
}

// The totals agree with the rows: 97,26 + 175,34 = 272,60, and 71 + 160 = 231 days. The amount to
// pay is 2500,00 + 272,60, written with a no-break space as the thousands separator.
ReportSource SourceOver(const TextGrid& grid)
{
    ResultTotals totals;
    totals.interest = "272,60";
    totals.days = "231";
    totals.toPay = "2\u00a0772,60";
    totals.taxRounding = TaxRounding::TenGrosze;
    ReportSource source = ReportSourceOver(grid, totals);
    source.singleAmountPage.kind = [] { return kTaxInterest; };
    source.installmentsPage.paymentDate = [] { return DayFromYmd(2003, 2, 10); };   // the list report names it
    return source;
}

// The error must name the path in native separators, exactly as ReportTemplatePath builds it.
// After the failure, no template text is kept.
TEST(ResultsReport, MissingTemplateNamesItsFullPath)
{
    QTemporaryDir dir;
    const TextGrid grid = TwoPeriods();
    ResultsReport report(SourceOver(grid));
    const QString path = ReportTemplatePath(dir.path(), "odsetki.frf");
    EXPECT_EQ(path, QDir::toNativeSeparators(dir.path() + "/odsetki.frf"));
    try {
        report.loadFromFile(path);
        FAIL() << "no error";
    } catch (const TamblorError& e) {
        EXPECT_EQ(e.message(), "Nie można otworzyć pliku " + path);
    }
    EXPECT_TRUE(report.templateText().isEmpty());
}

TEST(ResultsReport, TemplateDeclaringAnotherCharsetIsDecodedByIt)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("ods.frf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are written raw, not as UTF-8. The expected word appears only if the declared
    // windows-1250 charset is used to decode the file.
    file.write("<html><head><meta charset=\"windows-1250\"></head><body>Zap\xb3\x61ta</body></html>");
    file.close();
    const TextGrid grid = TwoPeriods();
    ResultsReport report(SourceOver(grid));
    report.loadFromFile(file.fileName());
    EXPECT_TRUE(report.templateText().contains(QString::fromUtf8("Zapłata")));
}

// The whole HTML of a report expanded around its band, every record's rows made.
QString WholeHtml(const BandedReport& report)
{
    // The text before the band, then the rows of every record from 0 to recordCount(), then the
    // text after the band.
    QString html = report.before;
    report.appendRecords(0, report.recordCount(), html);
    return html + report.after;
}

TEST(ResultsReport, ShippedTemplatesPrepareOverTheResults)
{
    const char* files[] = {"odsetki.frf", "ods01.frf", "ods03.frf"};
    // tag runs 1 to 3. It picks files[tag - 1] and is passed on to PrepareBandedReport.
    for (int tag = 1; tag <= 3; ++tag) {
        TextGrid grid = TwoPeriods();
        ResultsReport report(SourceOver(grid));
        BandedReport prepared = PrepareBandedReport(report, TAMBLOR_SHIPPED_DATA, files[tag - 1], tag);
        ASSERT_TRUE(prepared.ok) << files[tag - 1] << ": " << prepared.problem.toStdString();
        // What follows the band is made with the data set past its last record.
        EXPECT_EQ(report.frUserDataset1().cursor(), 3);
        QString html = WholeHtml(prepared);
        for (const char* text : {"15.05.2002", "31.12.2002", "   16,0 %", "175,34 zł", "272,60 zł", "231"})
            EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << files[tag - 1] << ": " << text;
        EXPECT_FALSE(html.contains("???")) << files[tag - 1] << " names a variable it may not use";

        // Only the header is left. After preparing again, no period date may appear in the report.
        grid.truncate(1);
        prepared = report.prepareBanded();
        ASSERT_TRUE(prepared.ok);
        EXPECT_FALSE(WholeHtml(prepared).contains("15.05.2002")) << files[tag - 1];
    }
}

TEST(ResultRowsCsv, DataRowsOnlyQuotedWhereNeeded)
{
    TextGrid grid = TwoPeriods();
    // A cell holding ";" and quotes is wrapped in quotes with each inner quote doubled. The header
    // is never written, rows end in CRLF, and a header-only grid gives "".
    grid.setCell(2, 4, "a;\"b\"");
    EXPECT_EQ(ResultRowsCsv(grid),
              "15.05.2002;24.07.2002;2500,00;71;   20,0 %;97,26\r\n"
              "25.07.2002;31.12.2002;2500,00;160;\"a;\"\"b\"\"\";175,34\r\n");
    grid.truncate(1);
    EXPECT_EQ(ResultRowsCsv(grid), "");
}

// The payments of "Rozliczenie wpłat" have nine columns and a note of a case
// ten: none is cut off at the results grid's six.
TEST(ResultRowsCsv, EveryColumnOfAWiderGrid)
{
    // One header row of nine columns; appendRow adds data row 1.
    TextGrid grid(1, 9);
    grid.appendRow();
    for (int column = 0; column < 9; ++column)
        grid.setCell(1, column, QString(QLatin1Char(char('a' + column))));
    EXPECT_EQ(ResultRowsCsv(grid), "a;b;c;d;e;f;g;h;i\r\n");
}
}  // namespace
