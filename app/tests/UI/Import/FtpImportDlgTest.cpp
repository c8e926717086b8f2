/*
 * Checks the dialog that imports files from a camera over FTP, and the helpers behind it, without
 * a camera. Rows are put in by calling onListClicked directly, buttons are clicked by object name,
 * and the outcome is read from the table, from the message boxes that MessageAnswerer collects,
 * and from the folder on disk. Downloads are driven just into the cases that end before any
 * connection: a bad address, nothing ticked, a missing client module. The last tests call the free
 * functions for file names, login and dated folder directly.
 */
#include "UI/Import/FtpImportDlg.h"
#include "Common/ConfigInfo.h"
#include "UI/Common/CustomComboBox.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Import/FtpClientBackend.h"
#include "UI/Import/ImportSupport.h"

#include "AppTestSupport.h"
#include "ImportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using importtest::finishedText;
using importtest::listedFile;
using importtest::MessageAnswerer;

namespace {

// Found only if both the object name and the widget class match. A miss is recorded with the name
// but does not stop the test, and the caller then holds a null pointer.
template <typename Child> Child* child(const QWidget& dialog, const char* name)
{
    Child* found = dialog.findChild<Child*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(const QWidget& dialog, const char* name)
{
    QTest::mouseClick(child<QAbstractButton>(dialog, name), Qt::LeftButton);
}

QTableWidget& table(const QWidget& dialog)
{
    return *child<QTableWidget>(dialog, "FileWidget");
}

// One entry per row from top to bottom, read from column 1. Anything but fully checked counts as
// false.
QList<bool> ticks(const QWidget& dialog)
{
    QList<bool> states;
    for (int row = 0; row < table(dialog).rowCount(); ++row)
        states << (table(dialog).item(row, 1)->checkState() == Qt::Checked);
    return states;
}

class FtpImportDlgTest : public importtest::ImportTest {};

TEST_F(FtpImportDlgTest, TheFormHasItsNamesSizesAndTexts)
{
    // A well-formed loopback address, used where a test needs the dialog to accept the address.
    // Building the dialog just shows it.
    FtpImportDlg dialog(QStringLiteral("127.0.0.9"));
    EXPECT_EQ(dialog.size(), QSize(571, 433));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(child<QWidget>(dialog, "HeadWidget")->maximumHeight(), 25);
    EXPECT_EQ(child<QLabel>(dialog, "lbTitle")->text(), QStringLiteral("Air import"));
    QPushButton* close = child<QPushButton>(dialog, "btnClose");
    EXPECT_EQ(close->size(), QSize(25, 25));
    EXPECT_EQ(close->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(close->accessibleName().isEmpty()) << "an icon-only button still has a name";

    // Each tool tip must repeat its button's text, so one string per button serves both checks.
    const struct {
        const char* name;
        const char* text;
    } buttons[] = {{"btnRefresh", "Refresh"},
                   {"btnAllSelect", "Select all"},
                   {"btnReSelect", "Reverse select"},
                   {"btnDownLoad", "Download"}};
    for (const auto& button : buttons) {
        QPushButton* widget = child<QPushButton>(dialog, button.name);
        EXPECT_EQ(widget->text(), QLatin1String(button.text));
        EXPECT_EQ(widget->toolTip(), QLatin1String(button.text));
        EXPECT_GE(widget->minimumWidth(), 100);
    }
    EXPECT_EQ(child<QLabel>(dialog, "label")->text(), QStringLiteral("IP:"));
    EXPECT_EQ(child<QRadioButton>(dialog, "btnImageRadio")->text(), QStringLiteral("jpg"));
    EXPECT_EQ(child<QRadioButton>(dialog, "btnVideoRadio")->text(), QStringLiteral("mp4"));
    EXPECT_EQ(child<QRadioButton>(dialog, "btnIrovRadio")->text(), QStringLiteral("irov"));
    EXPECT_TRUE(child<QRadioButton>(dialog, "btnImageRadio")->isChecked());

    QLineEdit* address = child<QLineEdit>(dialog, "IpEdit");
    EXPECT_FALSE(address->isEnabled());
    EXPECT_EQ(address->text(), QStringLiteral("127.0.0.9"));
    EXPECT_EQ(address->maximumWidth(), 180);
    // The dialog is not shown in this test, so isVisible would be false for every child.
    // isVisibleTo asks instead whether the child would appear once the dialog does.
    EXPECT_TRUE(address->isVisibleTo(&dialog));
    EXPECT_FALSE(child<CustomComboBox>(dialog, "IpComboBox")->isVisibleTo(&dialog));

    QTableWidget& files = table(dialog);
    EXPECT_EQ(files.columnCount(), 2);
    EXPECT_EQ(files.horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    EXPECT_EQ(files.horizontalHeaderItem(1)->text(), QStringLiteral("Select"));
    EXPECT_EQ(files.horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    EXPECT_EQ(files.horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
    EXPECT_FALSE(files.verticalHeader()->isVisibleTo(&dialog));
    EXPECT_EQ(files.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(files.selectionBehavior(), QAbstractItemView::SelectRows);
    // Building the dialog lists nothing.
    EXPECT_EQ(files.rowCount(), 0);
}

TEST_F(FtpImportDlgTest, OnlyEditionFifteenOnTheAccessPointOffersTheSecondAddress)
{
    const struct {
        int edition;
        const char* address;
        bool offersChoice;
    } cases[] = {{15, "192.168.42.1", true},
                 {15, "192.168.42.129", false},
                 {0, "192.168.42.1", false},
                 {16, "192.168.42.1", false}};
    for (const auto& c : cases) {
        // The edition is set before the dialog is built, as the choice between the two address
        // widgets is checked right after construction.
        ConfigInfo::setVersionTypeForTesting(c.edition);
        // Only built: nothing here ever connects to these addresses.
        FtpImportDlg dialog(QString::fromLatin1(c.address));
        CustomComboBox* choice = child<CustomComboBox>(dialog, "IpComboBox");
        EXPECT_EQ(choice->isVisibleTo(&dialog), c.offersChoice) << c.edition << " " << c.address;
        EXPECT_EQ(child<QLineEdit>(dialog, "IpEdit")->isVisibleTo(&dialog), !c.offersChoice);
        // The combo box is filled in every case, even when it is hidden, and starts on the first
        // address.
        ASSERT_EQ(choice->count(), 2);
        EXPECT_EQ(choice->itemText(0), QStringLiteral("192.168.42.1"));
        EXPECT_EQ(choice->itemText(1), QStringLiteral("192.168.43.1"));
        EXPECT_EQ(choice->currentIndex(), 0);
    }
    // The edition is global to the process. Without this the tests that follow would run with the
    // last case's 16.
    ConfigInfo::setVersionTypeForTesting(0);
}

TEST_F(FtpImportDlgTest, ListedEntriesAreShownUncheckedAndSelectAllAndInvertTurnTheTicks)
{
    FtpImportDlg dialog(QStringLiteral("127.0.0.9"));
    // Every entry is shown, folders and odd names too: the download judges names.
    for (const char* name : {"IRI_1.jpg", "notes.txt", "subfolder", "../escape"})
        dialog.onListClicked(listedFile(QString::fromLatin1(name)));
    ASSERT_EQ(table(dialog).rowCount(), 4);
    EXPECT_EQ(table(dialog).item(3, 0)->text(), QStringLiteral("../escape"));
    EXPECT_EQ(table(dialog).item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(ticks(dialog), (QList<bool>{false, false, false, false}));

    // One row is ticked by hand so that inverting has a mixed state to work on: off, on, off, off
    // turns into on, off, on, on.
    table(dialog).item(1, 1)->setCheckState(Qt::Checked);
    click(dialog, "btnReSelect");
    EXPECT_EQ(ticks(dialog), (QList<bool>{true, false, true, true}));
    // Select all sets the ticks and does not toggle them: row 1 goes on while the three that were
    // on stay on.
    click(dialog, "btnAllSelect");
    EXPECT_EQ(ticks(dialog), (QList<bool>{true, true, true, true}));
    click(dialog, "btnReSelect");
    EXPECT_EQ(ticks(dialog), (QList<bool>{false, false, false, false}));
}

TEST_F(FtpImportDlgTest, WithoutADottedAddressRefreshDoesNothingAndADownloadFetchesNothing)
{
    // Each address breaks the dotted form in its own way: empty, a host name, three parts, a part
    // above 255, and a trailing space, which is not trimmed away.
    for (const char* address : {"", "camera.local", "192.168.1", "300.1.1.1", "127.0.0.9 "}) {
        FtpImportDlg dialog(QString::fromLatin1(address));
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            dialog.onListClicked(listedFile(QString::fromLatin1(name)));
        click(dialog, "btnRefresh");
        EXPECT_TRUE(dialog.findChildren<CustomLoadBox*>().isEmpty()) << address << ": no busy box";
        // The old rows must survive, so the address is judged before the list is cleared.
        EXPECT_EQ(table(dialog).rowCount(), 3) << address;

        click(dialog, "btnAllSelect");
        MessageAnswerer answerer;
        click(dialog, "btnDownLoad");
        // The message is there as soon as the click returns, so no wait is needed. All three
        // ticked files count as selected and none as succeeded.
        EXPECT_EQ(answerer.messages(), QStringList{finishedText(3, 0)}) << address;
        EXPECT_EQ(answerer.titles(), QStringList{QStringLiteral("Tip")});
        EXPECT_TRUE(dialog.findChildren<CustomLoadBox*>().isEmpty()) << address;
    }
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + QStringLiteral("/folder"))) << "no folder made for nothing";
}

TEST_F(FtpImportDlgTest, NothingTickedShowsTheTipAndStartsNothing)
{
    FtpImportDlg dialog(QStringLiteral("127.0.0.9"));
    dialog.onListClicked(listedFile(QStringLiteral("a.jpg")));
    MessageAnswerer answerer;
    click(dialog, "btnDownLoad");
    EXPECT_EQ(answerer.messages(), QStringList{QStringLiteral("Please select a file before operation!")});
    EXPECT_TRUE(dialog.findChildren<CustomLoadBox*>().isEmpty());
    // The check for ticks comes before the dated folder is made, so the folder's path is still
    // empty.
    EXPECT_TRUE(dialog.downloadFolder().isEmpty());
}

// Without its client's module nothing reaches the camera: the dialog says which program file to
// reinstall instead of showing an empty list or counting failed downloads.
TEST_F(FtpImportDlgTest, WithoutTheClientsModuleRefreshAndDownloadSayWhatToReinstall)
{
    FtpImportDlg dialog(QStringLiteral("127.0.0.9"));
    dialog.onListClicked(listedFile(QStringLiteral("a.jpg")));
    click(dialog, "btnAllSelect");
    // Put in place after the dialog is built and its row ticked, so the missing module has to be
    // noticed when a button is clicked, not during construction.
    const calorix::apptest::PluginModuleFailure missing(kFtpClientModule, kFtpClientEntry);
    MessageAnswerer answerer;
    click(dialog, "btnRefresh");
    click(dialog, "btnDownLoad");
    const QString text = QStringLiteral("Files cannot be imported from the camera: the program file "
                                        "libcalorix_ftp_client.so is missing or damaged. Reinstall Calorix to "
                                        "restore it.");
    // The same text twice, once from each button: having told the user on refresh does not silence
    // the download.
    EXPECT_EQ(answerer.messages(), (QStringList{text, text}));
    EXPECT_EQ(table(dialog).rowCount(), 1) << "the list stays as it was";
    EXPECT_TRUE(dialog.findChildren<CustomLoadBox*>().isEmpty());
    EXPECT_TRUE(dialog.downloadFolder().isEmpty());
}

TEST_F(FtpImportDlgTest, TheTitleBarDragsTheDialog)
{
    FtpImportDlg dialog(QStringLiteral("127.0.0.9"));
    dialog.move(100, 100);
    dialog.show();
    // The window must really be on screen before its position is read and compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* head = child<QWidget>(dialog, "HeadWidget");
    // Read back instead of assuming (100, 100), since the window system may place the dialog
    // elsewhere. The checks below are relative to this point.
    const QPoint start = dialog.pos();
    // The events go to the dialog itself, so a point inside the title bar is mapped to the
    // dialog's coordinates.
    const QPoint grip = head->mapTo(&dialog, QPoint(200, 10));
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, grip);
    // Built by hand so that it reports the left button as held. The button argument is NoButton
    // because a move is not caused by pressing one.
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, grip + QPoint(30, 20));
    EXPECT_EQ(dialog.pos(), start + QPoint(30, 20));

    // A drag that starts in the body moves nothing.
    const QPoint body = child<QWidget>(dialog, "WorkFrame")->mapTo(&dialog, QPoint(5, 5));
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, body);
    QMouseEvent bodyMove(QEvent::MouseMove, body + QPoint(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &bodyMove);
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, body + QPoint(30, 20));
    // Still the position after the first drag. Had the body reacted as well, the offset would be
    // (60, 40).
    EXPECT_EQ(dialog.pos(), start + QPoint(30, 20));
}

TEST(ImportFileNameTest, OnlyPlainFileNamesAreFetched)
{
    // Only the exact names "." and ".." are refused, so "..hidden" passes, as do spaces and
    // letters outside ASCII. Both kinds of slash are refused wherever they stand. Control
    // characters are refused across their whole range: null, tab, bell, 0x7f and the 0x80 block,
    // here 0x85. The null sits at index 3 of a five-character name, so the check has to work on
    // the QString's full length.
    const struct {
        QString name;
        bool isSafe;
    } cases[] = {
        {QStringLiteral("IRI_20240101_120000.jpg"), true},
        {QStringLiteral("..hidden"), true},
        {QStringLiteral("name with spaces.mp4"), true},
        {QString::fromUtf8("\xe7\x83\xad.jpg"), true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../x"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("/abs"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), false},
        {QStringLiteral("tab\tname"), false},
        {QStringLiteral("bell") + QChar(0x7), false},
        {QStringLiteral("del") + QChar(0x7f), false},
        {QStringLiteral("c1") + QChar(0x85), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeImportFileName(c.name), c.isSafe) << c.name.toStdString();
}

TEST_F(FtpImportDlgTest, TheCameraLoginComesFromTheSettingsAndTheStoreWithItsDefault)
{
    // Nothing has been written yet, so user and password both fall back to their defaults.
    CameraFtpLogin login = readCameraFtpLogin();
    EXPECT_EQ(login.user, QStringLiteral("qzk"));
    EXPECT_EQ(login.password, QStringLiteral("qzk"));

    writeSetting(QStringLiteral("CameraFtp/user"), QStringLiteral("field-user"));
    m_store->write(QStringLiteral("calorix.camera-ftp"), QStringLiteral("s3cret"));
    // Read again without a reload in between: the function picks up the new user from the settings
    // and the new password from the store on the next call.
    login = readCameraFtpLogin();
    EXPECT_EQ(login.user, QStringLiteral("field-user"));
    EXPECT_EQ(login.password, QStringLiteral("s3cret"));

    // The store still holds the password written above, but while it is locked the function
    // returns the default instead of failing or giving an empty one.
    m_store->setLocked(true);
    EXPECT_EQ(readCameraFtpLogin().password, QStringLiteral("qzk")) << "a locked store gives the default";
}

TEST_F(FtpImportDlgTest, TheDatedFolderLiesInTheDataFolderOrIsNotMade)
{
    const QString folder = makeDatedImportFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(folder).absolutePath(), dataFolder() + QStringLiteral("/folder"));
    // The name is exactly fourteen digits, such as 20240101120000, with no separators or suffix.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}$")).match(QFileInfo(folder).fileName()).hasMatch());

    // The whole directory has to go before a file can take its name. With that file in the way no
    // folder can be made, and the empty string is how the caller learns of it.
    ASSERT_TRUE(QDir(dataFolder() + QStringLiteral("/folder")).removeRecursively());
    calorix::apptest::writeFile(dataFolder() + QStringLiteral("/folder"), "a file where the folder goes");
    EXPECT_TRUE(makeDatedImportFolder().isEmpty());
}

} // namespace
