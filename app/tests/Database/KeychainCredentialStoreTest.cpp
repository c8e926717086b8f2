#include "Common/KeychainCredentialStore.h"

#include <gtest/gtest.h>

namespace {

// The test runs without a desktop session bus (see CMakeLists.txt), as on a server or in CI: the
// keychain store must give nothing and refuse writes instead of hanging or falling back to a file.
TEST(KeychainCredentialStore, WithoutASecretServiceReadsNothingAndRefusesWrites)
{
    KeychainCredentialStore store(5000);
    EXPECT_FALSE(store.write(QStringLiteral("calorix-test-user"), QStringLiteral("never stored")));
    EXPECT_FALSE(store.read(QStringLiteral("calorix-test-user")).has_value());
}

} // namespace
