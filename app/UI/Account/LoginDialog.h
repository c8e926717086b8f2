#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class CloudClient;

namespace Ui {
class LoginDialog;
}

// The cloud sign-in overlay: checks that account and password are filled, logs in through the
// cloud account client, tells the outcome in its warning line and, on success, remembers the login
// (TableUserInfo keeps the password only while a box asks for it) and records the signed-in user in
// UserManagement. The remembered row pre-fills the dialog once, when it is built; the fields are
// never cleared. Texts follow the translator's language. GUI thread only.
class LoginDialog : public QDialog {
    Q_OBJECT

public:
    explicit LoginDialog(QWidget* parent = nullptr);
    ~LoginDialog() override;

signals:
    // The overlay is to be hidden: the close button, and after a successful login.
    void sglDoHideLoginDialog();
    // A login succeeded; name is the account as typed.
    void sglLoginSuccess(QString name);

private:
    void setUpDialog();
    void setTexts();
    void fillRememberedLogin();
    void onLoginClicked();
    void showWarning(const char* key);

    std::unique_ptr<Ui::LoginDialog> ui;
    // Shared with a running login, so the client outlives its own call even when the dialog goes
    // during the request's nested wait.
    std::shared_ptr<CloudClient> m_oss;
};
