#pragma once

#include "OrvelOssRecords.h"

#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>
#include <string>

// The cloud account and storage as the pages use them. The client over the cloud library (and the
// network and TLS libraries under it) lives in a plugin module beside the program, loaded when a
// client is first made rather than before main. The calls and their results are the cloud
// library's (OrvelOss.h): account calls wait in a nested event loop, 0 is success, -1 no usable
// answer, -2 a refused login.
class CloudClient {
public:
    virtual ~CloudClient() = default;

    virtual void SetServer(std::string server) = 0;
    virtual int UserLogin(std::string user, std::string password, std::string& token) = 0;
    virtual int GalleryDeviceList(std::string token, QVector<DEVICE_INFO>& devices) = 0;
    virtual int GalleryAnalyseList(std::string token, DEVICE_INFO device, std::string startTime, std::string endTime,
                                   QVector<ANALYSE_INFO>& files) = 0;
    virtual void InitOss() = 0;
    virtual void UnInitOss() = 0;
    virtual int DownLoadFiles(std::string bucket, std::string key, std::string folder,
                              const std::atomic<bool>* cancel) = 0;
};

// The module's entries: a new client, and the storage settings for the storage client the first
// InitOss of the process makes (empty texts keep the current values).
using CloudClientEntry = CloudClient* (*)();
using CloudStorageSettingsEntry = void (*)(const std::string& endpoint, const std::string& accessKeyId,
                                           const std::string& accessKeySecret);
constexpr const char kCloudClientModule[] = "libcalorix_cloud_client.so";
constexpr const char kCloudClientEntry[] = "calorixCloudClient";
constexpr const char kCloudStorageSettingsEntry[] = "calorixSetCloudStorageSettings";

// A client over the cloud library; when the module is missing or broken, one on which every call
// fails as a network failure does (-1, nothing sent), so the pages say what they say then.
std::unique_ptr<CloudClient> makeCloudClient();
// The same from the module in the first of folders that has it (pluginModuleFolders() above).
std::unique_ptr<CloudClient> makeCloudClientFrom(const QStringList& folders);
// Hands the storage settings to the cloud library; nothing when the module is missing.
void setCloudStorageSettings(const std::string& endpoint, const std::string& accessKeyId,
                             const std::string& accessKeySecret);
