/*
 * These cases save and delete users through TableUserInfo's static calls, then compare three
 * places: the list it returns, the password store behind m_store, and the database file read as
 * rows or raw bytes. A password may sit in the store but not in the file. Because the list is
 * filled at start-up, a case that checks it changes the data first and then calls start() or
 * restart() before reading.
 */
#include "DatabaseTestSupport.h"

#include "Database/TableUserInfo.h"

#include <gtest/gtest.h>

namespace {

using calorix::apptest::readFile;
using calorix::apptest::SettingsDatabaseTest;

using UserInfo = SettingsDatabaseTest;

const QString kUser = QStringLiteral("inspector.bob");
const QString kPassword = QStringLiteral("Th3rmal-Secret!");

TEST_F(UserInfo, RememberedPasswordComesBackFromTheStoreAndNeverReachesTheFile)
{
    start();
    // The braces give name, password, remember flag and automatic login flag, in that order.
    ASSERT_TRUE(TableUserInfo::addUserInfo({kUser, kPassword, true, false}));
    EXPECT_TRUE(TableUserInfo::getUserInfoList().isEmpty()) << "the list is loaded at start-up only";

    restart();

    const QList<UserInfoData> users = TableUserInfo::getUserInfoList();
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users.at(0).user_name, kUser);
    EXPECT_EQ(users.at(0).user_password, kPassword);
    EXPECT_TRUE(users.at(0).is_remember_password);
    EXPECT_FALSE(users.at(0).is_auto_login);
    // Searching the raw bytes also catches text left behind outside the current rows, which the
    // query below could not show.
    EXPECT_FALSE(readFile(databasePath()).contains(kPassword.toUtf8()));
    EXPECT_EQ(
        fileSql()->rows(QStringLiteral("SELECT user_password, is_remember_password, is_auto_login FROM UserInfo")),
        (QList<QVariantList>{{QString(""), 1, 0}}));
}

TEST_F(UserInfo, WithoutEitherFlagNoPasswordIsKeptAnywhere)
{
    start();
    ASSERT_TRUE(TableUserInfo::addUserInfo({kUser, kPassword, false, true}));
    EXPECT_EQ(m_store->entries().value(kUser), kPassword) << "automatic login keeps it too";

    // Emptying both places first matters: the entry saved by the first add would otherwise still
    // be in the store and hide whether the second add wrote one.
    ASSERT_TRUE(TableUserInfo::deleteAllUserInfo());
    ASSERT_TRUE(TableUserInfo::addUserInfo({kUser, kPassword, false, false}));
    EXPECT_TRUE(m_store->entries().isEmpty());

    restart();
    const QList<UserInfoData> users = TableUserInfo::getUserInfoList();
    ASSERT_EQ(users.size(), 1);
    EXPECT_TRUE(users.at(0).user_password.isEmpty());
    EXPECT_FALSE(readFile(databasePath()).contains(kPassword.toUtf8()));
}

TEST_F(UserInfo, DeletingUsersForgetsTheirPasswords)
{
    start();
    ASSERT_TRUE(TableUserInfo::addUserInfo({kUser, kPassword, true, true}));
    ASSERT_TRUE(TableUserInfo::addUserInfo({QStringLiteral("carol"), QStringLiteral("other"), true, false}));
    ASSERT_TRUE(TableUserInfo::deleteUserInfo(kUser));
    // Store entries are keyed by user name, so deleting one row must take out that user's entry
    // and leave carol's alone.
    EXPECT_EQ(m_store->entries().keys(), QStringList{"carol"});
    EXPECT_TRUE(TableUserInfo::deleteUserInfo(QStringLiteral("nobody"))) << "a name without a row changes nothing";

    ASSERT_TRUE(TableUserInfo::deleteAllUserInfo());
    EXPECT_TRUE(m_store->entries().isEmpty());
    EXPECT_EQ(fileSql()->rows(QStringLiteral("SELECT count(*) FROM UserInfo")), (QList<QVariantList>{{0}}));
}

TEST_F(UserInfo, ClearTextPasswordsOfAnOlderBuildAreMovedAndBlanked)
{
    // The old table has to exist before start(), since the move happens during start-up. Both rows
    // hold clear text, but only dave has a flag set, so his password goes to the store while
    // erin's is dropped.
    fileSql()->run({QStringLiteral("CREATE TABLE UserInfo (user_name TEXT NOT NULL,user_password TEXT NOT "
                                   "NULL,is_remember_password integer NOT NULL,is_auto_login integer NOT NULL);"),
                    QStringLiteral("INSERT INTO UserInfo VALUES ('dave', 'legacy-remembered-pw', 1, 0)"),
                    QStringLiteral("INSERT INTO UserInfo VALUES ('erin', 'legacy-forgotten-pw', 0, 0)")});

    start();

    const QList<UserInfoData> users = TableUserInfo::getUserInfoList();
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users.at(0).user_password, QStringLiteral("legacy-remembered-pw"));
    EXPECT_TRUE(users.at(1).user_password.isEmpty()) << "the column is never read as a password";
    EXPECT_EQ(m_store->entries(), (QHash<QString, QString>{{"dave", "legacy-remembered-pw"}}));
    EXPECT_EQ(fileSql()->rows(QStringLiteral("SELECT user_password FROM UserInfo")),
              (QList<QVariantList>{{QString("")}, {QString("")}}));
    const QByteArray bytes = readFile(databasePath());
    EXPECT_FALSE(bytes.contains("legacy-remembered-pw"));
    EXPECT_FALSE(bytes.contains("legacy-forgotten-pw"));
}

TEST_F(UserInfo, LockedStoreGivesNoPasswordButTheTableStillWorks)
{
    start();
    m_store->setLocked(true);
    // The add still reports success when the store is locked: the row and its flags are saved, and
    // the password is lost rather than written to the file.
    EXPECT_TRUE(TableUserInfo::addUserInfo({kUser, kPassword, true, false}));

    restart();

    const QList<UserInfoData> users = TableUserInfo::getUserInfoList();
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users.at(0).user_name, kUser);
    EXPECT_TRUE(users.at(0).user_password.isEmpty());
    EXPECT_TRUE(users.at(0).is_remember_password);
    EXPECT_TRUE(TableUserInfo::deleteUserInfo(kUser));
    EXPECT_TRUE(TableUserInfo::deleteAllUserInfo());
    EXPECT_FALSE(readFile(databasePath()).contains(kPassword.toUtf8()));
}

} // namespace
