/*
 * Checks addresses by parsing them with QUrl in strict mode and keeping only absolute http or
 * https ones with a host.
 */
#include "base/web_address.h"

#include <QUrl>

QString OpenableWebAddress(const QString& text)
{
    const QString address = text.trimmed();
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return QString();
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QString();
    if (url.host().isEmpty())
        return QString();
    // Returns the trimmed text as it was typed, not QUrl's rewriting of it.
    return address;
}

bool IsUnsetWebAddress(const QString& text)
{
    const QString address = text.trimmed().toLower();
    return address.isEmpty() || address == QLatin1String("http://") || address == QLatin1String("https://");
}

bool IsAcceptableWebAddress(const QString& text)
{
    return IsUnsetWebAddress(text) || !OpenableWebAddress(text).isEmpty();
}
