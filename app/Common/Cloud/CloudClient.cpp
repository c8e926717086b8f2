#include "Common/Cloud/CloudClient.h"

#include "Common/PluginModule.h"

namespace cloudclient {

class MissingCloudClient final : public CloudClient {
public:
    void SetServer(std::string) override {}
    int UserLogin(std::string, std::string, std::string&) override { return -1; }
    int GalleryDeviceList(std::string, QVector<DEVICE_INFO>&) override { return -1; }
    int GalleryAnalyseList(std::string, DEVICE_INFO, std::string, std::string, QVector<ANALYSE_INFO>&) override
    {
        return -1;
    }
    void InitOss() override {}
    void UnInitOss() override {}
    int DownLoadFiles(std::string, std::string, std::string, const std::atomic<bool>*) override { return -1; }
};

} // namespace cloudclient

std::unique_ptr<CloudClient> makeCloudClientFrom(const QStringList& folders)
{
    const auto make =
        reinterpret_cast<CloudClientEntry>(resolvePluginEntry(folders, kCloudClientModule, kCloudClientEntry));
    if (CloudClient* client = make ? make() : nullptr)
        return std::unique_ptr<CloudClient>(client);
    return std::make_unique<cloudclient::MissingCloudClient>();
}

std::unique_ptr<CloudClient> makeCloudClient()
{
    return makeCloudClientFrom(pluginModuleFolders());
}

void setCloudStorageSettings(const std::string& endpoint, const std::string& accessKeyId,
                             const std::string& accessKeySecret)
{
    static const auto set = reinterpret_cast<CloudStorageSettingsEntry>(
        resolvePluginEntry(pluginModuleFolders(), kCloudClientModule, kCloudStorageSettingsEntry));
    if (set)
        set(endpoint, accessKeyId, accessKeySecret);
}
