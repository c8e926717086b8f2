/*
 * Checks that the bar's login controls, the current user and the remembered logins change together
 * on sign-in, logout and a switch of account. No login service takes part: signIn() sets the user
 * and tells the bar directly, and the login dialog is the recording overlay. Both helpers that act
 * on the bar need makeWindow() to have run.
 */
#include "MainWindowTestSupport.h"

#include "Common/UserManagement.h"
#include "Database/CredentialStore.h"
#include "Database/TableUserInfo.h"
#include "UI/MainWindow/MenuWindow.h"

#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/InMemoryCredentialStore.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace calorix::apptest {
namespace {

using calorix::testsupport::DialogAnswerer;

class MenuWindowLoginTest : public MainWindowTest {
protected:
    MenuWindowLoginTest()
    {
        CredentialStore::setInstance(m_store);
        EXPECT_TRUE(TableUserInfo::deleteAllUserInfo());
        UserManagement::instance()->setUserInfo(CurrentUserInfo());
    }
    ~MenuWindowLoginTest() override
    {
        UserManagement::instance()->setUserInfo(CurrentUserInfo());
        CredentialStore::setInstance(nullptr);
    }
    // The remembered logins as the file holds them.
    static QStringList accounts()
    {
        EXPECT_TRUE(TableUserInfo::loadData());
        QStringList names;
        for (const UserInfoData& row : TableUserInfo::getUserInfoList())
            names << row.user_name;
        return names;
    }
    // Does by hand the two halves of a finished login. The user is set first, so that it is
    // already signed in when the bar is told; the bar gets only the account name.
    void signIn(const QString& account)
    {
        CurrentUserInfo info;
        info.account = account;
        info.token = QStringLiteral("tok");
        info.loggedIn = true;
        UserManagement::instance()->setUserInfo(info);
        m_window->coreWindow()->menuWindow()->onLoginSuccess(account);
    }
    // sendEvent() delivers the press directly, so whatever it opens has been run and closed again
    // by the time this returns.
    void pressUserPicture()
    {
        auto* picture = m_window->findChild<QLabel*>(QStringLiteral("labelLogin"));
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &press);
    }

    std::shared_ptr<testsupport::InMemoryCredentialStore> m_store =
        std::make_shared<testsupport::InMemoryCredentialStore>();
};

TEST_F(MenuWindowLoginTest, LogoutAsksAndRemovesOnlyThatAccountsRememberedLogin)
{
    // Two accounts, so that the logout of user1 can be seen to leave user2's row and password
    // alone.
    for (const char* name : {"user1", "user2"}) {
        UserInfoData row;
        row.user_name = QLatin1String(name);
        row.user_password = QStringLiteral("secret");
        row.is_auto_login = true;
        ASSERT_TRUE(TableUserInfo::addUserInfo(row));
    }
    ASSERT_TRUE(TableUserInfo::loadData());
    makeWindow();
    signIn(QStringLiteral("user1"));
    EXPECT_EQ(button("btnLogout")->text(), QStringLiteral("user1 "));
    EXPECT_TRUE(button("btnLogin")->isHidden());

    {
        // The answerer must exist before the call, because the question is modal and holds
        // onLogoutSuccess() until a button is clicked.
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCTBCancel"));
        m_window->coreWindow()->menuWindow()->onLogoutSuccess();
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCTBText")),
                  QStringLiteral("Do you want to log out of the current account?"));
    }
    // Cancelling changes nothing: the user, both rows and the logout button stay as they were.
    EXPECT_TRUE(UserManagement::instance()->getUserInfo().loggedIn);
    EXPECT_EQ(accounts(), (QStringList{"user1", "user2"}));
    EXPECT_FALSE(button("btnLogout")->isHidden());

    {
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCTBConfirm"));
        m_window->coreWindow()->menuWindow()->onLogoutSuccess();
        EXPECT_TRUE(answerer.errors().isEmpty());
    }
    // After the confirmed logout the flag and the token are gone, but the account name stays in
    // the user info.
    const CurrentUserInfo user = UserManagement::instance()->getUserInfo();
    EXPECT_FALSE(user.loggedIn);
    EXPECT_TRUE(user.token.isEmpty());
    EXPECT_EQ(user.account, QStringLiteral("user1"));
    EXPECT_EQ(accounts(), QStringList{"user2"});
    // The password is kept apart from the row, so its removal is checked separately.
    EXPECT_FALSE(m_store->read(QStringLiteral("user1")).has_value());
    EXPECT_TRUE(m_store->read(QStringLiteral("user2")).has_value());
    EXPECT_FALSE(button("btnLogin")->isHidden());
    EXPECT_TRUE(button("btnLogout")->isHidden());
    EXPECT_TRUE(button("btnLogout")->text().isEmpty());
}

TEST_F(MenuWindowLoginTest, APressOnTheUserPictureLogsInOrOpensTheUserMenu)
{
    makeWindow().show();
    m_parts->log.clear();
    pressUserPicture();
    EXPECT_EQ(m_parts->log, QStringList{"run loginDialog"});

    signIn(QStringLiteral("user1"));
    m_parts->log.clear();
    QString popup;
    // The zero timer can fire only inside an event loop, here the one the open menu runs during
    // the press. It notes the menu's name and closes it; otherwise the press would wait for a
    // user.
    QTimer::singleShot(0, [&popup] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            popup = menu->objectName();
            menu->close();
        }
    });
    pressUserPicture();
    EXPECT_EQ(popup, QStringLiteral("menuUser"));
    EXPECT_TRUE(m_parts->log.isEmpty());
    // The menu's first action asks for the login dialog; the user stays signed in meanwhile.
    auto* menu = button("btnLogout")->menu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Switch account"));
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("Logout"));
    // Triggering the action runs the login overlay before it returns, so the log can be read at
    // once.
    menu->actions().at(0)->trigger();
    EXPECT_EQ(m_parts->log, QStringList{"run loginDialog"});
    EXPECT_TRUE(UserManagement::instance()->getUserInfo().loggedIn);

    // The login dialog's success reaches the bar.
    emit m_parts->overlays[CoreWindowParts::Login]->sglLoginSuccess(QStringLiteral("user2"));
    // The name came through the request that createOverlay() connected to sglLoginSuccess, and it
    // replaces user1 on the button.
    EXPECT_EQ(button("btnLogout")->text(), QStringLiteral("user2 "));
}

} // namespace
} // namespace calorix::apptest
