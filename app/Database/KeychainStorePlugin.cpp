// The plugin module of the credential store on the system keychain: QtKeychain and what it pulls in
// load when a secret is first read or written, not before main.
#include "Database/KeychainCredentialStore.h"

extern "C" __attribute__((visibility("default"))) CredentialStore* calorixKeychainCredentialStore()
{
    return new KeychainCredentialStore();
}
