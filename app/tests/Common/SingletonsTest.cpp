/*
 * Checks two classes reached through a shared instance: the emissivity table, looked up by row and
 * by value, and the record of the signed-in user, which drops the password when it is set.
 */
#include "Common/Emission.h"
#include "Common/UserManagement.h"

#include <gtest/gtest.h>

namespace {

TEST(Emission, TableAndIndexLookup)
{
    const Emission* table = Emission::instance();
    EXPECT_EQ(table, Emission::instance());
    EXPECT_EQ(table->getEmission(0), 0.96f);
    EXPECT_EQ(table->getEmission(13), 0.06f);
    EXPECT_EQ(table->getEmission(20), 0.93f);
    // Rows run from 0 to 20; an index outside them gives -1 as emissivity and a null key.
    EXPECT_EQ(table->getEmission(21), -1.0f);
    EXPECT_EQ(table->getEmission(-1), -1.0f);
    EXPECT_STREQ(Emission::getMaterialKey(13), "NORMAL_EMISS_COPPER");
    EXPECT_EQ(Emission::getMaterialKey(21), nullptr);

    // Values are matched in whole hundredths, so 0.955 finds the row of 0.95 and 0.9555 that of
    // 0.96. An index of -1 means no row has the value.
    const struct {
        float value;
        int index;
    } cases[] = {
        {0.96f, 0},                             // not 4 or 12: the first row of a shared value
        {0.95f, 3},   {0.8f, 16},  {0.955f, 3}, // 95.95 truncates to 95
        {0.9555f, 0}, {0.5f, -1},  {0.06f, 13}, // copper's hundredths are 6 in single precision
        {0.14f, 1},   {0.93f, 15}, {0.0f, -1},  {-3.0f, -1}, {1e30f, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table->getEmissionIndex(c.value), c.index) << c.value;
}

// Gives the test a user record of its own, so signing in here leaves the shared instance alone.
class Users : public UserManagement {
public:
    Users() = default;
};

TEST(UserManagement, SignInKeepsNoPasswordAndSignOutKeepsTheAccount)
{
    Users users;
    EXPECT_FALSE(users.getUserInfo().loggedIn);
    EXPECT_TRUE(users.getUserInfo().token.isEmpty());

    users.setUserInfo({QStringLiteral("inspector"), QStringLiteral("secret"), QStringLiteral("token-1"), true});
    CurrentUserInfo info = users.getUserInfo();
    EXPECT_EQ(info.account, QStringLiteral("inspector"));
    EXPECT_TRUE(info.password.isEmpty());
    EXPECT_EQ(info.token, QStringLiteral("token-1"));
    EXPECT_TRUE(info.loggedIn);

    // Signing out is storing the same record with the token and flag cleared; the account stays
    // because it is still in that record.
    info.token.clear();
    info.loggedIn = false;
    users.setUserInfo(info);
    EXPECT_EQ(users.getUserInfo().account, QStringLiteral("inspector"));
    EXPECT_FALSE(users.getUserInfo().loggedIn);
    EXPECT_EQ(UserManagement::instance(), UserManagement::instance());
}

} // namespace
