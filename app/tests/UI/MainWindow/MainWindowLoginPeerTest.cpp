/*
 * Checks the main window's automatic sign-in against a fake login service that stands at the
 * address written to the config file. Each case stores remembered logins, reloads them, builds and
 * shows a window, then compares the requests the service recorded with the current user, the bar's
 * buttons and the rows left in the table. The service is shared by the suite and the current user
 * by the whole process, so both are reset before each window is made.
 */
#include "MainWindowTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/UserManagement.h"
#include "Database/CredentialStore.h"
#include "Database/TableUserInfo.h"

#include "calorix/testsupport/FakeCloud.h"
#include "calorix/testsupport/InMemoryCredentialStore.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>

namespace calorix::apptest {
namespace {

using calorix::testsupport::FakeCloud;

class MainWindowLoginPeerTest : public MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        FakeCloud::Options account;
        account.role = FakeCloud::Role::Account;
        account.lifetimeSeconds = 300;
        s_cloud = std::make_unique<FakeCloud>(account);
    }
    static void TearDownTestSuite() { s_cloud.reset(); }

    MainWindowLoginPeerTest()
    {
        // Installed before the first table call, so that passwords saved with the rows go to this
        // test's own store.
        CredentialStore::setInstance(m_store);
        EXPECT_TRUE(TableUserInfo::deleteAllUserInfo());
        UserManagement::instance()->setUserInfo(CurrentUserInfo());
        {
            // The inner scope matters: QSettings writes its pending changes when it is destroyed,
            // so the address is in the file before loadConfig() runs.
            QSettings settings(ConfigInfo::filePath(), QSettings::IniFormat);
            settings.setIniCodec("UTF-8");
            settings.setValue(QStringLiteral("OrvelOssServer/ipaddress"), QString::fromStdString(s_cloud->serviceText()));
        }
        ConfigInfo::instance().loadConfig();
        s_cloud->setScenario("{}");
        s_cloud->clearRecords();
    }
    // Runs before the base destructor, so the window still exists while the user is cleared. The
    // store is uninstalled here because m_store goes away right after this body.
    ~MainWindowLoginPeerTest() override
    {
        UserManagement::instance()->setUserInfo(CurrentUserInfo());
        CredentialStore::setInstance(nullptr);
    }

    static std::unique_ptr<FakeCloud> s_cloud;
    std::shared_ptr<testsupport::InMemoryCredentialStore> m_store =
        std::make_shared<testsupport::InMemoryCredentialStore>();
};

std::unique_ptr<FakeCloud> MainWindowLoginPeerTest::s_cloud;

TEST_F(MainWindowLoginPeerTest, TheFirstRememberedRowWithItsFlagSignsInAfterTheWindowShows)
{
    struct Row {
        const char* name;
        bool autoLogin;
    };
    // The last two rows differ in where the sign-in stops: a wrong password costs one request and
    // is refused by the reply, a missing password ends the attempt with no request at all.
    const struct {
        const char* what;
        QList<Row> rows;
        bool dropStoredPassword;
        const char* scenario;
        bool signsIn;
        int requests;
    } cases[] = {
        {"no rows", {}, false, "{}", false, 0},
        {"first row without the flag", {{"user1", false}}, false, "{}", false, 0},
        {"the flag on the second row only", {{"user1", false}, {"user2", true}}, false, "{}", false, 0},
        {"first row with the flag", {{"user1", true}, {"user2", true}}, false, "{}", true, 1},
        {"wrong password", {{"user1", true}}, false, R"({"/v1/user/login":{"body":"{\"success\":0}"}})", false, 1},
        {"no stored password", {{"user1", true}}, true, "{}", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TableUserInfo::deleteAllUserInfo());
        for (const Row& row : c.rows) {
            UserInfoData data;
            data.user_name = QLatin1String(row.name);
            data.user_password = QStringLiteral("pass-") + QLatin1String(row.name);
            data.is_remember_password = row.autoLogin;
            data.is_auto_login = row.autoLogin;
            ASSERT_TRUE(TableUserInfo::addUserInfo(data));
        }
        // The row keeps its flag and loses only its password, so there is a login to try but
        // nothing to send.
        if (c.dropStoredPassword)
            m_store->remove(QStringLiteral("user1"));
        ASSERT_TRUE(TableUserInfo::loadData());
        s_cloud->setScenario(c.scenario);
        s_cloud->clearRecords();
        // Without this the user signed in by the fourth case would still be there in the fifth,
        // which expects loggedIn to be false.
        UserManagement::instance()->setUserInfo(CurrentUserInfo());

        makeWindow();
        EXPECT_TRUE(s_cloud->records().empty()) << "nothing before the window shows";
        window().show();
        // One pass of the event loop has to cover the whole sign-in, reply included, since the
        // user is read straight after it.
        QApplication::processEvents();
        EXPECT_EQ(int(s_cloud->records().size()), c.requests);
        if (c.requests == 1) {
            const QString record = QString::fromStdString(s_cloud->records().front());
            EXPECT_TRUE(record.contains(QLatin1String("/v1/user/login"))) << record.toStdString();
            EXPECT_TRUE(record.contains(QLatin1String(R"(["username", "user1"])"))) << record.toStdString();
        }
        const CurrentUserInfo user = UserManagement::instance()->getUserInfo();
        EXPECT_EQ(user.loggedIn, c.signsIn);
        EXPECT_TRUE(button("btnLogin")->isEnabled());
        if (c.signsIn) {
            EXPECT_EQ(user.account, QStringLiteral("user1"));
            EXPECT_EQ(user.token, QStringLiteral("fake-token-5f1c"));
            EXPECT_EQ(button("btnLogout")->text(), QStringLiteral("user1 "));
            EXPECT_TRUE(button("btnLogin")->isHidden());
        } else {
            EXPECT_TRUE(button("btnLogout")->isHidden());
            EXPECT_FALSE(button("btnLogin")->isHidden());
        }
        // Failures are silent and keep the remembered rows.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(top)) {
                EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
            }
        }
        // Read again from the table, so that the count is of the stored rows and not of a list
        // loaded before the sign-in.
        ASSERT_TRUE(TableUserInfo::loadData());
        EXPECT_EQ(TableUserInfo::getUserInfoList().size(), c.rows.size());
    }
}

} // namespace
} // namespace calorix::apptest
