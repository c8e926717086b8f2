#pragma once

#include "Database/CredentialStore.h"

// The credential store on the desktop's Secret Service (through QtKeychain), under the service name
// "Calorix", never falling back to a clear-text file. Each call waits for the service in a local
// event loop for at most timeoutMs; a call that runs out of time fails (the request may still
// complete later). Needs a QCoreApplication; a thread without one fails every call.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(int timeoutMs = 10000);

    bool write(const QString& user, const QString& secret) override;
    std::optional<QString> read(const QString& user) override;
    bool remove(const QString& user) override;

private:
    int m_timeoutMs;
};
