// The cloud client and the keychain store come from plugin modules beside the program; without
// their module the pages still get an object, on which every call fails as when the network or the
// keychain is not there.

#include "Common/Cloud/CloudClient.h"
#include "Common/Modules/PluginModule.h"
#include "Database/CredentialStore.h"

#include "AppTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <typeinfo>

#include <dlfcn.h>

namespace calorix::apptest {
namespace {

// No module at all, a file that is not a library, and one of our libraries without the entries.
QList<QStringList> foldersWithoutAUsableModule(QTemporaryDir& broken, QTemporaryDir& stranger)
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const char* module : {kCloudClientModule, "libcalorix_keychain_store.so"}) {
        QFile file(broken.filePath(QLatin1String(module)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a shared object") > 0);
        EXPECT_TRUE(QFile::copy(program + QStringLiteral("/libOvModuleMeasure.so.1"),
                                stranger.filePath(QLatin1String(module))));
        // Whole as far as its digest knows: refused for its missing entries alone.
        writePluginModuleDigest(stranger.filePath(QLatin1String(module)));
    }
    return {{}, {QStringLiteral("/nonexistent")}, {broken.path()}, {stranger.path()}};
}

TEST(FirstUseModules, TheProgramFolderHoldsBothModules)
{
    const std::unique_ptr<CloudClient> client = makeCloudClientFrom(pluginModuleFolders());
    EXPECT_NE(std::string(typeid(*client).name()).find("OrvelOssCloudClient"), std::string::npos);
    const std::shared_ptr<CredentialStore> store = loadKeychainStoreFrom(pluginModuleFolders());
    EXPECT_NE(std::string(typeid(*store).name()).find("KeychainCredentialStore"), std::string::npos);
}

// The cloud client's module is loaded by the first client the program makes, from the program's folder
// (calorix_app_installed_tests sees that a start alone does not load it).
TEST(FirstUseModules, MakingACloudClientLoadsItsModule)
{
    const std::unique_ptr<CloudClient> client = makeCloudClient();
    EXPECT_NE(std::string(typeid(*client).name()).find("OrvelOssCloudClient"), std::string::npos);
    const QString module = pluginModuleFolders().first() + QLatin1Char('/') + QLatin1String(kCloudClientModule);
    void* const loaded = ::dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(loaded, nullptr) << module.toStdString();
    if (loaded)
        ::dlclose(loaded);
}

TEST(FirstUseModules, WithoutTheirModuleEveryCallFails)
{
    QTemporaryDir broken;
    QTemporaryDir stranger;
    for (const QStringList& folders : foldersWithoutAUsableModule(broken, stranger)) {
        SCOPED_TRACE(folders.join(QLatin1Char(' ')).toStdString());
        const std::unique_ptr<CloudClient> client = makeCloudClientFrom(folders);
        ASSERT_NE(client, nullptr);
        client->SetServer("127.0.0.1:1");
        client->InitOss();
        std::string token = "kept";
        EXPECT_EQ(client->UserLogin("user", "password", token), -1);
        EXPECT_EQ(token, "kept");
        QVector<DEVICE_INFO> devices;
        EXPECT_EQ(client->GalleryDeviceList("token", devices), -1);
        QVector<ANALYSE_INFO> files;
        EXPECT_EQ(client->GalleryAnalyseList("token", DEVICE_INFO{}, "", "", files), -1);
        EXPECT_EQ(client->DownLoadFiles("bucket", "key", QDir::tempPath().toStdString(), nullptr), -1);
        EXPECT_TRUE(devices.isEmpty() && files.isEmpty());
        client->UnInitOss();

        const std::shared_ptr<CredentialStore> store = loadKeychainStoreFrom(folders);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->write(QStringLiteral("user"), QStringLiteral("secret")));
        EXPECT_EQ(store->read(QStringLiteral("user")), std::nullopt);
    }
}

} // namespace
} // namespace calorix::apptest
