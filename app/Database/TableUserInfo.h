#pragma once

#include <QList>
#include <QString>

// One remembered login. In memory user_password is the password in clear (empty when none is
// remembered); the file's column is always empty, the password lives in the credential store.
struct UserInfoData {
    QString user_name;
    QString user_password;
    bool is_remember_password = false;
    bool is_auto_login = false;
};

// Table UserInfo: the remembered cloud login. The password is kept in the program's credential
// store (CredentialStore::instance) and only while remember-password or auto-login is set. A store
// that is missing or locked loses the password (loaded without one) but never a table result.
// The list in memory is loaded at start-up only. GUI thread.
class TableUserInfo {
public:
    static bool initTable();
    static bool exist();
    static bool createTable();
    // Replaces the list in memory with the file's rows, passwords from the credential store. A
    // password left in the file's column by an older build is moved into the store when a flag is
    // set, and the column is blanked in every case.
    static bool loadData();

    // Inserts the row (with an empty password column); stores the password when a flag is set,
    // otherwise removes any stored one. The result is that of the insert.
    static bool addUserInfo(const UserInfoData& record);
    // Deletes the user's rows and stored password.
    static bool deleteUserInfo(const QString& userName);
    // Deletes every row and the stored passwords of their users.
    static bool deleteAllUserInfo();
    // A copy of the list in memory.
    static QList<UserInfoData> getUserInfoList();
};
