/*
 * Runs one cloud login at a time from the typed account and password. The constructor builds the
 * form, hides the warning line, creates the client and pre-fills from the stored row before it
 * connects the signals. A click then checks both fields, waits for the client's answer, and either
 * shows a warning or replaces the stored row, records the user and emits the two signals, in that
 * order. The codes in logindialog tell a refusal from a missing answer.
 */
#include "UI/Account/LoginDialog.h"

#include "ui_LoginDialog.h"

#include "Common/Cloud/CloudClient.h"
#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserManagement.h"
#include "Database/TableUserInfo.h"
#include "UI/Common/DisplayHelpers.h"

#include <QPointer>

#include <string>

namespace logindialog {

// What UserLogin answers besides success.
constexpr int kLoginRefused = -2;
constexpr int kLoginNoAnswer = -1;

} // namespace logindialog

LoginDialog::LoginDialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::LoginDialog>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ui->setupUi(this);
    setUpDialog();
    if (!m_oss) {
        m_oss = makeCloudClient();
        m_oss->SetServer(ConfigInfo::instance().getOssServerAddress().toUtf8().toStdString());
    }
    fillRememberedLogin();

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &LoginDialog::setTexts);
    connect(ui->btnLoginClose, &QPushButton::clicked, this, &LoginDialog::sglDoHideLoginDialog);
    connect(ui->lp_BtnLogin, &QPushButton::clicked, this, &LoginDialog::onLoginClicked);
}

// Defined here because the unique_ptr needs the full Ui type to delete it, and the header only
// declares that type.
LoginDialog::~LoginDialog() = default;

void LoginDialog::setUpDialog()
{
    // setTexts writes an error text into the warning line too, so the line is emptied and hidden
    // only afterwards.
    setTexts();
    ui->lp_LabelWarning->clear();
    ui->lp_LabelWarning->hide();
}

void LoginDialog::setTexts()
{
    ui->lp_LabelPleaseLogin->setText(translateKey("LOGIN_DIALOG_PLEASE_LOGIN"));
    ui->lp_LineEditAccount->setPlaceholderText(translateKey("LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT"));
    ui->lp_LineEditPassword->setPlaceholderText(translateKey("LOGIN_DIALOG_PLEASE_ENTER_PASSWORD"));
    ui->lp_LabelWarning->setText(translateKey("LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR"));
    ui->lp_CheckBoxRememberPassword->setText(translateKey("LOGIN_DIALOG_REMEMBER_PASSWORD"));
    ui->lp_CheckBoxAutoLogin->setText(translateKey("LOGIN_DIALOG_AUTO_LOGIN"));
    ui->lp_BtnLogin->setText(translateKey("MENU_WINDOW_APP_LOGIN"));

    // The names are copied from the texts set above, so these lines must follow them; a language
    // change then renews both.
    ui->lp_LineEditAccount->setAccessibleName(ui->lp_LineEditAccount->placeholderText());
    ui->lp_LineEditPassword->setAccessibleName(ui->lp_LineEditPassword->placeholderText());
    ui->lp_CheckBoxRememberPassword->setAccessibleName(ui->lp_CheckBoxRememberPassword->text());
    ui->lp_CheckBoxAutoLogin->setAccessibleName(ui->lp_CheckBoxAutoLogin->text());
    ui->lp_BtnLogin->setAccessibleName(ui->lp_BtnLogin->text());
    nameCloseButton(ui->btnLoginClose);
    setAccessibleName(translateKey("MENU_WINDOW_APP_LOGIN"));
}

void LoginDialog::fillRememberedLogin()
{
    const QList<UserInfoData> rows = TableUserInfo::getUserInfoList();
    if (rows.isEmpty())
        return;
    // Only the first row counts. The account comes back together with the password, so a row that
    // asks only for automatic login ticks that box and leaves both fields empty.
    const UserInfoData& row = rows.first();
    if (row.is_remember_password) {
        ui->lp_CheckBoxRememberPassword->setChecked(true);
        ui->lp_LineEditAccount->setText(row.user_name);
        ui->lp_LineEditPassword->setText(row.user_password);
    }
    if (row.is_auto_login)
        ui->lp_CheckBoxAutoLogin->setChecked(true);
}

void LoginDialog::showWarning(const char* key)
{
    ui->lp_LabelWarning->setText(translateKey(key));
    ui->lp_LabelWarning->show();
}

void LoginDialog::onLoginClicked()
{
    // Untrimmed on purpose: blanks are sent as typed.
    const QString account = ui->lp_LineEditAccount->text();
    const QString password = ui->lp_LineEditPassword->text();
    if (account.isEmpty()) {
        showWarning("LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT");
        return;
    }
    if (password.isEmpty()) {
        showWarning("LOGIN_DIALOG_PLEASE_ENTER_PASSWORD");
        return;
    }

    // The request waits in a nested event loop: without this a second click would send a second
    // request and write the remembered row twice.
    ui->lp_BtnLogin->setEnabled(false);
    const std::shared_ptr<CloudClient> oss = m_oss;
    // The pointer turns null if the dialog is destroyed during the wait; the check after the call
    // must stay ahead of the first use of a member.
    const QPointer<LoginDialog> alive(this);
    std::string token;
    const int result = oss->UserLogin(account.toUtf8().toStdString(), password.toUtf8().toStdString(), token);
    if (!alive)
        return;
    ui->lp_BtnLogin->setEnabled(true);

    if (result == logindialog::kLoginRefused) {
        showWarning("LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR");
        return;
    }
    if (result == logindialog::kLoginNoAnswer) {
        showWarning("LOGIN_DIALOG_TIME_OUT");
        return;
    }
    if (result != 0)
        return;

    ui->lp_LabelWarning->clear();
    // Emptying the table first leaves one row, the one fillRememberedLogin reads next time.
    TableUserInfo::deleteAllUserInfo();
    TableUserInfo::addUserInfo(
        {account, password, ui->lp_CheckBoxRememberPassword->isChecked(), ui->lp_CheckBoxAutoLogin->isChecked()});
    CurrentUserInfo user;
    user.account = account;
    user.token = QString::fromStdString(token);
    user.loggedIn = true;
    // Recorded before the signals go out, so a slot that asks UserManagement finds the new user
    // and token.
    UserManagement::instance()->setUserInfo(user);
    emit sglDoHideLoginDialog();
    emit sglLoginSuccess(account);
}
