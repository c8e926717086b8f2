/*
 * Builds the signed requests for the camera and judges its replies, without doing any network work
 * itself. A request starts as a JSON document, which is hashed; the hash, path, timestamp and
 * application id go into the signature, and the headers carry the same timestamp and id that were
 * signed. Replies pass through one guarded parser and a check of "retmsg" before anything else in
 * them is read. The functions share no mutable state, so they can be called in any order.
 */
#include "Common/Camera/CameraRequest.h"

#include "calorix/common/CameraSignature.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <Poco/Exception.h>
#include <Poco/JSON/Object.h>
#include <Poco/JSON/Parser.h>

#include <exception>
#include <string>
#include <typeinfo>

namespace camerarequest {

namespace {

// hashedDocument and body are separate because what is signed is not what is sent: the device
// request signs "{}" but sends nothing, and the task list signs its JSON without the form prefix.
// The one timestampMs feeds both the header and the signature, which could disagree if the clock
// were read twice.
SignedRequest signedRequest(const char* path, const QByteArray& hashedDocument, const QByteArray& body,
                            qint64 timestampMs, const QByteArray& applicationId)
{
    SignedRequest request;
    request.path = QByteArray(path);
    request.body = body;
    const QByteArray bodyHash = sha256Hex(hashedDocument);
    request.headers = {
        {"Content-Type", kContentType},
        {"OV-AppId", applicationId},
        {"OV-Timestamp", QByteArray::number(timestampMs)},
        {"OV-Algorithm", kAlgorithm},
        {"OV-Signature", signature(request.path, timestampMs, applicationId, bodyHash)},
    };
    return request;
}

// The reply's top-level object; false for anything that is not a JSON object. Replies are read
// with Poco's parser, depth-limited: Qt 5's parser leaks the first value of some duplicated keys,
// and a camera's reply is outside input.
bool replyObject(const QByteArray& body, Poco::JSON::Object::Ptr& object)
{
    // Checked before any parsing: 65536 bytes are still accepted, 65537 are not.
    if (body.size() > kMaxReplyBytes)
        return false;
    try {
        Poco::JSON::Parser parser;
        parser.setDepth(kMaxReplyDepth);
        const Poco::Dynamic::Var document = parser.parse(std::string(body.constData(), size_t(body.size())));
        // An array at the top level parses without error, so the type is checked before the
        // extraction, which throws on a mismatch.
        if (document.type() != typeid(Poco::JSON::Object::Ptr))
            return false;
        object = document.extract<Poco::JSON::Object::Ptr>();
        return !object.isNull();
    } catch (const Poco::Exception&) {
        // Malformed or too deeply nested text makes the parser throw; the handlers turn that into
        // a plain refusal, so the callers only have to test a bool.
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// The member's text when it is a JSON string.
bool stringMember(const Poco::JSON::Object::Ptr& object, const char* name, std::string& text)
{
    // A missing member comes back as an empty value, so absence and a wrong type both end in false
    // with text untouched.
    const Poco::Dynamic::Var value = object->get(name);
    if (value.type() != typeid(std::string))
        return false;
    text = value.extract<std::string>();
    return true;
}

bool isSuccessMessage(const Poco::JSON::Object::Ptr& reply)
{
    std::string retmsg;
    return stringMember(reply, "retmsg", retmsg) && retmsg == "success";
}

bool isPrintable(const QString& text)
{
    for (const QChar character : text) {
        // This category includes tab and line feed, so they fail as well; an empty text passes.
        if (character.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

QByteArray sha256Hex(const QByteArray& bytes)
{
    return QByteArray::fromStdString(calorix::sha256Hex(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QByteArray taskListDocument(const std::vector<HttpTaskInfo>& tasks)
{
    QJsonArray taskArray;
    for (const HttpTaskInfo& task : tasks) {
        QJsonArray albums;
        for (const HttpAlbumInfo& album : task.album_list)
            albums.append(QJsonObject{{QStringLiteral("sn"), album.sn}, {QStringLiteral("name"), album.name}});
        // QJsonObject keeps its members in key order, which is the order the camera hashes.
        taskArray.append(QJsonObject{
            {QStringLiteral("name"), task.name},
            {QStringLiteral("address"), task.address},
            {QStringLiteral("time"), QJsonValue(task.time)},
            {QStringLiteral("album_list"), albums},
        });
    }
    // No tasks give {"task_list":[]}, and a task without albums keeps its album_list member as an
    // empty array.
    const QJsonObject document{{QStringLiteral("task_list"), taskArray}};
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QByteArray signature(const QByteArray& path, qint64 timestampMs, const QByteArray& applicationId,
                     const QByteArray& bodyHashHex)
{
    return QByteArray::fromStdString(
        calorix::cameraRequestSignature(path.toStdString(), QByteArray::number(timestampMs).toStdString(),
                                        applicationId.toStdString(), bodyHashHex.toStdString()));
}

SignedRequest deviceInfoRequest(qint64 timestampMs, const QByteArray& applicationId)
{
    return signedRequest(kDeviceInfoPath, QByteArray("{}"), QByteArray(), timestampMs, applicationId);
}

SignedRequest taskListRequest(const std::vector<HttpTaskInfo>& tasks, qint64 timestampMs,
                              const QByteArray& applicationId)
{
    // The JSON is serialised once and used for both the hash and the body, so the two cannot drift
    // apart.
    const QByteArray document = taskListDocument(tasks);
    return signedRequest(kTaskListPath, document, QByteArray(kTaskListBodyPrefix) + document, timestampMs,
                         applicationId);
}

int parseDeviceInfoReply(const QByteArray& body, QString* deviceType)
{
    Poco::JSON::Object::Ptr reply;
    // The order of the tests matters: reply is null until replyObject succeeds, and the later
    // tests dereference it.
    if (!replyObject(body, reply) || !isSuccessMessage(reply) || !reply->isObject("message"))
        return -1;
    std::string type;
    QString text;
    if (stringMember(reply->getObject("message"), "device_type", type))
        text = QString::fromUtf8(type.data(), int(type.size()));
    // The limit counts UTF-16 units after decoding, not bytes: 64 pass, while 65 clear the text
    // and the call still succeeds.
    if (text.size() > kMaxDeviceTypeLength || !isPrintable(text))
        text.clear();
    if (deviceType)
        *deviceType = text;
    return 0;
}

int parseTaskListReply(const QByteArray& body)
{
    Poco::JSON::Object::Ptr reply;
    return replyObject(body, reply) && isSuccessMessage(reply) ? 0 : -1;
}

bool isValidHost(const QString& host)
{
    static const QRegularExpression ipv4(QStringLiteral(
        "^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    // One leading character and up to 252 more make the limit of 253.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]{0,252}$"));
    return ipv4.match(host).hasMatch() || name.match(host).hasMatch();
}

bool isValidPort(const QString& port)
{
    // Five digits at most keep toInt from overflowing, and a sign as in "+80", which toInt would
    // accept, is refused. Values such as 0 or 70000 get past the pattern and are left to the range
    // check.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(port).hasMatch())
        return false;
    const int value = port.toInt();
    return value >= 1 && value <= 65535;
}

} // namespace camerarequest
