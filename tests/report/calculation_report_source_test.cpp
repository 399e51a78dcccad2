#include <gtest/gtest.h>

#include <QDate>

#include "report/calculation_report_source.h"
#include "report/report_variables.h"
#include "support/regional_texts.h"

namespace {

QVariant Ask(const ReportSource& source, int tag, const QString& name)
{
    const ResultsDataset dataset(source.results);
    ReportVariables variables(source, dataset);
    variables.Tag = tag;
    QVariant value;
    variables.frReport0GetValue(name, value);
    return value;
}

}  // namespace

// The report of a calculation answers from what the calculation ran on, taken
// when its source is made: the page's inputs, the totals shown and the
// settings; a later change of the caller's values does not reach it.
TEST(CalculationReportSource, AnswersFromTheValuesOfTheCalculation)
{
    const TextGrid rows = MakeResultsGrid();
    CalculationInputs inputs;
    inputs.kind = kTaxInterest;
    inputs.dueDate = DayFromYmd(2002, 5, 14);
    inputs.paymentDate = DayFromYmd(2003, 2, 3);
    inputs.amount = 2500;
    inputs.description = QStringLiteral("Faktura 12/2002");
    ResultTotals totals;
    totals.interest = QStringLiteral("302,90");
    totals.toPay = QStringLiteral("2") + kNbsp + QStringLiteral("802,90");
    AppSettings settings;
    settings.DoZaplaty = true;

    const ReportSource single =
        CalculationReportSource(CalculationReport::SingleAmount, &rows, inputs, totals, settings, kComma);
    totals.interest = QStringLiteral("0,00");
    settings.DoZaplaty = false;
    inputs.description = QStringLiteral("zmieniony opis");
    EXPECT_EQ(Ask(single, 1, "termin_platnosci"), QDate(2002, 5, 14));
    EXPECT_EQ(Ask(single, 1, "data_zaplaty"), QDate(2003, 2, 3));
    EXPECT_EQ(Ask(single, 1, "kwota_naleznosci"), QString::fromUtf8("2\u00a0500,00 zł"));
    EXPECT_EQ(Ask(single, 1, "opis_dodatkowy"), "Faktura 12/2002");
    EXPECT_EQ(Ask(single, 1, "razem_kwota_odsetek"), QString::fromUtf8("302,90 zł"));
    EXPECT_EQ(Ask(single, 1, "ndozaplaty"), QString::fromUtf8("Do zapłaty"));

    // A list's report names only what its page has.
    const ReportSource installments =
        CalculationReportSource(CalculationReport::Installments, &rows, inputs, totals, settings, kComma);
    EXPECT_EQ(Ask(installments, 2, "data_zaplaty"), QDate(2003, 2, 3));
    EXPECT_EQ(Ask(installments, 2, "opis_dodatkowy"), "zmieniony opis");
    EXPECT_EQ(Ask(installments, 2, "termin_platnosci"), "???");
    const ReportSource advances =
        CalculationReportSource(CalculationReport::Advances, &rows, inputs, totals, settings, kComma);
    EXPECT_EQ(Ask(advances, 3, "data_zaplaty"), "???");
    EXPECT_EQ(Ask(advances, 3, "rodzaj_odsetek"), QString::fromUtf8("Odsetki za zwłokę od zaległości podatkowych"));
}
