#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// The web map page that shows where a picture was taken: "http://<host>/geocoder" with the query
// "location" (latitude and longitude, 6 significant digits each, joined by ","), "coord_type"
// "wgs84" and "output" "html". The host comes from the configuration file (group "WebMap", key
// "geocoder_host"); the image page and the file manager both open it.
namespace geocoderlink {

// A host name or address of host-name characters with an optional port ("maps.example.com",
// "10.0.0.2:8080").
bool isValidHost(const QString& host);
// The page for the position; an empty address when the host is not valid.
QUrl positionUrl(const QString& host, double latitude, double longitude);
// The same with the configured host.
QUrl positionUrl(double latitude, double longitude);

// Whether the configuration file names a usable host.
bool hasConfiguredHost();
// What a position button needs while no usable host is configured: the setting and the file that
// holds it, in the current language.
QString missingHostText();
// The tool tip of a position button: its name, and while no usable host is configured what it needs.
QString positionButtonToolTip();
// Opens the position on the configured web map in the user's browser; without a usable host, a
// message box (parent parent) that names the setting instead of silence.
void openPosition(QWidget* parent, double latitude, double longitude);

} // namespace geocoderlink
