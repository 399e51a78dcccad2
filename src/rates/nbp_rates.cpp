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

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

#include "base/bounded_file.h"
#include "base/number_format.h"
#include "rates/nbp_xml_bounds.h"

// Sets or replaces the rate from that day, so a later call for the same rate and day wins. Every
// value other than Reference goes to the lombard map.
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
    // upper_bound finds the first change after the day, and the one before it is in force. With
    // changes on 5 March and 1 October, 10 May gives the 5 March rate, while a day before 5 March
    // gives nothing.
    auto after = all.upper_bound(day);
    if (after == all.begin())
        return std::nullopt;
    --after;
    return InForce{after->second, after->first};
}

DayNumber NbpRates::oldestDecision() const
{
    // With one map empty the other decides alone; with both empty the result is kZeroDate.
    if (m_reference.empty() || m_lombard.empty())
        return m_reference.empty() ? (m_lombard.empty() ? kZeroDate : m_lombard.begin()->first)
                                   : m_reference.begin()->first;
    return std::min(m_reference.begin()->first, m_lombard.begin()->first);
}

DayNumber NbpRates::newestDecision() const
{
    if (m_reference.empty() || m_lombard.empty())
        return m_reference.empty() ? (m_lombard.empty() ? kZeroDate : m_lombard.rbegin()->first)
                                   : m_reference.rbegin()->first;
    return std::max(m_reference.rbegin()->first, m_lombard.rbegin()->first);
}

namespace {

const QString kCurrentRoot = QStringLiteral("stopy_procentowe");
const QString kArchiveRoot = QStringLiteral("stopy_procentowe_archiwum");

// A rate as the bank writes it, "3,75" (a point is taken too); never negative.
std::optional<double> ReadNbpPercent(const QString& text)
{
    // Allows one to three whole digits and up to four decimals after a comma or point, with spaces
    // around them: "3,75" and " 12.5 " read, while "-1" and "3,12345" do not.
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\d{1,3})(?:[,.](\\d{1,4}))?\\s*$"));
    const auto match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString plain = match.captured(1);
    // The decimal part is joined with a point for ParsePlainDecimal, so "3,75" becomes "3.75".
    if (!match.captured(2).isEmpty())
        plain += QLatin1Char('.') + match.captured(2);
    return ParsePlainDecimal(plain.toStdString());
}

// A rate in a message as the bank writes it: "3,50", "3,125".
QString NbpPercentText(double percent)
{
    QString text = QString::number(percent, 'f', 4);
    // Trailing zeros are dropped but two decimals stay: 3.5 gives "3.5000", then "3.50", then
    // "3,50"; 3.125 gives "3,125".
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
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
    NbpFileReader(const QByteArray& xml, const QString& source) : m_bytes(xml), m_xml(xml), m_source(source) {}

    // `newestVouched`, when given, takes the newest decision or publication day of the file.
    QString read(NbpRates* rates, DayNumber* newestVouched = nullptr)
    {
        // The bounds are checked on the raw bytes before the stream reads a single token.
        const NbpXmlBounds bounds = CheckNbpXmlBounds(m_bytes);
        if (bounds.fault == NbpXmlBounds::Fault::Dtd)
            return dtdFailure();
        if (bounds.fault == NbpXmlBounds::Fault::BeyondBounds)
            return unknownShape(bounds.detail);

        // The depth marks the first element as the root; deeper elements are matched by name
        // wherever they sit.
        int depth = 0;
        // Helpers such as startRoot report only through failure(), so the loop stops at the next
        // turn after a fault is recorded.
        while (m_error.isEmpty() && !m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                return dtdFailure();
            case QXmlStreamReader::EntityReference:
                return failure(QStringLiteral("zawiera odwołanie do encji, którego pliki NBP nie mają"));
            case QXmlStreamReader::StartElement:
                ++depth;
                if (depth == 1)
                    startRoot();
                else if (m_archive && m_xml.name() == u"pozycje")
                    startGroup();
                else if (m_xml.name() == u"pozycja")
                    readPosition();
                break;
            case QXmlStreamReader::EndElement:
                // A <pozycje> whose date did not read opened no group, so there is none to close.
                if (m_archive && m_xml.name() == u"pozycje" && m_group)
                    endGroup();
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
        // Every rate is compared with those loaded from earlier files before any is stored. One
        // disagreement rejects the whole file, so NbpRates is either left unchanged or gets every
        // rate of the file. The vouched day is the later of the publication day and the newest
        // decision.
        DayNumber newest = m_published;
        for (const auto& [key, found] : m_found) {
            const auto& earlier = rates->changes(key.first);
            const auto same = earlier.find(key.second);
            // Rates are compared as exact doubles; both were read through ReadNbpPercent.
            if (same != earlier.end() && same->second != found.percent)
                return failure(QStringLiteral("podaje stopę %1 od dnia %2 jako %3, a plik wczytany przed nim jako %4")
                                   .arg(found.id, FormatTableDate(key.second), NbpPercentText(found.percent),
                                        NbpPercentText(same->second)));
            newest = std::max(newest, key.second);
        }
        for (const auto& [key, found] : m_found)
            rates->set(key.first, key.second, found.percent);
        if (newestVouched)
            *newestVouched = newest;
        return {};
    }

private:
    struct Found {
        QString id;        // as the file names the rate: "ref"
        QString text;      // as the file writes it: "3,75"
        double percent;
    };
    // The <pozycje> of the archive being read: its day and its rates as written.
    struct Group {
        DayNumber validFrom;
        QStringList content;   // "ref 3,75", in the order of the file
    };

    void startRoot()
    {
        // An unknown root records the fault and the loop ends before the next token; the
        // publication day below is still read.
        if (m_xml.name() == kArchiveRoot)
            m_archive = true;
        else if (m_xml.name() != kCurrentRoot)
            unknownShape(QStringLiteral("element główny <%1>").arg(m_xml.name()));
        // The publication day counts only when it reads; the bank always writes one.
        if (const auto published = ReadIsoDate(m_xml.attributes().value(QStringLiteral("data_publikacji")).toString()))
            m_published = *published;
    }

    bool requiredDate(const QString& element, DayNumber* day)
    {
        // The date must read as an ISO date, or the file fails with the element named.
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

    void startGroup()
    {
        // A nested <pozycje> fails the file, so there is never more than one open group.
        if (m_group) {
            unknownShape(QStringLiteral("<pozycje> wewnątrz <pozycje>"));
            return;
        }
        DayNumber day = kZeroDate;
        if (requiredDate(QStringLiteral("pozycje"), &day))
            m_group = Group{day, {}};
    }

    // The archive may give one day's group twice only with the same content.
    void endGroup()
    {
        Group group = std::move(*m_group);
        m_group.reset();
        // The content is sorted, so the same rates in another order make the same group: "ref
        // 3,75" and "lom 4,25" in either order both join as "lom 4,25, ref 3,75".
        std::sort(group.content.begin(), group.content.end());
        const QString content = group.content.join(QStringLiteral(", "));
        const auto [earlier, first] = m_groups.emplace(group.validFrom, content);
        if (!first && earlier->second != content)
            failure(QStringLiteral("podaje grupę <pozycje> z dnia %1 dwa razy, raz jako %2, raz jako %3")
                        .arg(FormatTableDate(group.validFrom), PolishQuoted(earlier->second),
                             PolishQuoted(content)));
    }

    // A rate of the archive takes its day from the enclosing <pozycje>, one of
    // the current table carries its own.
    void readPosition()
    {
        // After a fault nothing more is recorded, so the first message stays the one reported.
        if (!m_error.isEmpty())
            return;
        const auto attributes = m_xml.attributes();
        const QString id = attributes.value(QStringLiteral("id")).toString();
        const QString text = attributes.value(QStringLiteral("oprocentowanie")).toString().trimmed();
        const auto percent = ReadNbpPercent(text);
        // Every position of an open group joins its content, unknown ids too. A rate that reads is
        // rewritten as NbpPercentText, so "3,750" and "3,75" make the same entry.
        if (m_group)
            m_group->content << id + QLatin1Char(' ') + (percent ? NbpPercentText(*percent) : text);

        const auto rate = RateOfId(id);
        // Ids other than "ref" and "lom" stop here, after joining their group's content.
        if (!rate)
            return;
        DayNumber validFrom = kZeroDate;
        if (m_archive && !m_group) {
            unknownShape(QStringLiteral("<pozycja> poza <pozycje>"));
            return;
        }
        if (m_archive)
            validFrom = m_group->validFrom;
        else if (!requiredDate(QStringLiteral("pozycja"), &validFrom))
            return;
        if (!percent) {
            failure(QStringLiteral("podaje stopę %1 od dnia %2 jako %3, co nie jest liczbą")
                        .arg(id, FormatTableDate(validFrom), PolishQuoted(text)));
            return;
        }
        // try_emplace keeps the first text. The same rate and day given again with an equal value
        // is allowed; a different value fails the file.
        const auto [earlier, first] = m_found.try_emplace({*rate, validFrom}, Found{id, text, *percent});
        if (!first && earlier->second.percent != *percent)
            failure(QStringLiteral("podaje stopę %1 od dnia %2 dwa razy, raz jako %3, raz jako %4")
                        .arg(id, FormatTableDate(validFrom), earlier->second.text, text));
    }

    QString dtdFailure() { return failure(QStringLiteral("zawiera deklarację DTD, której pliki NBP nie mają")); }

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

    // A reference to the caller's bytes: the reader must not outlive them, which holds for the
    // temporaries below.
    const QByteArray& m_bytes;
    QXmlStreamReader m_xml;
    QString m_source;
    // Set once by failure(); every later call returns this first message.
    QString m_error;
    bool m_archive = false;
    // Stays kZeroDate when the root has no readable publication day.
    DayNumber m_published = kZeroDate;
    std::optional<Group> m_group;
    // Lets a later group of the same day be compared with the first one.
    std::map<DayNumber, QString> m_groups;              // every group read, by day
    // Keyed by rate and day, so one file can give each rate only one value per day.
    std::map<std::pair<NbpRate, DayNumber>, Found> m_found;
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
    // The file is read whole, up to kMaxNbpFileBytes, before any XML is looked at.
    switch (ReadWholeFile(path, &bytes, kMaxNbpFileBytes)) {
    case FileRead::CannotOpen:
        return QStringLiteral("Nie można otworzyć pliku %1.").arg(PolishQuoted(path));
    case FileRead::TooLarge:
        return QStringLiteral("Plik %1 jest większy niż 2 MiB, nie jest plikiem stóp procentowych NBP.")
            .arg(PolishQuoted(path));
    case FileRead::Read:
        break;
    }
    DayNumber claimed = kZeroDate;
    const QString error = NbpFileReader(bytes, path).read(rates, &claimed);
    // Only a read without fault vouches for a day. It is the newest day the file claims, capped at
    // the file's modification day when the system gives one, so a file claiming a later day
    // vouches only up to that modification day.
    if (error.isEmpty()) {
        const QDateTime stamped = QFileInfo(path).lastModified();
        rates->vouchFor(stamped.isValid() ? std::min(claimed, FromQDate(stamped.date())) : claimed);
    }
    return error;
}
