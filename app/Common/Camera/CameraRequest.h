#pragma once

#include "calorix/common/CameraSignature.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

// The program's signed requests to the camera's measurement HTTP interface, as plain functions:
// the parameter document, the signature, the header list and the reply rules. HttpInterface sends
// what these build. The camera checks every byte, so the recipe below is the camera's, not ours
// to change.

// One album of an uploaded task.
struct HttpAlbumInfo {
    qint32 sn = 0;
    QString name;
};

// One task of the upload; time in milliseconds since 1970-01-01 00:00 UTC.
struct HttpTaskInfo {
    QString name;
    QString address;
    qint64 time = 0;
    std::vector<HttpAlbumInfo> album_list;
};

namespace camerarequest {

constexpr char kDeviceInfoPath[] = "/api/v1/measure/getDeviceInfo";
constexpr char kTaskListPath[] = "/api/v1/measure/setTaskList";
constexpr const char* kAlgorithm = calorix::kCameraSignatureAlgorithm;
constexpr char kContentType[] = "application/json;charset=utf-8";
// The form prefix of the task-list body; the signature covers the document without it.
constexpr char kTaskListBodyPrefix[] = "jsonObject=";
// Replies above this size are refused without being read further.
constexpr qint64 kMaxReplyBytes = 64 * 1024;
// Replies nested deeper than this are refused.
constexpr int kMaxReplyDepth = 64;
// A device type longer than this, or with control characters, counts as missing.
constexpr int kMaxDeviceTypeLength = 64;

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// A request ready to send: its path, body and headers in sending order.
struct SignedRequest {
    QByteArray path;
    QByteArray body;
    HeaderList headers;
};

// 64 lower-case hex digits of the SHA-256 of bytes.
QByteArray sha256Hex(const QByteArray& bytes);

// The task document J: {"task_list":[...]} in compact JSON with members in ascending key order (a
// task's come out address, album_list, name, time; an album's name, sn); "time" and "sn" are
// integers. Texts are UTF-8.
QByteArray taskListDocument(const std::vector<HttpTaskInfo>& tasks);

// The signature: lower-case hex SHA-256 of the lower-case hex SHA-256 of the sign string
// "POST" \n path \n timestamp \n applicationId \n "OV-Algorithm-Sha256" \n bodyHashHex, where each
// separator is a backslash and a lower-case n (not a line feed).
QByteArray signature(const QByteArray& path, qint64 timestampMs, const QByteArray& applicationId,
                     const QByteArray& bodyHashHex);

// The device-information request: an empty body whose signature hashes "{}".
SignedRequest deviceInfoRequest(qint64 timestampMs, const QByteArray& applicationId);
// The task-list request: the body "jsonObject=" + J (not URL-encoded); the signature hashes J.
SignedRequest taskListRequest(const std::vector<HttpTaskInfo>& tasks, qint64 timestampMs,
                              const QByteArray& applicationId);

// Reply rules; 0 for success, -1 otherwise. getDeviceInfo needs a JSON object with "retmsg" the
// string "success" and "message" an object; the device type is message's "device_type" string,
// empty when missing, not a string, too long or holding control characters. deviceType is set only
// on success (and ignored when null).
int parseDeviceInfoReply(const QByteArray& body, QString* deviceType);
// setTaskList needs only "retmsg", the string "success".
int parseTaskListReply(const QByteArray& body);

// A camera address the client will send to: a dotted IPv4 address, or a host name of letters,
// digits, dots and hyphens beginning with a letter or digit (at most 253 characters).
bool isValidHost(const QString& host);
// A decimal port 1..65535 (digits only).
bool isValidPort(const QString& port);

} // namespace camerarequest
