// Takes screenshots of the import dialogs as a user sees them, with the program's fonts, style sheet
// and English texts, over a plain page: the camera FTP import with a listing, mid-download with its
// progress and when it ends, the same dialog of the edition that offers a second address, and the
// cloud import's device and file pages and a download under way. The camera and the cloud are the
// test fakes on loopback addresses. Run by hand under a display, for a person to look at (nothing
// compares them):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/calorix_app_import_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Database/CredentialStore.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Import/CloudImportDlg.h"
#include "UI/Import/FtpImportDlg.h"

#include "ImportTestSupport.h"
#include "ScreenshotSupport.h"

#include "calorix/testsupport/FakeCloud.h"
#include "calorix/testsupport/InMemoryCredentialStore.h"
#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/ScriptedFtpServer.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using calorix::testsupport::FakeCloud;
using calorix::testsupport::LoopbackLease;
using calorix::testsupport::ScriptedFtpServer;
using importtest::WhenReady;

namespace {

// Used for the backdrop, for centring the dialogs and as the area that is saved, so these agree.
// Its right edge is at 940 and its lower one at 640, which fits the 1280x1024 screen of the
// command above.
const QRect kPageGeometry(40, 40, 900, 600);

// Places the widget by the size it has before it is shown. The page's centre is (489, 339), so a
// 400x300 dialog goes to (289, 189). A window that is not exposed in time is only reported; the
// run goes on and the picture may lack it.
void showCentred(QWidget* widget)
{
    widget->move(kPageGeometry.center() - QPoint(widget->width() / 2, widget->height() / 2));
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        std::fprintf(stderr, "window not exposed in time\n");
    QTest::qWait(300);
}

// Saves the area of the screen rather than one widget, so boxes lying over the dialog are in the
// picture too. The short wait lets pending painting finish first.
bool shootPage(const QDir& folder, const char* fileName)
{
    QTest::qWait(200);
    return saveScreen(kPageGeometry, folder.filePath(QString::fromLatin1(fileName)));
}

// Returns only when the button's handler has finished, which for a download means after its
// closing message.
void click(const QWidget& dialog, const char* name)
{
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

// Sets the check marks directly instead of clicking. The rows must already be filled, as the items
// are not tested for null, and the column differs by dialog: 1 in the FTP table, 0 in the cloud
// one.
void tickRows(const QWidget& dialog, const char* tableName, int column, const QList<int>& rows)
{
    auto* table = dialog.findChild<QTableWidget*>(QString::fromLatin1(tableName));
    for (const int row : rows)
        table->item(row, column)->setCheckState(Qt::Checked);
}

// Looks through all top-level widgets because the caller holds no pointer to the message, which
// the dialog opens itself. Hidden boxes are passed over; null means that none is showing.
CustomWarningBox* shownMessage()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<CustomWarningBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// While download runs: shoots the busy box once `isHeld` holds (after its picture appeared), then
// cancels; shoots the closing message and confirms it.
bool shootDownload(QWidget& dialog, const QDir& folder, const char* busyName, const char* messageName,
                   const std::function<bool()>& isHeld, const std::function<void()>& startDownload)
{
    bool ok = true;
    // Both watchers have to be in place before startDownload(), which blocks until the download
    // ends; they fire from the event loop it runs.
    WhenReady atHold(isHeld, [&] {
        // The busy box's picture shows after a second.
        QTest::qWait(1300);
        // shootPage() stands first so that the picture is taken even after an earlier failure; the
        // other way round && would skip it.
        ok = shootPage(folder, busyName) && ok;
        importtest::clickBusyBoxCancel(&dialog);
    });
    // The time limit runs from here, not from the cancel, so it has to cover the whole download
    // including the wait for the held file.
    WhenReady atMessage([] { return shownMessage() != nullptr; },
                        [&] {
                            QTest::qWait(300);
                            ok = shootPage(folder, messageName) && ok;
                            // Confirming closes the message and lets startDownload() return. It
                            // happens after the picture, which would otherwise miss the box.
                            QTest::mouseClick(shownMessage()->findChild<QPushButton*>(QStringLiteral("btnCWBConfirm")),
                                              Qt::LeftButton);
                        },
                        60000);
    startDownload();
    // Normally true at once, since the message was confirmed inside startDownload(). The wait only
    // matters if the download came back before the watcher saw a message.
    importtest::waitUntil([&] { return atMessage.hasFired(); }, 60000);
    // A download that never reached the held file, or never showed its message, counts as a
    // failure even if no picture went wrong.
    return ok && atHold.hasFired() && atMessage.hasFired();
}

// The date goes into the line as given and has to be in the form of a Unix listing, such as "Jun
// 11 09:30".
std::string unixLine(const std::string& name, size_t size, const std::string& date)
{
    return "-rw-r--r-- 1 cam cam " + std::to_string(size) + " " + date + " " + name + "\r\n";
}

bool shootFtpImport(const QDir& folder, const QString& target)
{
    const LoopbackLease lease = LoopbackLease::acquire({FtpImportDlg::kCameraPort});
    ScriptedFtpServer::Options options;
    options.address = lease.address();
    options.port = FtpImportDlg::kCameraPort;
    const char* const names[] = {"IRI_20240611_093012.jpg", "VIS_20240611_093012.jpg", "IRI_20240611_093540.jpg",
                                 "VIS_20240611_093540.jpg", "IRI_20240611_101205.jpg", "VIS_20240611_101205.jpg",
                                 "IRI_20240612_141833.jpg", "VIS_20240612_141833.jpg"};
    // The listing gives each file as 245760 bytes, while only 2048 are served, so the files that
    // are not held arrive quickly.
    for (const char* name : names) {
        options.listings["SourceImage"].bytes += unixLine(name, 245760, "Jun 11 09:30");
        options.files[std::string("SourceImage/") + name].bytes = std::string(2048, 'x');
    }
    // Replaces the entry the loop made for the third name, so it has to come after the loop. This
    // file is large and held, which keeps the download under way for the picture.
    options.files["SourceImage/IRI_20240611_093540.jpg"] = {std::string(245760, 'y'), true, 1024};
    ScriptedFtpServer server(options);

    bool ok = true;
    FtpImportDlg dialog(QString::fromStdString(lease.address()));
    dialog.setDownloadFolder(target);
    showCentred(&dialog);
    click(dialog, "btnRefresh");
    // With the rows in listing order these are the four IRI files. Row 2 is the held one, so one
    // file is finished and two more are waiting when the busy box is shot.
    tickRows(dialog, "FileWidget", 1, {0, 2, 4, 6});
    ok = shootPage(folder, "ftp_import_listed.png") && ok;
    ok = shootDownload(
             dialog, folder, "ftp_import_downloading.png", "ftp_import_finished.png",
             [&] {
                 // The request for the held file marks the moment: from then on the progress
                 // stands still until cancel.
                 const std::vector<std::string> commands = server.commands();
                 return std::find(commands.begin(), commands.end(), "RETR SourceImage/IRI_20240611_093540.jpg") !=
                        commands.end();
             },
             [&] { click(dialog, "btnDownLoad"); }) &&
         ok;
    dialog.hide();

    // The edition whose camera may sit on either access-point network: only built, never connected.
    ConfigInfo::setVersionTypeForTesting(15);
    FtpImportDlg choice(QStringLiteral("192.168.42.1"));
    showCentred(&choice);
    ok = shootPage(folder, "ftp_import_edition15.png") && ok;
    choice.hide();
    // The version type belongs to the whole process, so it is put back before the cloud dialog is
    // built.
    ConfigInfo::setVersionTypeForTesting(0);
    return ok;
}

// The settings object writes the file when it is destroyed at the end of this function, so a later
// loadConfig() finds the value. The codec is set before the value so that non-ASCII text is stored
// as UTF-8.
void writeSetting(const QString& key, const QString& value)
{
    QSettings settings(ConfigInfo::filePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(key, value);
}

bool shootCloudImport(const QDir& folder, const QString& target)
{
    // Two separate fakes, one answering for the account and one for the storage; each gets its own
    // address in the settings below.
    FakeCloud::Options accountOptions;
    accountOptions.role = FakeCloud::Role::Account;
    FakeCloud account(accountOptions);
    FakeCloud::Options storageOptions;
    storageOptions.role = FakeCloud::Role::Storage;
    // The same pair goes to the fake and, split between settings and credential store, to the
    // program. If the two sides differed, the storage fake could not match the requests to its
    // key.
    storageOptions.keyId = "Hq3Vn8Ls1Xp6Bd2T";
    storageOptions.keySecret = "mZ4cQ9wE2rT7yU1iO5pA8sD3fG6hJ0";
    FakeCloud storage(storageOptions);
    writeSetting(QStringLiteral("OrvelOssServer/ipaddress"), QString::fromStdString(account.serviceText()));
    writeSetting(QStringLiteral("OrvelOssStorage/endpoint"), QString::fromStdString(storage.serviceText()));
    writeSetting(QStringLiteral("OrvelOssStorage/access_key_id"), QString::fromStdString(storageOptions.keyId));
    CredentialStore::instance()->write(QStringLiteral("calorix.storage-secret"),
                                       QString::fromStdString(storageOptions.keySecret));
    // The values were written straight to the file, so ConfigInfo has to read it again before the
    // dialog is built.
    ConfigInfo::instance().loadConfig();
    // The lists are given by count only: four devices and nine files, enough for the rows ticked
    // below.
    account.setScenario(R"({"/v1/gallery/deviceList": {"count": 4}, "/v1/gallery/analyseList": {"count": 9}})");
    // IRI_00001.jpg is small and sent whole, while IRI_00003.jpg stops in the middle of its body
    // and so keeps the download running until it is cancelled.
    storage.setScenario(R"({"objects": {"files-bucket/device/0/IRI_00001.jpg": {"size": 20000},
        "files-bucket/device/0/IRI_00003.jpg": {"size": 400000, "mode": "hold_mid_body"}}})");

    bool ok = true;
    CloudImportDlg dialog("tok-screens");
    dialog.setDownloadFolder(target);
    // Makes the second device the current one, so that the picture shows a selection and
    // btnConfirm has a device to open.
    dialog.findChild<QTableWidget*>(QStringLiteral("DeviceTableWidget"))->setCurrentCell(1, 0);
    showCentred(&dialog);
    ok = shootPage(folder, "cloud_import_devices.png") && ok;
    click(dialog, "btnConfirm");
    tickRows(dialog, "AnalyseTableWidget", 0, {1, 3, 4});
    ok = shootPage(folder, "cloud_import_files.png") && ok;
    ok = shootDownload(
             dialog, folder, "cloud_import_downloading.png", "cloud_import_finished.png",
             [&] {
                 // A record is searched for the file name because it holds more text than the name
                 // alone.
                 for (const std::string& record : storage.records()) {
                     if (record.find("IRI_00003.jpg") != std::string::npos)
                         return true;
                 }
                 return false;
             },
             [&] { click(dialog, "btnDownLoad"); }) &&
         ok;
    dialog.hide();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Checked after QApplication was built, which takes Qt's own options such as -platform out of
    // argc. Only the folder should be left.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    // A data folder and a credential store of its own: nothing of the user's is read or written.
    const calorix::apptest::ScopedDataHome home;
    // Installed before any dialog exists, so that none of them reaches the real store.
    CredentialStore::setInstance(std::make_shared<calorix::testsupport::InMemoryCredentialStore>());
    const calorix::testsupport::TempDir target;
    setUpProgramLook();

    // Lives until main() ends, as it is the page behind all the dialogs.
    const ScreenshotBackdrop page(kPageGeometry, QStringLiteral("rgb(236, 240, 244)"),
                                  QStringLiteral("File manager"));
    bool ok = shootFtpImport(folder, QString::fromStdString(target.path()));
    // The call comes before && ok, so the cloud pictures are taken even when an FTP one failed;
    // the exit code is still 1 then.
    ok = shootCloudImport(folder, QString::fromStdString(target.path())) && ok;
    return ok ? 0 : 1;
}
