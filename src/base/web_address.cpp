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
    return address;
}
