// The plugin module of the cloud client: the cloud library with the network and TLS libraries under
// it, loaded when the program first needs the cloud.
#include "Common/Cloud/CloudClient.h"

#include "OrvelOss.h"

namespace cloudclientplugin {

// Forwards each call to one OrvelOss object and returns its result unchanged. Strings arrive by
// value and are moved on, since nothing here reads them again; the output references and the
// cancel flag are passed through and must stay alive until the call returns.
class OrvelOssCloudClient final : public CloudClient {
public:
    void SetServer(std::string server) override { m_oss.SetServer(std::move(server)); }
    int UserLogin(std::string user, std::string password, std::string& token) override
    {
        return m_oss.UserLogin(std::move(user), std::move(password), token);
    }
    int GalleryDeviceList(std::string token, QVector<DEVICE_INFO>& devices) override
    {
        return m_oss.GalleryDeviceList(std::move(token), devices);
    }
    int GalleryAnalyseList(std::string token, DEVICE_INFO device, std::string startTime, std::string endTime,
                           QVector<ANALYSE_INFO>& files) override
    {
        return m_oss.GalleryAnalyseList(std::move(token), std::move(device), std::move(startTime), std::move(endTime),
                                        files);
    }
    void InitOss() override { m_oss.InitOss(); }
    void UnInitOss() override { m_oss.UnInitOss(); }
    int DownLoadFiles(std::string bucket, std::string key, std::string folder, const std::atomic<bool>* cancel) override
    {
        return m_oss.DownLoadFiles(std::move(bucket), std::move(key), std::move(folder), cancel);
    }

private:
    // Held by value, so each client has its own cloud object with the client's lifetime.
    OrvelOss m_oss;
};

} // namespace cloudclientplugin

// The loader finds this by the text in kCloudClientEntry, so the name must stay equal to it and
// unmangled. The caller owns the new client.
extern "C" __attribute__((visibility("default"))) CloudClient* calorixCloudClient()
{
    return new cloudclientplugin::OrvelOssCloudClient();
}

// Works on the library's class rather than on a client, so it can be called before one exists. The
// parameters must match CloudStorageSettingsEntry, because a lookup by name cannot check types.
extern "C" __attribute__((visibility("default"))) void
calorixSetCloudStorageSettings(const std::string& endpoint, const std::string& accessKeyId,
                               const std::string& accessKeySecret)
{
    OrvelOss::SetStorageSettings(endpoint, accessKeyId, accessKeySecret);
}
