#pragma once

#include <QObject>
#include <QString>

#include <mutex>

// The cloud account signed in while the program runs.
struct CurrentUserInfo {
    QString account;
    // Accepted for the sign-in dialog's convenience but never kept: nothing reads it back, and a
    // password held for the whole run is only a liability.
    QString password;
    QString token;
    bool loggedIn = false;
};

// The signed-in account and the request to sign in. Signing out stores the record with an empty
// token and loggedIn false, keeping the account.
class UserManagement : public QObject {
    Q_OBJECT

public:
    // The one object, created on first call (signed out); it lives until the program exits.
    static UserManagement* instance();

    // A copy of the record; its password is always empty.
    CurrentUserInfo getUserInfo() const;
    // Replaces account, token and signed-in flag; the password is dropped.
    void setUserInfo(const CurrentUserInfo& info);

signals:
    // Emitted by a page that needs a signed-in account and finds none; the main window shows the
    // login dialog.
    void sigShowLoginDialog();

protected:
    // Tests make private instances; the program uses instance().
    UserManagement() = default;

private:
    mutable std::mutex m_mutex;
    CurrentUserInfo m_userInfo;
};
