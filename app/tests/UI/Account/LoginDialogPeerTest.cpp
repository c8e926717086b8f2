// The login dialog against the fake cloud's account service, with the settings database and an
// in-memory credential store of the test's own.

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserManagement.h"
#include "Database/TableUserInfo.h"
#include "UI/Account/LoginDialog.h"

#include "DatabaseTestSupport.h"

#include "calorix/testsupport/FakeCloud.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using calorix::apptest::readFile;
using calorix::testsupport::FakeCloud;

namespace {

const char* const kLoginPath = "/v1/user/login";
const QString kAccount = QStringLiteral("inspector@plant.invalid");
const QString kPassword = QStringLiteral("Ir-Pass 42!");

// One recorded request; a field that was not sent stays empty.
struct LoginRequest {
    QString username;
    QString password;
};

// One fake cloud serves the whole suite. SetUp resets its scenario, its records and the signed-in
// user, so no test sees what an earlier one left behind.
class LoginDialogPeerTest : public calorix::apptest::SettingsDatabaseTest {
protected:
    static void SetUpTestSuite()
    {
        Translator::instance().loadLanguage(QStringLiteral("english"));
        FakeCloud::Options options;
        options.lifetimeSeconds = 600;
        s_cloud = std::make_unique<FakeCloud>(options);
    }
    static void TearDownTestSuite()
    {
        s_cloud.reset();
        // Under "none" a text reads as its key, as the language test at the end shows.
        Translator::instance().loadLanguage(QStringLiteral("none"));
    }

    void SetUp() override
    {
        QSettings settings(ConfigInfo::filePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("OrvelOssServer/ipaddress"), QString::fromStdString(s_cloud->serviceText()));
        // Writes the address to the file before loadConfig reads it; without this the value could
        // still be waiting in memory.
        settings.sync();
        ConfigInfo::instance().loadConfig();
        // An empty scenario drops the answer set by an earlier test, which would otherwise still
        // apply.
        s_cloud->setScenario("{}");
        s_cloud->clearRecords();
        // The user is held by a process-wide instance, so a login from an earlier test would make
        // the loggedIn checks fail.
        UserManagement::instance()->setUserInfo(CurrentUserInfo{});
        start();
    }

    static void setLoginAnswer(const QString& settings)
    {
        // The settings go in as raw JSON, not as a quoted string: {"mode": "never"} gives
        // {"/v1/user/login": {"mode": "never"}}. Both values are filled in by one arg call, so a
        // %1 inside the settings would not be replaced.
        s_cloud->setScenario(QStringLiteral("{\"%1\": %2}").arg(QLatin1String(kLoginPath), settings).toStdString());
    }

    static QList<LoginRequest> loginRequests()
    {
        QList<LoginRequest> requests;
        for (const std::string& line : s_cloud->records()) {
            const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
            LoginRequest request;
            // Fields are name and value pairs, such as [["username","a"],["password","b"]], read
            // by name so that their order does not matter.
            for (const QJsonValue& pair : record.value(QStringLiteral("fields")).toArray()) {
                const QJsonArray field = pair.toArray();
                if (field.at(0).toString() == QLatin1String("username"))
                    request.username = field.at(1).toString();
                if (field.at(0).toString() == QLatin1String("password"))
                    request.password = field.at(1).toString();
            }
            // Added even when neither field was found and without looking at the path, so the list
            // size is the number of all recorded requests.
            requests << request;
        }
        return requests;
    }

    // The column order here is the order in which the success test lists its expected values.
    QList<QVariantList> userRows() const
    {
        return fileSql()->rows(
            QStringLiteral("SELECT user_name, user_password, is_remember_password, is_auto_login FROM UserInfo"));
    }

    static QLineEdit* account(LoginDialog& dialog) { return dialog.findChild<QLineEdit*>("lp_LineEditAccount"); }
    static QLineEdit* password(LoginDialog& dialog) { return dialog.findChild<QLineEdit*>("lp_LineEditPassword"); }
    static QLabel* warning(LoginDialog& dialog) { return dialog.findChild<QLabel*>("lp_LabelWarning"); }
    static QPushButton* loginButton(LoginDialog& dialog) { return dialog.findChild<QPushButton*>("lp_BtnLogin"); }
    static QCheckBox* rememberBox(LoginDialog& dialog)
    {
        return dialog.findChild<QCheckBox*>("lp_CheckBoxRememberPassword");
    }
    static QCheckBox* autoLoginBox(LoginDialog& dialog) { return dialog.findChild<QCheckBox*>("lp_CheckBoxAutoLogin"); }

    // Types the fields and clicks the login button; returns once the login's nested wait ended.
    static void login(LoginDialog& dialog, const QString& accountText, const QString& passwordText)
    {
        account(dialog)->setText(accountText);
        password(dialog)->setText(passwordText);
        // click runs the button's slot before it returns and does nothing on a disabled button.
        // Tests can check the result on the next line.
        loginButton(dialog)->click();
    }

    static std::unique_ptr<FakeCloud> s_cloud;
};

std::unique_ptr<FakeCloud> LoginDialogPeerTest::s_cloud;

// The dialog's signals in the order they came.
struct SignalLog {
    // The lambdas keep this object's address, so the log must stay in place while the dialog can
    // emit.
    explicit SignalLog(LoginDialog& dialog)
    {
        QObject::connect(&dialog, &LoginDialog::sglDoHideLoginDialog, &dialog,
                         [this] { order.append(QStringLiteral("hide")); });
        QObject::connect(&dialog, &LoginDialog::sglLoginSuccess, &dialog,
                         [this](const QString& name) { order.append(QStringLiteral("success:") + name); });
    }
    // Both signals share one list, so a test can check their order as well as their number.
    QStringList order;
};

TEST_F(LoginDialogPeerTest, EmptyFieldsAreToldInTheWarningLineAndSendNothing)
{
    // The second case has a password but no account and still expects the account message: the
    // account is checked first.
    const struct {
        QString account;
        QString password;
        const char* key;
    } cases[] = {
        {"", "", "LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT"},
        {"", kPassword, "LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT"},
        {kAccount, "", "LOGIN_DIALOG_PLEASE_ENTER_PASSWORD"},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, because the warning line stays visible after its first
        // message.
        LoginDialog dialog;
        dialog.show();
        SignalLog log(dialog);
        EXPECT_FALSE(warning(dialog)->isVisible()) << "hidden until the first message";
        login(dialog, c.account, c.password);
        EXPECT_TRUE(warning(dialog)->isVisible());
        EXPECT_EQ(warning(dialog)->text(), translateKey(c.key)) << c.key;
        EXPECT_TRUE(log.order.isEmpty());
    }
    // Checked after the loop, so it covers all three cases.
    EXPECT_TRUE(loginRequests().isEmpty());
    EXPECT_TRUE(userRows().isEmpty());
    EXPECT_FALSE(UserManagement::instance()->getUserInfo().loggedIn);
}

TEST_F(LoginDialogPeerTest, ARefusedLoginSendsBlanksAsTypedAndKeepsTheRememberedRow)
{
    // A row with both flags set, so any change the refused login made to the row or its stored
    // password would show.
    ASSERT_TRUE(TableUserInfo::addUserInfo({QStringLiteral("earlier"), QStringLiteral("old"), true, true}));
    const QList<QVariantList> before = userRows();
    // The body is a string that itself contains JSON, hence the escaped quotes inside it.
    setLoginAnswer(QStringLiteral(R"({"body": "{\"success\":0,\"msg\":\"wrong password\"}"})"));

    LoginDialog dialog;
    dialog.show();
    SignalLog log(dialog);
    // Blanks are not empty: they pass the check for missing fields and must arrive untrimmed.
    login(dialog, QStringLiteral("  "), QStringLiteral(" "));

    const QList<LoginRequest> requests = loginRequests();
    // Exactly one also means that opening the dialog with an automatic login remembered sent
    // nothing by itself.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).username, QStringLiteral("  "));
    EXPECT_TRUE(warning(dialog)->isVisible());
    // The dialog shows its own text, not the "wrong password" from the server's answer.
    EXPECT_EQ(warning(dialog)->text(), QStringLiteral("Username or password is incorrect!"));
    EXPECT_EQ(userRows(), before);
    EXPECT_EQ(m_store->entries().value(QStringLiteral("earlier")), QStringLiteral("old"));
    EXPECT_FALSE(UserManagement::instance()->getUserInfo().loggedIn);
    EXPECT_TRUE(log.order.isEmpty());
    EXPECT_TRUE(loginButton(dialog)->isEnabled());
}

TEST_F(LoginDialogPeerTest, AServerThatNeverAnswersIsToldAfterThreeSeconds)
{
    setLoginAnswer(QStringLiteral(R"({"mode": "never"})"));
    LoginDialog dialog;
    dialog.show();
    QElapsedTimer elapsed;
    elapsed.start();
    login(dialog, kAccount, kPassword);
    // login returns only when the wait is over, so the timer spans all of it. The bound leaves 100
    // ms of tolerance below three seconds, and there is no upper bound that a busy machine could
    // break.
    EXPECT_GE(elapsed.elapsed(), 2900);
    EXPECT_EQ(warning(dialog)->text(), QStringLiteral("The server cannot be connected!"));
    EXPECT_TRUE(userRows().isEmpty());
    EXPECT_TRUE(loginButton(dialog)->isEnabled());
}

TEST_F(LoginDialogPeerTest, ASuccessRemembersTheLoginAsTheBoxesSayAndSignsTheUserIn)
{
    const struct {
        bool remember;
        bool autoLogin;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "remember " << c.remember << ", automatic " << c.autoLogin);
        // Differs for each case, for example tok-10 for remember without automatic login, so a
        // token left from the case before cannot satisfy the check.
        const QString token = QStringLiteral("tok-%1%2").arg(int(c.remember)).arg(int(c.autoLogin));
        setLoginAnswer(QStringLiteral(R"({"token": "%1"})").arg(token));
        {
            LoginDialog dialog;
            dialog.show();
            SignalLog log(dialog);
            // An earlier message: the success empties the line but leaves it shown.
            login(dialog, QString(), QString());
            rememberBox(dialog)->setChecked(c.remember);
            autoLoginBox(dialog)->setChecked(c.autoLogin);
            login(dialog, kAccount, kPassword);

            // The empty login above adds nothing to the log, and hide comes before success.
            EXPECT_EQ(log.order, (QStringList{"hide", "success:" + kAccount}));
            EXPECT_TRUE(warning(dialog)->text().isEmpty());
            EXPECT_TRUE(warning(dialog)->isVisible());
            EXPECT_EQ(account(dialog)->text(), kAccount) << "the fields are never cleared";
            EXPECT_EQ(password(dialog)->text(), kPassword);
        }
        // One row even after repeated logins of the same account, with the password column empty
        // whatever the boxes say; the password goes to the credential store instead.
        EXPECT_EQ(userRows(), (QList<QVariantList>{{kAccount, QString(""), int(c.remember), int(c.autoLogin)}}));
        // Automatic login alone is enough to store the password, even though remember is off.
        EXPECT_EQ(m_store->entries().contains(kAccount), c.remember || c.autoLogin);
        // Searches the raw bytes of the database file, so a plain password would be found in any
        // table.
        EXPECT_FALSE(readFile(databasePath()).contains(kPassword.toUtf8()));
        const CurrentUserInfo user = UserManagement::instance()->getUserInfo();
        EXPECT_TRUE(user.loggedIn);
        EXPECT_EQ(user.account, kAccount);
        EXPECT_EQ(user.token, token);
        EXPECT_TRUE(user.password.isEmpty());
        const QList<LoginRequest> requests = loginRequests();
        ASSERT_FALSE(requests.isEmpty());
        // Records build up over the four cases; the last one belongs to this login.
        EXPECT_EQ(requests.last().username, kAccount);
        EXPECT_NE(requests.last().password, kPassword) << "sent only as its digest";

        // The next start: a new dialog fills what the flags say.
        restart();
        LoginDialog next;
        EXPECT_EQ(rememberBox(next)->isChecked(), c.remember);
        EXPECT_EQ(autoLoginBox(next)->isChecked(), c.autoLogin);
        // Only remember fills the fields. With automatic login alone the password is in the store,
        // yet both fields start empty.
        EXPECT_EQ(account(next)->text(), c.remember ? kAccount : QString());
        EXPECT_EQ(password(next)->text(), c.remember ? kPassword : QString());
    }
}

TEST_F(LoginDialogPeerTest, ASecondClickDuringTheRequestSendsNothing)
{
    // The delay keeps the request open well past the 150 ms at which the second click comes.
    setLoginAnswer(QStringLiteral(R"({"delay_ms": 600})"));
    LoginDialog dialog;
    dialog.show();
    SignalLog log(dialog);
    bool clickedDuringRequest = false;
    // Fires inside login's nested wait, while the first click is still being handled.
    QTimer::singleShot(150, &dialog, [&] {
        clickedDuringRequest = true;
        EXPECT_FALSE(loginButton(dialog)->isEnabled());
        loginButton(dialog)->click();
    });
    login(dialog, kAccount, kPassword);

    // login is the only place where events are processed here, so a true flag proves the second
    // click fell within the request.
    EXPECT_TRUE(clickedDuringRequest);
    EXPECT_EQ(loginRequests().size(), 1);
    EXPECT_EQ(log.order, (QStringList{"hide", "success:" + kAccount}));
    EXPECT_EQ(userRows().size(), 1);
    EXPECT_TRUE(loginButton(dialog)->isEnabled());
}

TEST_F(LoginDialogPeerTest, TheCloseButtonOnlyAsksToHide)
{
    LoginDialog dialog;
    dialog.show();
    SignalLog log(dialog);
    dialog.findChild<QPushButton*>("btnLoginClose")->click();
    // A single entry: closing is not reported as a login.
    EXPECT_EQ(log.order, QStringList{"hide"});
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog.size(), QSize(540, 360));
}

TEST_F(LoginDialogPeerTest, ALanguageChangeSetsEveryTextAgainTheWarningLineReadingTheLoginError)
{
    LoginDialog dialog;
    dialog.show();
    // Puts the missing account message in the line, so the text after the language change can be
    // told apart from it.
    login(dialog, QString(), QString());
    ASSERT_EQ(warning(dialog)->text(), QStringLiteral("Please enter your phone number or email"));

    Translator::instance().changeLanguage(QStringLiteral("none"));
    // The line had the missing account message, yet it now holds the key of the login error: the
    // change does not keep track of which message was shown.
    EXPECT_EQ(warning(dialog)->text(), QStringLiteral("LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR"));
    EXPECT_EQ(loginButton(dialog)->text(), QStringLiteral("MENU_WINDOW_APP_LOGIN"));
    EXPECT_EQ(account(dialog)->placeholderText(), QStringLiteral("LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT"));
    // Also puts English back for later tests, since the suite loads it only once at its start.
    Translator::instance().changeLanguage(QStringLiteral("english"));
    EXPECT_EQ(warning(dialog)->text(), QStringLiteral("Username or password is incorrect!"));
    EXPECT_EQ(rememberBox(dialog)->text(), QStringLiteral("Remember password"));
}

} // namespace
