/*
 * Hands out cloud clients through a factory function looked up in the plugin module; when that
 * yields no client, a substitute whose account and download calls return -1 takes its place. The
 * default lookups are kept in function-local statics, whereas a call with explicit folders asks
 * the loader each time.
 */
#include "Common/Cloud/CloudClient.h"

#include "Common/Modules/PluginModule.h"

namespace cloudclient {

// The void calls do nothing, so a caller can run its usual sequence unchanged; token, devices and
// files stay as they were passed in.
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

std::unique_ptr<CloudClient> clientOf(CloudClientEntry make)
{
    // Covers both a missing entry and an entry that returned null. The raw pointer carries
    // ownership, and the virtual destructor lets it be deleted as a CloudClient.
    if (CloudClient* client = make ? make() : nullptr)
        return std::unique_ptr<CloudClient>(client);
    return std::make_unique<MissingCloudClient>();
}

// Resolved once, when the first client is made or the storage settings are first handed over.
CloudClientEntry clientEntry()
{
    static const auto make =
        resolvePluginFunction<CloudClientEntry>(pluginModuleFolders(), kCloudClientModule, kCloudClientEntry);
    return make;
}

CloudStorageSettingsEntry storageSettingsEntry()
{
    // A failed lookup is remembered as null too, so later settings are then dropped without
    // another try.
    static const auto set = resolvePluginFunction<CloudStorageSettingsEntry>(pluginModuleFolders(), kCloudClientModule,
                                                                             kCloudStorageSettingsEntry);
    return set;
}

} // namespace cloudclient

std::unique_ptr<CloudClient> makeCloudClientFrom(const QStringList& folders)
{
    return cloudclient::clientOf(
        resolvePluginFunction<CloudClientEntry>(folders, kCloudClientModule, kCloudClientEntry));
}

std::unique_ptr<CloudClient> makeCloudClient()
{
    return cloudclient::clientOf(cloudclient::clientEntry());
}

void setCloudStorageSettings(const std::string& endpoint, const std::string& accessKeyId,
                             const std::string& accessKeySecret)
{
    if (const auto set = cloudclient::storageSettingsEntry())
        set(endpoint, accessKeyId, accessKeySecret);
}
