#include "Database/CredentialStore.h"

#include "Database/KeychainCredentialStore.h"

#include <mutex>

namespace credentialstore {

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

std::shared_ptr<CredentialStore> CredentialStore::instance()
{
    credentialstore::Holder& shared = credentialstore::holder();
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (!shared.store)
        shared.store = std::make_shared<KeychainCredentialStore>();
    return shared.store;
}

void CredentialStore::setInstance(std::shared_ptr<CredentialStore> store)
{
    credentialstore::Holder& shared = credentialstore::holder();
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.store = std::move(store);
}
