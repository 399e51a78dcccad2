#include <gtest/gtest.h>

#include <QDate>

#include "base/errors.h"
#include "report/report_variables.h"
#include "support/regional_texts.h"
#include "support/report_fixture.h"

namespace {
// Titles that rodzaj_odsetek gives for the tax and statutory kinds.
const QString kTaxTitle = QString::fromUtf8("Odsetki za zwłokę od zaległości podatkowych");
const QString kStatutoryTitle = QString::fromUtf8("Odsetki ustawowe za zwłokę");

// A header row and two periods. The cells hold plain amounts such as "2500,00", and the variables
// add grouping and " zł" when read. The second interest cell comes from the caller, so grouped or
// English forms can be tried.
TextGrid MakeResults(const QString& secondInterest)
{
    TextGrid grid(3, 6);
    const QStringList header = {"Od dnia", "Do dnia", "Kwota", QString::fromUtf8("Ilość dni"), "Stawka", "Odsetki"};
    const QStringList first = {"15.05.2002", "24.07.2002", "2500,00", "71", "   20,0 %", "97,26"};
    const QStringList second = {"25.07.2002", "31.12.2002", "2500,00", "160", "   16,0 %", secondInterest};
    for (int c = 0; c < 6; ++c) {
        grid.setCell(0, c, header[c]);
        grid.setCell(1, c, first[c]);
        grid.setCell(2, c, second[c]);
    }
    return grid;
}

ResultTotals Totals(const QString& interest, const QString& days, const QString& toPay)
{
    ResultTotals totals;
    totals.interest = interest;
    totals.days = days;
    totals.toPay = toPay;
    return totals;
}

// The window as three filled pages show it.
struct Window : ReportWindowStandIn {
    Window()
    {
        // The interest cell is grouped with a non-breaking space, as the window shows large
        // numbers.
        results = MakeResults("1" + kNbsp + "234,50");
        totals = Totals("302,90", "265", "2" + kNbsp + "802,90");   // no rule named: 10 groszy
        // kinds and descriptions are indexed by tag − 1, one entry for each of the three reports.
        kinds = {kTaxInterest, kStatutoryInterest, kContractualInterest};
        descriptions = {"Faktura 12/2002", "Raty za lokal", "Zaliczki"};
    }
};

// The members are declared in the order they must be built: window, then source from it, then
// dataset over its results, then variables over both.
class ReportVariablesTest : public ::testing::Test {
protected:
    Window window;
    ReportSource source = window.source();
    ResultsDataset dataset{&window.results};
    ReportVariables variables{source, dataset};

    // Tag is set before each request, so one fixture serves all three reports. value starts
    // invalid, and a name the tag does not answer leaves it that way.
    QVariant ask(int tag, const QString& name)
    {
        variables.Tag = tag;
        QVariant value;
        variables.frReport0GetValue(name, value);
        return value;
    }
    // First puts the cursor on the first period, row 1 below the header. Next moves it to row 2,
    // the second period.
    void onSecondRow()
    {
        dataset.frUserDataset1First();
        dataset.frUserDataset1Next();
    }
};

struct VariableCase {
    int tag;
    const char* name;
    QVariant expected;
};

TEST_F(ReportVariablesTest, EveryVariableOfEachTag)
{
    onSecondRow();
    const QString rowTexts[][2] = {
        {"od_daty", "25.07.2002"},
        {"do_daty", "31.12.2002"},
        {"naleznosc", QString::fromUtf8("2\u00a0500,00 zł")},
        {"ilosc_dni", "160"},
        {"stawka", "   16,0 %"},
        {"kwota_odsetek", QString::fromUtf8("1\u00a0234,50 zł")},   // a grouped cell read back whole
        {"razem_ilosc_dni", "265"},
        {"razem_kwota_odsetek", QString::fromUtf8("302,90 zł")},
        {"razem_do_zaplaty", QString::fromUtf8("2\u00a0802,90 zł")},
        {"ndozaplaty", QString::fromUtf8("Do zapłaty")},
    };
    // Row cells and totals answer the same under every tag.
    for (int tag = 1; tag <= 3; ++tag)
        for (const auto& row : rowTexts)
            EXPECT_EQ(ask(tag, row[0]), QVariant(row[1])) << "tag " << tag << " " << row[0].toStdString();

    const VariableCase cases[] = {
        {1, "termin_platnosci", QDate(2002, 5, 14)},
        {1, "data_zaplaty", QDate(2003, 2, 3)},
        {1, "kwota_naleznosci", QString::fromUtf8("2\u00a0500,00 zł")},
        {1, "opis_dodatkowy", "Faktura 12/2002"},
        {1, "rodzaj_odsetek", kTaxTitle},
        {1, "zaokraglenie", QString::fromUtf8("Kwota odsetek zaokrąglona do 10 gr")},
        {1, "odsetki_maksymalne", ""},
        {1, "rekompensata", ""},
        {1, "Od_daty", "????"},
        {1, "PAGE#", "????"},
        {2, "opis_dodatkowy", "Raty za lokal"},
        {2, "rodzaj_odsetek", kStatutoryTitle},
        {2, "zaokraglenie", ""},
        {2, "termin_platnosci", "???"},
        {2, "data_zaplaty", QDate(2003, 2, 10)},   // the day the installments were paid
        {2, "kwota_naleznosci", "???"},
        {2, "Od_daty", "???"},
        {3, "opis_dodatkowy", "Zaliczki"},
        {3, "rodzaj_odsetek", "Odsetki"},   // contractual has no title of its own here
        {3, "zaokraglenie", ""},
        {3, "termin_platnosci", "???"},
        {3, "data_zaplaty", "???"},
        {3, "PAGE#", "???"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ask(c.tag, c.name), c.expected) << "tag " << c.tag << " " << c.name;
}

TEST_F(ReportVariablesTest, KindTitlesAndRoundingNotePerTag)
{
    struct KindCase {
        int tag;
        InterestKind kind;
        QString title;
        QString rounding;
    };
    const QString upper = QString::fromUtf8("Kwota odsetek zaokrąglona do 10 gr");
    const QString lower = QString::fromUtf8("kwota odsetek zaokrąglona do 10 gr");
    const KindCase cases[] = {
        {1, kTaxInterest, kTaxTitle, upper},
        {1, kStatutoryInterest, kStatutoryTitle, ""},
        {1, kContractualInterest, QString::fromUtf8("Odsetki umowne za zwłokę"), ""},
        {1, kNoKind, "Odsetki", ""},
        {2, kTaxInterest, kTaxTitle, lower},
        {2, kContractualInterest, "Odsetki", ""},
        {2, kNoKind, "Odsetki", ""},
        {3, kTaxInterest, kTaxTitle, lower},
        {3, kStatutoryInterest, kStatutoryTitle, ""},
    };
    for (const auto& c : cases) {
        // The kind is changed in place, one tag at a time. Only the tax kind gets a rounding note,
        // capitalised under tag 1 and in lower case under tags 2 and 3.
        window.kinds[c.tag - 1] = c.kind;
        EXPECT_EQ(ask(c.tag, "rodzaj_odsetek"), QVariant(c.title)) << c.tag << " " << c.kind;
        EXPECT_EQ(ask(c.tag, "zaokraglenie"), QVariant(c.rounding)) << c.tag << " " << c.kind;
    }
}

TEST_F(ReportVariablesTest, RoundingNoteNamesTheRuleOfTheTotalsOnDisplay)
{
    const QString rule = QString::fromUtf8(" odsetek zaokrąglona do pełnych złotych (art. 63 § 1 Ordynacji podatkowej)");
    // The note follows the rounding rule stored in the totals on display. Once the kind is no
    // longer tax, the note is empty again.
    window.totals.taxRounding = TaxRounding::FullZloty;
    for (int tag = 1; tag <= 3; ++tag)
        window.kinds[tag - 1] = kTaxInterest;
    EXPECT_EQ(ask(1, "zaokraglenie"), QVariant("Kwota" + rule));
    EXPECT_EQ(ask(2, "zaokraglenie"), QVariant("kwota" + rule));
    EXPECT_EQ(ask(3, "zaokraglenie"), QVariant("kwota" + rule));
    window.totals.taxRounding = TaxRounding::TenGrosze;
    EXPECT_EQ(ask(3, "zaokraglenie"), QVariant(QString::fromUtf8("kwota odsetek zaokrąglona do 10 gr")));
    window.kinds[2] = kStatutoryInterest;
    EXPECT_EQ(ask(3, "zaokraglenie"), QVariant(QString("")));
}

TEST_F(ReportVariablesTest, RateTableStateAndItsNoteInEveryReport)
{
    // stan_stawek names the newest row of the table. uwaga_stawki warns while the last interest
    // day is later than that row and no later update is recorded. With an update day after the
    // last interest day the warning goes, but the line stays. With no table state at all, both are
    // empty.
    RateTableState state;
    state.newestRow = DayFromYmd(2026, 3, 5);
    state.lastInterestDay = DayFromYmd(2026, 6, 30);
    window.totals.rateTable = state;
    const QString line = QString::fromUtf8("Stawki według tabeli aktualnej na dzień 05.03.2026");
    const QString note =
        QString::fromUtf8("Stawki mogły się zmienić po dniu 05.03.2026 — sprawdź „Aktualizuj stawki z NBP”.");
    for (int tag = 1; tag <= 3; ++tag) {
        EXPECT_EQ(ask(tag, "stan_stawek"), QVariant(line)) << tag;
        EXPECT_EQ(ask(tag, "uwaga_stawki"), QVariant(note)) << tag;
    }
    window.totals.rateTable->lastUpdate = DayFromYmd(2026, 7, 1);
    EXPECT_EQ(ask(2, "uwaga_stawki"), QVariant(QString()));
    EXPECT_EQ(ask(2, "stan_stawek"), QVariant(line));
    window.totals.rateTable.reset();   // a typed rate
    EXPECT_EQ(ask(1, "stan_stawek"), QVariant(QString()));
    EXPECT_EQ(ask(1, "uwaga_stawki"), QVariant(QString()));
}

TEST_F(ReportVariablesTest, SettingAndPageFieldsAreReadAtTheMomentOfAsking)
{
    for (int tag = 1; tag <= 3; ++tag) {
        // With DoZaplaty off, the to-pay label and total are blank while the other totals still
        // show. Turning it back on restores the label on the next ask.
        window.settings.DoZaplaty = false;
        EXPECT_EQ(ask(tag, "ndozaplaty"), QVariant(QString("")));
        EXPECT_EQ(ask(tag, "razem_do_zaplaty"), QVariant(QString("")));
        EXPECT_EQ(ask(tag, "razem_kwota_odsetek"), QVariant(QString::fromUtf8("302,90 zł")));
        EXPECT_EQ(ask(tag, "razem_ilosc_dni"), QVariant(QString("265")));
        window.settings.DoZaplaty = true;
        EXPECT_EQ(ask(tag, "ndozaplaty"), QVariant(QString::fromUtf8("Do zapłaty")));
    }
    // Description and kind are both read afresh, so changing the kind to statutory also removes
    // the rounding note.
    window.descriptions[0] = "zmieniony opis";
    window.kinds[0] = kStatutoryInterest;
    EXPECT_EQ(ask(1, "opis_dodatkowy"), QVariant(QString("zmieniony opis")));
    EXPECT_EQ(ask(1, "zaokraglenie"), QVariant(QString("")));
}

TEST_F(ReportVariablesTest, OtherTagLeavesTheValueEmpty)
{
    EXPECT_FALSE(ask(0, "od_daty").isValid());
    EXPECT_FALSE(ask(4, "opis_dodatkowy").isValid());
}

TEST_F(ReportVariablesTest, CellsFollowTheRegionalSeparators)
{
    // The English settings read comma grouping and a point as the decimal mark. "2500.5" comes
    // back with two decimals as "2,500.50 zł". kwota_naleznosci is not taken from the changed
    // second-row cell.
    window.results = MakeResults("1,234.50");
    window.results.setCell(2, 2, "2500.5");
    source.regional = RegionalSettings::english();
    onSecondRow();
    EXPECT_EQ(ask(1, "kwota_odsetek"), QVariant(QString::fromUtf8("1,234.50 zł")));
    EXPECT_EQ(ask(2, "naleznosc"), QVariant(QString::fromUtf8("2,500.50 zł")));
    EXPECT_EQ(ask(1, "kwota_naleznosci"), QVariant(QString::fromUtf8("2,500.00 zł")));
}

TEST_F(ReportVariablesTest, UnreadableNumberCellStopsWithItsError)
{
    // "1,2,3" cannot be read as a number under Polish settings, so asking for it throws
    // TamblorError. A later ask for a text cell still answers, so the throw leaves the variables
    // usable.
    window.results.setCell(1, 5, "1,2,3");
    dataset.frUserDataset1First();
    EXPECT_THROW(ask(1, "kwota_odsetek"), TamblorError);
    EXPECT_EQ(ask(1, "od_daty"), QVariant(QString("15.05.2002")));
}

TEST(ResultsDataset, WalksTheRowsBelowTheHeaderAndKeepsItsCursor)
{
    TextGrid grid(3, 6);
    // The cursor starts at 0, the header row. First moves it to 1, and the walk visits 1 and 2
    // before stopping at 3, the row count.
    ResultsDataset dataset(&grid);
    EXPECT_EQ(dataset.cursor(), 0);

    std::vector<int> visited;
    bool eof = false;
    dataset.frUserDataset1First();
    dataset.frUserDataset1CheckEOF(eof);
    while (!eof) {
        visited.push_back(dataset.cursor());
        dataset.frUserDataset1Next();
        dataset.frUserDataset1CheckEOF(eof);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));
    // The cursor is left at the end of the walk and is not reset.
    EXPECT_EQ(dataset.cursor(), 3);   // kept for the next report

    // With only the header left, First is already at the end.
    grid.truncate(1);   // header only: no records
    eof = false;
    dataset.frUserDataset1First();
    dataset.frUserDataset1CheckEOF(eof);
    EXPECT_TRUE(eof);

    grid.setRowCount(5);
    // CheckEOF can only set the flag. A true that comes in stays true even though rows were added.
    eof = true;   // an end flag that comes in true stays true
    dataset.frUserDataset1CheckEOF(eof);
    EXPECT_TRUE(eof);
}
}  // namespace

// What the totals say beyond the three figures reaches the single-amount
// report: each stretch above the maximum on a line of its own, and the
// recovery compensation's line.
TEST_F(ReportVariablesTest, MaximumInterestNotesAndCompensationLine)
{
    // Each note above the maximum is on its own line, joined with "\n". The compensation line is
    // answered only under tag 1; tag 2 does not know the name.
    window.totals.maximumNotes = QStringList{"pierwsza", "druga"};
    window.totals.compensation = QString::fromUtf8("Rekompensata za koszty odzyskiwania należności: 40 EUR");
    EXPECT_EQ(ask(1, "odsetki_maksymalne"), QVariant("pierwsza\ndruga"));
    EXPECT_EQ(ask(1, "rekompensata"), QVariant(window.totals.compensation));
    EXPECT_EQ(ask(2, "rekompensata"), QVariant("???"));
}
