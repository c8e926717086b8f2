#pragma once

// For the program's tests only: needs the application core's headers (link calorix_app).

#include "Database/CredentialStore.h"

#include <QHash>

#include <mutex>

namespace calorix::testsupport {

// A credential store in memory. Locked, it behaves as a desktop keyring that is locked or missing:
// reads give nothing and writes and removals fail, leaving the entries as they were.
class InMemoryCredentialStore : public CredentialStore {
public:
    bool write(const QString& user, const QString& secret) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_locked)
            return false;
        m_entries.insert(user, secret);
        return true;
    }

    std::optional<QString> read(const QString& user) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_locked || !m_entries.contains(user))
            return std::nullopt;
        return m_entries.value(user);
    }

    bool remove(const QString& user) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_locked)
            return false;
        m_entries.remove(user);
        return true;
    }

    void setLocked(bool locked)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_locked = locked;
    }

    // What the store holds, locked or not.
    QHash<QString, QString> entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }

private:
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_entries;
    bool m_locked = false;
};

} // namespace calorix::testsupport
