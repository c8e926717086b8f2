#pragma once

#include "Common/Camera/CameraRequest.h"

#include <QByteArray>
#include <QString>

class QObject;

// The HTTP exchange of HttpInterface lives in a plugin module beside the program
// (libcalorix_camera_exchange.so) with the network library under it, loaded at the first request
// to a camera rather than before main.

// Sends request as a POST to http://host:port over no proxy and waits in a local event loop at most
// replyTimeoutMs; true with the reply's body when a complete reply without network or HTTP error
// came in time. The wait also ends when caller is destroyed (then false).
using CameraExchangeEntry = bool (*)(QObject* caller, const QString& host, const QString& port,
                                     const camerarequest::SignedRequest& request, int replyTimeoutMs,
                                     QByteArray& replyBody);
constexpr const char kCameraExchangeEntry[] = "calorixCameraExchange";
constexpr const char kCameraExchangeModule[] = "libcalorix_camera_exchange.so";
