/*
 * Joins the public client interface to the helpers that do the work. An account call builds a form
 * body, posts it with postForm to its own path on m_server and hands the answer to a reader that
 * turns it into a result code. The gallery calls repeat this for each page through collectPages,
 * while the storage calls go straight to process-wide functions and use no member of the object.
 * Because postForm runs an event loop, the object may be destroyed during a call, so members must
 * not be touched after it returns without a check.
 */
#include "OrvelOss.h"

#include "AccountFrame.h"
#include "GalleryPaging.h"
#include "ReplyReader.h"
#include "StorageDownload.h"

#include <QPointer>

namespace {

constexpr const char* kLoginPath = "/v1/user/login";
constexpr const char* kCheckCodePath = "/v1/user/checkcode";
constexpr const char* kMailVerificationCodePath = "/v1/user/mailverificationcode";
constexpr const char* kMailboxRetrievePasswordPath = "/v1/user/mailboxretrievepassword";
constexpr const char* kPhoneRetrievePasswordPath = "/v1/user/phoneretrievepassword";
constexpr const char* kDeviceListPath = "/v1/gallery/deviceList";
constexpr const char* kAnalyseListPath = "/v1/gallery/analyseList";

} // namespace

OrvelOss::OrvelOss() : QObject(nullptr) {}

OrvelOss::~OrvelOss() = default;

void OrvelOss::SetServer(std::string server)
{
    // A request already waiting keeps its old address. A gallery walk in progress reads this
    // member again for each page, so its next page goes to the new server.
    m_server = std::move(server);
}

int OrvelOss::UserLogin(std::string user, std::string password, std::string& token)
{
    // The password is hashed before the form is built, so the field holds 32 hexadecimal digits
    // whatever the length of the input.
    const QByteArray body =
        orveloss::formBody({{"username", std::move(user)}, {"password", orveloss::md5Hex(password)}, {"type", "1"}});
    QByteArray reply;
    // A failed post returns before the reader runs, so token keeps its value. Only readLoginReply
    // can produce the -2 that tells a refusal from a missing answer.
    if (!orveloss::postForm(m_server, kLoginPath, body, this, reply))
        return -1;
    return orveloss::readLoginReply(reply, token);
}

int OrvelOss::UserCheckCode(std::string phone)
{
    QByteArray reply;
    if (!orveloss::postForm(m_server, kCheckCodePath, orveloss::formBody({{"phone", std::move(phone)}}), this, reply))
        return -1;
    return orveloss::readStatusReply(reply);
}

int OrvelOss::UserMailVerificationCode(std::string email)
{
    QByteArray reply;
    if (!orveloss::postForm(m_server, kMailVerificationCodePath, orveloss::formBody({{"email", std::move(email)}}),
                            this, reply))
        return -1;
    return orveloss::readStatusReply(reply);
}

int OrvelOss::UserMailboxRetrievePassword(std::string email, std::string password, std::string newPassword,
                                          std::string code)
{
    // The arguments are this function's own copies, so they can be moved into the fields. None of
    // them may be used after this statement.
    const QByteArray body = orveloss::formBody({{"email", std::move(email)},
                                                {"password", std::move(password)},
                                                {"newpassword", std::move(newPassword)},
                                                {"code", std::move(code)}});
    QByteArray reply;
    if (!orveloss::postForm(m_server, kMailboxRetrievePasswordPath, body, this, reply))
        return -1;
    return orveloss::readStatusReply(reply);
}

int OrvelOss::UserPhoneRetrievePassword(std::string phone, std::string newPassword, std::string repeatedNewPassword,
                                        std::string code)
{
    const QByteArray body = orveloss::formBody({{"phone", std::move(phone)},
                                                {"newpassword", std::move(newPassword)},
                                                {"renewpassword", std::move(repeatedNewPassword)},
                                                {"code", std::move(code)}});
    QByteArray reply;
    if (!orveloss::postForm(m_server, kPhoneRetrievePasswordPath, body, this, reply))
        return -1;
    return orveloss::readStatusReply(reply);
}

// Fetches one page. The result is 0 only if the page brought at least one row, so an empty page
// looks like a failure to collectPages and ends the walk just the same.
int OrvelOss::getDeviceList(std::string token, int start, int limit, QVector<DEVICE_INFO>& devices)
{
    const QByteArray body = orveloss::formBody(
        {{"token", std::move(token)}, {"start", std::to_string(start)}, {"limit", std::to_string(limit)}});
    QByteArray reply;
    if (!orveloss::postForm(m_server, kDeviceListPath, body, this, reply))
        return -1;
    return orveloss::readDevicePage(reply, devices);
}

int OrvelOss::getAnalyseList(std::string token, DEVICE_INFO device, std::string startTime, std::string endTime,
                             int start, int limit, QVector<ANALYSE_INFO>& files)
{
    // Only the bucket name and MAC address of the device are sent. Its two time fields play no
    // part in the query.
    const QByteArray body = orveloss::formBody({{"token", std::move(token)},
                                                {"bucket_name", std::move(device.bucket_name)},
                                                {"mac_address", std::move(device.mac_address)},
                                                {"start_time", std::move(startTime)},
                                                {"end_time", std::move(endTime)},
                                                {"start", std::to_string(start)},
                                                {"limit", std::to_string(limit)}});
    QByteArray reply;
    if (!orveloss::postForm(m_server, kAnalyseListPath, body, this, reply))
        return -1;
    return orveloss::readAnalysePage(reply, files);
}

int OrvelOss::GalleryDeviceList(std::string token, QVector<DEVICE_INFO>& devices)
{
    // Each page request runs an event loop in which this object can be deleted. The pointer then
    // becomes null, and the lambda returns -1 instead of calling a member of a dead object.
    const QPointer<OrvelOss> self(this);
    // With 250 devices the starts are 0, 100 and 200, and the third page of 50 ends the walk. With
    // exactly 200 the third request finds no rows and returns -1, yet the result is 0 because the
    // list holds 200 records.
    return orveloss::collectPages(devices, [&](int start, int limit, QVector<DEVICE_INFO>& page) {
        return self ? getDeviceList(token, start, limit, page) : -1;
    });
}

int OrvelOss::GalleryAnalyseList(std::string token, DEVICE_INFO device, std::string startTime, std::string endTime,
                                 QVector<ANALYSE_INFO>& files)
{
    const QPointer<OrvelOss> self(this);
    // token, device and the dates are captured by reference but passed by value, so each page
    // moves from a fresh copy and the originals stay whole for the next one. Every page has its
    // own 3000 ms wait, so a slow service can hold the caller far longer than a single call would.
    return orveloss::collectPages(files, [&](int start, int limit, QVector<ANALYSE_INFO>& page) {
        return self ? getAnalyseList(token, device, startTime, endTime, start, limit, page) : -1;
    });
}

void OrvelOss::SetStorageSettings(std::string endpoint, std::string accessKeyId, std::string accessKeySecret)
{
    orveloss::setStorageSettings(endpoint, accessKeyId, accessKeySecret);
}

void OrvelOss::InitOss()
{
    orveloss::initStorage();
}

void OrvelOss::UnInitOss()
{
    orveloss::shutDownStorage();
}

int OrvelOss::DownLoadFiles(std::string bucket, std::string key, std::string folder)
{
    return orveloss::downloadFile(bucket, key, folder, nullptr);
}

int OrvelOss::DownLoadFiles(std::string bucket, std::string key, std::string folder, const std::atomic<bool>* cancel)
{
    return orveloss::downloadFile(bucket, key, folder, cancel);
}
