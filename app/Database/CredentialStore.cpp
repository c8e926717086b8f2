#include "Database/CredentialStore.h"

#include "Common/Modules/PluginModule.h"

#include <mutex>

namespace credentialstore {

// Without the keychain's module nothing can be kept: reads find nothing, writes are refused.
class MissingCredentialStore final : public CredentialStore {
public:
    bool write(const QString&, const QString&) override { return false; }
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool remove(const QString&) override { return false; }
};

struct Holder {
    std::mutex mutex;
    std::shared_ptr<CredentialStore> store;
};

Holder& holder()
{
    static Holder instance;
    return instance;
}

} // namespace credentialstore

std::shared_ptr<CredentialStore> loadKeychainStoreFrom(const QStringList& folders)
{
    using Make = CredentialStore* (*)();
    const auto make =
        resolvePluginFunction<Make>(folders, "libcalorix_keychain_store.so", "calorixKeychainCredentialStore");
    if (CredentialStore* store = make ? make() : nullptr)
        return std::shared_ptr<CredentialStore>(store);
    return std::make_shared<credentialstore::MissingCredentialStore>();
}

std::shared_ptr<CredentialStore> CredentialStore::instance()
{
    credentialstore::Holder& shared = credentialstore::holder();
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (!shared.store)
        shared.store = loadKeychainStoreFrom(pluginModuleFolders());
    return shared.store;
}

void CredentialStore::setInstance(std::shared_ptr<CredentialStore> store)
{
    credentialstore::Holder& shared = credentialstore::holder();
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.store = std::move(store);
}
