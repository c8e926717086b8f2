#include "UI/Common/GeocoderLink.h"

#include "Common/ConfigInfo.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace geocoderlink {

bool isValidHost(const QString& host)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]{0,251}[A-Za-z0-9])?(?::([0-9]{1,5}))?$"));
    const QRegularExpressionMatch match = pattern.match(host);
    if (!match.hasMatch())
        return false;
    const QString port = match.captured(1);
    return port.isEmpty() || (port.toInt() >= 1 && port.toInt() <= 65535);
}

QUrl positionUrl(const QString& host, double latitude, double longitude)
{
    if (!isValidHost(host))
        return QUrl();
    const int colon = host.indexOf(QLatin1Char(':'));
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(colon < 0 ? host : host.left(colon));
    if (colon >= 0)
        url.setPort(host.mid(colon + 1).toInt());
    url.setPath(QStringLiteral("/geocoder"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("location"), QString::number(latitude, 'g', 6) + QLatin1Char(',') +
                                                       QString::number(longitude, 'g', 6));
    query.addQueryItem(QStringLiteral("coord_type"), QStringLiteral("wgs84"));
    query.addQueryItem(QStringLiteral("output"), QStringLiteral("html"));
    url.setQuery(query);
    return url;
}

QUrl positionUrl(double latitude, double longitude)
{
    return positionUrl(ConfigInfo::instance().getGeocoderHost(), latitude, longitude);
}

} // namespace geocoderlink
