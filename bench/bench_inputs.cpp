/*
 * Builds the fixed inputs every benchmark and timing program shares: a 30-year span of list days,
 * rate tables, entry rows and list files. Each generator seeds its own `Draw` from the size it is
 * asked for, so a given size gives the same data on every run and on every machine.
 * `MakeUnsortedBenchRows` is the single source of entries: `MakeBenchEntries` parses and sorts its
 * rows, and `WriteBenchListFile` writes them out as a CP1250 list file. The rate table reaches
 * five years before the first list day, so every generated entry falls inside it.
 */
#include "bench_inputs.h"

#include <QFile>
#include <cstdint>

#include "base/code_page.h"
#include "base/errors.h"
#include "base/number_format.h"

namespace {

// The list span in years; `BenchListLastDay` ends on the day before 1 January of 1995 + 30, so 31
// December 2024.
constexpr int kListYears = 30;

// A small fixed-seed generator, so inputs are the same on every machine.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : m_state(seed) {}
    std::uint32_t next()
    {
        // One linear congruential step on the 64-bit state, which wraps on overflow as unsigned
        // arithmetic does.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Returns bits 33 to 63 of the new state, so the result is always below 2^31.
        return static_cast<std::uint32_t>(m_state >> 33);
    }
    // Takes the draw modulo `n`, giving 0 to n - 1; `n` must be above zero.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t m_state;
};

}  // namespace

DayNumber BenchListFirstDay()
{
    return DayFromYmd(1995, 1, 1);
}

DayNumber BenchListLastDay()
{
    return DayFromYmd(1995 + kListYears, 1, 1) - 1;
}

DayNumber BenchPaymentDay()
{
    // Thirty days after the last possible entry, so every generated entry is due before the
    // payment.
    return BenchListLastDay() + 30;
}

RateTable MakeBenchRateTable(int rows)
{
    // From five years before the first entry to the last one, evenly spaced.
    const DayNumber first = DayFromYmd(1990, 1, 1);
    const DayNumber last = BenchListLastDay();
    // With 50 rows the span is split into 49 equal gaps; a single row gets step 0 and sits on 1
    // January 1990.
    const double step = rows > 1 ? double(last - first) / (rows - 1) : 0;
    // The seed depends on the row count, so the 50-row and 5 000-row tables draw different but
    // repeatable rates.
    Draw draw(50 + static_cast<std::uint64_t>(rows));
    std::vector<RateRow> oldestFirst;
    const RegionalSettings polish = RegionalSettings::polish();
    for (int i = 0; i < rows; ++i) {
        const DayNumber day = first + static_cast<DayNumber>(i * step);
        // `below(400)` gives 0 to 399, and 399 × 0.05 = 19.95, so rates run from 5 to 24.95 in
        // steps of 0.05.
        const double percent = 5 + draw.below(400) * 0.05;   // 5 % to 25 %
        oldestFirst.push_back(RateRow::added(day, FormatGeneral(percent, polish)));
    }
    // The rows were built oldest first and are handed over reversed, newest first.
    return RateTable::ofRows({oldestFirst.rbegin(), oldestFirst.rend()});
}

BenchRows MakeUnsortedBenchRows(int entries, const RegionalSettings& regional)
{
    BenchRows rows;
    rows.reserve(static_cast<size_t>(entries));
    Draw draw(1000 + static_cast<std::uint64_t>(entries));
    // An inclusive count of days, so `below(span)` can land on the last day too.
    const int span = BenchListLastDay() - BenchListFirstDay() + 1;
    DayNumber previous = BenchListFirstDay();
    for (int i = 1; i <= entries; ++i) {
        // The first entry always draws a fresh day. Because of the short-circuit, `below(10)` is
        // drawn only for later entries, and about one in ten of them repeats the previous day.
        const DayNumber day = (i > 1 && draw.below(10) == 0) ? previous
                                                             : BenchListFirstDay() + draw.below(span);
        previous = day;
        // From 1 to 20 000 hundredths, so 0,01 to 200,00.
        const double amount = (1 + draw.below(20000)) * 0.01;   // 0,01 to 200,00
        rows.push_back({FormatTableDate(day), FormatFixed(amount, 2, regional)});
    }
    return rows;
}

ListEntries MakeBenchEntries(int entries, const RegionalSettings& regional)
{
    ListEntries list = ListEntries::fromRows(MakeUnsortedBenchRows(entries, regional), regional);
    list.sortNewestFirst(regional);
    return list;
}

void WriteBenchListFile(const BenchRows& rows, ListKind kind, const QString& path)
{
    QString text = EntryList(kind, RegionalSettings::polish()).header(0) + QStringLiteral(",Kwota\r\n");
    for (const std::vector<QString>& row : rows) {
        const QString& amount = row[1];
        // Amounts in the regional form hold a decimal comma, such as "12,34", so they are written
        // quoted; otherwise the comma would split the line into three fields.
        text += row[0] + QLatin1Char(',')
                + (amount.contains(QLatin1Char(',')) ? QLatin1Char('"') + amount + QLatin1Char('"') : amount)
                + QStringLiteral("\r\n");
    }
    QFile file(path);
    // A failed open or write throws, with the path in the message.
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeCp1250(text)) < 0)
        throw TamblorError(CannotCreateFileMessage(path));
}
