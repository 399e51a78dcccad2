/*
 * Reads the NBP web API's answer for euro table A, in JSON or XML, into EuroRate rows sorted by
 * day. ReadNbpEuroRates caps the size and picks a reader by the first non-blank byte. ReadJson and
 * ReadXml each collect raw texts per rate. CheckedRates alone checks the table letter, currency,
 * dates and rate range, and it writes `rates` only after every entry has passed, so on any failure
 * the output keeps what it held.
 */
#include "rates/nbp_euro_rates.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>

#include "base/plain_values.h"
#include "rates/nbp_rates.h"

namespace {

constexpr qint64 kMinTenThousandths = 1;          // 0,0001 zł
constexpr qint64 kMaxTenThousandths = 10000000;   // 1000 zł

struct RawRate {
    QString table;
    QString day;
    QString mid;
};

// "4.2345" as the API writes the mid rate; JSON numbers come as their shortest text.
std::optional<qint64> TenThousandthsOf(const QString& mid)
{
    const std::optional<double> rate = ReadPlainRate(mid);
    if (!rate)
        return std::nullopt;
    // Adding 0.5 before truncation rounds to the nearest unit, so 4.2345 read as 42344.99999…
    // still gives 42345.
    return static_cast<qint64>(*rate * 10000.0 + 0.5);
}

QString CheckedRates(const QString& table, const QString& code, const std::vector<RawRate>& raw,
                     const QString& source, std::vector<EuroRate>* rates)
{
    const QString notEuro = QString::fromUtf8("Plik %1 nie jest tabelą A kursów euro NBP").arg(PolishQuoted(source));
    // The table letter must be exactly "A", while the code matches regardless of case, so "eur"
    // passes.
    if (table != QLatin1String("A") || code.compare(QLatin1String("EUR"), Qt::CaseInsensitive) != 0)
        return notEuro + QString::fromUtf8(" (tabela „%1”, waluta „%2”).").arg(table, code);
    std::vector<EuroRate> read;
    for (const RawRate& rate : raw) {
        const std::optional<DayNumber> day = ReadIsoDate(rate.day);
        const std::optional<qint64> mid = TenThousandthsOf(rate.mid);
        // The first bad entry fails the whole answer; within one entry a date fault is reported
        // before a rate fault.
        if (!day)
            return notEuro + QString::fromUtf8(" („%1” nie jest datą).").arg(rate.day);
        if (!mid || *mid < kMinTenThousandths || *mid > kMaxTenThousandths)
            return notEuro + QString::fromUtf8(" (kurs „%1” z %2 nie jest kursem złotego do euro).").arg(rate.mid, rate.day);
        // The table field takes the entry's number ("no" in JSON, <No> in XML), not the table
        // letter.
        read.push_back({*day, *mid, rate.table});
    }
    // Days that repeat are all kept, in no set order among themselves.
    std::sort(read.begin(), read.end(), [](const EuroRate& a, const EuroRate& b) { return a.day < b.day; });
    *rates = std::move(read);
    return QString();
}

QString ReadJson(const QJsonObject& answer, const QString& source, std::vector<EuroRate>* rates)
{
    std::vector<RawRate> raw;
    // A missing "rates" array gives no raw rows, and CheckedRates then succeeds with an empty list
    // when table and code fit.
    for (const QJsonValue& value : answer.value("rates").toArray()) {
        const QJsonObject rate = value.toObject();
        const QJsonValue mid = rate.value("mid");
        raw.push_back({rate.value("no").toString(), rate.value("effectiveDate").toString(),
                       mid.isDouble() ? QString::number(mid.toDouble(), 'f', 4) : mid.toString()});
    }
    return CheckedRates(answer.value("table").toString(), answer.value("code").toString(), raw, source, rates);
}

QString ReadXml(const QByteArray& answer, const QString& source, std::vector<EuroRate>* rates)
{
    QXmlStreamReader xml(answer);
    QString table;
    QString code;
    std::vector<RawRate> raw;
    while (!xml.atEnd()) {
        xml.readNext();
        // Any DTD ends the read at once, before any element is taken.
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return QString::fromUtf8("Plik %1 zawiera DTD; NBP nie używa DTD.").arg(PolishQuoted(source));
        if (!xml.isStartElement())
            continue;
        // Elements match by name at any depth. No, EffectiveDate and Mid fill the newest Rate and
        // are passed over before the first Rate.
        const QStringView name = xml.name();
        if (name == QLatin1String("Table"))
            table = xml.readElementText();
        else if (name == QLatin1String("Code"))
            code = xml.readElementText();
        else if (name == QLatin1String("Rate"))
            raw.push_back({});
        else if (name == QLatin1String("No") && !raw.empty())
            raw.back().table = xml.readElementText();
        else if (name == QLatin1String("EffectiveDate") && !raw.empty())
            raw.back().day = xml.readElementText();
        else if (name == QLatin1String("Mid") && !raw.empty())
            raw.back().mid = xml.readElementText();
    }
    if (xml.hasError())
        return QString::fromUtf8("Plik %1 nie jest poprawnym XML-em: %2.").arg(PolishQuoted(source), xml.errorString());
    return CheckedRates(table, code, raw, source, rates);
}

}  // namespace

QString NbpEuroRateAddress(DayNumber day)
{
    return QStringLiteral("https://api.nbp.pl/api/exchangerates/rates/a/eur/%1/?format=json").arg(FormatTableDate(day));
}

QString ReadNbpEuroRates(const QByteArray& answer, const QString& source, std::vector<EuroRate>* rates)
{
    // The size is checked before any parsing.
    if (answer.size() > kMaxNbpFileBytes)
        return QString::fromUtf8("Plik %1 jest za duży, nie jest tabelą kursów NBP.").arg(PolishQuoted(source));
    // Leading whitespace is ignored. An answer whose first byte is "<" goes to the XML reader;
    // anything else is tried as JSON.
    const QByteArray start = answer.trimmed().left(1);
    if (start == "<")
        return ReadXml(answer, source, rates);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    // A JSON array or a bare value fails here too, since only an object can hold the table.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QString::fromUtf8("Plik %1 nie jest tabelą A kursów euro NBP (ani JSON, ani XML).").arg(PolishQuoted(source));
    return ReadJson(document.object(), source, rates);
}
