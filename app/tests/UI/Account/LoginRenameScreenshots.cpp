// Takes screenshots of the login and rename dialogs as a user sees them, with the program's fonts,
// style sheet and English texts, over a dark page: the login as it opens, the login telling that
// the account is missing, and the rename dialog with a name typed. Run by hand under a display, for
// a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/calorix_app_login_rename_screenshots <folder>

#include "UI/FileManage/FileRenameDlg.h"
#include "UI/Account/LoginDialog.h"

#include "ScreenshotSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

const QRect kPageGeometry(40, 40, 900, 600);

} // namespace

int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();

    const ScreenshotBackdrop page(kPageGeometry, QStringLiteral("rgb(73, 73, 73)"));
    bool ok = true;
    {
        LoginDialog login;
        ok &= shootCentred(&login, kPageGeometry, folder, "login_open.png");
        ok &= shootCentred(&login, kPageGeometry, folder, "login_account_missing.png", [&] {
            QTest::keyClicks(login.findChild<QLineEdit*>(QStringLiteral("lp_LineEditPassword")), "secret");
            QTest::mouseClick(login.findChild<QPushButton*>(QStringLiteral("lp_BtnLogin")), Qt::LeftButton);
        });
    }
    {
        FileRenameDlg rename;
        ok &= shootCentred(&rename, kPageGeometry, folder, "rename_typed.png", [&] {
            QTest::keyClicks(rename.findChild<QLineEdit*>(QStringLiteral("lineEdit")), "Roof north side");
        });
    }
    return ok ? 0 : 1;
}
