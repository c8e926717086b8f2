// Takes screenshots of the common dialogs as a user sees them, with the program's fonts, style
// sheet and English texts, each over a plain page. Run by hand under a display, for a person to
// look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/calorix_app_dialog_screenshots <folder>
//   xvfb-run ... build/bin/calorix_app_dialog_screenshots --screen <file.png>   (the whole screen,
//                                                        e.g. while the program runs on it)

#include "UI/Common/CustomCloseBox.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/PageNavigator.h"

#include "ScreenshotSupport.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

const QRect kPageGeometry(40, 40, 900, 560);

// Shows widget centred on the page, lets it paint (waitMs more when it animates), saves the page
// as fileName in folder and hides the widget again.
bool shoot(QWidget* widget, const QDir& folder, const char* fileName, int waitMs = 0)
{
    return shootCentred(widget, kPageGeometry, folder, fileName,
                        waitMs > 0 ? std::function<void()>([waitMs] { QTest::qWait(waitMs); }) : nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--screen") {
        QTest::qWait(300);
        return saveScreen(QGuiApplication::primaryScreen()->geometry(), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder> | --screen <file.png>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();

    const ScreenshotBackdrop page(kPageGeometry, QStringLiteral("rgb(236, 240, 244)"),
                                  QStringLiteral("A page of the program"));
    bool ok = true;

    CustomWarningBox warning;
    warning.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    warning.setText(QStringLiteral("SYSTEM_MESSAGE_DATABASE_OPEN_FAIL"));
    ok &= shoot(&warning, folder, "warning_box.png");

    CustomTipsBox tips;
    tips.setText(QStringLiteral("FILE_MANAGER_DELETE_TIPS"));
    ok &= shoot(&tips, folder, "tips_box.png");

    CustomCloseBox close;
    close.setSaveText(QStringLiteral("PUBLIC_MODULE_APP_SAVE"));
    close.setText(QStringLiteral("IMAGE_ANALYSE_SAVING"));
    ok &= shoot(&close, folder, "close_box.png");

    CustomMessageBox notice;
    notice.setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    notice.showMessage();
    ok &= shoot(&notice, folder, "message_box.png");

    CustomLoadBox busy;
    busy.startLoading();
    ok &= shoot(&busy, folder, "load_box.png", CustomLoadBox::showDelayMs);

    CustomLoadBox busyWithProgress;
    busyWithProgress.setCancelable(true);
    busyWithProgress.startLoading();
    busyWithProgress.setProgress(QStringLiteral("FILE_MANAGER_DOWNLOAD_PROGRESS"), 2, 3);
    ok &= shoot(&busyWithProgress, folder, "load_box_progress.png", CustomLoadBox::showDelayMs);

    PageNavigator navigator;
    navigator.resize(880, 52);
    navigator.setPageCount(10);
    navigator.setCurrentPage(5);
    navigator.setItemCount(96);
    navigator.setPageSizeItems({QStringLiteral("10"), QStringLiteral("20")});
    ok &= shoot(&navigator, folder, "page_navigator.png");

    return ok ? 0 : 1;
}
