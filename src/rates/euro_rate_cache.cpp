/*
 * Reads, writes and queries the JSON file of cached euro rates. LoadEuroRateCache parses and
 * checks the whole file. EuroRateCacheBytes writes a rate map as text, and AddToEuroRateCache
 * merges new rates into what is stored and replaces the file. FindEuroRate ties them together: a
 * cache lookup, then a fetch from an address or a read from a local file, parsing with
 * ReadNbpEuroRates, and finally adding every rate read to the cache.
 */
#include "rates/euro_rate_cache.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "base/bounded_file.h"
#include "base/errors.h"
#include "base/plain_values.h"
#include "base/safe_save.h"
#include "rates/nbp_rates.h"

namespace {

const QString kFormat = QStringLiteral("tamblor-eur-rates");
constexpr int kVersion = 1;

// Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are not
// doubled again: a"b becomes "a\"b". Other control characters pass through unchanged.
QString Quoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

[[noreturn]] void ThrowUnreadable(const QString& path, const QString& why)
{
    throw TamblorError(QString::fromUtf8("Plik kursów euro %1 nie daje się odczytać (%2); usuń go, a kursy zostaną "
                                         "pobrane ponownie")
                           .arg(PolishQuoted(path), why));
}

// Any source containing "://" is fetched through the callback. Anything else is read as a local
// file path.
bool IsAddress(const QString& source)
{
    return source.contains(QLatin1String("://"));
}

}  // namespace

EuroRates LoadEuroRateCache(const QString& path)
{
    // A missing file means an empty cache, not an error. A file that exists but does not read
    // throws.
    if (!QFileInfo::exists(path))
        return {};
    QByteArray bytes;
    if (ReadWholeFile(path, &bytes, kMaxNbpFileBytes) != FileRead::Read)
        ThrowUnreadable(path, QString::fromUtf8("nie można go otworzyć albo jest za duży"));
    QJsonParseError error;
    // A document that parses but is not an object gives an empty object here, which then fails the
    // format check below.
    const QJsonObject json = QJsonDocument::fromJson(bytes, &error).object();
    if (error.error != QJsonParseError::NoError)
        ThrowUnreadable(path, error.errorString());
    // A missing "version" reads as 0, so it fails the check like a wrong one.
    if (json.value("format").toString() != kFormat || json.value("version").toInt() != kVersion)
        ThrowUnreadable(path, QString::fromUtf8("nie jest to plik „%1” w wersji %2").arg(kFormat).arg(kVersion));
    EuroRates rates;
    for (const QJsonValue& value : json.value("rates").toArray()) {
        const QJsonObject row = value.toObject();
        const std::optional<DayNumber> day = ReadIsoDate(row.value("date").toString());
        const std::optional<double> mid = ReadPlainRate(row.value("mid").toString());
        // The date and the mid rate must both parse, and the rate must be positive. The negated
        // comparison also rejects NaN. The row number in the message is the count of rows stored
        // so far plus one.
        if (!day || !mid || !(*mid > 0))
            ThrowUnreadable(path, QString::fromUtf8("wiersz %1 nie jest kursem z datą").arg(rates.size() + 1));
        // The rate is kept as whole ten-thousandths, rounded half up. For "4.3195", 4.3195 * 10000
        // may come out as 43194.99…, and adding 0.5 before truncating still gives 43195. A later
        // row with the same date overwrites an earlier one.
        rates[*day] = {*day, static_cast<qint64>(*mid * 10000.0 + 0.5), row.value("table").toString()};
    }
    return rates;
}

QByteArray EuroRateCacheBytes(const EuroRates& rates)
{
    QStringList rows;
    // The map iterates in ascending day order, so the file is always written sorted by date.
    for (const auto& [day, rate] : rates)
        rows << QStringLiteral("    {\"date\": %1, \"mid\": %2, \"table\": %3}")
                    .arg(Quoted(FormatTableDate(day)), Quoted(PlainRate(rate.zloty())), Quoted(rate.table));
    // join leaves no trailing comma. An empty map gives an empty "rates" array, which is still
    // valid JSON.
    return QStringLiteral("{\n  \"format\": %1,\n  \"version\": %2,\n  \"rates\": [\n%3\n  ]\n}\n")
        .arg(Quoted(kFormat))
        .arg(kVersion)
        .arg(rows.join(QStringLiteral(",\n")))
        .toUtf8();
}

void AddToEuroRateCache(const QString& path, const EuroRates& added)
{
    // The existing file is loaded first, so its rates are kept. If it does not read, this throws
    // before anything is written. On a day present in both, the added rate wins.
    EuroRates rates = LoadEuroRateCache(path);
    for (const auto& [day, rate] : added)
        rates[day] = rate;
    // The result of mkpath is not checked here: a folder that cannot be made shows up as the
    // failure of ReplaceFileContents.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!ReplaceFileContents(path, EuroRateCacheBytes(rates)))
        throw TamblorError(CannotCreateFileMessage(path));
}

std::optional<EuroRate> FindEuroRate(DayNumber day, const EuroRateSource& source, const EuroRateFetch& fetch,
                                     QString* error)
{
    // The cache is looked up only when no explicit source is given. An explicit source is always
    // read, but its rates are still added to the cache when cachePath is set.
    const bool cacheFirst = source.from.isEmpty();
    if (cacheFirst && !source.cachePath.isEmpty()) {
        const EuroRates cached = LoadEuroRateCache(source.cachePath);
        const auto found = cached.find(day);
        if (found != cached.end())
            return found->second;
    }
    const QString from = cacheFirst ? NbpEuroRateAddress(day) : source.from;
    QByteArray answer;
    // The fetch callback sets *error itself. On the file path, a successful read leaves *error
    // untouched, so the caller must pass it empty.
    if (IsAddress(from)) {
        *error = fetch(from, &answer);
    } else if (ReadWholeFile(from, &answer, kMaxNbpFileBytes) != FileRead::Read) {
        *error = CannotOpenFileMessage(from);
    }
    std::vector<EuroRate> rates;
    if (error->isEmpty())
        *error = ReadNbpEuroRates(answer, from, &rates);
    if (!error->isEmpty())
        return std::nullopt;
    // Every rate in the answer is kept, not only the requested day, so one fetch fills the cache
    // for other days as well.
    EuroRates read;
    for (const EuroRate& rate : rates)
        read[rate.day] = rate;
    const auto found = read.find(day);
    // When the answer lacks the day, nothing is written to the cache.
    if (found == read.end()) {
        *error = QString::fromUtf8("%1 nie podaje kursu euro z dnia %2.").arg(PolishQuoted(from), FormatTableDate(day));
        return std::nullopt;
    }
    // A failure to write the cache throws TamblorError out of this function, even though the rate
    // itself was found.
    if (!source.cachePath.isEmpty())
        AddToEuroRateCache(source.cachePath, read);
    return found->second;
}
