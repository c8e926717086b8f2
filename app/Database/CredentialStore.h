#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Where the program keeps secrets at rest (the remembered cloud password): one entry per user name,
// never in a file of its own. An implementation may block the caller for a bounded time; a store
// that is missing or locked reads nothing and refuses writes, without hanging.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // Stores secret under user, replacing an entry that is there. False when it was not stored.
    virtual bool write(const QString& user, const QString& secret) = 0;
    // The secret stored under user; nothing when there is no entry or the store cannot be read.
    virtual std::optional<QString> read(const QString& user) = 0;
    // Removes the entry of user. True when no entry is left (also when there was none).
    virtual bool remove(const QString& user) = 0;

    // The store the program uses: the system keychain unless setInstance gave another (tests).
    // Any thread.
    static std::shared_ptr<CredentialStore> instance();
    // Replaces the program's store; null goes back to the system keychain.
    static void setInstance(std::shared_ptr<CredentialStore> store);
};

// The store on the system keychain lives in a plugin module beside the program (the keychain
// library loads with it when a secret is first needed, not before main). From the first of folders
// that has the module; when it is missing or broken, a store that reads nothing and refuses writes.
std::shared_ptr<CredentialStore> loadKeychainStoreFrom(const QStringList& folders);
