#pragma once

#include "OrvelOssRecords.h"
#include "calorix_cloud_export.h"

#include <QObject>
#include <QVector>

#include <atomic>
#include <string>

// The client of the cloud account: the account web service (login, verification codes, password
// resets, gallery lists) and downloads from the cloud object storage. All texts are UTF-8.
//
// Account calls (UserLogin to GalleryAnalyseList) send one POST each to the server set by SetServer
// and wait up to 3000 ms for the answer in a nested event loop: the calling thread must run Qt's
// event loop and keeps processing its events meanwhile, so it may re-enter; overlapping calls on
// one object are independent. The server text is "host", "host:port" (https, certificate and host
// name checked) or "http://host[:port]" (plain text, only when said so); with any other text,
// including the empty one, every call returns -1 with nothing sent. No call logs or shows anything.
//
// The storage behind DownLoadFiles is one per process, shared by every object: InitOss makes it
// ready (creating its client with the storage settings the first time), UnInitOss turns it off for
// all objects. DownLoadFiles needs no event loop and may run on any thread.
class ORVEL_OSS_EXPORT OrvelOss : public QObject {
    Q_OBJECT

public:
    OrvelOss();
    // Leaves the storage as it is.
    ~OrvelOss() override;

    // Replaces the account server text (see above).
    void SetServer(std::string server);

    // 0: logged in, token holds the service's token. -2: the service answered but refused (wrong
    // account or password). -1: no usable answer (time-out, network, TLS or HTTP error, not JSON).
    // token is written whenever the answer holds "token" (empty when it is not a text), whatever
    // the result; otherwise it keeps its value. The password is sent only as its MD5 digest.
    int UserLogin(std::string user, std::string password, std::string& token);
    // The next four: 0 when the service answered with success, otherwise -1.
    int UserCheckCode(std::string phone);
    int UserMailVerificationCode(std::string email);
    int UserMailboxRetrievePassword(std::string email, std::string password, std::string newPassword, std::string code);
    int UserPhoneRetrievePassword(std::string phone, std::string newPassword, std::string repeatedNewPassword,
                                  std::string code);

    // Appends every device of the token's user (or every file of the device within the dates, sent
    // as given) to the list, page by page (100 records a page, at most 100 pages); a failed page
    // ends the walk and keeps the pages before it. 0 when the list holds at least one record
    // afterwards (records it held before count), otherwise -1.
    int GalleryDeviceList(std::string token, QVector<DEVICE_INFO>& devices);
    int GalleryAnalyseList(std::string token, DEVICE_INFO device, std::string startTime, std::string endTime,
                           QVector<ANALYSE_INFO>& files);

    // The storage's endpoint ("host", "host:port" or "http://host[:port]", as the server text),
    // access key id and access key secret, for the storage client the first InitOss creates; an
    // empty argument keeps the current value. Later calls do not change a client already made.
    static void SetStorageSettings(std::string endpoint, std::string accessKeyId, std::string accessKeySecret);
    // Turns the storage on and creates its client if the process has none. Safe to repeat.
    void InitOss();
    // Turns the storage off for every object; a second call does nothing. The client stays.
    void UnInitOss();

    // Fetches bucket/key into folder + "/" + the key's last "/"-separated part. 0 when the whole
    // object was written; -1 otherwise, with the target untouched: the storage is off, the name is
    // empty, "." or "..", or holds a backslash, a colon or a control character, the folder does not
    // exist (it is never created), the storage refused or the transfer failed or was cut short. The
    // body goes to a temporary file in the folder that replaces the target only once complete. A
    // storage failure is reported on the debug output as "downloadFile failed:" with its code.
    int DownLoadFiles(std::string bucket, std::string key, std::string folder);
    // The same, ending with -1 within a second once *cancel becomes true (it is read between chunks
    // and while waiting for data). A null cancel is never set.
    int DownLoadFiles(std::string bucket, std::string key, std::string folder, const std::atomic<bool>* cancel);

private:
    int getDeviceList(std::string token, int start, int limit, QVector<DEVICE_INFO>& devices);
    int getAnalyseList(std::string token, DEVICE_INFO device, std::string startTime, std::string endTime, int start,
                       int limit, QVector<ANALYSE_INFO>& files);

    std::string m_server;
};
