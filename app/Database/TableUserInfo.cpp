#include "Database/TableUserInfo.h"

#include "Database/CredentialStore.h"
#include "Database/SettingsDatabase.h"

#include <QSqlQuery>

namespace userinfotable {

QList<UserInfoData>& loadedRows()
{
    static QList<UserInfoData> rows;
    return rows;
}

// Overwrites passwords an older build left in the file, so no copy stays in its free space.
bool blankPasswordColumn()
{
    return SettingsDatabase::execute(QStringLiteral("PRAGMA secure_delete = ON")) &&
           SettingsDatabase::execute(
               QStringLiteral("UPDATE UserInfo SET user_password = '' WHERE user_password <> ''"));
}

} // namespace userinfotable

bool TableUserInfo::initTable()
{
    return SettingsDatabase::initRecordTable(&exist, &createTable, &loadData);
}

bool TableUserInfo::exist()
{
    return SettingsDatabase::tableExists(QStringLiteral("UserInfo"));
}

bool TableUserInfo::createTable()
{
    return SettingsDatabase::execute(QStringLiteral(
        "CREATE TABLE UserInfo (user_name TEXT NOT NULL,user_password TEXT NOT NULL,is_remember_password "
        "integer NOT NULL,is_auto_login integer NOT NULL);"));
}

bool TableUserInfo::loadData()
{
    QList<UserInfoData> rows;
    if (!SettingsDatabase::forEachRow(
            QStringLiteral("SELECT user_name, user_password, is_remember_password, is_auto_login FROM UserInfo"),
            [&rows](const QSqlQuery& query) {
                // Only an older build wrote user_password; its text is moved below, never used as is.
                rows.append({query.value(QStringLiteral("user_name")).toString(),
                             query.value(QStringLiteral("user_password")).toString(),
                             query.value(QStringLiteral("is_remember_password")).toBool(),
                             query.value(QStringLiteral("is_auto_login")).toBool()});
            }))
        return false;

    bool hasLegacyPasswords = false;
    // Asked for only when a row keeps a password: the keychain's module then loads at start, not
    // otherwise.
    std::shared_ptr<CredentialStore> store;
    for (UserInfoData& row : rows) {
        const bool keepsPassword = row.is_remember_password || row.is_auto_login;
        if (keepsPassword && !store)
            store = CredentialStore::instance();
        if (!row.user_password.isEmpty()) {
            hasLegacyPasswords = true;
            if (keepsPassword)
                store->write(row.user_name, row.user_password);
        }
        row.user_password = keepsPassword ? store->read(row.user_name).value_or(QString()) : QString();
    }
    if (hasLegacyPasswords)
        userinfotable::blankPasswordColumn();
    userinfotable::loadedRows() = rows;
    return true;
}

bool TableUserInfo::addUserInfo(const UserInfoData& record)
{
    const bool inserted = SettingsDatabase::execute(
        QStringLiteral("INSERT OR IGNORE INTO UserInfo(user_name,user_password,is_remember_password,is_auto_login) "
                       "VALUES (:1,:2,:3,:4)"),
        {record.user_name, QStringLiteral(""), record.is_remember_password, record.is_auto_login});
    // The store's result never changes the table's: a locked store only loses the password.
    const std::shared_ptr<CredentialStore> store = CredentialStore::instance();
    if (record.is_remember_password || record.is_auto_login)
        store->write(record.user_name, record.user_password);
    else
        store->remove(record.user_name);
    return inserted;
}

bool TableUserInfo::deleteUserInfo(const QString& userName)
{
    const bool deleted =
        SettingsDatabase::execute(QStringLiteral("DELETE FROM UserInfo WHERE user_name=(:1)"), {userName});
    // Forgetting the password matters even when the row could not go.
    CredentialStore::instance()->remove(userName);
    return deleted;
}

bool TableUserInfo::deleteAllUserInfo()
{
    QStringList userNames;
    if (!SettingsDatabase::forEachRow(
            QStringLiteral("SELECT user_name FROM UserInfo"),
            [&userNames](const QSqlQuery& query) { userNames.append(query.value(0).toString()); })) {
        // Still forget the users known since start-up.
        for (const UserInfoData& row : qAsConst(userinfotable::loadedRows()))
            userNames.append(row.user_name);
    }
    const bool deleted = SettingsDatabase::execute(QStringLiteral("delete from UserInfo"));
    const std::shared_ptr<CredentialStore> store = CredentialStore::instance();
    userNames.removeDuplicates();
    for (const QString& userName : qAsConst(userNames))
        store->remove(userName);
    return deleted;
}

QList<UserInfoData> TableUserInfo::getUserInfoList()
{
    return userinfotable::loadedRows();
}
