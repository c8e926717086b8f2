#include "Database/KeychainCredentialStore.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// Without a desktop session bus, as on a server or in CI, the keychain store must give nothing and
// refuse writes instead of hanging or falling back to a file. The bus address is pointed nowhere
// before anything in this process talks to D-Bus, so no real keyring is ever touched.
TEST(KeychainCredentialStore, WithoutASecretServiceReadsNothingAndRefusesWrites)
{
    const QByteArray previous = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/calorix-test-bus");

    KeychainCredentialStore store(5000);
    EXPECT_FALSE(store.write(QStringLiteral("calorix-test-user"), QStringLiteral("never stored")));
    EXPECT_FALSE(store.read(QStringLiteral("calorix-test-user")).has_value());

    qputenv("DBUS_SESSION_BUS_ADDRESS", previous);
}

} // namespace
