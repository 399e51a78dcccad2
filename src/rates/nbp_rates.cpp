// The two NBP files, read as a stream:
//
//   <stopy_procentowe data_publikacji="2026-03-05">            the current table
//     <tabela id="stoproc" ...>
//       <pozycja id="ref" oprocentowanie="3,75" obowiazuje_od="2026-03-05"/>
//       <pozycja id="lom" oprocentowanie="4,25" obowiazuje_od="2026-03-05"/>
//
//   <stopy_procentowe_archiwum data_publikacji="...">          the archive
//     <pozycje obowiazuje_od="2026-03-05">
//       <pozycja id="ref" oprocentowanie="3,75"/>
//       <pozycja id="lom" oprocentowanie="4,25"/>
//
// Other rates ("dep", "red", "dys") and other attributes are passed over.
#include "rates/nbp_rates.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include "base/bounded_file.h"
#include "base/number_format.h"

void NbpRates::set(NbpRate rate, DayNumber validFrom, double percent)
{
    (rate == NbpRate::Reference ? m_reference : m_lombard)[validFrom] = percent;
}

const std::map<DayNumber, double>& NbpRates::changes(NbpRate rate) const
{
    return rate == NbpRate::Reference ? m_reference : m_lombard;
}

std::optional<NbpRates::InForce> NbpRates::inForce(NbpRate rate, DayNumber day) const
{
    const auto& all = changes(rate);
    auto after = all.upper_bound(day);
    if (after == all.begin())
        return std::nullopt;
    --after;
    return InForce{after->second, after->first};
}

DayNumber NbpRates::newestDecision() const
{
    DayNumber newest = kZeroDate;
    if (!m_reference.empty())
        newest = std::max(newest, m_reference.rbegin()->first);
    if (!m_lombard.empty())
        newest = std::max(newest, m_lombard.rbegin()->first);
    return newest;
}

namespace {

const QString kCurrentRoot = QStringLiteral("stopy_procentowe");
const QString kArchiveRoot = QStringLiteral("stopy_procentowe_archiwum");

// A rate as the bank writes it, "3,75" (a point is taken too); never negative.
std::optional<double> ReadNbpPercent(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\d{1,3})(?:[,.](\\d{1,4}))?\\s*$"));
    const auto match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString plain = match.captured(1);
    if (!match.captured(2).isEmpty())
        plain += QLatin1Char('.') + match.captured(2);
    return ParsePlainDecimal(plain.toStdString());
}

std::optional<NbpRate> RateOfId(QStringView id)
{
    if (id == u"ref")
        return NbpRate::Reference;
    if (id == u"lom")
        return NbpRate::Lombard;
    return std::nullopt;
}

// One pass over the file; the first fault ends it with its message.
class NbpFileReader {
public:
    NbpFileReader(const QByteArray& xml, const QString& source) : m_xml(xml), m_source(source) {}

    QString read(NbpRates* rates)
    {
        int depth = 0;
        // The day of the archive's <pozycje obowiazuje_od> being read, if any.
        DayNumber groupDate = kZeroDate;
        bool inGroup = false;
        while (m_error.isEmpty() && !m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                return failure(QStringLiteral("zawiera deklarację DTD, której pliki NBP nie mają"));
            case QXmlStreamReader::EntityReference:
                return failure(QStringLiteral("zawiera odwołanie do encji, którego pliki NBP nie mają"));
            case QXmlStreamReader::StartElement:
                ++depth;
                if (depth == 1)
                    startRoot();
                else if (m_archive && m_xml.name() == u"pozycje")
                    inGroup = requiredDate(QStringLiteral("pozycje"), &groupDate);
                else if (m_xml.name() == u"pozycja")
                    readPosition(inGroup, groupDate);
                break;
            case QXmlStreamReader::EndElement:
                if (m_archive && m_xml.name() == u"pozycje")
                    inGroup = false;
                --depth;
                break;
            default:
                break;
            }
        }
        if (!m_error.isEmpty())
            return m_error;
        if (m_xml.hasError())
            return failure(QStringLiteral("nie jest poprawnym plikiem XML (wiersz %1)").arg(m_xml.lineNumber()));
        if (m_found.empty())
            return unknownShape(QStringLiteral("brak stopy referencyjnej i lombardowej"));
        for (const Found& found : m_found)
            rates->set(found.rate, found.validFrom, found.percent);
        return {};
    }

private:
    struct Found {
        NbpRate rate;
        DayNumber validFrom;
        double percent;
    };

    void startRoot()
    {
        if (m_xml.name() == kArchiveRoot)
            m_archive = true;
        else if (m_xml.name() != kCurrentRoot)
            unknownShape(QStringLiteral("element główny <%1>").arg(m_xml.name()));
    }

    bool requiredDate(const QString& element, DayNumber* day)
    {
        const QString text = m_xml.attributes().value(QStringLiteral("obowiazuje_od")).toString();
        const auto read = ReadIsoDate(text);
        if (!read) {
            failure(QStringLiteral("podaje w <%1> datę obowiązywania %2, która nie jest datą")
                        .arg(element, PolishQuoted(text)));
            return false;
        }
        *day = *read;
        return true;
    }

    // A rate of the archive takes its day from the enclosing <pozycje>, one of
    // the current table carries its own.
    void readPosition(bool inGroup, DayNumber groupDate)
    {
        if (!m_error.isEmpty())
            return;
        const auto attributes = m_xml.attributes();
        const auto rate = RateOfId(attributes.value(QStringLiteral("id")));
        if (!rate)
            return;
        DayNumber validFrom = groupDate;
        if (m_archive && !inGroup) {
            unknownShape(QStringLiteral("<pozycja> poza <pozycje>"));
            return;
        }
        if (!m_archive && !requiredDate(QStringLiteral("pozycja"), &validFrom))
            return;
        const QString text = attributes.value(QStringLiteral("oprocentowanie")).toString();
        const auto percent = ReadNbpPercent(text);
        if (!percent) {
            failure(QStringLiteral("podaje stopę %1 od dnia %2 jako %3, co nie jest liczbą")
                        .arg(attributes.value(QStringLiteral("id")).toString(), FormatTableDate(validFrom),
                             PolishQuoted(text)));
            return;
        }
        m_found.push_back({*rate, validFrom, *percent});
    }

    QString unknownShape(const QString& detail)
    {
        return failure(QStringLiteral("ma nieznany układ, nie jest tabelą stóp procentowych NBP (%1)").arg(detail));
    }

    QString failure(const QString& what)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("Plik %1 %2.").arg(PolishQuoted(m_source), what);
        return m_error;
    }

    QXmlStreamReader m_xml;
    QString m_source;
    QString m_error;
    bool m_archive = false;
    std::vector<Found> m_found;
};

}  // namespace

QString PolishQuoted(const QString& text)
{
    return QStringLiteral("„") + text + QStringLiteral("”");
}

QString ReadNbpRatesXml(const QByteArray& xml, const QString& source, NbpRates* rates)
{
    return NbpFileReader(xml, source).read(rates);
}

QString ReadNbpRatesFile(const QString& path, NbpRates* rates)
{
    QByteArray bytes;
    switch (ReadWholeFile(path, &bytes, kMaxNbpFileBytes)) {
    case FileRead::CannotOpen:
        return QStringLiteral("Nie można otworzyć pliku %1.").arg(PolishQuoted(path));
    case FileRead::NotRegular:
        return QStringLiteral("%1 nie jest zwykłym plikiem; stawki NBP są czytane tylko ze zwykłego pliku.")
            .arg(PolishQuoted(path));
    case FileRead::TooLarge:
        return QStringLiteral("Plik %1 jest większy niż 2 MiB, nie jest plikiem stóp procentowych NBP.")
            .arg(PolishQuoted(path));
    case FileRead::Read:
        break;
    }
    return ReadNbpRatesXml(bytes, path, rates);
}
