#pragma once

#include <QString>
#include <QUrl>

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

} // namespace geocoderlink
