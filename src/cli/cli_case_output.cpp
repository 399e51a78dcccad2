/*
 * Writes the settled claims of a case through a CaseOutput chosen by MakeCaseOutput. The caller
 * calls begin once, claim once for each claim as it is settled, then end once with the totals and
 * their day. No output keeps a claim, so every line goes straight to the Utf8Writer. Text and csv
 * share the cells of a claim and the captions of the totals. Json writes plain decimal strings and
 * each claim's settlement events instead.
 */
#include "cli/cli_case_output.h"

#include <QStringList>

#include "base/number_format.h"
#include "base/plain_values.h"
#include "cli/cli_output.h"
#include "cli/cli_settle.h"

namespace {

QString Money(qint64 grosze, const RegionalSettings& regional)
{
    return FormatMoney(static_cast<double>(grosze) / 100.0, regional);
}

// Kept in step with TotalFigures: the i-th caption labels the i-th figure, and both outputs index
// them together; csv drops each caption's final colon.
const char* const kTotalCaptions[] = {"Należność główna:", "Odsetki:", "Rekompensata:", "DO ZAPŁATY:"};

std::vector<qint64> TotalFigures(const CaseTotals& totals)
{
    return {totals.principalLeft, totals.interest, totals.compensation, totals.toPay};
}

QString BalanceTitle(DayNumber asOf, const RegionalSettings& regional)
{
    return QString::fromUtf8("Stan na dzień %1").arg(FormatShortDate(asOf, regional));
}

// A claim's line of the text and csv outputs: what it was and where it stands.
QStringList ClaimCells(const CaseClaim& claim, const SettledClaim& settled, const RegionalSettings& regional)
{
    // Seven cells in the order of the header row that begin writes; the amount and due date are
    // the claim's own, the other four come from its settlement.
    return {claim.document,          Money(claim.amount, regional),          FormatShortDate(claim.due, regional),
            Money(settled.principalLeft, regional), Money(settled.interest, regional),
            Money(settled.compensationGrosze, regional), Money(settled.toPay, regional)};
}

// Claims are written as they come, so the columns have fixed widths wide
// enough for an invoice number and a hundred million złoty; a longer text
// pushes the rest of its line on.
class TextOutput : public CaseOutput {
public:
    TextOutput(const RegionalSettings& regional, Utf8Writer& out) : m_regional(regional), m_out(out) {}

    void begin() override
    {
        line({QString::fromUtf8("Dokument"), QString::fromUtf8("Kwota"), QString::fromUtf8("Termin"),
              QString::fromUtf8("Należność główna"), QString::fromUtf8("Odsetki"), QString::fromUtf8("Rekompensata"),
              QString::fromUtf8("DO ZAPŁATY")});
    }

    void claim(const CaseClaim& claim, const SettledClaim& settled) override
    {
        line(ClaimCells(claim, settled, m_regional));
    }

    void end(const CaseTotals& totals, DayNumber asOf) override
    {
        m_out.put('\n');
        m_out.write(BalanceTitle(asOf, m_regional) + QLatin1Char(':'));
        m_out.put('\n');
        const std::vector<qint64> figures = TotalFigures(totals);
        for (size_t i = 0; i < figures.size(); ++i) {
            const QString caption = QString::fromUtf8(kTotalCaptions[i]);
            const QString value = Money(figures[i], m_regional);
            m_out.write(caption);
            // Each total line aims at 32 characters, caption on the left and value on the right:
            // "Odsetki:" (8) with an 8-character value gets 16 spaces between them, and a pair
            // longer than 32 still gets one space.
            m_out.spaces(std::max<qsizetype>(1, 32 - caption.size() - value.size()));
            m_out.write(value);
            m_out.put('\n');
        }
    }

private:
    void line(const QStringList& cells)
    {
        // The sign picks the alignment: positive widths pad before the text (figures to the
        // right), negative ones pad after it (document and due date to the left).
        static constexpr int kWidths[] = {-20, 14, -10, 16, 12, 12, 14};   // negative: to the left
        for (int i = 0; i < cells.size(); ++i) {
            // A cell wider than its column gets no padding and is not cut; it pushes the rest of
            // its line right.
            const qsizetype padding = std::max<qsizetype>(0, std::abs(kWidths[i]) - cells.at(i).size());
            if (i > 0)
                m_out.writeAscii("  ");
            if (kWidths[i] > 0)
                m_out.spaces(padding);
            m_out.write(cells.at(i));
            // A left-aligned cell in the last position gets no trailing spaces.
            if (kWidths[i] < 0 && i + 1 < cells.size())
                m_out.spaces(padding);
        }
        m_out.put('\n');
    }

    const RegionalSettings& m_regional;
    Utf8Writer& m_out;
};

class CsvOutput : public CaseOutput {
public:
    CsvOutput(const RegionalSettings& regional, Utf8Writer& out) : m_regional(regional), m_out(out) {}

    void begin() override
    {
        line({QString::fromUtf8("Dokument"), QString::fromUtf8("Kwota"), QString::fromUtf8("Termin płatności"),
              QString::fromUtf8("Należność główna"), QString::fromUtf8("Odsetki"), QString::fromUtf8("Rekompensata"),
              QString::fromUtf8("Do zapłaty")});
    }

    void claim(const CaseClaim& claim, const SettledClaim& settled) override
    {
        line(ClaimCells(claim, settled, m_regional));
    }

    void end(const CaseTotals& totals, DayNumber asOf) override
    {
        m_out.put('\n');
        line({BalanceTitle(asOf, m_regional)});
        const std::vector<qint64> figures = TotalFigures(totals);
        for (size_t i = 0; i < figures.size(); ++i)
            line({QString::fromUtf8(kTotalCaptions[i]).chopped(1), Money(figures[i], m_regional)});
    }

private:
    void line(const QStringList& cells)
    {
        for (int i = 0; i < cells.size(); ++i) {
            if (i > 0)
                m_out.put(',');
            // Regional amounts such as "1 234,56" hold a comma, so WriteCsvField writes them
            // quoted.
            WriteCsvField(m_out, cells.at(i));
        }
        m_out.put('\n');
    }

    const RegionalSettings& m_regional;
    Utf8Writer& m_out;
};

class JsonOutput : public CaseOutput {
public:
    explicit JsonOutput(Utf8Writer& out) : m_out(out) {}

    void begin() override { m_out.writeAscii("{\"claims\": ["); }

    void claim(const CaseClaim& claim, const SettledClaim& settled) override
    {
        // m_first puts a comma before every claim but the first, so the array stays valid JSON for
        // any count; with no claims, end closes an empty array.
        if (m_first)
            m_first = false;
        else
            m_out.writeAscii(",");
        m_out.writeAscii("\n  {\"document\": ");
        m_out.write(JsonString(claim.document));
        // The document name goes through JsonString because it may hold any character; the
        // PlainAmount texts are placed between quotes as they are.
        m_out.write(QStringLiteral(", \"principal_left\": \"%1\", \"interest\": \"%2\", \"compensation\": \"%3\", "
                                   "\"to_pay\": \"%4\", \"events\": [")
                        .arg(PlainAmount(settled.principalLeft), PlainAmount(settled.interest),
                             PlainAmount(settled.compensationGrosze), PlainAmount(settled.toPay)));
        const std::vector<SettlementEvent>& events = settled.settlement.events;
        for (size_t i = 0; i < events.size(); ++i) {
            if (i > 0)
                m_out.writeAscii(", ");
            m_out.write(SettlementEventJson(events[i]));
        }
        m_out.writeAscii("]}");
    }

    void end(const CaseTotals& totals, DayNumber) override
    {
        m_out.write(QStringLiteral("\n], \"totals\": {\"principal_left\": \"%1\", \"interest\": \"%2\", "
                                   "\"compensation\": \"%3\", \"to_pay\": \"%4\"}}\n")
                        .arg(PlainAmount(totals.principalLeft), PlainAmount(totals.interest),
                             PlainAmount(totals.compensation), PlainAmount(totals.toPay)));
    }

private:
    Utf8Writer& m_out;
    bool m_first = true;
};

}  // namespace

// The switch only breaks on Text, so Text, and any value outside the three enumerators, falls
// through to the text output.
std::unique_ptr<CaseOutput> MakeCaseOutput(OutputFormat format, const RegionalSettings& regional, Utf8Writer& out)
{
    switch (format) {
    case OutputFormat::Csv:
        return std::make_unique<CsvOutput>(regional, out);
    case OutputFormat::Json:
        return std::make_unique<JsonOutput>(out);
    case OutputFormat::Text:
        break;
    }
    return std::make_unique<TextOutput>(regional, out);
}
