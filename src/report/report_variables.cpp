#include "report/report_variables.h"

#include "base/number_format.h"

namespace {

// Column order of the results grid as rowVariable reads it.
enum Column { kFrom = 0, kTo = 1, kAmount = 2, kDays = 3, kRate = 4, kInterest = 5 };

template <typename T>
T Ask(const std::function<T()>& getter, T fallback)
{
    // Calling an empty std::function would throw bad_function_call, so the fallback is returned
    // instead.
    return getter ? getter() : fallback;
}

QString MoneyWithCurrency(double value, const RegionalSettings& regional)
{
    // The amount is written with two decimals and the currency, with separators taken from the
    // regional settings.
    return FormatFloat(QString::fromUtf8("#,##0.00 zł"), value, regional);
}

// For a tax kind on the page, the rule that rounded the total on display (the
// 10 groszy when the totals name none); nothing for the other kinds.
QString RoundingNote(const ReportSource& source, InterestKind kind, SentenceStart start)
{
    // Non-tax kinds give an empty note, so the template's rounding line prints blank.
    if (!RoundsAsTaxInterest(kind))
        return QString(QLatin1String(""));
    const ResultTotals totals = Ask(source.displayedTotals, ResultTotals());
    return TaxRoundingNote(totals.taxRounding.value_or(TaxRounding::TenGrosze), start);
}

}  // namespace

void ReportVariables::frReport0GetValue(const QString& name, QVariant& value) const
{
    // Tag is set through ResultsReport::setTag before expansion; with the default 0 every lookup
    // leaves the value untouched.
    switch (Tag) {
    case 1:
        frReport1GetValue(name, value);
        break;
    case 2:
        frReport2GetValue(name, value);
        break;
    case 3:
        frReport3GetValue(name, value);
        break;
    default:
        break;
    }
}

bool ReportVariables::rowVariable(const QString& name, QVariant& value) const
{
    const TextGrid* results = m_dataset.results();
    const int row = m_dataset.cursor();
    // With no grid every row variable reads as empty text; the row is wherever the engine's walk
    // has moved the shared cursor.
    auto cell = [&](int column) { return results ? results->cell(row, column) : QString(); };
    const RegionalSettings& regional = m_source.regional;

    if (name == QLatin1String("od_daty"))
        value = cell(kFrom);
    else if (name == QLatin1String("do_daty"))
        value = cell(kTo);
    else if (name == QLatin1String("naleznosc"))
        value = MoneyWithCurrency(ReadCellNumber(cell(kAmount), regional), regional);
    else if (name == QLatin1String("ilosc_dni"))
        value = cell(kDays);
    else if (name == QLatin1String("stawka"))
        value = cell(kRate);
    else if (name == QLatin1String("kwota_odsetek"))
        value = MoneyWithCurrency(ReadCellNumber(cell(kInterest), regional), regional);
    else
        return false;
    return true;
}

bool ReportVariables::totalsVariable(const QString& name, QVariant& value) const
{
    const bool razemIloscDni = name == QLatin1String("razem_ilosc_dni");
    const bool razemKwotaOdsetek = name == QLatin1String("razem_kwota_odsetek");
    const bool razemDoZaplaty = name == QLatin1String("razem_do_zaplaty");
    const bool nDoZaplaty = name == QLatin1String("ndozaplaty");
    if (!razemIloscDni && !razemKwotaOdsetek && !razemDoZaplaty && !nDoZaplaty)
        return false;

    const QString currency = QString::fromUtf8(" zł");
    // Days and interest come straight from the displayed totals, so the report matches the panel;
    // the interest gets " zł" appended.
    if (razemIloscDni || razemKwotaOdsetek) {
        const ResultTotals totals = Ask(m_source.displayedTotals, ResultTotals());
        value = razemIloscDni ? totals.days : totals.interest + currency;
        return true;
    }
    // The setting is read each time it is asked for, never remembered.
    const bool doZaplaty = Ask(m_source.settings, AppSettings()).DoZaplaty;
    // With DoZaplaty off, both the "Do zapłaty" caption and its amount print empty.
    if (!doZaplaty)
        value = QString(QLatin1String(""));
    else if (nDoZaplaty)
        value = QString::fromUtf8("Do zapłaty");
    else
        value = Ask(m_source.displayedTotals, ResultTotals()).toPay + currency;
    return true;
}

// The state of the rate table the calculation used, and the note that its
// rates may have changed since; both empty at a typed rate.
bool ReportVariables::rateTableVariable(const QString& name, QVariant& value) const
{
    const bool stanStawek = name == QLatin1String("stan_stawek");
    if (!stanStawek && name != QLatin1String("uwaga_stawki"))
        return false;
    const std::optional<RateTableState> state = Ask(m_source.displayedTotals, ResultTotals()).rateTable;
    // Both names are answered even when rateTable is empty; the nullopt is passed on to the two
    // text functions.
    value = stanStawek ? RateTableStateLine(state) : StaleRatesNote(state);
    return true;
}

void ReportVariables::frReport1GetValue(const QString& name, QVariant& value) const
{
    // The shared names are tried first, so no page field can take over od_daty or a total.
    if (rowVariable(name, value) || totalsVariable(name, value) || rateTableVariable(name, value))
        return;
    const ReportPageFields& page = m_source.singleAmountPage;
    if (name == QLatin1String("termin_platnosci")) {
        // An unset date getter gives kZeroDate, which is then converted like any other date.
        value = ToQDate(Ask(page.dueDate, kZeroDate));
    } else if (name == QLatin1String("data_zaplaty")) {
        value = ToQDate(Ask(page.paymentDate, kZeroDate));
    } else if (name == QLatin1String("kwota_naleznosci")) {
        value = MoneyWithCurrency(Ask(page.amount, 0.0), m_source.regional);
    } else if (name == QLatin1String("opis_dodatkowy")) {
        value = Ask(page.description, QString(QLatin1String("")));
    } else if (name == QLatin1String("rodzaj_odsetek")) {
        value = InterestKindReportTitle(Ask(page.kind, kNoKind));
    } else if (name == QLatin1String("zaokraglenie")) {
        value = RoundingNote(m_source, Ask(page.kind, kNoKind), SentenceStart::Capital);
    } else if (name == QLatin1String("odsetki_maksymalne")) {
        // Each maximum-rate note goes on its own line.
        value = Ask(m_source.displayedTotals, ResultTotals()).maximumNotes.join(QLatin1Char('\n'));
    } else if (name == QLatin1String("rekompensata")) {
        value = Ask(m_source.displayedTotals, ResultTotals()).compensation;
    } else {
        value = QStringLiteral("????");
    }
}

void ReportVariables::listReportValue(const ReportPageFields& page, const QString& name,
                                      QVariant& value) const
{
    if (rowVariable(name, value) || totalsVariable(name, value) || rateTableVariable(name, value))
        return;
    if (name == QLatin1String("opis_dodatkowy")) {
        value = Ask(page.description, QString(QLatin1String("")));
    } else if (name == QLatin1String("data_zaplaty") && page.paymentDate) {
        value = ToQDate(page.paymentDate());   // the day the installments were paid
    } else if (name == QLatin1String("rodzaj_odsetek")) {
        // The list pages offer only their own kinds; any other reads as none.
        const InterestKindEntry* kind = FindInterestKind(Ask(page.kind, kNoKind));
        // E.g. a kind not marked onListPages, or one not found at all, prints as kNoKind's title.
        value = InterestKindReportTitle(kind && kind->onListPages ? kind->kind : kNoKind);
    } else if (name == QLatin1String("zaokraglenie")) {
        // The list reports ask for the note with a small initial letter; the single-amount report
        // asks for a capital.
        value = RoundingNote(m_source, Ask(page.kind, kNoKind), SentenceStart::Small);
    } else {
        value = QStringLiteral("???");
    }
}

void ReportVariables::frReport2GetValue(const QString& name, QVariant& value) const
{
    // Installments and advances share the same names; only the page the fields are read from
    // differs.
    listReportValue(m_source.installmentsPage, name, value);
}

void ReportVariables::frReport3GetValue(const QString& name, QVariant& value) const
{
    listReportValue(m_source.advancesPage, name, value);
}
