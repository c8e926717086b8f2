/*
 * Builds the address of a web map page from a configured host and a latitude and longitude, and
 * opens it. The host is checked before an address is put together, and a refused host travels on
 * as an empty QUrl, which openPosition() turns into a message box. The button texts rest on the
 * same check, so the tool tip and the click agree on whether a host is usable.
 */
#include "UI/Common/GeocoderLink.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/UrlOpener.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QtDebug>

namespace geocoderlink {

bool isValidHost(const QString& host)
{
    // One to 253 characters before the port, a letter or digit at both ends. The single optional
    // colon belongs to the port, so IPv6 addresses are refused.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]{0,251}[A-Za-z0-9])?(?::([0-9]{1,5}))?$"));
    const QRegularExpressionMatch match = pattern.match(host);
    if (!match.hasMatch())
        return false;
    const QString port = match.captured(1);
    // Five digits can exceed the port range: "host:8080" passes, "host:70000" and "host:0" match
    // the pattern but fail here.
    return port.isEmpty() || (port.toInt() >= 1 && port.toInt() <= 65535);
}

QUrl positionUrl(const QString& host, double latitude, double longitude)
{
    if (!isValidHost(host))
        return QUrl();
    // After the check a colon can only be the port separator.
    const int colon = host.indexOf(QLatin1Char(':'));
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(colon < 0 ? host : host.left(colon));
    if (colon >= 0)
        url.setPort(host.mid(colon + 1).toInt());
    url.setPath(QStringLiteral("/geocoder"));
    QUrlQuery query;
    // QString::number ignores the locale, so the decimal point never becomes a comma that would
    // clash with the separator: 31.234567 and 120.5 give "31.2346,120.5".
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

bool hasConfiguredHost()
{
    return isValidHost(ConfigInfo::instance().getGeocoderHost());
}

QString missingHostText()
{
    const QString file = ConfigInfo::filePath();
    const QString text = translateKey("IMAGE_ANALYSE_POS_NOTES_NO_MAP");
    // A translation without the place of the file still names the setting.
    if (!text.contains(QLatin1String("%1")))
        return text;
    return text.arg(file.isEmpty() ? QStringLiteral("configinfo.ini") : QDir::toNativeSeparators(file));
}

QString positionButtonToolTip()
{
    const QString name = translateKey("IMAGE_ANALYSE_POS_NOTES");
    return hasConfiguredHost() ? name : name + QLatin1Char('\n') + missingHostText();
}

void openPosition(QWidget* parent, double latitude, double longitude)
{
    const QUrl url = positionUrl(latitude, longitude);
    if (url.isValid()) {
        UrlOpener::openUrl(url);
        return;
    }
    qWarning() << "no web map: configinfo.ini names no usable geocoder host (WebMap/geocoder_host)";
    auto* box = new CustomWarningBox(parent);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setText(missingHostText());
    box->exec();
    // exec() returns only after the box is closed, so it can be released now.
    box->deleteLater();
}

} // namespace geocoderlink
