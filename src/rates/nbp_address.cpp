/*
 * Checks an address typed for an NBP file and returns a Polish sentence naming its first fault, or
 * an empty text. The scheme is tested first. Then the host and port are cut out of the text by
 * hand, so an empty host or a bad port gets its own message. Only after that does QUrl judge the
 * whole address.
 */
#include "rates/nbp_address.h"

#include <QRegularExpression>
#include <QUrl>

#include "rates/nbp_rates.h"

namespace {

const QString kHttps = QStringLiteral("https://");

// The text between "https://" and the path, without a user part: "host:port".
QString HostAndPort(const QString& address)
{
    QString authority = address.mid(kHttps.size());
    const qsizetype end = authority.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    if (end >= 0)
        authority.truncate(end);
    return authority.section(QLatin1Char('@'), -1);
}

// The port written after the host, or an empty text; an IPv6 host is in brackets.
QString PortText(const QString& hostAndPort)
{
    const qsizetype colon = hostAndPort.lastIndexOf(QLatin1Char(':'));
    // A colon before the last closing bracket lies inside an IPv6 address: "[::1]" has no port,
    // while "[::1]:443" gives "443".
    if (colon < 0 || colon < hostAndPort.lastIndexOf(QLatin1Char(']')))
        return QString();
    return hostAndPort.mid(colon + 1);
}

}  // namespace

QString NbpAddressProblem(const QString& address)
{
    const QString quoted = PolishQuoted(address);
    if (!address.startsWith(kHttps, Qt::CaseInsensitive))
        return QStringLiteral("Adres %1 nie zaczyna się od https:// — stawki NBP są pobierane tylko "
                              "przez połączenie szyfrowane.")
            .arg(quoted);
    const QString hostAndPort = HostAndPort(address);
    const QString port = PortText(hostAndPort);
    // With no port the whole authority is the host; with one, the port and its colon are cut off
    // the end: "h:8443" leaves "h".
    const QString host = port.isNull() ? hostAndPort : hostAndPort.left(hostAndPort.size() - port.size() - 1);
    if (host.isEmpty())
        return QStringLiteral("W adresie %1 brak nazwy serwera po https://.").arg(quoted);
    if (!port.isNull()) {
        bool number = false;
        const qlonglong value = port.toLongLong(&number);
        // Any text that does not read as a whole number, and any number outside 1 to 65535, gives
        // the port message: both "99999" and "80a" fail.
        if (!number || value < 1 || value > 65535)
            return QStringLiteral("W adresie %1 numer portu %2 nie leży między 1 a 65535.")
                .arg(quoted, PolishQuoted(port));
    }
    // QUrl judges whatever the hand checks above leave open; a host it cannot make out gives the
    // general message.
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("Adres %1 nie jest poprawnym adresem internetowym.").arg(quoted);
    return QString();
}
