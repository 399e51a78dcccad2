// Benchmarks of the list and table work over generated inputs: lists of 1 000,
// 100 000 and 1 000 000 entries, rate tables of 50 and 5 000 rows.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <memory>

#include "bench_inputs.h"
#include "base/number_format.h"
#include "calc/entry_list.h"
#include "calc/entry_records.h"
#include "calc/list_calculations.h"
#include "calc/list_file.h"
#include "calc/payment_settlement.h"
#include "calc/single_amount.h"
#include "rates/rate_file.h"

namespace {

// Built once, on the first call, and shared by every benchmark below.
const RegionalSettings& Regional()
{
    static const RegionalSettings regional = RegionalSettings::polish();
    return regional;
}

// Inputs are generated once per size and shared by every benchmark.
const ListEntries& SortedEntries(int n)
{
    // Each cache below fills lazily, one size at a time. A returned reference stays valid as other
    // sizes are added, because insertion into a `std::map` does not move existing elements.
    static std::map<int, ListEntries> lists;
    auto it = lists.find(n);
    if (it == lists.end())
        it = lists.emplace(n, MakeBenchEntries(n, Regional())).first;
    return it->second;
}

const BenchRows& UnsortedRows(int n)
{
    static std::map<int, BenchRows> lists;
    auto it = lists.find(n);
    if (it == lists.end())
        it = lists.emplace(n, MakeUnsortedBenchRows(n, Regional())).first;
    return it->second;
}

const RateTable& Table(int m)
{
    static std::map<int, RateTable> tables;
    auto it = tables.find(m);
    if (it == tables.end())
        it = tables.emplace(m, MakeBenchRateTable(m)).first;
    return it->second;
}

// Every generated file lives here. The folder is created on first use, and the directory is
// removed when the static is destroyed at exit.
const QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// The texts of the sorted list's rows, as its file holds them.
const BenchRows& SortedRows(int n)
{
    // Each cached row holds the list's own texts for columns 0 and 1. The file written from them
    // therefore matches what the sorted list would show, newest first.
    static std::map<int, BenchRows> lists;
    auto it = lists.find(n);
    if (it == lists.end()) {
        const ListEntries& entries = SortedEntries(n);
        BenchRows rows;
        for (size_t i = 0; i < entries.size(); ++i)
            rows.push_back({entries.text(i, 0, Regional()), entries.text(i, 1, Regional())});
        it = lists.emplace(n, std::move(rows)).first;
    }
    return it->second;
}

QString ListFile(int n)
{
    // Written only when missing, so each size's file is made once per process and reused by every
    // benchmark that reads it.
    const QString path = Folder().filePath(QStringLiteral("list%1.dat").arg(n));
    if (!QFile::exists(path))
        WriteBenchListFile(SortedRows(n), ListKind::Installments, path);
    return path;
}

// The sorted list of n entries as a page holds it, loaded from its file.
EntryList& LoadedList(int n)
{
    // The list is read from its file and then sorted, once per size. `BM_WriteListFile` and
    // `BM_AddEntry` share it, and `BM_AddEntry` changes it and then restores it.
    static std::map<int, std::unique_ptr<EntryList>> lists;
    auto it = lists.find(n);
    if (it == lists.end()) {
        auto list = std::make_unique<EntryList>(ListKind::Installments, Regional());
        list->read(ListFile(n));
        list->sort();
        it = lists.emplace(n, std::move(list)).first;
    }
    return *it->second;
}

QString TableFile(int m)
{
    const QString path = Folder().filePath(QStringLiteral("table%1.txt").arg(m));
    if (!QFile::exists(path))
        SaveRateTable(Table(m), path);
    return path;
}

void SetEntries(benchmark::State& state, int n)
{
    // Items are entries handled across every iteration; N is the list size, for the complexity
    // fit.
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}

void ListSizes(benchmark::internal::Benchmark* b)
{
    // List sizes only, reported in milliseconds.
    b->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

void ListAndTableSizes(benchmark::internal::Benchmark* b)
{
    // Each of the two table sizes is paired with four list sizes, eight cases in all; `range(0)`
    // is the list size and `range(1)` the table size. 2 000 appears here but not in `ListSizes`.
    for (int m : {50, 5000})
        for (int n : {1000, 2000, 100000, 1000000})
            b->Args({n, m});
    b->Unit(benchmark::kMillisecond);
}

void BM_ReadListFile(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QString path = ListFile(n);
    // The list is built inside the loop, so constructing it counts toward the read time.
    for (auto _ : state) {
        EntryList list(ListKind::Installments, Regional());
        list.read(path);
        benchmark::DoNotOptimize(list);
    }
    SetEntries(state, n);
}
BENCHMARK(BM_ReadListFile)->Apply(ListSizes);

void BM_WriteListFile(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const EntryList& list = LoadedList(n);
    // Every iteration overwrites the same file.
    const QString path = Folder().filePath(QStringLiteral("written.dat"));
    for (auto _ : state)
        list.write(path);
    SetEntries(state, n);
}
BENCHMARK(BM_WriteListFile)->Apply(ListSizes);

void BM_SortList(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Building the unsorted list from its texts is left out of the timing, so only the sort is
        // measured.
        state.PauseTiming();
        ListEntries list = ListEntries::fromRows(UnsortedRows(n), Regional());
        state.ResumeTiming();
        list.sortNewestFirst(Regional());
        benchmark::DoNotOptimize(list);
    }
    SetEntries(state, n);
}
BENCHMARK(BM_SortList)->Apply(ListSizes);

// One entry into a sorted list of n (taken out again, untimed, after each one).
void BM_AddEntry(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    EntryList& list = LoadedList(n);
    // A day in the middle of the list span, so the new entry lands among existing ones and not at
    // an end.
    const DayNumber day = (BenchListFirstDay() + BenchListLastDay()) / 2;
    for (auto _ : state) {
        list.add(day, 123.45);
        // The added entry is found and removed untimed, which brings the list back to n entries
        // before the next iteration. Without this, the list would grow with each iteration.
        state.PauseTiming();
        for (int entry = 0; entry < list.count(); ++entry)
            if (list.entries().date(static_cast<size_t>(entry)) == day && list.entries().amount(static_cast<size_t>(entry)) == 123.45) {
                list.remove(entry);
                break;
            }
        state.ResumeTiming();
    }
    // No items are set here, since each iteration adds a single entry whatever n is.
    state.SetComplexityN(n);
}
BENCHMARK(BM_AddEntry)->Apply(ListSizes);

void BM_ListSum(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListEntries& entries = SortedEntries(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(entries.sum());
    SetEntries(state, n);
}
BENCHMARK(BM_ListSum)->Apply(ListSizes);

void BM_MergeListPeriods(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListEntries& entries = SortedEntries(n);
    const RateTable& table = Table(static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MergeListPeriods(table, entries, +1, std::nullopt));
    SetEntries(state, n);
}
BENCHMARK(BM_MergeListPeriods)->Apply(ListAndTableSizes);

// Every file table of a calculation the same table.
RateTables EveryTable(const RateTable& table)
{
    // Every table file id points at the one table. `Table(m)` keeps that table in a static map, so
    // the pointers outlive the returned set.
    RateTables tables;
    for (const RateTableFile& file : kRateTableFiles)
        tables.setFile(file.id, &table);
    return tables;
}

// The list's texts read into entries, the calculation, and its rows as a
// results grid: the window's "Oblicz" while the list page read its texts at every one.
void BM_InstallmentInterest(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const BenchRows& list = SortedRows(n);
    const RateTable& table = Table(static_cast<int>(state.range(1)));
    const RateTables tables = EveryTable(table);
    for (auto _ : state) {
        // `ListEntries::fromRows` runs inside the loop, so parsing the texts is timed along with
        // the calculation. Set against `BM_InstallmentInterestKeptEntries`, the difference is the
        // cost of that parsing.
        const CalculationResult result = InstallmentInterest(kStatutoryInterest, BenchPaymentDay(),
                                                             ListEntries::fromRows(list, Regional()), tables,
                                                             AppSettings{}, Regional());
        // A refused calculation marks the case as failed, not timed.
        if (result.refusal)
            state.SkipWithError("refused");
        TextGrid rows = ResultsGrid(result, Regional());
        benchmark::DoNotOptimize(rows);
    }
    SetEntries(state, n);
}
BENCHMARK(BM_InstallmentInterest)->Apply(ListAndTableSizes);

// The single-amount page's "Oblicz": a debt over the whole span of the table,
// so that it runs through every rate change, its rows and totals made.
void BM_CalculateSingleAmount(benchmark::State& state)
{
    // The debt runs from the first list day to the payment day, so it crosses every rate change
    // from that day on.
    const RateTables tables = EveryTable(Table(static_cast<int>(state.range(0))));
    SingleAmountRequest request;
    request.kind = kStatutoryInterest;
    request.dueDate = BenchListFirstDay();
    request.paymentDate = BenchPaymentDay();
    request.amount = 12345.67;
    for (auto _ : state) {
        CalculationResult result = CalculateSingleAmount(request, tables, AppSettings{}, Regional());
        if (result.refusal)
            state.SkipWithError("refused");
        TextGrid rows = ResultsGrid(result, Regional());
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_CalculateSingleAmount)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The list page's "Oblicz" as it runs now: the entries the list keeps (read
// once, when the rows came in), the calculation, and its rows as a results grid.
void BM_InstallmentInterestKeptEntries(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // The entries are parsed and sorted once, outside the timing.
    const ListEntries& entries = SortedEntries(n);
    const RateTables tables = EveryTable(Table(static_cast<int>(state.range(1))));
    for (auto _ : state) {
        const CalculationResult result =
            InstallmentInterest(kStatutoryInterest, BenchPaymentDay(), entries, tables, AppSettings{}, Regional());
        if (result.refusal)
            state.SkipWithError("refused");
        TextGrid rows = ResultsGrid(result, Regional());
        benchmark::DoNotOptimize(rows);
    }
    SetEntries(state, n);
}
BENCHMARK(BM_InstallmentInterestKeptEntries)->Apply(ListAndTableSizes);

// The compact entries of the unsorted generated list, in drawn order.
const std::vector<EntryRecord>& UnsortedRecords(int n)
{
    // Records are parsed from the same texts as `UnsortedRows`, with the dates and numbers read
    // the way a stored list is read.
    static std::map<int, std::vector<EntryRecord>> lists;
    auto it = lists.find(n);
    if (it == lists.end()) {
        const BenchRows& list = UnsortedRows(n);
        std::vector<EntryRecord> entries;
        for (const std::vector<QString>& row : list)
            entries.push_back({ParseTableDate(row[0]), ReadStoredNumber(row[1], Regional())});
        it = lists.emplace(n, std::move(entries)).first;
    }
    return it->second;
}

void BM_ReadEntryRecords(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QString path = ListFile(n);
    for (auto _ : state) {
        // An empty result skips the case instead of timing it.
        std::optional<std::vector<EntryRecord>> entries = ReadEntryRecords(path);
        if (!entries)
            state.SkipWithError("left to the grid");
        benchmark::DoNotOptimize(entries);
    }
    SetEntries(state, n);
}
BENCHMARK(BM_ReadEntryRecords)->Apply(ListSizes);

void BM_SortEntryRecords(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy of the drawn order is made untimed in each iteration; sorting the cached
        // vector itself would leave later iterations sorting data already in order.
        std::vector<EntryRecord> entries = UnsortedRecords(n);
        state.ResumeTiming();
        SortEntryRecords(entries);
        benchmark::DoNotOptimize(entries);
    }
    SetEntries(state, n);
}
BENCHMARK(BM_SortEntryRecords)->Apply(ListSizes);

// The calculation over compact entries with the texts of every row made, as
// tamblor-calc prints them.
void BM_InstallmentInterestRecords(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // The records are sorted once, before the loop, and moved into the entries the calculation
    // reads.
    std::vector<EntryRecord> records = UnsortedRecords(n);
    SortEntryRecords(records);
    const ListEntries entries(std::move(records));
    const RateTable& table = Table(static_cast<int>(state.range(1)));
    const RateTables tables = EveryTable(table);
    for (auto _ : state) {
        const CalculationResult result = InstallmentInterest(kStatutoryInterest, BenchPaymentDay(), entries,
                                                             tables, AppSettings{}, Regional());
        if (result.refusal)
            state.SkipWithError("refused");
        // A new row maker is made in each iteration. Every row's six column texts are made, and
        // their lengths are summed so the texts are used.
        ResultRowMaker maker(AppSettings{}.PoPrzecinku, InterestFormat::Fixed, Regional());
        qsizetype characters = 0;
        for (size_t i = 0; i < result.periods.size(); ++i) {
            maker.make(result.periods[i], result.interest[i]);
            for (int column = 0; column < 6; ++column)
                characters += maker.text(column).size();
        }
        benchmark::DoNotOptimize(characters);
    }
    SetEntries(state, n);
}
BENCHMARK(BM_InstallmentInterestRecords)->Apply(ListAndTableSizes);

void BM_AdvanceInterest(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListEntries& entries = SortedEntries(n);
    const RateTable& table = Table(static_cast<int>(state.range(1)));
    const RateTables tables = EveryTable(table);
    // The debt equals the sum of the entries, and it is due the day before the first possible
    // entry.
    const double debt = entries.sum();
    for (auto _ : state) {
        const CalculationResult result = AdvanceInterest(kStatutoryInterest, BenchListFirstDay() - 1, debt,
                                                         entries, tables,
                                                         AppSettings{}, Regional());
        if (result.refusal)
            state.SkipWithError("refused");
        TextGrid rows = ResultsGrid(result, Regional());
        benchmark::DoNotOptimize(rows);
    }
    SetEntries(state, n);
}
BENCHMARK(BM_AdvanceInterest)->Apply(ListAndTableSizes);

// Payments on one debt settled, tax and civil: the generated list taken as the
// payments of a debt as large as their sum, settled on the day after the last.
void BM_SettlePayments(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const RateTable& table = Table(static_cast<int>(state.range(1)));
    const RateTables tables = EveryTable(table);
    SettlementRequest request;
    // The third argument picks the interest kind: 1 for tax, 0 for statutory.
    request.kind = state.range(2) ? kTaxInterest : kStatutoryInterest;
    request.dueDate = BenchListFirstDay() - 1;
    request.settlementDay = BenchPaymentDay();
    request.payments = PaymentsFromEntries(SortedEntries(n));
    // The debt is the sum of the payments, so the payments cover it in full.
    for (const SettlementPayment& payment : request.payments)
        request.debt += payment.amount;
    for (auto _ : state) {
        const SettlementResult result = SettlePayments(request, tables, AppSettings{}, Regional());
        if (result.refusal)
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(result);
    }
    SetEntries(state, n);
}
// Three payment counts × two table sizes × two kinds, twelve cases.
BENCHMARK(BM_SettlePayments)
    ->ArgsProduct({{1000, 100000, 1000000}, {50, 5000}, {1, 0}})
    ->ArgNames({"payments", "rates", "tax"})
    ->Unit(benchmark::kMillisecond);

void BM_LoadRateTable(benchmark::State& state)
{
    const int m = static_cast<int>(state.range(0));
    const QString path = TableFile(m);
    for (auto _ : state) {
        // An empty table is made in each iteration, so each load starts from nothing.
        RateTable table = MakeEmptyRateTable();
        LoadRateTable(table, path);
        benchmark::DoNotOptimize(table);
    }
    // Items are table rows loaded.
    state.SetItemsProcessed(state.iterations() * m);
}
BENCHMARK(BM_LoadRateTable)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

// A hostile list file: one line of `n` double quotes, a single quoted cell
// whose pairs each stand for one quote.
void BM_ReadQuotedListLine(benchmark::State& state)
{
    const qint64 n = state.range(0);
    // The file is written once per size: the header line, then n quote bytes on one line. At the
    // largest size it holds about 50 MB.
    const QString path = Folder().filePath(QStringLiteral("quotes%1.dat").arg(n));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("Termin,Kwota\r\n" + QByteArray(n, '"') + "\r\n") < 0)
            state.SkipWithError("cannot write the input");
    }
    for (auto _ : state) {
        EntryList list(ListKind::Installments, Regional());
        list.read(path);
        benchmark::DoNotOptimize(list);
    }
    // The bytes counted are the quote bytes only, n per read.
    state.SetBytesProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReadQuotedListLine)->Arg(1000000)->Arg(10000000)->Arg(50000000)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies `main`, which runs every registered benchmark.
BENCHMARK_MAIN();
