/*
 * Builds the tables and named values of one case document and hands them to a banded template. The
 * constructor takes the listed claim indexes from DocumentClaims, sums those claims into m_totals,
 * and fills one Band per table; which bands exist and in what order depends on the document kind.
 * Each band is a TextGrid whose row 0 holds the headers and whose later rows hold formatted claim
 * data. prepare binds every band's grid as a dataset and routes each other name through value,
 * which checks band columns first and then falls back to case-wide fields. csv writes the same
 * grids, leaving out the compensation band.
 */
#include "report/case_document_report.h"

#include <QVariant>
#include <algorithm>

#include "base/bank_account.h"
#include "base/number_format.h"
#include "calc/settlement_texts.h"
#include "report/case_document_texts.h"
#include "report/grid_dataset.h"
#include "report/report_csv.h"
#include "report/results_report.h"

namespace {

// Applied only by value, to band columns listed in Band::money and to the case totals; the cells
// stored in the grids never carry the suffix.
QString WithCurrency(const QString& money)
{
    return money + QString::fromUtf8(" zł");
}

// The grid starts with exactly one row, the headers, so data row k lands at grid row k and a
// cursor of 0 refers to the header row. money holds column indexes into names: for the interest
// note {1, 6, 7, 8, 9} picks kwota, odsetki, naleznosc, rekompensata and razem.
CaseDocumentReport::Band MakeBand(const char* name, std::vector<QString> names, std::vector<int> money,
                                  const QStringList& headers)
{
    CaseDocumentReport::Band band;
    band.name = QString::fromLatin1(name);
    band.names = std::move(names);
    band.money = std::move(money);
    band.rows = TextGrid(1, static_cast<int>(headers.size()));
    for (int column = 0; column < headers.size(); ++column)
        band.rows.setCell(0, column, headers.at(column));
    return band;
}

// The grid's column count comes from MakeBand; this only fills cells 0 to cells.size() - 1 of the
// new bottom row, leaving any further cells as appendRow made them.
void AppendRow(TextGrid& grid, const QStringList& cells)
{
    grid.appendRow();
    const int row = grid.rowCount() - 1;
    for (int column = 0; column < cells.size(); ++column)
        grid.setCell(row, column, cells.at(column));
}

// The days interest ran on some principal, and each rate it ran at once.
struct DelayOfClaim {
    qint64 days = 0;
    QStringList rates;
};

// Sums the days of every period with a positive amount and collects their rates in first-seen
// order without repeats. Period i is read from row i + 1 of the formatted grid, column 4. For
// example, periods of 10 and 20 days at the same rate plus one with a zero amount give 30 days and
// a single rate.
DelayOfClaim Delay(const SettledClaim& settled, const AppSettings& settings, const RegionalSettings& regional)
{
    DelayOfClaim delay;
    const TextGrid periods = SettlementPeriodsGrid(settled.settlement, settings, regional);
    for (size_t i = 0; i < settled.settlement.periods.size(); ++i) {
        const RatePeriod& period = settled.settlement.periods[i];
        if (period.amount <= 0)
            continue;
        delay.days += period.days();
        const QString rate = periods.cell(static_cast<int>(i) + 1, 4).trimmed();   // the grid pads it
        if (!delay.rates.contains(rate))
            delay.rates << rate;
    }
    return delay;
}

// Only payments strictly after the due date count, so a payment on the due day is on time; dates
// keep the order of claim.payments.
QStringList LatePaymentDates(const CaseClaim& claim, const RegionalSettings& regional)
{
    QStringList dates;
    for (const CasePayment& payment : claim.payments)
        if (payment.date > claim.due)
            dates << FormatShortDate(payment.date, regional);
    return dates;
}

}  // namespace

// InterestStatement breaks out of the switch, so it, and any value outside the three cases, gets
// the statement's template.
QString CaseDocumentTemplate(CaseDocument document)
{
    switch (document) {
    case CaseDocument::InterestNote:
        return QStringLiteral("nota_odsetkowa.frf");
    case CaseDocument::PaymentDemand:
        return QStringLiteral("wezwanie_do_zaplaty.frf");
    case CaseDocument::InterestStatement:
        break;
    }
    return QStringLiteral("zestawienie_odsetek.frf");
}

// Same fall-through as CaseDocumentTemplate: the statement and any other value get the last title.
QString CaseDocumentTitle(CaseDocument document)
{
    switch (document) {
    case CaseDocument::InterestNote:
        return QStringLiteral("NOTA ODSETKOWA");
    case CaseDocument::PaymentDemand:
        return QString::fromUtf8("WEZWANIE DO ZAPŁATY");
    case CaseDocument::InterestStatement:
        break;
    }
    return QStringLiteral("Zestawienie odsetek");
}

// m_claims is built from m_input, not input, because input has already been moved from; this
// depends on m_input being declared before m_claims.
CaseDocumentReport::CaseDocumentReport(CaseDocumentInput input)
    : m_input(std::move(input)),
      m_claims(DocumentClaims(m_input.document, m_input.debtCase, m_input.settled))
{
    const RegionalSettings& regional = m_input.regional;
    // Formats grosze without the currency suffix; value adds it later for money columns.
    const auto money = [&regional](qint64 grosze) { return SettlementMoney(grosze, regional); };
    const std::vector<CaseClaim>& claims = m_input.debtCase.claims;
    const std::vector<SettledClaim>& settled = m_input.settled.claims;
    // settled is indexed with the same claim indexes as debtCase.claims, which is how
    // DocumentClaims returns them.
    for (size_t i : m_claims)
        m_totals.add(settled[i]);

    // Built before the switch because every document kind appends it as its last band; each row is
    // the claim's document name followed by its compensation line, and claims without a
    // compensation add no row.
    Band compensations = MakeBand("rekompensaty", {"rekompensata_opis"}, {}, {QStringLiteral("Rekompensata")});
    for (size_t i : m_claims)
        if (settled[i].compensation)
            AppendRow(compensations.rows,
                      {claims[i].document + QStringLiteral(": ") +
                       RecoveryCompensationLine(*settled[i].compensation, regional)});

    switch (m_input.document) {
    case CaseDocument::InterestNote: {
        Band rows = MakeBand("pozycje",
                             {"dokument", "kwota", "termin_platnosci", "data_zaplaty", "dni", "stawka", "odsetki",
                              "naleznosc", "rekompensata", "razem"},
                             {1, 6, 7, 8, 9},
                             {QStringLiteral("Dokument"), QStringLiteral("Kwota"), QString::fromUtf8("Termin płatności"),
                              QString::fromUtf8("Data zapłaty"), QStringLiteral("Dni"), QStringLiteral("Stawka"),
                              QStringLiteral("Odsetki"), QString::fromUtf8("Pozostała należność"),
                              QStringLiteral("Rekompensata"), QStringLiteral("Razem")});
        // Late payment dates and the distinct rates each share one cell, joined by newlines, so a
        // claim paid late twice shows both dates in a single row.
        for (size_t i : m_claims) {
            const DelayOfClaim delay = Delay(settled[i], m_input.settings, regional);
            AppendRow(rows.rows, {claims[i].document, money(claims[i].amount),
                                  FormatShortDate(claims[i].due, regional),
                                  LatePaymentDates(claims[i], regional).join(QLatin1Char('\n')),
                                  QString::number(delay.days), delay.rates.join(QLatin1Char('\n')),
                                  money(settled[i].interest), money(settled[i].principalLeft),
                                  money(settled[i].compensationGrosze), money(settled[i].toPay)});
        }
        // The items band goes before the compensations; value searches bands in this order.
        m_bands.push_back(std::move(rows));
        m_bands.push_back(std::move(compensations));
        break;
    }
    case CaseDocument::PaymentDemand: {
        Band rows = MakeBand("pozycje",
                             {"dokument", "kwota", "termin_platnosci", "naleznosc", "odsetki", "rekompensata", "razem"},
                             {1, 3, 4, 5, 6},
                             {QStringLiteral("Dokument"), QStringLiteral("Kwota"), QString::fromUtf8("Termin płatności"),
                              QString::fromUtf8("Należność główna"), QStringLiteral("Odsetki"),
                              QStringLiteral("Rekompensata"), QStringLiteral("Razem")});
        for (size_t i : m_claims)
            AppendRow(rows.rows, {claims[i].document, money(claims[i].amount),
                                  FormatShortDate(claims[i].due, regional), money(settled[i].principalLeft),
                                  money(settled[i].interest), money(settled[i].compensationGrosze),
                                  money(settled[i].toPay)});
        m_bands.push_back(std::move(rows));
        m_bands.push_back(std::move(compensations));
        break;
    }
    // The statement lists every claim and gets three tables per claim set: rate periods, payment
    // events and a per-claim summary, then the compensations.
    case CaseDocument::InterestStatement: {
        Band periods = MakeBand("okresy",
                                {"okres_dokument", "od_daty", "do_daty", "kwota_okresu", "ilosc_dni", "stawka",
                                 "kwota_odsetek"},
                                {3, 6},
                                {QStringLiteral("Dokument"), QStringLiteral("Od dnia"), QStringLiteral("Do dnia"),
                                 QStringLiteral("Kwota"), QString::fromUtf8("Ilość dni"), QStringLiteral("Stawka"),
                                 QStringLiteral("Odsetki")});
        Band payments = MakeBand("wplaty",
                                 {"wplata_dokument", "data_wplaty", "wplata", "odsetki_nalezne", "na_odsetki",
                                  "na_naleznosc", "pozostala_naleznosc", "pozostale_odsetki"},
                                 {2, 3, 4, 5, 6, 7},
                                 {QStringLiteral("Dokument"), QString::fromUtf8("Data wpłaty"), QString::fromUtf8("Wpłata"),
                                  QString::fromUtf8("Odsetki należne"), QStringLiteral("Na odsetki"),
                                  QString::fromUtf8("Na należność"), QString::fromUtf8("Pozostała należność"),
                                  QStringLiteral("Pozostałe odsetki")});
        Band totals = MakeBand("roszczenia",
                               {"dokument", "rodzaj", "kwota", "termin_platnosci", "naleznosc", "odsetki",
                                "rekompensata", "razem"},
                               {2, 4, 5, 6, 7},
                               {QStringLiteral("Dokument"), QStringLiteral("Rodzaj odsetek"), QStringLiteral("Kwota"),
                                QString::fromUtf8("Termin płatności"), QString::fromUtf8("Należność główna"),
                                QStringLiteral("Odsetki"), QStringLiteral("Rekompensata"), QStringLiteral("Razem")});
        for (size_t i : m_claims) {
            const SettlementResult& result = settled[i].settlement;
            // A claim's document heads its first row; the rows under it are its own.
            const TextGrid grid = SettlementPeriodsGrid(result, m_input.settings, regional);
            // Grid row p + 1 holds period p; columns 3 and 4 are trimmed here, as in Delay, while
            // the dates in columns 0 and 1 are taken as given.
            for (size_t p = 0; p < result.periods.size(); ++p) {
                const int row = static_cast<int>(p) + 1;
                AppendRow(periods.rows, {p == 0 ? claims[i].document : QString(), grid.cell(row, 0),
                                         grid.cell(row, 1), FormatMoney(result.periods[p].amount, regional),
                                         grid.cell(row, 3).trimmed(), grid.cell(row, 4).trimmed(),
                                         money(result.periodInterest[p])});
            }
            // Like the periods, only the first event of a claim repeats the claim's document name,
            // so a claim without events contributes no row here.
            for (size_t e = 0; e < result.events.size(); ++e) {
                const SettlementEvent& event = result.events[e];
                AppendRow(payments.rows, {e == 0 ? claims[i].document : QString(),
                                          FormatShortDate(event.date, regional), money(event.payment),
                                          money(event.interestDue), money(event.toInterest),
                                          money(event.toPrincipal), money(event.principalLeft),
                                          money(event.interestLeft)});
            }
            // One summary row per claim, unlike the periods and payments bands, where a claim may
            // have any number of rows.
            AppendRow(totals.rows, {claims[i].document, InterestKindName(claims[i].kind), money(claims[i].amount),
                                    FormatShortDate(claims[i].due, regional), money(settled[i].principalLeft),
                                    money(settled[i].interest), money(settled[i].compensationGrosze),
                                    money(settled[i].toPay)});
        }
        // Band order is periods, payments, totals, compensations; csv writes them in this order
        // too.
        m_bands.push_back(std::move(periods));
        m_bands.push_back(std::move(payments));
        m_bands.push_back(std::move(totals));
        m_bands.push_back(std::move(compensations));
        break;
    }
    }
}

// getValue captures this, so the report must outlive the returned value, which is also why copying
// is deleted.
BandedReport CaseDocumentReport::prepare(const QString& templatesDir)
{
    TemplateBindings bindings;
    bindings.regional = m_input.regional;
    bindings.getValue = [this](const QString& name, QVariant& v) { value(name, v); };
    for (Band& band : m_bands)
        bindings.datasets[band.name] = GridDataset(band.rows, band.cursor);
    // An unreadable template throws from here, before anything is expanded.
    const QString text =
        ReadReportTemplate(ReportTemplatePath(templatesDir, CaseDocumentTemplate(m_input.document)));
    return ExpandAroundBand(text, bindings);
}

// Leaves out the compensation band and joins the remaining tables with CRLF, one table after
// another.
QString CaseDocumentReport::csv() const
{
    QStringList tables;
    for (const Band& band : m_bands)
        if (band.name != QLatin1String("rekompensaty"))
            tables << ResultRowsCsv(band.rows);
    return tables.join(QStringLiteral("\r\n"));
}

// Band columns are searched first, in band order, and the first band with a matching column wins;
// only names that no column claims reach the case-wide fields below.
void CaseDocumentReport::value(const QString& name, QVariant& value) const
{
    for (const Band& band : m_bands) {
        for (size_t column = 0; column < band.names.size(); ++column) {
            if (name != band.names[column])
                continue;
            // The text comes from the band's cursor row, so at cursor 0 this is the header text.
            const QString text = band.rows.cell(band.cursor, static_cast<int>(column));
            // Checked by column index, so it only works while each band's money list matches the
            // positions in its names.
            const bool money = std::find(band.money.begin(), band.money.end(), int(column)) != band.money.end();
            value = money ? WithCurrency(text) : text;
            return;
        }
    }
    const RegionalSettings& regional = m_input.regional;
    const DebtCase& debtCase = m_input.debtCase;
    const AppSettings& settings = m_input.settings;
    // Case-wide names; party blocks, place and account come as text, while data_dokumentu,
    // stan_na_dzien and termin_zaplaty are handed over as dates.
    if (name == QLatin1String("wierzyciel"))
        value = PartyLines(debtCase.creditor);
    else if (name == QLatin1String("wierzyciel_nazwa"))
        value = debtCase.creditor.name.trimmed();
    else if (name == QLatin1String("dluznik"))
        value = PartyLines(debtCase.debtor);
    else if (name == QLatin1String("miejscowosc"))
        value = settings.Miejscowosc;
    else if (name == QLatin1String("data_dokumentu"))
        value = ToQDate(m_input.writtenOn);
    else if (name == QLatin1String("miejscowosc_i_data"))
        value = (settings.Miejscowosc.trimmed().isEmpty() ? QString() : settings.Miejscowosc.trimmed() + QStringLiteral(", ")) +
                FormatShortDate(m_input.writtenOn, regional);
    else if (name == QLatin1String("numer_rachunku"))
        value = FormatAccountNumber(settings.NumerRachunku);
    else if (name == QLatin1String("stan_na_dzien"))
        value = ToQDate(debtCase.asOf);
    else if (name == QLatin1String("podstawa_prawna"))
        value = CaseLegalBases(debtCase, m_input.settled, m_claims).join(QLatin1Char('\n'));
    else if (name == QLatin1String("termin_zaplaty"))
        value = ToQDate(PaymentDeadline(m_input.writtenOn, settings));
    else if (name == QLatin1String("dni_na_zaplate"))
        value = QString::number(settings.TerminWezwania);
    else if (name == QLatin1String("razem_naleznosc"))
        value = WithCurrency(SettlementMoney(m_totals.principalLeft, regional));
    else if (name == QLatin1String("razem_odsetki"))
        value = WithCurrency(SettlementMoney(m_totals.interest, regional));
    else if (name == QLatin1String("razem_rekompensata"))
        value = WithCurrency(SettlementMoney(m_totals.compensation, regional));
    else if (name == QLatin1String("razem_do_zaplaty"))
        value = WithCurrency(SettlementMoney(m_totals.toPay, regional));
    else
        value = QStringLiteral("???");
}
