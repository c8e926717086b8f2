// Every way the program opens a file the user named or browsed, walked against a folder whose disk
// stops answering, while a watchdog requires the GUI thread to serve every event within 250 ms.
//
// The folder is a FUSE mount (StallingFolder.h): it blocks every reader in the kernel, so a read by
// path on the GUI thread freezes here as it would at a user's, not only the reads that go through
// the room of users' files. Each entry point runs twice: on a dead disk, and on one that answers
// the first open of each file and blocks every later one (a mount that drops its cache at each open,
// where a parser that reads again by path finds no cached bytes).
//
// How the watchdog judges (GuiThreadWatchdog.h): not by the wall-clock wait of a ping, which a busy
// machine stretches, but by the GUI thread's own part of it: its CPU time plus the time it waited on
// the folder (asleep in one of its requests, or on a lock or a thread while another thread sits in
// one and none is ready to run). A freeze releases the disk at once, so a failing row costs a
// fraction of a second, and the row fails with where the GUI thread slept. TheWatchdogOnASilentDisk
// shows that it fires on both kinds of wait, and not on a wait for a thread at work.

#include "AppTestSupport.h"
#include "GuiThreadWatchdog.h"
#include "LiveRampCamera.h"
#include "QueuedSignalCount.h"
#include "RecordedVideoFiles.h"
#include "NeedsFuse.h"
#include "StallingFolder.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/Translator.h"
#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/CredentialStore.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableRecentRecord.h"
#include "Database/tablefolderpath.h"
#include "DeviceManage/RealTimeVideo.h"
#include "DeviceManage/VideoSource.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "Startup/StartupSteps.h"
#include "UI/Account/LedgerDlg.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAttribute.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/MediaPlayer.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/VoiceNotePlayback.h"
#include "UI/FileManage/FileManager.h"
#include "UI/FileManage/FileManagerPage.h"
#include "UI/FileManage/FolderManager.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/FileManage/ReportWizardDlg.h"
#include "UI/HelpPage/HelpPage.h"
#include "UI/HelpPage/ReadmeFiles.h"
#include "UI/ImageAlgorithm/ImageAlgorithmPage.h"
#include "UI/ImageAlgorithm/ImageResolutionRebuildPage.h"
#include "UI/ImageAlgorithm/ImageSplicePage.h"
#include "UI/ImageAlgorithm/ImageTrendAnalyzePage.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"
#include "UI/ImageAlgorithm/SpliceWork.h"
#include "UI/ImageAnalyse/ImageAnalyseExport.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageFusion.h"
#include "UI/ImageAnalyse/ThreeDimenDialog.h"
#include "UI/Import/CloudImportDlg.h"
#include "UI/Import/FtpImportDlg.h"
#include "UI/ReportEdit/PageAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportFileManager.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportPictureReader.h"
#include "UI/ReportEdit/ReportTemplateManageDialog.h"
#include "UI/ReportEdit/ReportTemplatePageItem.h"
#include "UI/SettingsPage/SettingPage.h"
#include "UI/VideoAnalyse/AutomaticScreenshot.h"
#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "Common/TranslateKey.h"
#include "Common/UserFiles/RoomJob.h"

#include "calorix/common/RegularFile.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/fileanalysis/RecordFormat.h"

#include "calorix/testsupport/FakeCloud.h"
#include "calorix/testsupport/InMemoryCredentialStore.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/ScriptedFtpServer.h"
#include "calorix/testsupport/ScriptedLiveCamera.h"
#include "calorix/testsupport/SteppedClock.h"

#include "OvLiveStream.h"
#include "Seamora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

namespace calorix::apptest {
namespace {

using Disk = StallingFolder::Disk;
using Operation = StallingFolder::Operation;

// How the folder's disk fails in one run of a row: dead (opens and reads block), answering once
// (later opens' reads block), or one kind of operation blocking on its own.
struct DiskFault {
    Disk disk = Disk::Dead;
    std::optional<Operation> stalled;

    static DiskFault stalling(Operation operation) { return {Disk::Answers, operation}; }
    std::string name() const
    {
        if (stalled) {
            std::string name = std::string("stalled_") + StallingFolder::nameOf(*stalled);
            std::replace(name.begin(), name.end(), '-', '_');
            return name;
        }
        return disk == Disk::Dead ? "dead" : "answers_once";
    }
    std::string said() const
    {
        return stalled ? "disk whose " + std::string(StallingFolder::nameOf(*stalled)) + " stalls" : name() + " disk";
    }
};
// What a writing row is walked against: a new file made, its bytes, their flush, the rename onto
// the user's file.
const std::vector<DiskFault> kWriteFaults{DiskFault::stalling(Operation::Create), DiskFault::stalling(Operation::Write),
                                          DiskFault::stalling(Operation::Sync), DiskFault::stalling(Operation::Rename)};
// What a reading row is walked against unless it names its own.
const std::vector<DiskFault> kReadFaults{{Disk::Dead, std::nullopt}, {Disk::AnswersOnce, std::nullopt}};

// How many times slower the same work runs in this build: a sanitizer's checks take the GUI
// thread's own time too.
#if defined(__SANITIZE_THREAD__)
constexpr int kBuildSlowdown = 8;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int kBuildSlowdown = 2;
#else
constexpr int kBuildSlowdown = 1;
#endif
// The window serves every event within this, whatever its disks do.
constexpr std::chrono::milliseconds kGuiLimit{250 * kBuildSlowdown};
// While the folder holds an operation blocked, the room's stall clock runs this many times faster
// than the wall clock: the shipped 4000 ms limit passes in half a second of a blocked disk. It
// stays longer than kGuiLimit, so a wait for it on the GUI thread is a freeze.
constexpr int kStallClockSpeed = 8 / kBuildSlowdown;
static_assert(std::chrono::milliseconds(4000) / kStallClockSpeed > kGuiLimit);
// How long a row waits for healthy work (a folder's thumbnails, the window settling); only a
// failing row waits it out.
constexpr int kWorkWaitMs = 60000 * kBuildSlowdown;

// The room's stall limit counts only while the folder holds an operation blocked, so a healthy read
// the scheduler holds back on a busy machine is never taken for a dead disk.
class FolderStallClock : public calorix::SteadyClock {
public:
    explicit FolderStallClock(const StallingFolder& folder) : m_blockedOperations(folder.blockedOperationsCount()) {}
    Duration now() const override
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const Duration wall = calorix::SteadyClock::system().now();
        if (m_blockedOperations() > 0)
            m_elapsed += (wall - m_lastWall) * kStallClockSpeed;
        m_lastWall = wall;
        return m_elapsed;
    }
    void sleepUntil(Duration deadline) override
    {
        while (now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    // Not the folder itself: a job that took this clock may still look at it once the folder is gone.
    const std::function<int()> m_blockedOperations;
    mutable std::mutex m_mutex;
    mutable Duration m_elapsed{0};
    mutable Duration m_lastWall = calorix::SteadyClock::system().now();
};

// What one entry point's run gets: where to put its files and what it keeps alive until the run
// has settled.
class EntryRun {
public:
    EntryRun(StallingFolder& folder, QString folderName) : m_folder(folder), m_name(std::move(folderName))
    {
        QDir().mkpath(m_folder.sourcePath(m_name));
    }

    // A file's path in the source (written there, never through the mount) and as the user sees it.
    QString source(const QString& name) const { return m_folder.sourcePath(m_name + QLatin1Char('/') + name); }
    QString mounted(const QString& name = QString()) const
    {
        return m_folder.mountedPath(name.isEmpty() ? m_name : m_name + QLatin1Char('/') + name);
    }
    // The name a testsupport writer takes (relative to the folder's temporary directory).
    std::string writerName(const QString& name) const
    {
        return (QStringLiteral("source/") + m_name + QLatin1Char('/') + name).toStdString();
    }
    const testsupport::TempDir& writerDir() const { return m_folder.dir(); }
    // How many operations the disk holds blocked now.
    int blockedOperations() const { return m_folder.blockedOperations(); }
    const QString& folderName() const { return m_name; }
    QString writePicture(const QString& name, bool withVoice = false) const
    {
        testsupport::RadiometricJpegRecipe recipe = testsupport::radiometricJpegRecipe(8, 6);
        recipe.frontJpeg = testsupport::makeBaselineJpeg(160, 120);
        if (withVoice) {
            const QByteArray wave("RIFF\x24\0\0\0WAVEfmt ", 16);
            recipe.audio.assign(wave.begin(), wave.end());
        }
        testsupport::writeRadiometricJpeg(writerDir(), writerName(name), recipe);
        return mounted(name);
    }
    // The same on the local disk, beside the folder.
    QString writeLocalPicture(const QString& name) const
    {
        testsupport::RadiometricJpegRecipe recipe = testsupport::radiometricJpegRecipe(8, 6);
        recipe.frontJpeg = testsupport::makeBaselineJpeg(160, 120);
        const std::string local = (m_name + QLatin1Char('-') + name).toStdString();
        testsupport::writeRadiometricJpeg(writerDir(), local, recipe);
        return QString::fromStdString(writerDir().filePath(local));
    }
    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(source(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name.toStdString();
    }

    template <typename Widget> Widget& keep(std::unique_ptr<Widget> widget)
    {
        Widget& kept = *widget;
        m_kept.push_back(std::unique_ptr<QObject>(widget.release()));
        return kept;
    }
    // The first object kept that is a Widget.
    template <typename Widget> Widget* kept() const
    {
        for (const auto& object : m_kept) {
            if (auto* found = qobject_cast<Widget*>(object.get()))
                return found;
        }
        ADD_FAILURE() << "the row kept no " << Widget::staticMetaObject.className();
        return nullptr;
    }
    // The first object kept that is an Object, found by its C++ type (for holders without Q_OBJECT).
    template <typename Object> Object* keptAs() const
    {
        for (const auto& object : m_kept) {
            if (auto* found = dynamic_cast<Object*>(object.get()))
                return found;
        }
        ADD_FAILURE() << "the row kept no such object";
        return nullptr;
    }
    // In the order kept: what a widget uses is kept after it and goes after it.
    void dropKept() { m_kept.clear(); }

    FileDialogAnswers& dialogs() { return m_dialogs; }
    // What a row notes while it acts, for its check once the disk answers.
    QVariantMap& notes() { return m_notes; }

private:
    StallingFolder& m_folder;
    QString m_name;
    FileDialogAnswers m_dialogs;
    QVariantMap m_notes;
    std::vector<std::unique_ptr<QObject>> m_kept;
};

// One way in: how its files are made (before the disk stops answering), what the user does, and
// the ways of failing of the disk it is walked against (each a run of its own; the reading rows'
// by default). ownerBranch names the branch that mends an entry point still freezing on main;
// empty: it must hold. afterwards, when given, checks what the user was told (the texts of the
// message boxes, in order) against the files once the disk answers again and the room's jobs ended.
struct EntryPoint {
    const char* name;
    const char* ownerBranch;
    std::function<void(EntryRun&)> prepare;
    std::function<void(EntryRun&)> act;
    std::vector<DiskFault> faults = kReadFaults;
    std::function<void(EntryRun&, const std::function<QStringList()>& told)> afterwards = {};
};

// Answers every message box and question as soon as it shows (rejects it), and a busy box as a
// patient user does: Cancel when it is still up after a few seconds (the room's stall limit ends
// most before that). A row need not know which boxes its entry point shows on a dead disk.
class AnyDialogAnswerer : public QObject {
public:
    // Longer than the shipped stall limit on the wall clock, which the video libraries keep.
    static constexpr int kPatienceMs = 6000 * kBuildSlowdown;

    AnyDialogAnswerer() { qApp->installEventFilter(this); }
    ~AnyDialogAnswerer() override { qApp->removeEventFilter(this); }
    QStringList seen() const { return m_seen; }
    // The texts the message boxes showed (their accessible descriptions), in order.
    QStringList told() const { return m_told; }
    // Busy boxes still up when the user's patience ran out: the stall limit did not end their wait.
    int patientCancels() const { return m_patientCancels; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A real file dialog is driven by its row (driveNextFileDialog).
        if (!dialog || !dialog->isWindow() || qobject_cast<QFileDialog*>(dialog))
            return false;
        if (auto* box = qobject_cast<CustomLoadBox*>(dialog)) {
            QPointer<CustomLoadBox> guarded(box);
            QTimer::singleShot(kPatienceMs, this, [this, guarded] {
                auto* cancel = guarded ? guarded->findChild<QAbstractButton*>(QStringLiteral("btnCLBCancel")) : nullptr;
                if (guarded && guarded->isVisible() && cancel && cancel->isVisible() && cancel->isEnabled()) {
                    ++m_patientCancels;
                    cancel->click();
                }
            });
            return false;
        }
        m_seen << dialog->objectName();
        QPointer<QDialog> guarded(dialog);
        QTimer::singleShot(0, this, [this, guarded] {
            if (!guarded || !guarded->isVisible())
                return;
            m_told << guarded->accessibleDescription();
            guarded->done(QDialog::Rejected);
        });
        return false;
    }

private:
    QStringList m_seen;
    QStringList m_told;
    int m_patientCancels = 0;
};

// The busy boxes and modal windows up, by class and object name; empty when none is.
QStringList busyWindows()
{
    QStringList busy;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && (qobject_cast<CustomLoadBox*>(widget) || widget->isModal()))
            busy << QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
    }
    return busy;
}

bool isBusy()
{
    return !busyWindows().isEmpty();
}

// Writes the user was told stalled during their rename whose end he has not been told yet: each
// "stopped answering while the file was being replaced" is followed by what became of the file.
int settlingWritesUntold(const QStringList& told)
{
    const auto isSettled = [](const QString& text) {
        for (const char* key : {"PUBLIC_FILE_WRITE_SETTLED_WRITTEN", "PUBLIC_FILE_WRITE_SETTLED_NOT_WRITTEN"}) {
            const QStringList around = translateKey(key).split(QStringLiteral("%1"));
            if (around.size() == 2 && text.startsWith(around.first()) && text.endsWith(around.last()))
                return true;
        }
        return false;
    };
    const QString unsettled = translateKey("PUBLIC_FILE_WRITE_UNSETTLED");
    int untold = 0;
    for (const QString& text : told) {
        if (text == unsettled)
            ++untold;
        else if (isSettled(text))
            --untold;
    }
    return untold;
}

QString firstContentTemplate()
{
    const QList<OrvelReportPageTemplate*> templates = ReportPageTemplateManager::instance()->getContentTemplates();
    return templates.isEmpty() ? QString() : templates.first()->getTemplateId();
}

// The trend page with two of its tiles holding pictures of the folder, each read once through the
// mount as the page's import did when it showed them (a later open is the disk's second).
ImageTrendAnalyzePage& keepTrendPage(EntryRun& run)
{
    auto& page = run.keep(std::make_unique<ImageTrendAnalyzePage>());
    const QPixmap tile(16, 12);
    for (int index = 1; index <= 2; ++index) {
        const QString name = QStringLiteral("IRI_%1.jpg").arg(index);
        QFile shown(run.writePicture(name));
        EXPECT_TRUE(shown.open(QIODevice::ReadOnly) && !shown.readAll().isEmpty()) << name.toStdString();
        page.findChild<MyDragFrame*>(QStringLiteral("imageFrame%1").arg(index))
            ->setImage(run.mounted(name), tile, tile, {});
    }
    page.show();
    return page;
}

// The picture page's widget with a picture of the folder open (read while the disk answered) and
// changed, so that a save writes it.
void keepChangedPicture(EntryRun& run)
{
    run.writePicture("IRI_1.jpg");
    auto& widget = run.keep(std::make_unique<ImageAnalyseWidget>());
    widget.openImageByPath(run.mounted("IRI_1.jpg"));
    ASSERT_TRUE(widget.isPictureOpen());
    widget.onPaletteChanged(false, 5);
    ASSERT_TRUE(widget.isModified());
}

// A save of the picture page whose rename the disk held past the stall limit: the user was told so
// at once and the picture stayed modified (act notes it); once the rename landed the user is told the
// file was written, and nothing else, the file holds a whole new picture with no temporary file
// beside it, the picture is that file and no longer modified.
void checkSaveLanded(EntryRun& run, const QString& name, const std::function<QStringList()>& told)
{
    const QString unsettled = translateKey("PUBLIC_FILE_WRITE_UNSETTLED");
    const QString landed =
        translateKey("PUBLIC_FILE_WRITE_SETTLED_WRITTEN").arg(QDir::toNativeSeparators(run.mounted(name)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return told().contains(landed); }, kWorkWaitMs))
        << told().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(told(), (QStringList{unsettled, landed}));
    EXPECT_TRUE(run.notes().value(QStringLiteral("modifiedWhileUnsettled")).toBool());
    QFile file(run.source(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8") && bytes.endsWith("\xFF\xD9")) << "a whole picture";
    EXPECT_NE(bytes, run.notes().value(QStringLiteral("before")).toByteArray()) << "the save is in the file";
    QStringList expected{QStringLiteral("IRI_1.jpg"), name};
    expected.removeDuplicates();
    expected.sort();
    EXPECT_EQ(QDir(run.source(QString())).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    const auto* widget = run.kept<ImageAnalyseWidget>();
    EXPECT_FALSE(widget->isModified()) << "the modified mark follows the disk";
    EXPECT_EQ(widget->picture()->getFilePath(), run.mounted(name));
}

// The report page with a new report of one picture from the local disk.
void keepNewReport(EntryRun& run)
{
    const QString picture = run.writeLocalPicture("IRI_1.jpg");
    ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
    auto& reports = run.keep(std::make_unique<ReportDocumentsWidget>());
    reports.show();
    reports.createNewReportDocument({ImageManagement::instance()->getImage(picture)->getImageId()},
                                    firstContentTemplate());
}

// The help page with a manual beside a program folder of the run's own, on the local disk, while
// kept.
class ManualBesideTheProgram : public QObject {
public:
    explicit ManualBesideTheProgram(const EntryRun& run)
    {
        const QString program = QString::fromStdString(
            run.writerDir().filePath((run.folderName() + QStringLiteral("-program")).toStdString()));
        EXPECT_TRUE(QDir().mkpath(program + QStringLiteral("/readme")));
        QFile manual(program + QStringLiteral("/readme/") + QLatin1String(readmefiles::kManualFileName));
        EXPECT_TRUE(manual.open(QIODevice::WriteOnly) && manual.write(kManual) == kManual.size());
        readmefiles::setProgramFolderForTesting(program);
    }
    ~ManualBesideTheProgram() override { readmefiles::setProgramFolderForTesting(QString()); }

    inline static const QByteArray kManual = QByteArrayLiteral("%PDF-1.4 the manual of this run\n%%EOF\n");
};

// The copy of the manual, once the disk answers again: a write the disk held before its rename was
// told as not answering and left nothing; one whose rename it held was told so, then told written,
// and is the manual.
void checkManualCopy(EntryRun& run, const std::function<QStringList()>& told)
{
    const QStringList files = QDir(run.source(QString())).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (files.isEmpty()) {
        EXPECT_EQ(told(), QStringList{translateKey("PUBLIC_FILE_WRITE_STALLED")});
        return;
    }
    const QString landed =
        translateKey("PUBLIC_FILE_WRITE_SETTLED_WRITTEN").arg(QDir::toNativeSeparators(run.mounted("manual.pdf")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return told().contains(landed); }, kWorkWaitMs))
        << told().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(told(), (QStringList{translateKey("PUBLIC_FILE_WRITE_UNSETTLED"), landed}));
    EXPECT_EQ(files, QStringList{QStringLiteral("manual.pdf")});
    QFile copy(run.source("manual.pdf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), ManualBesideTheProgram::kManual);
}

// The quick-report wizard with one picture from the local disk: its reports go to the folder.
void keepReportWizard(EntryRun& run)
{
    const QString picture = run.writeLocalPicture("IRI_1.jpg");
    ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
    run.keep(std::make_unique<ReportWizardDlg>(
        QStringList{ImageManagement::instance()->getImage(picture)->getImageId()}, QString(), firstContentTemplate()));
}

// Drives the next real file dialog as a user does: steps run on it once it shows (after the boxes
// before it); a dialog still open after them is cancelled.
void driveNextFileDialog(std::function<void(QFileDialog&)> steps)
{
    auto* poll = new QTimer;
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, steps] {
        QFileDialog* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                shown = dialog;
        }
        if (!shown && waited->elapsed() < kWorkWaitMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (!shown) {
            ADD_FAILURE() << "no file dialog showed";
            return;
        }
        const QPointer<QFileDialog> dialog(shown);
        QApplication::setActiveWindow(dialog);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setFocus();
        steps(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    poll->start(10);
}

// A path typed into the name field of the dialog, and Return.
std::function<void(QFileDialog&)> typing(const QString& path)
{
    return [path](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->clear();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// An open (or other) dialog shown (not run) in folder, as a user left it.
std::unique_ptr<QFileDialog> openDialogIn(const QString& folder, FileDialogKind kind = FileDialogKind::OpenFile)
{
    FileDialogRequest request;
    request.kind = kind;
    request.caption = QStringLiteral("Open");
    request.startFolder = folder;
    request.filter = QStringLiteral("Pictures (*.jpg)");
    std::unique_ptr<QFileDialog> dialog = FileDialogs::createDialog(request);
    dialog->show();
    return dialog;
}

// A folder on the local disk beside the stalling one, where a dialog opens.
QString localFolder(EntryRun& run)
{
    const QString folder = QString::fromStdString(run.writerDir().filePath("local-" + run.folderName().toStdString()));
    QDir().mkpath(folder);
    return folder;
}

// A report saved before with a picture of the folder, reopened from the history in the report page,
// as after a new start: its pictures are named by path only, nothing of them read yet.
void keepReportFromHistory(EntryRun& run)
{
    // As the program's start does.
    registerReportPictureReader();
    const QString picture = run.writePicture("IRI_1.jpg");
    ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
    std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createReport(
        {ImageManagement::instance()->getImage(picture)->getImageId()}, firstContentTemplate(), QString()));
    ASSERT_NE(document, nullptr);
    const QString report = localFolder(run) + QStringLiteral("/report.docx");
    const QString cache = localFolder(run) + QStringLiteral("/report.ovc");
    ASSERT_EQ(document->saveCache(cache), 0);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("report") == 6);
    file.close();
    document.reset();
    ImageManagement::instance()->removeImage(picture);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto& reports = run.keep(std::make_unique<ReportDocumentsWidget>());
    reports.show();
    reports.openReportDocument(report, cache);
    ASSERT_NE(reports.currentDocument(), nullptr);
    EXPECT_EQ(ImageManagement::instance()->findImageByPath(picture), nullptr) << "nothing of the picture is read";
}

// The table of the current report page that shows the parameters of its infrared picture.
ReportElementTableWidget* pictureTable(EntryRun& run)
{
    ReportDocumentWidget* report = run.kept<ReportDocumentsWidget>()->currentDocument();
    if (report == nullptr || report->currentPage() == nullptr)
        return nullptr;
    for (ReportElementBaseWidget* widget : report->currentPage()->getElementWidgets()) {
        auto* table = qobject_cast<ReportElementTableWidget*>(widget);
        if (table != nullptr && table->elementType() == ReportElementType::ImageArguments)
            return table;
    }
    return nullptr;
}

// ---- The video page's captures, curve export and recording: what their rows share ----

// Keeps what a row's widgets use that is no QObject (a camera and its clock) until the run has
// settled; kept after those widgets, so it goes after them.
template <typename Held> class KeptAlong : public QObject {
public:
    explicit KeptAlong(std::unique_ptr<Held> held) : m_held(std::move(held)) {}
    Held& held() { return *m_held; }

private:
    std::unique_ptr<Held> m_held;
};

RealTimeVideo* liveOf(const VideoAnalysePage& page)
{
    return static_cast<RealTimeVideo*>(page.source(QStringLiteral("live")));
}

// The record dialog answered with both files of "REC" in the run's folder.
void answerRecordingDialog(EntryRun& run)
{
    run.dialogs().answer(run.mounted(QStringLiteral("REC")),
                         translateKey("VIDEO_ANALYSE_RECORD_FILE") + QStringLiteral("(*.irov *.mp4)"));
}

struct ScriptedCameraRig {
    testsupport::ScriptedLiveCamera camera;
    testsupport::SteppedClock clock{std::chrono::seconds(1000)};
};

// The video page on the scripted camera, streaming.
VideoAnalysePage& keepScriptedCameraPage(EntryRun& run)
{
    auto rig = std::make_unique<ScriptedCameraRig>();
    VideoSources sources;
    sources.give(QStringLiteral("live"), std::make_unique<RealTimeVideo>(rig->camera, rig->clock));
    auto& page = run.keep(std::make_unique<VideoAnalysePage>(std::move(sources)));
    ScriptedCameraRig& camera = run.keep(std::make_unique<KeptAlong<ScriptedCameraRig>>(std::move(rig))).held();
    page.setCameraProbe([](const QString&) { return true; });
    camera.camera.queueOpen({1, {7, 10, 1, 4}});
    QSignalSpy connected(liveOf(page), &RealTimeVideo::sglVideoConnectedState);
    QSignalSpy finished(&page, &VideoAnalysePage::sglTaskFinished);
    page.onSelectConnectType(QStringLiteral("127.0.0.9"));
    EXPECT_TRUE(connected.count() > 0 || connected.wait(kWorkWaitMs));
    EXPECT_TRUE(finished.count() > 0 || finished.wait(kWorkWaitMs));
    QCoreApplication::processEvents();
    return page;
}

// The video page playing a raw record from the local disk, a picture with an object on its canvas.
VideoAnalysePage& keepRecordPage(EntryRun& run)
{
    const QString record = QString::fromStdString(
        writeRawRecord(run.writerDir(), (run.folderName() + QStringLiteral("-walk.irov")).toStdString()));
    auto& page = run.keep(std::make_unique<VideoAnalysePage>());
    QSignalSpy finished(&page, &VideoAnalysePage::sglTaskFinished);
    page.onDragRecordVideo(record);
    EXPECT_TRUE(finished.count() > 0 || finished.wait(kWorkWaitMs));
    EXPECT_EQ(page.currentSourceId(), QStringLiteral("raw-record"));
    QImage picture(32, 24, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    page.onUpdateVideoFrame(picture);
    page.findChild<GraphicsView*>(QStringLiteral("graphicsView"))
        ->pasteGraphicsItem(4, QStringLiteral("R1"), {QPoint(2, 2), QPoint(12, 10)});
    return page;
}

// The video page playing a file of the folder, opened while its disk answered, by the source sourceId;
// its first pictures shown. The file plays for longer than a row waits, reading the disk as it goes.
VideoAnalysePage& keepPlayingPage(EntryRun& run, const QString& name, const QString& sourceId)
{
    auto& page = run.keep(std::make_unique<VideoAnalysePage>());
    QSignalSpy finished(&page, &VideoAnalysePage::sglTaskFinished);
    QueuedSignalCount shown(page.source(sourceId), &VideoSource::sglRecordVideoFrame);
    page.onDragRecordVideo(run.mounted(name));
    EXPECT_TRUE(finished.count() > 0 || finished.wait(kWorkWaitMs));
    EXPECT_EQ(page.currentSourceId(), sourceId);
    while (shown.count() < 3 && shown.wait(kWorkWaitMs)) {
    }
    EXPECT_GE(shown.count(), 3) << "it plays";
    return page;
}

// The playing file's reads stall: the playback stops (and the page says its disk did not answer:
// toldPlaybackStalled).
void expectStalledPlaybackStopped(EntryRun& run, const QString& sourceId)
{
    VideoSource* source = run.kept<VideoAnalysePage>()->source(sourceId);
    EXPECT_TRUE(QTest::qWaitFor([source] { return source->playState() == VideoSource::PlayStopped; }, kWorkWaitMs))
        << "the playback stopped";
}

void toldPlaybackStalled(EntryRun&, const std::function<QStringList()>& told)
{
    EXPECT_EQ(told(), QStringList{translateKey("VIDEO_ANALYSE_PLAY_STALLED")});
}

// The frames a raw record holds by its frame records, and the count its header gives; -1 when its
// start cannot be read.
std::pair<int, int> rawRecordFrames(const QString& path)
{
    const QByteArray bytes = readFile(path);
    RecordHeaderInfo header{};
    const uint64_t headerAt = fileanalysis::record_format::kMarkerSize;
    if (uint64_t(bytes.size()) < headerAt + sizeof header)
        return {-1, -1};
    std::memcpy(&header, bytes.constData() + headerAt, sizeof header);
    const auto readInt32 = [&bytes](uint64_t at) {
        int32_t value = 0;
        std::memcpy(&value, bytes.constData() + at, sizeof value);
        return value;
    };
    uint64_t at = fileanalysis::firstFrameOffset(fileanalysis::recordModel(header));
    int frames = 0;
    while (at + 4 <= uint64_t(bytes.size())) {
        const int32_t length = readInt32(at);
        if (length < 4 || at + uint64_t(length) > uint64_t(bytes.size()))
            return {-1, header.frameCount};
        at += uint64_t(length);
        ++frames;
    }
    return {frames, header.frameCount};
}

// The top-level boxes of an MP4 file by type, in order; empty when they do not tile the file.
QStringList mp4Boxes(const QString& path)
{
    const QByteArray bytes = readFile(path);
    QStringList boxes;
    qint64 at = 0;
    while (at + 8 <= bytes.size()) {
        const auto* head = reinterpret_cast<const uchar*>(bytes.constData() + at);
        quint64 size = (quint64(head[0]) << 24) | (quint64(head[1]) << 16) | (quint64(head[2]) << 8) | head[3];
        if (size == 1 && at + 16 <= bytes.size()) {
            size = 0;
            for (int index = 8; index < 16; ++index)
                size = (size << 8) | head[index];
        }
        if (size < 8 || at + qint64(size) > bytes.size())
            return {};
        boxes << QString::fromLatin1(bytes.mid(at + 4, 4));
        at += qint64(size);
    }
    return at == bytes.size() ? boxes : QStringList();
}

// The camera library's queue limit for the recordings a row starts, and the shipped one after it.
struct RecordingQueueLimit {
    explicit RecordingQueueLimit(int64_t bytes) { EXPECT_EQ(scopeSetQueueLimit(bytes), LiveResultOk); }
    ~RecordingQueueLimit() { scopeSetQueueLimit(int64_t(96) << 20); }
    RecordingQueueLimit(const RecordingQueueLimit&) = delete;
    RecordingQueueLimit& operator=(const RecordingQueueLimit&) = delete;
};

// The video page on a fake camera's streams, past its first pictures (the MP4 writer needs a decoded
// one); when recording, both files of a recording go into the run's folder while its disk answers.
VideoAnalysePage& keepLiveCameraPage(EntryRun& run, bool isRecording)
{
    auto& page = run.keep(std::make_unique<VideoAnalysePage>());
    std::unique_ptr<testsupport::FakeStreamingCamera> camera = startLiveRampCamera(160, 120, 300);
    EXPECT_NE(camera, nullptr) << "the fake camera did not come up";
    if (camera == nullptr)
        return page;
    const QString address = QString::fromStdString(camera->address());
    run.keep(std::make_unique<KeptAlong<testsupport::FakeStreamingCamera>>(std::move(camera)));
    QSignalSpy connected(liveOf(page), &RealTimeVideo::sglVideoConnectedState);
    page.onSelectConnectType(address);
    EXPECT_TRUE(connected.count() > 0 || connected.wait(kWorkWaitMs));
    QSignalSpy pictures(liveOf(page), &RealTimeVideo::sglRealTimeVideoFrame);
    while (pictures.count() < 2 && pictures.wait(kWorkWaitMs)) {
    }
    if (isRecording) {
        answerRecordingDialog(run);
        page.onStartRecording();
        EXPECT_TRUE(liveOf(page)->isRecording());
        // Until frames are on the disk: a busy machine may hold the writer back.
        const QString record = run.source(QStringLiteral("REC.irov"));
        EXPECT_TRUE(QTest::qWaitFor([&record] { return rawRecordFrames(record).first >= 2; }, kWorkWaitMs));
    }
    return page;
}

// Answers the dialog of one class as the user does (fills it in and confirms it) before the
// AnyDialogAnswerer rejects it: installed later, it sees the dialog first.
class DialogFiller : public QObject {
public:
    DialogFiller(const char* className, std::function<void(QDialog&)> fill)
        : m_className(className), m_fill(std::move(fill))
    {
        qApp->installEventFilter(this);
    }
    ~DialogFiller() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isWindow() ||
            qstrcmp(dialog->metaObject()->className(), m_className) != 0)
            return false;
        QPointer<QDialog> guarded(dialog);
        QTimer::singleShot(0, this, [this, guarded] {
            if (guarded && guarded->isVisible())
                m_fill(*guarded);
        });
        return false;
    }

private:
    const char* m_className;
    std::function<void(QDialog&)> m_fill;
};

void clickChild(QDialog& dialog, const char* buttonName)
{
    if (auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(buttonName)))
        button->click();
}

// The file page's list showing the run's folder, as the user saw it before the disk stopped
// answering, with its first row chosen.
FileManager& keepListedFolder(EntryRun& run)
{
    auto& list = run.keep(std::make_unique<FileManager>());
    list.onListButtonClicked();
    QSignalSpy filled(&list, &FileManager::sigFillCompleted);
    list.onItemClicked(run.mounted(), QStringLiteral("stalled"));
    EXPECT_TRUE(filled.count() > 0 || filled.wait(kWorkWaitMs));
    list.listWidget()->setCurrentRow(0);
    return list;
}

// The folder tree with the run's folder imported (listed before the disk stops answering) and the
// item of relative (the root when empty) chosen.
FolderManager& keepFolderTree(EntryRun& run, const QString& relative)
{
    auto& tree = run.keep(std::make_unique<FolderManager>());
    tree.show();
    tree.importFolder(run.mounted());
    const QString chosen = relative.isEmpty() ? run.mounted() : run.mounted(relative);
    for (QTreeWidgetItemIterator it(tree.tree()); *it; ++it) {
        if (FolderManager::itemPath(*it) == chosen)
            tree.tree()->setCurrentItem(*it);
    }
    EXPECT_EQ(FolderManager::itemPath(tree.tree()->currentItem()), chosen);
    return tree;
}

// A camera's FTP server on a loopback address of its own, kept for the run.
class KeptCamera : public QObject {
public:
    KeptCamera()
        : m_lease(testsupport::LoopbackLease::acquire({FtpImportDlg::kCameraPort})), m_server([this] {
              testsupport::ScriptedFtpServer::Options options;
              options.address = m_lease.address();
              options.port = FtpImportDlg::kCameraPort;
              options.listings["SourceImage"].bytes =
                  "-rw-r--r-- 1 cam cam 6 Jan 01 2024 IRI_1.jpg\r\n-rw-r--r-- 1 cam cam 6 Jan 01 2024 IRI_2.jpg\r\n";
              options.files["SourceImage/IRI_1.jpg"].bytes = "first!";
              options.files["SourceImage/IRI_2.jpg"].bytes = "second";
              return options;
          }())
    {
    }
    QString address() const { return QString::fromStdString(m_lease.address()); }

private:
    testsupport::LoopbackLease m_lease;
    testsupport::ScriptedFtpServer m_server;
};

// The fake cloud's account service and storage, one pair for the whole program: the storage client
// is made once per process, at the address the first cloud dialog finds in the settings.
struct EntryCloud {
    static constexpr const char* kKeyId = "Hq3Vn8Ls1Xp6Bd2T";
    static constexpr const char* kKeySecret = "mZ4cQ9wE2rT7yU1iO5pA8sD3fG6hJ0";
    std::unique_ptr<testsupport::FakeCloud> account;
    std::unique_ptr<testsupport::FakeCloud> storage;
    std::shared_ptr<testsupport::InMemoryCredentialStore> store =
        std::make_shared<testsupport::InMemoryCredentialStore>();
};

EntryCloud& entryCloud()
{
    static EntryCloud cloud = [] {
        EntryCloud made;
        testsupport::FakeCloud::Options account;
        account.role = testsupport::FakeCloud::Role::Account;
        account.lifetimeSeconds = 3600;
        made.account = std::make_unique<testsupport::FakeCloud>(account);
        testsupport::FakeCloud::Options storage;
        storage.role = testsupport::FakeCloud::Role::Storage;
        storage.keyId = EntryCloud::kKeyId;
        storage.keySecret = EntryCloud::kKeySecret;
        storage.lifetimeSeconds = 3600;
        made.storage = std::make_unique<testsupport::FakeCloud>(storage);
        return made;
    }();
    return cloud;
}

// The cloud import on the last-operated device's one file, ticked, to be fetched into the run's
// folder.
void keepCloudImport(EntryRun& run)
{
    EntryCloud& cloud = entryCloud();
    QSettings settings(ConfigInfo::filePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("OrvelOssServer/ipaddress"), QString::fromStdString(cloud.account->serviceText()));
    settings.setValue(QStringLiteral("OrvelOssStorage/endpoint"), QString::fromStdString(cloud.storage->serviceText()));
    settings.setValue(QStringLiteral("OrvelOssStorage/access_key_id"), QLatin1String(EntryCloud::kKeyId));
    settings.sync();
    cloud.store->write(QStringLiteral("calorix.storage-secret"), QLatin1String(EntryCloud::kKeySecret));
    CredentialStore::setInstance(cloud.store);
    ConfigInfo::instance().loadConfig();
    const QJsonObject row{{QStringLiteral("file_name"), QStringLiteral("IRI_1.jpg")},
                          {QStringLiteral("storage_type"), QStringLiteral("files-bucket")},
                          {QStringLiteral("mark"), QStringLiteral("dev/IRI_1.jpg")}};
    const QJsonObject list{{QStringLiteral("success"), 1}, {QStringLiteral("rows"), QJsonArray{row}}};
    cloud.account->setScenario(
        QJsonDocument(QJsonObject{{QStringLiteral("/v1/gallery/analyseList"),
                                   QJsonObject{{QStringLiteral("body"), QString::fromUtf8(QJsonDocument(list).toJson(
                                                                            QJsonDocument::Compact))}}}})
            .toJson(QJsonDocument::Compact)
            .toStdString());
    cloud.storage->setScenario(R"({"objects": {"files-bucket/dev/IRI_1.jpg": {"size": 5000}}})");
    auto& dialog = run.keep(std::make_unique<CloudImportDlg>("tok-entry"));
    // Into the folder chosen in the tree, on the share.
    dialog.setDownloadFolder(run.mounted());
    dialog.onLastDeviceButtonClicked();
    auto* files = dialog.findChild<QTableWidget*>(QStringLiteral("AnalyseTableWidget"));
    ASSERT_TRUE(files != nullptr && files->rowCount() == 1);
    dialog.onAllSelectButtonClicked();
}

// What a writing row is walked against that looks at its folder first (a free name, a file to ask
// about): the write's faults and a stat that stalls.
std::vector<DiskFault> writeFaultsWithStat()
{
    std::vector<DiskFault> faults = kWriteFaults;
    faults.push_back(DiskFault::stalling(Operation::Stat));
    return faults;
}

// The stitching library's part made up: the first frame's size, of one value, uncut. The rows walk
// the result's save, not the library.
splicework::SpliceCalls madeUpStitching()
{
    splicework::SpliceCalls calls;
    calls.stitch = [](std::vector<int16_t*>, SpliceResult* result, int32_t height, int32_t width) {
        result->width = width;
        result->height = height;
        result->y16.assign(size_t(width) * size_t(height), 1000);
        result->y8.assign(size_t(width) * size_t(height), 128);
        return int(SEAMORA_OK);
    };
    calls.cut = [](uint8_t*, CutRect* rect, int32_t height, int32_t width) {
        *rect = CutRect{0, 0, width, height};
        return int(SEAMORA_OK);
    };
    return calls;
}

// ---------------------------------------------------------------------------------------------
// The table. Every way in to a user's file has a row here: a new entry point (a button, a drop, a
// dialog that takes a path) gets one in the same change, with prepare making its files in the
// run's folder and act doing what the user does, as the user does it (through the page's slot and
// the file dialog's answer). A row whose entry point freezes on main names the branch that mends
// it, so it runs and reports without failing until that branch is merged; then the name goes.
// Palettes have no row: the program takes no palette file from the user (its palettes are built
// in), so there is no way in to walk.
// ---------------------------------------------------------------------------------------------
std::vector<EntryPoint> entryPoints()
{
    return {
        {"picture_page_open", nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             run.keep(std::make_unique<ImageAnalyseWidget>());
         },
         [](EntryRun& run) { run.kept<ImageAnalyseWidget>()->openImage(run.mounted("IRI_1.jpg")); }},
        // The picture page: its saves, exports and the file facts of the picture shown.
        {"picture_page_save", nullptr, keepChangedPicture,
         [](EntryRun& run) { run.kept<ImageAnalyseWidget>()->onSavePic(); }, kWriteFaults},
        {"picture_page_save_as", nullptr, keepChangedPicture,
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("IRI_copy.jpg"));
             run.kept<ImageAnalyseWidget>()->onSaveAsPic();
         },
         kWriteFaults},
        // The same two saves with the rename held past the stall limit, told as what they are.
        {"picture_page_save_rename_held",
         nullptr,
         keepChangedPicture,
         [](EntryRun& run) {
             QFile before(run.source("IRI_1.jpg"));
             ASSERT_TRUE(before.open(QIODevice::ReadOnly));
             run.notes().insert(QStringLiteral("before"), before.readAll());
             auto* widget = run.kept<ImageAnalyseWidget>();
             EXPECT_FALSE(widget->onSavePic());
             run.notes().insert(QStringLiteral("modifiedWhileUnsettled"), widget->isModified());
         },
         {DiskFault::stalling(Operation::Rename)},
         [](EntryRun& run, const std::function<QStringList()>& told) { checkSaveLanded(run, "IRI_1.jpg", told); }},
        {"picture_page_save_as_rename_held",
         nullptr,
         keepChangedPicture,
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("IRI_copy.jpg"));
             auto* widget = run.kept<ImageAnalyseWidget>();
             widget->onSaveAsPic();
             run.notes().insert(QStringLiteral("modifiedWhileUnsettled"),
                                widget->isModified() && widget->picture()->getFilePath() == run.mounted("IRI_1.jpg"));
         },
         {DiskFault::stalling(Operation::Rename)},
         [](EntryRun& run, const std::function<QStringList()>& told) { checkSaveLanded(run, "IRI_copy.jpg", told); }},
        {"picture_page_export_data", nullptr, keepChangedPicture,
         [](EntryRun& run) {
             ImageAnalyseExport::Request request;
             request.function = FUNCTION_FULL_MATRIX;
             request.format = EXPORT_CSV;
             request.folder = run.mounted();
             run.kept<ImageAnalyseWidget>()->exporter().start(request);
         },
         kWriteFaults},
        {"picture_page_fusion_save", nullptr,
         [](EntryRun& run) {
             // A picture read as the page reads it, fused in the wizard's first step.
             testsupport::RadiometricJpegRecipe recipe = testsupport::radiometricJpegRecipe(64, 48);
             recipe.frontJpeg = testsupport::makeBaselineJpeg(160, 120);
             testsupport::writeRadiometricJpeg(run.writerDir(), run.writerName("IRI_1.jpg"), recipe);
             QFile file(run.mounted("IRI_1.jpg"));
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             auto& picture = run.keep(std::make_unique<InfraredImage>());
             ASSERT_TRUE(picture.setFileSnapshot(run.mounted("IRI_1.jpg"), PictureSnapshot::make(file.readAll())));
             ASSERT_TRUE(picture.openImage());
             auto& wizard = run.keep(std::make_unique<ImageFusion>());
             QImage visible(128, 96, QImage::Format_RGB32);
             for (int y = 0; y < visible.height(); ++y)
                 for (int x = 0; x < visible.width(); ++x)
                     visible.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
             wizard.setSourceImage(&picture);
             wizard.setVisibleImage(visible);
             wizard.setInfraredImage(picture.getIrImage(), picture.getWidth(), picture.getHeight());
             wizard.show();
             const QPoint visiblePoints[] = {{10, 10}, {100, 20}, {50, 80}};
             const QPoint infraredPoints[] = {{5, 5}, {50, 10}, {25, 40}};
             for (int id = 1; id <= 3; ++id) {
                 wizard.onRegistrationPointChanged(id, visiblePoints[id - 1], 0);
                 wizard.onRegistrationPointChanged(id, infraredPoints[id - 1], 1);
             }
             wizard.findChild<QAbstractButton*>(QStringLiteral("btnNextStep"))->click();
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("IRI_fused.jpg"));
             run.kept<ImageFusion>()->findChild<QAbstractButton*>(QStringLiteral("btnSaveFusionImage"))->click();
         },
         kWriteFaults},
        // The 3D view needs OpenGL, which this program's offscreen windows lack: its save's write, which
        // takes the rendered view, is walked with a view of the saved size.
        {"picture_page_3d_save", nullptr, [](EntryRun& run) { run.keep(std::make_unique<ThreeDimenDialog>()); },
         [](EntryRun& run) {
             QImage view(ThreeDimenDialog::kSavedViewSize, QImage::Format_RGB32);
             view.fill(Qt::darkCyan);
             run.kept<ThreeDimenDialog>()->writeView(view, run.mounted("view.png"));
         },
         kWriteFaults},
        {"picture_page_info",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             run.keep(std::make_unique<ImageAttribute>()).show();
         },
         [](EntryRun& run) { run.kept<ImageAttribute>()->setFileFacts(run.mounted("IRI_1.jpg")); },
         {DiskFault::stalling(Operation::Stat)}},
        {"file_page_click",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             // The list is shown before the disk stops answering; the click comes after.
             auto& list = run.keep(std::make_unique<FileManager>());
             list.onListButtonClicked();
             QSignalSpy filled(&list, &FileManager::sigFillCompleted);
             list.onItemClicked(run.mounted(), QStringLiteral("stalled"));
             EXPECT_TRUE(filled.count() > 0 || filled.wait(kWorkWaitMs));
         },
         [](EntryRun& run) {
             FileManager* list = run.kept<FileManager>();
             ASSERT_TRUE(list && list->listWidget()->count() > 0);
             list->listWidget()->setCurrentRow(0);
             list->onListWidgetItemSignalClicked();
         },
         {{Disk::Dead, std::nullopt}, {Disk::AnswersOnce, std::nullopt}, DiskFault::stalling(Operation::Stat)}},
        {"file_page_thumbnail_pages", nullptr,
         [](EntryRun& run) {
             for (int i = 0; i < FileManager::kFirstThumbnailPage + 2; ++i)
                 run.writePicture(QStringLiteral("IRI_%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
             auto& list = run.keep(std::make_unique<FileManager>());
             QSignalSpy filled(&list, &FileManager::sigFillCompleted);
             list.onItemClicked(run.mounted(), QStringLiteral("stalled"));
             EXPECT_TRUE(filled.count() > 0 || filled.wait(kWorkWaitMs));
         },
         [](EntryRun& run) { run.kept<FileManager>()->onReachedBottom(); }},
        {"file_page_closed_with_a_thumbnail_read_stuck", nullptr,
         [](EntryRun& run) {
             // Front pictures too small for a thumbnail: the pictures are read whole and rendered.
             testsupport::RadiometricJpegRecipe recipe = testsupport::radiometricJpegRecipe(8, 6);
             recipe.frontJpeg = testsupport::makeBaselineJpeg(40, 30);
             for (int i = 1; i <= 3; ++i)
                 testsupport::writeRadiometricJpeg(run.writerDir(), run.writerName(QStringLiteral("IRI_%1.jpg").arg(i)),
                                                   recipe);
         },
         [](EntryRun& run) {
             // The folder shown as thumbnails, and the page closed while its disk holds their reads
             // (what earlier rows left blocked may still be held).
             const int blockedBefore = run.blockedOperations();
             auto& list = run.keep(std::make_unique<FileManager>());
             list.show();
             list.onItemClicked(run.mounted(), QStringLiteral("stalled"));
             EXPECT_TRUE(QTest::qWaitFor([&run, blockedBefore] { return run.blockedOperations() > blockedBefore; },
                                         kWorkWaitMs));
             run.dropKept();
         }},
        {"folder_import_file_page",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             run.keep(std::make_unique<FileManagerPage>()).show();
         },
         [](EntryRun& run) { run.kept<FileManagerPage>()->findChild<FolderManager*>()->importFolder(run.mounted()); },
         {{Disk::Dead, std::nullopt},
          {Disk::AnswersOnce, std::nullopt},
          DiskFault::stalling(Operation::Stat),
          DiskFault::stalling(Operation::List)}},
        {"folder_import_report_page", nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             run.keep(std::make_unique<ReportFileManager>()).show();
         },
         [](EntryRun& run) { ImageListManager::instance()->setFolderPath(run.mounted()); }},
        {"video_page_plain_mp4", nullptr,
         [](EntryRun& run) {
             writePlainMp4(run.writerDir(), run.writerName("clip.mp4"));
             run.keep(std::make_unique<VideoAnalysePage>());
         },
         [](EntryRun& run) { run.kept<VideoAnalysePage>()->onDragRecordVideo(run.mounted("clip.mp4")); }},
        {"video_page_infrared_mp4", nullptr,
         [](EntryRun& run) {
             writeInfraredMp4(run.writerDir(), run.writerName("IRV_1.mp4"), 10);
             run.keep(std::make_unique<VideoAnalysePage>());
         },
         [](EntryRun& run) { run.kept<VideoAnalysePage>()->onDragRecordVideo(run.mounted("IRV_1.mp4")); }},
        {"video_page_raw_record", nullptr,
         [](EntryRun& run) {
             writeRawRecord(run.writerDir(), run.writerName("record.irov"));
             run.keep(std::make_unique<VideoAnalysePage>());
         },
         [](EntryRun& run) { run.kept<VideoAnalysePage>()->onDragRecordVideo(run.mounted("record.irov")); }},
        // Each player, its file playing when the disk stops answering its reads: seconds of pictures
        // whose frames are larger than the reads ahead of them (the system's and the players').
        {"video_page_plain_mp4_stalls_while_playing",
         nullptr,
         [](EntryRun& run) {
             writeInfraredMp4(run.writerDir(), run.writerName("IRV_1.mp4"), 200, true, 320, 240);
             keepPlayingPage(run, QStringLiteral("IRV_1.mp4"), QStringLiteral("mp4"));
         },
         [](EntryRun& run) { expectStalledPlaybackStopped(run, QStringLiteral("mp4")); },
         {DiskFault::stalling(Operation::Read)},
         toldPlaybackStalled},
        {"video_page_infrared_video_stalls_while_playing",
         nullptr,
         [](EntryRun& run) {
             writeInfraredMp4(run.writerDir(), run.writerName("IRV_1.irov"), 200, true, 320, 240);
             keepPlayingPage(run, QStringLiteral("IRV_1.irov"), QStringLiteral("infrared-video"));
         },
         [](EntryRun& run) { expectStalledPlaybackStopped(run, QStringLiteral("infrared-video")); },
         {DiskFault::stalling(Operation::Read)},
         toldPlaybackStalled},
        {"video_page_raw_record_stalls_while_playing",
         nullptr,
         [](EntryRun& run) {
             RawRecordRecipe recipe;
             recipe.width = 160;
             recipe.height = 120;
             recipe.frames = 400;
             writeRawRecord(run.writerDir(), run.writerName("record.irov"), recipe);
             keepPlayingPage(run, QStringLiteral("record.irov"), QStringLiteral("raw-record"));
         },
         [](EntryRun& run) { expectStalledPlaybackStopped(run, QStringLiteral("raw-record")); },
         {DiskFault::stalling(Operation::Read)},
         toldPlaybackStalled},
        // The video page's captures, exports, "Open record" and the recording the end finishes.
        {"video_page_open_record",
         nullptr,
         [](EntryRun& run) {
             writeRawRecord(run.writerDir(), run.writerName("record.irov"));
             run.keep(std::make_unique<VideoAnalysePage>());
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("record.irov"));
             run.kept<VideoAnalysePage>()->onOpenRecordVideo();
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Access),
          DiskFault::stalling(Operation::OpenForReading)}},
        // Open record on a share that answered its first look and then died, given up from the
        // busy box, and Open record again at once: neither waits in the window for the first.
        {"video_page_open_record_again_after_a_cancel",
         nullptr,
         [](EntryRun& run) {
             writeRawRecord(run.writerDir(), run.writerName("record.irov"));
             writeRawRecord(run.writerDir(), run.writerName("again.irov"));
             run.keep(std::make_unique<VideoAnalysePage>());
         },
         [](EntryRun& run) {
             auto* page = run.kept<VideoAnalysePage>();
             page->onDragRecordVideo(run.mounted("record.irov"));
             CustomLoadBox* box = page->findChild<CustomLoadBox*>();
             ASSERT_NE(box, nullptr);
             auto* cancel = box->findChild<QAbstractButton*>(QStringLiteral("btnCLBCancel"));
             ASSERT_NE(cancel, nullptr);
             // The user's Cancel, as soon as the open waits on the disk.
             ASSERT_TRUE(QTest::qWaitFor(
                 [&] { return run.blockedOperations() > 0 && box->isVisible() && cancel->isVisible(); }, kWorkWaitMs));
             cancel->click();
             run.dialogs().answer(run.mounted("again.irov"));
             page->onOpenRecordVideo();
             EXPECT_EQ(run.dialogs().pendingCount(), 0) << "the second Open record asked for its file";
         },
         {{Disk::AnswersOnce, std::nullopt}}},
        {"video_page_curve_export", nullptr,
         [](EntryRun& run) {
             auto& curves = run.keep(std::make_unique<VAnalyseObjectCurve>());
             curves.showAnalyseCurve({{1, QStringLiteral("R1")}});
             curves.addAnalyseMeasure(1, 31.5f, 20.0f, 25.2f, QDateTime::currentDateTime());
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("curves.csv"), QStringLiteral("CSV Files(*.csv)"));
             run.kept<VAnalyseObjectCurve>()->onExportAnalyseData();
         },
         kWriteFaults},
        {"video_page_screenshot", nullptr, [](EntryRun& run) { keepRecordPage(run); },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("IRI_shot.jpg"));
             run.kept<VideoAnalysePage>()->onLocalScreenshot();
         },
         kWriteFaults},
        {"video_page_automatic_screenshot",
         nullptr,
         [](EntryRun& run) {
             AutomaticScreenshot* settings = keepRecordPage(run).automaticScreenshot();
             settings->findChild<QAbstractButton*>(QStringLiteral("btnASAutoType"))->setChecked(true);
             settings->findChild<QLineEdit*>(QStringLiteral("editASPath"))->setText(run.mounted());
             settings->findChild<QLineEdit*>(QStringLiteral("editASImageCount"))->setText(QStringLiteral("1"));
             settings->findChild<QLineEdit*>(QStringLiteral("editASSpaceTime"))->setText(QStringLiteral("3"));
             settings->onConfirmChanged();
         },
         [](EntryRun& run) {
             // The free name is asked of the folder, then the picture written there.
             run.kept<VideoAnalysePage>()->findChild<QCheckBox*>(QStringLiteral("boxAutoCapture"))->click();
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Create),
          DiskFault::stalling(Operation::Write), DiskFault::stalling(Operation::Sync),
          DiskFault::stalling(Operation::Rename)}},
        {"camera_screenshot", nullptr,
         [](EntryRun& run) {
             keepScriptedCameraPage(run);
             // What the camera library writes, made before the disk stops answering.
             run.writeLocalPicture("IRI_camera.jpg");
         },
         [](EntryRun& run) {
             auto* page = run.kept<VideoAnalysePage>();
             ScriptedCameraRig& rig = run.keptAs<KeptAlong<ScriptedCameraRig>>()->held();
             run.dialogs().answer(run.mounted("IRI_live.jpg"));
             page->onLocalScreenshot();
             // The camera's picture lands in the program's temporary folder; the page then writes it.
             ASSERT_EQ(rig.camera.callCount("slap"), 1);
             const QString cameraFile = QString::fromStdString(rig.camera.calls().back().text);
             QFile::copy(run.writeLocalPicture("IRI_camera.jpg"), cameraFile);
             emit liveOf(*page)->sglWriteAnalysersToJPG(cameraFile);
         },
         kWriteFaults},
        {"recording_finished_at_close_with_a_read_stuck",
         nullptr,
         [](EntryRun& run) {
             auto& page = run.keep(std::make_unique<VideoAnalysePage>());
             std::unique_ptr<testsupport::FakeStreamingCamera> camera = startLiveRampCamera(160, 120, 300);
             ASSERT_NE(camera, nullptr) << "the fake camera did not come up";
             const QString address = QString::fromStdString(camera->address());
             run.keep(std::make_unique<KeptAlong<testsupport::FakeStreamingCamera>>(std::move(camera)));
             QSignalSpy connected(liveOf(page), &RealTimeVideo::sglVideoConnectedState);
             page.onSelectConnectType(address);
             ASSERT_TRUE(connected.wait(kWorkWaitMs));
             ASSERT_TRUE(connected.at(0).at(0).toBool());
             // Both files, on the local disk; the MP4 writer needs a decoded picture first.
             QSignalSpy pictures(liveOf(page), &RealTimeVideo::sglRealTimeVideoFrame);
             for (int count = 0; count < 2; ++count)
                 ASSERT_TRUE(pictures.wait(kWorkWaitMs));
             run.dialogs().answer(QString::fromStdString(run.writerDir().filePath(
                                      (run.folderName() + QStringLiteral("-REC")).toStdString())),
                                  translateKey("VIDEO_ANALYSE_RECORD_FILE") + QStringLiteral("(*.irov *.mp4)"));
             QSignalSpy frames(liveOf(page), &RealTimeVideo::sglVideoInfraredParam);
             pictures.clear();
             page.onStartRecording();
             ASSERT_TRUE(liveOf(page)->isRecording());
             // Past the camera's next key frame (one a second), where the MP4's pictures begin.
             while (pictures.count() < 60 || frames.count() < 5)
                 ASSERT_TRUE(pictures.wait(kWorkWaitMs));
             // An unrelated picture on the share, read later.
             run.writePicture("IRI_1.jpg");
         },
         [](EntryRun& run) {
             // A read of the dead share, stuck in the kernel, then the program's end.
             const QString picture = run.mounted("IRI_1.jpg");
             RoomJob stuck =
                 RoomJob::start([picture](RoomCall& call) { readUserFile(picture, 1 << 20, call.givesUpFunction()); },
                                RoomJobKind::Read, QStringLiteral("the read of IRI_1.jpg"));
             ASSERT_TRUE(QTest::qWaitFor([&run] { return run.blockedOperations() > 0; }, kWorkWaitMs));
             auto* page = run.kept<VideoAnalysePage>();
             const userfileroom::UserWorkAtEnd atEnd = userfileroom::finishUserWork();
             userfileroom::beginProgramEnd();
             EXPECT_EQ(stuck.poll(), RoomOutcome::Ended) << "reads give up at the end";
             userfileroom::cancelProgramEndForTesting();

             const QString base = QString::fromStdString(
                 run.writerDir().filePath((run.folderName() + QStringLiteral("-REC")).toStdString()));
             EXPECT_FALSE(liveOf(*page)->isRecording());
             EXPECT_EQ(atEnd.finished, QStringList{QStringLiteral("the recording %1.mp4 and .irov").arg(base)});
             EXPECT_TRUE(atEnd.leftBehind.isEmpty()) << atEnd.leftBehind.join(QLatin1Char(',')).toStdString();
             // Whole: the raw record's header counts every frame it holds; the MP4's fragments of
             // pictures end with the closing index of the fragments, which only the finish writes.
             const std::pair<int, int> raw = rawRecordFrames(base + QStringLiteral(".irov"));
             EXPECT_GT(raw.first, 0);
             EXPECT_EQ(raw.second, raw.first) << "the header's frame count and the frames written";
             const QStringList boxes = mp4Boxes(base + QStringLiteral(".mp4"));
             EXPECT_TRUE(boxes.contains(QStringLiteral("moov")) && boxes.contains(QStringLiteral("moof")) &&
                         boxes.contains(QStringLiteral("mdat")) &&
                         boxes.value(boxes.size() - 1) == QStringLiteral("mfra"))
                 << boxes.join(QLatin1Char(',')).toStdString();
         },
         {{Disk::Dead, std::nullopt}}},
        // A recording started, stopped and ended by a disconnect on a folder whose disk stops
        // answering: the files are made and finished in the room while the camera streams on.
        {"recording_start",
         nullptr,
         [](EntryRun& run) { keepLiveCameraPage(run, false); },
         [](EntryRun& run) {
             answerRecordingDialog(run);
             run.kept<VideoAnalysePage>()->onStartRecording();
         },
         {DiskFault::stalling(Operation::Create), DiskFault::stalling(Operation::Write)}},
        {"recording_stop",
         nullptr,
         [](EntryRun& run) { keepLiveCameraPage(run, true); },
         [](EntryRun& run) { run.kept<VideoAnalysePage>()->onStopRecording(); },
         {DiskFault::stalling(Operation::Write)}},
        {"recording_disconnect",
         nullptr,
         [](EntryRun& run) { keepLiveCameraPage(run, true); },
         [](EntryRun& run) { run.kept<VideoAnalysePage>()->onDisconnectDevice(); },
         {DiskFault::stalling(Operation::Write)}},
        // A recording whose folder's writes are held until more waits for them than its queue takes:
        // it ends there by itself at once, and the window says why with the record button unchecked
        // and its clock stopped, before any Stop; once the disk answers, the files hold and count
        // every picture the recording took.
        {"recording_held_past_its_queue",
         nullptr,
         [](EntryRun& run) {
             // A queue of 1 MiB, about 26 frames of the camera's 160 x 120.
             run.keep(std::make_unique<KeptAlong<RecordingQueueLimit>>(std::make_unique<RecordingQueueLimit>(1 << 20)));
             VideoAnalysePage& page = keepLiveCameraPage(run, false);
             // Started by the record button, as the user does: its press checks it.
             answerRecordingDialog(run);
             page.findChild<QAbstractButton*>(QStringLiteral("btnRecordState"))->click();
             ASSERT_TRUE(liveOf(page)->isRecording());
             const QString record = run.source(QStringLiteral("REC.irov"));
             ASSERT_TRUE(QTest::qWaitFor([&record] { return rawRecordFrames(record).first >= 2; }, kWorkWaitMs));
         },
         [](EntryRun& run) {
             auto* page = run.kept<VideoAnalysePage>();
             run.notes()[QStringLiteral("framesAtHold")] =
                 rawRecordFrames(run.source(QStringLiteral("REC.irov"))).first;
             auto* button = page->findChild<QAbstractButton*>(QStringLiteral("btnRecordState"));
             ASSERT_NE(button, nullptr);
             ASSERT_TRUE(QTest::qWaitFor([button] { return !button->isChecked(); }, kWorkWaitMs))
                 << "the recording ends by itself";
             EXPECT_FALSE(liveOf(*page)->isRecording());
             EXPECT_EQ(page->findChild<QTimeEdit*>(QStringLiteral("editRecordTime"))->time(), QTime(0, 0))
                 << "its clock stopped";
             auto* box = page->findChild<CustomWarningBox*>();
             ASSERT_NE(box, nullptr);
             EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("labelCWBText"))->text(),
                       translateKey("VIDEO_ANALYSE_RECORD_ENDED_SILENT"));
         },
         {DiskFault::stalling(Operation::Write)},
         [](EntryRun& run, const std::function<QStringList()>& told) {
             EXPECT_EQ(told(), QStringList{translateKey("VIDEO_ANALYSE_RECORD_ENDED_SILENT")});
             const std::pair<int, int> raw = rawRecordFrames(run.source(QStringLiteral("REC.irov")));
             EXPECT_EQ(raw.second, raw.first) << "the header counts every frame the file holds";
             // The queue's worth of frames came while the disk held them: all of them are written.
             EXPECT_GE(raw.first, run.notes().value(QStringLiteral("framesAtHold")).toInt() + 20);
             const QStringList boxes = mp4Boxes(run.source(QStringLiteral("REC.mp4")));
             EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("mfra"))
                 << "the MP4 file is finished: " << boxes.join(QLatin1Char(',')).toStdString();
         }},
        {"settings_import", nullptr,
         [](EntryRun& run) {
             // A settings file as the program exports it.
             auto& page = run.keep(std::make_unique<SettingPage>());
             run.dialogs().answer(run.source("settings.db"));
             page.onExportSpecialSetting();
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("settings.db"));
             run.kept<SettingPage>()->onImportSpecialSetting();
         }},
        {"settings_export", nullptr, [](EntryRun& run) { run.keep(std::make_unique<SettingPage>()); },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("exported.db"));
             run.kept<SettingPage>()->onExportSpecialSetting();
         },
         kWriteFaults},
        {"help_manual_download", nullptr,
         [](EntryRun& run) {
             run.keep(std::make_unique<ManualBesideTheProgram>(run));
             run.keep(std::make_unique<HelpPage>());
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("manual.pdf"));
             run.kept<HelpPage>()->onDownloadPdf();
         },
         kWriteFaults, checkManualCopy},
        {"template_import", nullptr,
         [](EntryRun& run) {
             // A template file as the template dialog exports it.
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             run.writeBytes("page.ovtm",
                            ReportPageTemplateManager::instance()->exportFileBytes(firstContentTemplate()));
             run.keep(std::make_unique<ReportTemplateManageDialog>());
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("page.ovtm"));
             run.kept<ReportTemplateManageDialog>()->onImportTemplate();
         }},
        {"report_open", nullptr,
         [](EntryRun& run) {
             // The report's file and its cache, kept in the data folder: on a network home, both lie
             // on the share.
             const QString picture = run.writePicture("IRI_1.jpg");
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createReport(
                 {ImageManagement::instance()->getImage(picture)->getImageId()}, firstContentTemplate(), QString()));
             ASSERT_NE(document, nullptr);
             ASSERT_EQ(document->saveCache(run.source("report.ovc")), 0);
             run.writeBytes("report.docx", "report");
             run.keep(std::make_unique<ReportDocumentsWidget>()).show();
         },
         [](EntryRun& run) {
             run.kept<ReportDocumentsWidget>()->openReportDocument(run.mounted("report.docx"),
                                                                   run.mounted("report.ovc"));
         }},
        {"report_save", nullptr, keepNewReport,
         [](EntryRun& run) {
             // Into the user's folder on the share.
             run.dialogs().answer(run.mounted("saved.docx"));
             run.kept<ReportDocumentsWidget>()->saveCurrentReport();
         },
         kWriteFaults},
        // The same save with the rename held past the stall limit: once the file lands, the report is
        // saved there as after a save that ended at once.
        {"report_save_rename_held",
         nullptr,
         [](EntryRun& run) {
             // Where the landed report is listed among the recent ones.
             ASSERT_TRUE(TableRecentRecord::initTable());
             keepNewReport(run);
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("saved.docx"));
             auto* reports = run.kept<ReportDocumentsWidget>();
             reports->saveCurrentReport();
             run.notes().insert(QStringLiteral("modifiedWhileUnsettled"),
                                reports->currentDocument()->reportDocument()->isModified());
         },
         {DiskFault::stalling(Operation::Rename)},
         [](EntryRun& run, const std::function<QStringList()>& told) {
             const QString landed = translateKey("PUBLIC_FILE_WRITE_SETTLED_WRITTEN")
                                        .arg(QDir::toNativeSeparators(run.mounted("saved.docx")));
             EXPECT_TRUE(QTest::qWaitFor([&] { return told().contains(landed); }, kWorkWaitMs))
                 << told().join(QLatin1Char('\n')).toStdString();
             EXPECT_EQ(told(), (QStringList{translateKey("PUBLIC_FILE_WRITE_UNSETTLED"), landed}));
             EXPECT_TRUE(run.notes().value(QStringLiteral("modifiedWhileUnsettled")).toBool());
             QFile file(run.source("saved.docx"));
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             EXPECT_TRUE(file.readAll().startsWith("PK")) << "a whole Word document";
             const OrvelReportDocument* report = run.kept<ReportDocumentsWidget>()->currentDocument()->reportDocument();
             EXPECT_FALSE(report->isModified()) << "the modified mark follows the disk";
             EXPECT_EQ(report->getReportPath(), run.mounted("saved.docx"));
             const auto* tabs = run.kept<ReportDocumentsWidget>()->findChild<QTabWidget*>();
             ASSERT_NE(tabs, nullptr);
             EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("saved.docx")) << "the tab names its file";
             const QList<ReportRecentData> recent = TableRecentRecord::getRecentRecords();
             ASSERT_FALSE(recent.isEmpty()) << "listed among the recent reports";
             EXPECT_EQ(recent.first().local_path, run.mounted("saved.docx"));
             EXPECT_TRUE(QFileInfo::exists(recent.first().actual_path)) << "with its cache, to open it again";
         }},
        {"report_pictures_import",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             auto& reports = run.keep(std::make_unique<ReportDocumentsWidget>());
             reports.show();
             // A new report's picture slots are free: the import fills them.
             reports.createEmptyReportDocument();
         },
         [](EntryRun& run) { run.kept<ReportDocumentsWidget>()->onLoadReportImage({run.mounted("IRI_1.jpg")}); },
         {{Disk::Dead, std::nullopt},
          {Disk::AnswersOnce, std::nullopt},
          DiskFault::stalling(Operation::OpenForReading)}},
        {"report_wizard_pictures",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             run.keep(std::make_unique<ReportWizardDlg>(QStringList(), QString(), QString()));
         },
         [](EntryRun& run) {
             run.dialogs().answer(QStringList{run.mounted("IRI_1.jpg")});
             run.kept<ReportWizardDlg>()->onImportImageButtonClicked();
         },
         {{Disk::Dead, std::nullopt},
          {Disk::AnswersOnce, std::nullopt},
          DiskFault::stalling(Operation::OpenForReading)}},
        {"report_history_table_change", nullptr, keepReportFromHistory,
         [](EntryRun& run) {
             // The picture's table gets a row: it is filled from the picture, read in the room.
             ReportElementTableWidget* table = pictureTable(run);
             ASSERT_NE(table, nullptr);
             table->setTableRows(table->getElement()->getRowCount() + 1);
         }},
        {"image_algorithm_import",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             run.keep(std::make_unique<ImageAlgorithmPage>()).show();
         },
         [](EntryRun& run) {
             run.dialogs().answer(QStringList{run.mounted("IRI_1.jpg")});
             run.kept<ImageAlgorithmPage>()->onImportFile();
         },
         {{Disk::Dead, std::nullopt}, {Disk::AnswersOnce, std::nullopt}, DiskFault::stalling(Operation::Stat)}},
        {"report_wizard_export", nullptr, keepReportWizard,
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("wizard.docx"));
             run.kept<ReportWizardDlg>()->onExportButtonClicked();
         },
         kWriteFaults},
        {"report_wizard_export_several", nullptr, keepReportWizard,
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("several.docx"));
             run.kept<ReportWizardDlg>()->onExportMoreButtonClicked();
         },
         writeFaultsWithStat()},
        {"image_algorithm_enlarge", nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             auto& page = run.keep(std::make_unique<ImageResolutionRebuildPage>());
             const QPixmap tile(16, 12);
             page.tile()->setImage(run.mounted("IRI_1.jpg"), tile, tile, {});
             page.show();
         },
         [](EntryRun& run) {
             run.kept<ImageResolutionRebuildPage>()->findChild<QAbstractButton*>(QStringLiteral("btnRebuild"))->click();
         }},
        {"image_algorithm_stitch", nullptr,
         [](EntryRun& run) {
             auto& page = run.keep(std::make_unique<ImageSplicePage>());
             const QPixmap tile(16, 12);
             for (int index = 0; index < 2; ++index) {
                 const QString name = QStringLiteral("PIR_%1.jpg").arg(index);
                 run.writePicture(name);
                 page.tiles().at(index)->setImage(run.mounted(name), tile, tile, {});
             }
             page.show();
         },
         [](EntryRun& run) {
             run.kept<ImageSplicePage>()->findChild<QAbstractButton*>(QStringLiteral("btnImageSplice"))->click();
         }},
        {"image_algorithm_trend", nullptr, [](EntryRun& run) { keepTrendPage(run); },
         [](EntryRun& run) {
             run.kept<ImageTrendAnalyzePage>()
                 ->findChild<QAbstractButton*>(QStringLiteral("btnGenetateTrend"))
                 ->click();
         }},
        {"image_algorithm_trend_closed", nullptr, [](EntryRun& run) { keepTrendPage(run); },
         [](EntryRun& run) {
             // Closed while its picture's read is held by the disk: the page must not wait for it.
             run.kept<ImageTrendAnalyzePage>()
                 ->findChild<QAbstractButton*>(QStringLiteral("btnGenetateTrend"))
                 ->click();
             EXPECT_TRUE(QTest::qWaitFor([&run] { return run.blockedOperations() > 0; }, 20000));
             run.dropKept();
         }},
        {"image_algorithm_trend_export", nullptr,
         [](EntryRun& run) { run.keep(std::make_unique<ImageTrendAnalyzePage>()).show(); },
         [](EntryRun& run) {
             // The chart's export, into the user's folder on the share.
             run.dialogs().answer(run.mounted("trend.csv"));
             run.kept<ImageTrendAnalyzePage>()->onExportTrendData();
         },
         kWriteFaults},
        {"report_logo", nullptr,
         [](EntryRun& run) {
             run.writeBytes("logo.jpg", QByteArray::fromStdString(testsupport::makeBaselineJpeg(64, 32)));
             run.keep(std::make_unique<PageAttributesWidget>());
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("logo.jpg"));
             run.kept<PageAttributesWidget>()->onOpenLogoImage();
         }},
        // The report editor's history, frames and template export; the image algorithm page's results.
        {"report_history_open",
         nullptr,
         [](EntryRun& run) {
             // Saved reports of the folder's, listed once their files have been looked for.
             run.writeBytes("report.docx", "report");
             run.writeBytes("report.ovc", "cache");
             ASSERT_TRUE(TableRecentRecord::initTable());
             ReportRecentData record;
             record.local_path = run.mounted("report.docx");
             record.actual_path = run.mounted("report.ovc");
             record.save_time = QDateTime::currentMSecsSinceEpoch();
             ASSERT_TRUE(TableRecentRecord::addReportRecent(record));
             run.keep(std::make_unique<ReportDocumentsWidget>()).show();
         },
         [](EntryRun& run) { run.kept<ReportDocumentsWidget>()->importImage(); },
         {DiskFault::stalling(Operation::Stat)}},
        {"report_frame_picture_drop",
         nullptr,
         [](EntryRun& run) {
             // A picture of the folder's dropped from the file page on a report's infrared frame.
             run.writePicture("IRI_1.jpg");
             const QString local = run.writeLocalPicture("IRI_2.jpg");
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             auto& reports = run.keep(std::make_unique<ReportDocumentsWidget>());
             reports.show();
             reports.createNewReportDocument({ImageManagement::instance()->getImage(local)->getImageId()},
                                             firstContentTemplate());
         },
         [](EntryRun& run) {
             ReportDocumentWidget* report = run.kept<ReportDocumentsWidget>()->currentDocument();
             ASSERT_TRUE(report && report->currentPage());
             const QList<ReportElementImageWidget*> frames =
                 report->currentPage()->getImageElementWidgets(ReportElementType::IrImage);
             ASSERT_FALSE(frames.isEmpty());
             frames.first()->acceptDroppedPath(run.mounted("IRI_1.jpg"));
         },
         {{Disk::Dead, std::nullopt},
          {Disk::AnswersOnce, std::nullopt},
          DiskFault::stalling(Operation::Stat),
          DiskFault::stalling(Operation::OpenForReading)}},
        {"report_template_export", nullptr,
         [](EntryRun& run) {
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             auto& dialog = run.keep(std::make_unique<ReportTemplateManageDialog>());
             dialog.show();
             ASSERT_FALSE(dialog.contentItems().isEmpty());
             QTest::mouseClick(dialog.contentItems().first(), Qt::LeftButton);
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("page.ovtm"));
             run.kept<ReportTemplateManageDialog>()->onExportTemplate();
         },
         kWriteFaults},
        {"image_algorithm_stitch_result", nullptr,
         [](EntryRun& run) {
             // Stitched from two pictures of the local disk (the library's part made up), saved into
             // the folder with the palette's bar painted on.
             LoadPaletteData::instance()->loadPalettes();
             auto& page = run.keep(std::make_unique<ImageSplicePage>());
             page.setSpliceCalls(madeUpStitching());
             const QPixmap tile(16, 12);
             for (int index = 0; index < 2; ++index) {
                 const QString name = QStringLiteral("PIR_%1.jpg").arg(index);
                 page.tiles().at(index)->setImage(run.writeLocalPicture(name), tile, tile, {});
             }
             page.show();
             QSignalSpy finished(&page, &ImageSplicePage::sigImageSpliceFinished);
             page.findChild<QAbstractButton*>(QStringLiteral("btnImageSplice"))->click();
             ASSERT_TRUE(finished.count() > 0 || finished.wait(kWorkWaitMs));
             ASSERT_FALSE(page.resultPixmap().isNull());
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted());
             run.kept<ImageSplicePage>()->savePicture();
         },
         writeFaultsWithStat()},
        {"image_algorithm_enlarge_result", nullptr,
         [](EntryRun& run) {
             // Enlarged from a picture of the local disk, saved into the folder with the palette's bar.
             LoadPaletteData::instance()->loadPalettes();
             auto& page = run.keep(std::make_unique<ImageResolutionRebuildPage>());
             const QPixmap tile(16, 12);
             page.tile()->setImage(run.writeLocalPicture("IRI_1.jpg"), tile, tile, {});
             page.show();
             QSignalSpy finished(&page, &ImageResolutionRebuildPage::sigRebuildFinished);
             page.findChild<QAbstractButton*>(QStringLiteral("btnRebuild"))->click();
             ASSERT_TRUE(finished.count() > 0 || finished.wait(kWorkWaitMs));
             ASSERT_FALSE(page.resultPixmap().isNull());
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted());
             run.kept<ImageResolutionRebuildPage>()->savePicture();
         },
         writeFaultsWithStat()},
        {"file_page_voice_note", nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg", true);
             // The sound system starts once, at the first note played, and takes its time on this
             // thread (its plugin registry): started here, so that the row judges the note's file.
             VoiceNotePlayback warmUp;
             warmUp.start(QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
             warmUp.stop();
             auto& list = run.keep(std::make_unique<FileManager>());
             list.onListButtonClicked();
             QSignalSpy filled(&list, &FileManager::sigFillCompleted);
             list.onItemClicked(run.mounted(), QStringLiteral("stalled"));
             EXPECT_TRUE(filled.count() > 0 || filled.wait(kWorkWaitMs));
             list.listWidget()->setCurrentRow(0);
         },
         [](EntryRun& run) { run.kept<FileManager>()->onVoiceNotesButtonCliked(); }},
        // The file dialogs (FileDialogs, UserFileDialog): Qt's own dialog, shown and driven.
        {"file_dialog_typed_path",
         nullptr,
         [](EntryRun& run) { run.writePicture("IRI_1.jpg"); },
         [](EntryRun& run) {
             run.dialogs().showDialog();
             driveNextFileDialog(typing(run.mounted("IRI_1.jpg")));
             FileDialogs::getOpenFileName(nullptr, QStringLiteral("Open"), localFolder(run),
                                          QStringLiteral("Pictures (*.jpg)"));
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::List),
          DiskFault::stalling(Operation::Access)}},
        {"file_dialog_typed_folder",
         nullptr,
         [](EntryRun& run) { QDir().mkpath(run.source("sub")); },
         [](EntryRun& run) {
             // Return on a folder's path goes there.
             run.dialogs().showDialog();
             driveNextFileDialog(typing(run.mounted("sub")));
             FileDialogs::getOpenFileName(nullptr, QStringLiteral("Open"), localFolder(run),
                                          QStringLiteral("Pictures (*.jpg)"));
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Access)}},
        {"file_dialog_save_typed_path",
         nullptr,
         [](EntryRun& run) { run.writePicture("IRI_1.jpg"); },
         [](EntryRun& run) {
             run.dialogs().showDialog();
             driveNextFileDialog(typing(run.mounted("saved.jpg")));
             FileDialogs::getSaveFileName(nullptr, QStringLiteral("Save"), localFolder(run),
                                          QStringLiteral("Pictures (*.jpg)"));
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::List),
          DiskFault::stalling(Operation::Access)}},
        {"file_dialog_save_over_typed_path",
         nullptr,
         [](EntryRun& run) { run.writePicture("IRI_1.jpg"); },
         [](EntryRun& run) {
             // An existing file: the question before it is replaced comes only after the room's answer.
             run.dialogs().showDialog();
             driveNextFileDialog(typing(run.mounted("IRI_1.jpg")));
             FileDialogs::getSaveFileName(nullptr, QStringLiteral("Save"), localFolder(run),
                                          QStringLiteral("Pictures (*.jpg)"));
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Access)}},
        {"file_dialog_back_to_a_stalled_folder",
         nullptr,
         [](EntryRun& run) {
             // A dialog that showed the folder while its disk answered, then went to a local one.
             QDir().mkpath(run.source("sub"));
             run.keep(openDialogIn(run.mounted("sub"))).setDirectory(localFolder(run));
         },
         [](EntryRun& run) {
             run.kept<QFileDialog>()->findChild<QAbstractButton*>(QStringLiteral("backButton"))->click();
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Access)}},
        {"file_dialog_look_in_a_stalled_folder",
         nullptr,
         [](EntryRun& run) {
             QDir().mkpath(run.source("sub"));
             run.keep(openDialogIn(run.mounted("sub")));
         },
         [](EntryRun& run) {
             // The folder above, picked in the "look in" list.
             auto* lookIn = run.kept<QFileDialog>()->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
             ASSERT_NE(lookIn, nullptr);
             lookIn->showPopup();
             const int above = lookIn->findData(QUrl::fromLocalFile(run.mounted()), Qt::UserRole + 1);
             lookIn->hidePopup();
             ASSERT_GE(above, 0);
             emit lookIn->activated(above);
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Access)}},
        {"file_dialog_new_folder",
         nullptr,
         [](EntryRun& run) { run.keep(openDialogIn(run.mounted(), FileDialogKind::SaveFile)); },
         [](EntryRun& run) {
             // Its free name looked for, the user's name given, then the folder made.
             DialogFiller name("QDialog", [](QDialog& box) {
                 if (auto* edit = box.findChild<QLineEdit*>(QStringLiteral("newFolderNameEdit"))) {
                     edit->setText(QStringLiteral("Reports"));
                     box.accept();
                 }
             });
             run.kept<QFileDialog>()->findChild<QAbstractButton*>(QStringLiteral("newFolderButton"))->click();
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::MakeFolder)},
         [](EntryRun&, const std::function<QStringList()>& told) {
             EXPECT_EQ(told(), QStringList{translateKey("FILE_DIALOG_STALLED")});
         }},
        {"file_dialog_opened_in_a_stalled_folder",
         nullptr,
         [](EntryRun& run) { run.writePicture("IRI_1.jpg"); },
         [](EntryRun& run) {
             run.dialogs().showDialog();
             driveNextFileDialog([](QFileDialog&) {});
             FileDialogs::getOpenFileName(nullptr, QStringLiteral("Open"), run.mounted(),
                                          QStringLiteral("Pictures (*.jpg)"));
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::List),
          DiskFault::stalling(Operation::Access)}},
        {"file_dialog_opened_in_the_last_folder_used",
         nullptr,
         [](EntryRun& run) {
             // A chooser left in the folder while its disk answered.
             run.writePicture("IRI_1.jpg");
             run.dialogs().showDialog();
             driveNextFileDialog([](QFileDialog&) {});
             FileDialogs::getExistingDirectory(nullptr, QStringLiteral("Folder"), run.mounted());
         },
         [](EntryRun& run) {
             run.dialogs().showDialog();
             driveNextFileDialog([](QFileDialog&) {});
             FileDialogs::getSaveFileName(nullptr, QStringLiteral("Save"), QString(),
                                          QStringLiteral("Pictures (*.jpg)"));
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Access)}},
        // The file page: its folder tree, the list's operations, the camera import's folder, and the
        // ledger's album tree.
        {"file_page_start_with_stalled_folder",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             QDir().mkpath(run.source("sub"));
             tablefolderpath::addFolderPath(run.mounted());
             tablefolderpath::loadData();
         },
         // The program's start makes the page: its folder list holds the silent folder.
         [](EntryRun& run) { run.keep(std::make_unique<FileManagerPage>()).show(); },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::List)}},
        {"file_page_double_click",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             keepListedFolder(run);
         },
         [](EntryRun& run) { run.kept<FileManager>()->onListWidgetItemDoubleClicked(); },
         {{Disk::Dead, std::nullopt}, {Disk::AnswersOnce, std::nullopt}, DiskFault::stalling(Operation::Stat)}},
        {"file_page_rename",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             keepListedFolder(run);
         },
         [](EntryRun& run) {
             DialogFiller name("FileRenameDlg", [](QDialog& dialog) {
                 dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("roof"));
                 clickChild(dialog, "btnConfirm");
             });
             run.kept<FileManager>()->onRenameButtonClicked();
         },
         // A file is renamed never over another: Qt links the new name and unlinks the old one.
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Remove)}},
        {"file_page_rename_then_reopen",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             // The picture page read it and let it go for another picture; the file page shows the
             // folder as thumbnails, and the picture is renamed there.
             auto& picture = run.keep(std::make_unique<ImageAnalyseWidget>());
             picture.openImageByPath(run.mounted("IRI_1.jpg"));
             ASSERT_TRUE(picture.isPictureOpen());
             picture.releaseImage();
             auto& list = run.keep(std::make_unique<FileManager>());
             QSignalSpy filled(&list, &FileManager::sigFillCompleted);
             list.onItemClicked(run.mounted(), QStringLiteral("stalled"));
             EXPECT_TRUE(filled.count() > 0 || filled.wait(kWorkWaitMs));
             list.listWidget()->setCurrentRow(0);
             DialogFiller name("FileRenameDlg", [](QDialog& dialog) {
                 dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("roof"));
                 clickChild(dialog, "btnConfirm");
             });
             list.onRenameButtonClicked();
             ASSERT_EQ(picture.picture()->getFilePath(), run.mounted("IRI_roof.jpg"));
             // The list shows the folder anew.
             EXPECT_TRUE(QTest::qWaitFor(
                 [&list, &run] {
                     return list.listWidget()->count() == 1 &&
                            list.listWidget()->item(0)->toolTip() == run.mounted("IRI_roof.jpg");
                 },
                 kWorkWaitMs));
         },
         [](EntryRun& run) {
             // A click on it in the file page's list reads it there.
             FileManager* list = run.kept<FileManager>();
             list->listWidget()->setCurrentRow(0);
             list->onListWidgetItemSignalClicked();
             // Back on the picture page: the renamed picture opens from what was read.
             ImageAnalyseWidget* picture = run.kept<ImageAnalyseWidget>();
             picture->reopenImage();
             EXPECT_TRUE(picture->isPictureOpen());
         },
         {{Disk::Dead, std::nullopt},
          {Disk::AnswersOnce, std::nullopt},
          DiskFault::stalling(Operation::OpenForReading)}},
        {"file_page_delete",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             keepListedFolder(run).onUpdateDeleteFileLinkLocal(true);
         },
         [](EntryRun& run) {
             DialogFiller confirm("CustomTipsBox", [](QDialog& dialog) { clickChild(dialog, "btnCTBConfirm"); });
             run.kept<FileManager>()->onKeyBoardDelete();
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Remove)}},
        {"file_page_text_note",
         nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             keepListedFolder(run);
         },
         [](EntryRun& run) {
             DialogFiller note("AnnotationDlg", [](QDialog& dialog) {
                 dialog.findChild<QTextEdit*>(QStringLiteral("Text"))->setPlainText(QStringLiteral("hot joint"));
                 clickChild(dialog, "btnConfirm");
             });
             run.kept<FileManager>()->onTextNotesButtonClicked();
         },
         {{Disk::Dead, std::nullopt},
          {Disk::AnswersOnce, std::nullopt},
          DiskFault::stalling(Operation::Stat),
          DiskFault::stalling(Operation::Create),
          DiskFault::stalling(Operation::Write),
          DiskFault::stalling(Operation::Sync),
          DiskFault::stalling(Operation::Rename)}},
        {"file_page_new_folder",
         nullptr,
         [](EntryRun& run) { keepFolderTree(run, QString()); },
         [](EntryRun& run) { run.kept<FolderManager>()->onAddSubFolderButtonClicked(); },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::MakeFolder)}},
        {"file_page_folder_rename",
         nullptr,
         [](EntryRun& run) {
             QDir().mkpath(run.source("sub"));
             keepFolderTree(run, QStringLiteral("sub"));
         },
         [](EntryRun& run) {
             FolderManager* tree = run.kept<FolderManager>();
             tree->onRenameFolderButtonClicked();
             for (QLineEdit* editor : tree->tree()->viewport()->findChildren<QLineEdit*>()) {
                 if (!editor->isVisible())
                     continue;
                 editor->setText(QStringLiteral("renamed"));
                 QTest::keyClick(editor, Qt::Key_Return);
                 break;
             }
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Rename)}},
        {"file_page_folder_delete",
         nullptr,
         [](EntryRun& run) {
             QDir().mkpath(run.source("sub/inner"));
             keepFolderTree(run, QStringLiteral("sub")).onUpdateDeleteFileLinkLocal(true);
         },
         [](EntryRun& run) {
             DialogFiller confirm("CustomTipsBox", [](QDialog& dialog) { clickChild(dialog, "btnCTBConfirm"); });
             run.kept<FolderManager>()->onDeleteFolderButtonClicked();
         },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::List),
          DiskFault::stalling(Operation::Remove)}},
        {"ftp_import_target_folder",
         nullptr,
         [](EntryRun& run) {
             auto& camera = run.keep(std::make_unique<KeptCamera>());
             auto& dialog = run.keep(std::make_unique<FtpImportDlg>(camera.address()));
             // Into the folder chosen in the tree, on the share.
             dialog.setDownloadFolder(run.mounted());
             dialog.onRefreshButtonClicked();
             dialog.onAllSelectButtonClicked();
         },
         [](EntryRun& run) { run.kept<FtpImportDlg>()->onDownLoadButtonClicked(); },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Create),
          DiskFault::stalling(Operation::Write), DiskFault::stalling(Operation::Sync),
          DiskFault::stalling(Operation::Rename)}},
        {"cloud_import_target_folder",
         nullptr,
         keepCloudImport,
         [](EntryRun& run) { run.kept<CloudImportDlg>()->onDownLoadButtonClicked(); },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::Create),
          DiskFault::stalling(Operation::Write), DiskFault::stalling(Operation::Sync),
          DiskFault::stalling(Operation::Rename)}},
        {"ledger_album_tree",
         nullptr,
         [](EntryRun& run) {
             QDir().mkpath(run.source("Trafo/Oil"));
             tablefolderpath::addFolderPath(run.mounted());
             tablefolderpath::loadData();
         },
         [](EntryRun& run) { run.keep(std::make_unique<LedgerDlg>(QStringLiteral("127.0.0.1"))).show(); },
         {DiskFault::stalling(Operation::Stat), DiskFault::stalling(Operation::List)}},
    };
}

// Plays nothing and says so.
class SilentPlayer : public MediaPlayer {
public:
    void play(const QString&) override {}
    void stop() override {}
    State state() const override { return State::Stopped; }
};

// Each row against each of its faults: (row, fault).
std::vector<std::pair<size_t, DiskFault>> allRuns()
{
    std::vector<std::pair<size_t, DiskFault>> runs;
    const std::vector<EntryPoint> rows = entryPoints();
    for (size_t row = 0; row < rows.size(); ++row) {
        for (const DiskFault& fault : rows[row].faults)
            runs.emplace_back(row, fault);
    }
    return runs;
}

class UserFileEntryPointsTest : public testing::TestWithParam<std::pair<size_t, DiskFault>> {
public:
    static void SetUpTestSuite()
    {
        s_folder = new StallingFolder;
#if defined(__SANITIZE_THREAD__)
        // The sound system takes GLib's locks in its own libraries and releases them in others,
        // which the thread sanitizer cannot follow; the voice note's row judges the note's file.
        MediaPlayer::setFactoryForTesting([] { return std::make_unique<SilentPlayer>(); });
#endif
    }
    static void TearDownTestSuite()
    {
        MediaPlayer::setFactoryForTesting({});
        delete s_folder;
        s_folder = nullptr;
    }

protected:
    UserFileEntryPointsTest()
    {
        initAppResources();
        Translator::instance().loadLanguage(QStringLiteral("english"));
        EXPECT_TRUE(SettingsDatabase::openDatabase());
        EXPECT_TRUE(tablefolderpath::initTable());
        ConfigInfo::instance().setFirstSetup(0);
    }
    ~UserFileEntryPointsTest() override
    {
        QThreadPool::globalInstance()->waitForDone(kWorkWaitMs);
        SettingsDatabase::removeAllConnections();
    }

    static StallingFolder* s_folder;
    ScopedDataHome m_home;
};

StallingFolder* UserFileEntryPointsTest::s_folder = nullptr;

TEST_P(UserFileEntryPointsTest, TheWindowAnswersThroughout)
{
    if (!s_folder->unavailableReason().isEmpty())
        GTEST_SKIP() << kNeedsFuse << s_folder->unavailableReason().toStdString();
    const EntryPoint entry = entryPoints().at(GetParam().first);
    const DiskFault fault = GetParam().second;
    EntryRun run(*s_folder,
                 QStringLiteral("%1-%2").arg(QLatin1String(entry.name), QString::fromStdString(fault.name())));
    AnyDialogAnswerer answerer;
    entry.prepare(run);
    if (HasFatalFailure())
        return;

    setFileStallClockForTesting(std::make_shared<FolderStallClock>(*s_folder));
    const int opensBefore = s_folder->opensUnder(run.folderName());
    const int stallsBefore = s_folder->stallsUnder(run.folderName());
    if (fault.stalled)
        s_folder->setStalling(*fault.stalled);
    else
        s_folder->setDisk(fault.disk);
    QStringList freezes;
    int longestMs = 0;
    bool isSettled = false;
    QStringList busy;
    {
        GuiThreadWatchdog watchdog(kGuiLimit, [] { s_folder->setDisk(Disk::Answers); });
        entry.act(run);
        // Until its busy box and messages are gone, and a moment more for what comes back late
        // (a room job's result that the window then parses).
        isSettled = QTest::qWaitFor([] { return !isBusy(); }, kWorkWaitMs);
        busy = busyWindows();
        QTest::qWait(500);
        freezes = watchdog.freezes();
        longestMs = watchdog.longestOwnWorkMs();
    }
    s_folder->setDisk(Disk::Answers);
    setFileStallClockForTesting(nullptr);
    const int opens = s_folder->opensUnder(run.folderName()) - opensBefore;
    const int stalls = s_folder->stallsUnder(run.folderName()) - stallsBefore;
    // What the room left behind ends once the disk answers, and the user is told what became of a
    // write whose rename it held; the row's widgets go after it.
    EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, kWorkWaitMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&answerer] { return settlingWritesUntold(answerer.told()) == 0 && !isBusy(); }, kWorkWaitMs))
        << answerer.told().join(QLatin1Char('\n')).toStdString();
    if (entry.afterwards)
        entry.afterwards(run, [&answerer] { return answerer.told(); });
    run.dropKept();

    // A row that never reached its file, or never asked the disk for what stalls, walks nothing.
    if (fault.stalled)
        EXPECT_GT(stalls, 0) << entry.name << " never asked the disk for " << StallingFolder::nameOf(*fault.stalled)
                             << ": the run proves nothing (take the operation out of the row's faults)";
    else
        EXPECT_GT(opens, 0) << entry.name << " opened none of its files: the row proves nothing";
    std::string verdict =
        freezes.isEmpty() ? std::string("answered") : ("froze: " + freezes.join(QStringLiteral("; ")).toStdString());
    if (!isSettled)
        verdict += ", and " + busy.join(QStringLiteral(", ")).toStdString() + " still up after " +
                   std::to_string(kWorkWaitMs / 1000) + " s";
    // Every wait on the disk ends at the stall limit by itself: Cancel is the user's choice, not the
    // only way out.
    if (answerer.patientCancels() > 0)
        verdict += ", and the user had to cancel " + std::to_string(answerer.patientCancels()) +
                   " busy box(es) the stall limit did not end";
    RecordProperty("longest_gui_work_ms", longestMs);
    if (entry.ownerBranch) {
        std::cout << "[ waits for " << entry.ownerBranch << " ] " << entry.name << " on a " << fault.said() << " "
                  << verdict
                  << (freezes.isEmpty() && isSettled && answerer.patientCancels() == 0
                          ? " (now holds: take the branch name out of the row)"
                          : "")
                  << std::endl;
        return;
    }
    EXPECT_TRUE(freezes.isEmpty() && isSettled && answerer.patientCancels() == 0)
        << entry.name << " on a " << fault.said() << " " << verdict
        << "; dialogs seen: " << answerer.seen().join(QLatin1Char(',')).toStdString();
}

std::string rowName(const testing::TestParamInfo<std::pair<size_t, DiskFault>>& info)
{
    return std::string(entryPoints().at(info.param.first).name) + "_on_" + info.param.second.name();
}

INSTANTIATE_TEST_SUITE_P(EveryEntryPoint, UserFileEntryPointsTest, testing::ValuesIn(allRuns()), rowName);

// The program's end with a recording whose own folder stopped answering: the end asks the recording
// to finish, waits for it only until the stall limit, says in the log that it was left unfinished and
// why, and leaves its files cut short: nothing is written to them after the end, also once the disk
// answers again while the camera still streams.
class RecordingOnASilentDiskTest : public testing::Test {
protected:
    RecordingOnASilentDiskTest()
    {
        initAppResources();
        Translator::instance().loadLanguage(QStringLiteral("english"));
        EXPECT_TRUE(SettingsDatabase::openDatabase());
        ConfigInfo::instance().setFirstSetup(0);
        s_log = &m_log;
        m_previousHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            const std::lock_guard<std::mutex> lock(s_logMutex);
            if (s_log)
                *s_log << text;
        });
    }
    ~RecordingOnASilentDiskTest() override
    {
        qInstallMessageHandler(m_previousHandler);
        const std::lock_guard<std::mutex> lock(s_logMutex);
        s_log = nullptr;
        SettingsDatabase::removeAllConnections();
    }
    QStringList log() const
    {
        const std::lock_guard<std::mutex> lock(s_logMutex);
        return m_log;
    }

    static std::mutex s_logMutex;
    static QStringList* s_log;
    QStringList m_log;
    QtMessageHandler m_previousHandler = nullptr;
    ScopedDataHome m_home;
};

std::mutex RecordingOnASilentDiskTest::s_logMutex;
QStringList* RecordingOnASilentDiskTest::s_log = nullptr;

TEST_F(RecordingOnASilentDiskTest, ARecordingWhoseFolderStallsIsLeftAtTheStallLimitAndSaidSo)
{
    StallingFolder folder;
    if (!folder.unavailableReason().isEmpty())
        GTEST_SKIP() << kNeedsFuse << folder.unavailableReason().toStdString();
    EntryRun run(folder, QStringLiteral("recording-at-the-end"));
    std::unique_ptr<testsupport::FakeStreamingCamera> camera = startLiveRampCamera(160, 120, 300);
    ASSERT_NE(camera, nullptr) << "the fake camera did not come up";
    auto page = std::make_unique<VideoAnalysePage>();
    QSignalSpy connected(liveOf(*page), &RealTimeVideo::sglVideoConnectedState);
    page->onSelectConnectType(QString::fromStdString(camera->address()));
    ASSERT_TRUE(connected.wait(kWorkWaitMs));
    QSignalSpy frames(liveOf(*page), &RealTimeVideo::sglVideoInfraredParam);
    ASSERT_TRUE(frames.wait(kWorkWaitMs));

    // A raw record into the folder on the share, whose writes then stop answering.
    const QString base = run.mounted("REC");
    run.dialogs().answer(base, translateKey("VIDEO_ANALYSE_RECORD_FILE") + QStringLiteral("(*.irov)"));
    page->onStartRecording();
    ASSERT_TRUE(liveOf(*page)->isRecording());
    setFileStallClockForTesting(std::make_shared<FolderStallClock>(folder));
    folder.setStalling(Operation::Write);
    ASSERT_TRUE(QTest::qWaitFor([&folder] { return folder.blockedOperations() > 0; }, kWorkWaitMs))
        << "the recording's writes reach the stalled disk";

    // The end, as the program runs it after its event loop; a failure to bound it would wait until
    // the disk is released here, long after.
    std::atomic<bool> isEnded{false};
    std::thread release([&folder, &isEnded] {
        for (int waited = 0; waited < kWorkWaitMs && !isEnded.load(); waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        folder.setDisk(Disk::Answers);
    });
    StartupSteps steps;
    steps.waitForWorkers();
    const bool wasStillStalled = folder.blockedOperations() > 0;
    // What the disk holds when the end is over: the end's line comes next.
    const QString record = run.source(QStringLiteral("REC.irov"));
    const std::pair<int, int> atEnd = rawRecordFrames(record);
    isEnded = true;
    release.join();
    EXPECT_TRUE(wasStillStalled) << "the end returned only once the disk was released: it waited on it";
    const QString recording = QStringLiteral("the recording %1.irov").arg(base);
    EXPECT_TRUE(
        log().contains(QStringLiteral("left unfinished at the end: %1 - its disk did not answer").arg(recording)))
        << log().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("finished at the end: %1").arg(recording)));
    EXPECT_TRUE(log().contains(QStringLiteral("the recording %1.irov is left cut short at the end: nothing more is "
                                              "written to it")
                                   .arg(base)))
        << log().join(QLatin1Char('\n')).toStdString();

    // The disk answers again and the camera streams on: the write the kernel held lands, nothing
    // after it, and the header never counts the frames.
    EXPECT_TRUE(QTest::qWaitFor([&folder] { return folder.blockedOperations() == 0; }, kWorkWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, kWorkWaitMs));
    for (int more = 0; more < 2; ++more) {
        const int seen = frames.count();
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() >= seen + 5; }, kWorkWaitMs));
        const std::pair<int, int> after = rawRecordFrames(record);
        EXPECT_GE(atEnd.first, 0) << "whole frames at the end";
        EXPECT_LE(after.first, atEnd.first + 1) << "only the write the kernel held lands after the end";
        EXPECT_EQ(after.second, 0) << "cut short: its header counts no frame";
    }
    setFileStallClockForTesting(nullptr);
    userfileroom::cancelProgramEndForTesting();
    page.reset();
    camera.reset();
}

// A recording started, stopped or disconnected on a folder whose disk stops answering: what the user
// is told, and what becomes of the files once the disk answers again (a start told as not started
// leaves none; a stop told as unfinished finishes them then).
TEST_F(RecordingOnASilentDiskTest, ARecordingOnASilentDiskIsToldAndItsFilesFollowWhatWasSaid)
{
    StallingFolder folder;
    if (!folder.unavailableReason().isEmpty())
        GTEST_SKIP() << kNeedsFuse << folder.unavailableReason().toStdString();
    struct Case {
        const char* name;
        bool isRecordingFirst;
        Operation stalled;
        std::function<void(VideoAnalysePage&)> act;
        const char* told;
    };
    const Case cases[] = {
        {"start", false, Operation::Create, [](VideoAnalysePage& page) { page.onStartRecording(); },
         "VIDEO_ANALYSE_RECORD_START_STALLED"},
        {"stop", true, Operation::Write, [](VideoAnalysePage& page) { page.onStopRecording(); },
         "VIDEO_ANALYSE_RECORD_STOP_STALLED"},
        {"disconnect", true, Operation::Write, [](VideoAnalysePage& page) { page.onDisconnectDevice(); },
         "VIDEO_ANALYSE_RECORD_STOP_STALLED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryRun run(folder, QStringLiteral("recording-told-%1").arg(QLatin1String(c.name)));
        QStringList told;
        DialogFiller warnings("CustomWarningBox", [&told](QDialog& box) {
            if (auto* text = box.findChild<QLabel*>(QStringLiteral("labelCWBText")))
                told << text->text();
            box.done(QDialog::Accepted);
        });
        VideoAnalysePage& page = keepLiveCameraPage(run, c.isRecordingFirst);
        ASSERT_FALSE(HasFailure());
        if (!c.isRecordingFirst)
            answerRecordingDialog(run);
        setFileStallClockForTesting(std::make_shared<FolderStallClock>(folder));
        folder.setStalling(c.stalled);
        c.act(page);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, kWorkWaitMs));
        EXPECT_EQ(told, QStringList{translateKey(c.told)});
        EXPECT_FALSE(liveOf(page)->isRecording());
        EXPECT_GT(folder.blockedOperations(), 0) << "told while the disk is still silent";

        folder.setDisk(Disk::Answers);
        EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, kWorkWaitMs));
        setFileStallClockForTesting(nullptr);
        const QString record = run.source(QStringLiteral("REC.irov"));
        const QString video = run.source(QStringLiteral("REC.mp4"));
        if (!c.isRecordingFirst) {
            EXPECT_FALSE(QFileInfo::exists(record) || QFileInfo::exists(video)) << "told not started, none is left";
            EXPECT_FALSE(liveOf(page)->isRecording());
        } else {
            const std::pair<int, int> raw = rawRecordFrames(record);
            EXPECT_GT(raw.first, 0);
            EXPECT_EQ(raw.second, raw.first) << "finished once the disk answered: the header counts every frame";
            EXPECT_EQ(mp4Boxes(video).value(mp4Boxes(video).size() - 1), QStringLiteral("mfra"));
            EXPECT_TRUE(
                log().contains(QStringLiteral("recording %1.mp4 and .irov finished after its disk answered again")
                                   .arg(run.mounted("REC"))))
                << log().join(QLatin1Char('\n')).toStdString();
        }
        run.dropKept();
    }
}

// What the file page shows of a folder whose disk does not answer, beyond the window answering.
class FolderTreeOnASilentDisk : public UserFileEntryPointsTest {};

TEST_F(FolderTreeOnASilentDisk, TheRootShowsAtOnceGreyedWhenSilentAndFillsWhenAskedAgain)
{
    if (!s_folder->unavailableReason().isEmpty())
        GTEST_SKIP() << kNeedsFuse << s_folder->unavailableReason().toStdString();
    EntryRun run(*s_folder, QStringLiteral("silent-tree"));
    QDir().mkpath(run.source("sub"));
    run.writePicture("IRI_1.jpg");
    tablefolderpath::addFolderPath(run.mounted());
    tablefolderpath::loadData();
    ConfigInfo::instance().setFirstSetup(1);
    AnyDialogAnswerer answerer;
    setFileStallClockForTesting(std::make_shared<FolderStallClock>(*s_folder));
    s_folder->setStalling(Operation::Stat);
    std::unique_ptr<FileManagerPage> page;
    // Whatever fails below: the disk answers, the room's jobs end, then the page goes.
    const auto settle = qScopeGuard([&page] {
        s_folder->setDisk(Disk::Answers);
        EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0 && !isBusy(); }, kWorkWaitMs));
        page.reset();
        setFileStallClockForTesting(nullptr);
    });

    page = std::make_unique<FileManagerPage>();
    page->show();
    FolderManager* folders = page->folderManager();
    QTreeWidget* tree = folders->tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1) << "the root shows before its disk answers";
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(FolderManager::itemPath(root), run.mounted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return folders->isUnavailable(run.mounted()); }, kWorkWaitMs));
    EXPECT_EQ(root->toolTip(0), translateKey("FILE_MANAGER_FOLDER_UNAVAILABLE"));
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_FALSE(folders->isListing());
    EXPECT_EQ(folders->rootPaths(), QStringList{run.mounted()}) << "a silent folder is not forgotten";

    // Its picture list says the same.
    QSignalSpy scanned(ImageListManager::instance(), &ImageListManager::sigFinished);
    folders->onItemClicked(root, 0);
    EXPECT_TRUE(scanned.wait(kWorkWaitMs));
    EXPECT_TRUE(ImageListManager::instance()->isListStalled());
    EXPECT_TRUE(QTest::qWaitFor([] { return !isBusy(); }, kWorkWaitMs));
    EXPECT_TRUE(answerer.seen().contains(QStringLiteral("CustomWarningBox")));

    // Once it answers, a click asks again and the folder fills.
    s_folder->setDisk(Disk::Answers);
    EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, kWorkWaitMs));
    folders->onItemClicked(tree->topLevelItem(0), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !folders->isListing(); }, kWorkWaitMs));
    EXPECT_FALSE(folders->isUnavailable(run.mounted()));
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(FolderManager::itemPath(tree->topLevelItem(0)->child(0)), run.mounted("sub"));
    EXPECT_TRUE(tree->topLevelItem(0)->toolTip(0).isEmpty());
}

// A read-through opens its file under the stall limit and the caller's givesUp wherever it runs (a
// thumbnail's whole read on a pool thread): an open the disk holds in the kernel keeps the reader
// thread, never the caller.
class ReadsOnASilentDisk : public UserFileEntryPointsTest {};

TEST_F(ReadsOnASilentDisk, AnOpenTheDiskHoldsEndsAtTheStallLimitOrWhenGivenUp)
{
    if (!s_folder->unavailableReason().isEmpty())
        GTEST_SKIP() << kNeedsFuse << s_folder->unavailableReason().toStdString();
    EntryRun run(*s_folder, QStringLiteral("silent-open"));
    const QStringList paths{run.writePicture("IRI_1.jpg"), run.writePicture("IRI_2.jpg")};
    setFileStallClockForTesting(std::make_shared<FolderStallClock>(*s_folder));
    s_folder->setStalling(Operation::OpenForReading);
    const auto settle = qScopeGuard([] {
        s_folder->setDisk(Disk::Answers);
        setFileStallClockForTesting(nullptr);
    });
    struct Case {
        const char* name;
        bool givesUp;
        ReadThroughResult result;
    };
    const Case cases[] = {{"at the stall limit", false, ReadThroughResult::Stalled},
                          {"given up", true, ReadThroughResult::GivenUp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = paths.at(c.givesUp ? 1 : 0);
        const int stallsBefore = s_folder->stallsUnder(run.folderName());
        const int blockedBefore = run.blockedOperations();
        std::atomic<bool> isGivenUp{false};
        std::atomic<bool> isDone{false};
        ReadThroughResult result = ReadThroughResult::Read;
        std::thread reading([&] {
            FileReadThrough reader;
            QByteArray bytes;
            result = reader.readAtMost(
                path, calorix::kLargestStillBytes, [&isGivenUp] { return isGivenUp.load(); }, &bytes);
            isDone = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return run.blockedOperations() > blockedBefore || isDone; }, kWorkWaitMs));
        if (c.givesUp)
            isGivenUp = true;
        // Both end while the disk still holds the open.
        EXPECT_TRUE(QTest::qWaitFor([&] { return isDone.load(); }, kWorkWaitMs));
        EXPECT_GT(run.blockedOperations(), blockedBefore) << "the read ended only once the disk let the open go";
        reading.join();
        EXPECT_EQ(result, c.result);
        EXPECT_GT(s_folder->stallsUnder(run.folderName()), stallsBefore);
    }
}

// The watchdog itself, on the table's folder: a read of the stalled folder on the GUI thread is a
// freeze, and so is a wait of the GUI thread for a thread the folder holds; a wait for a thread at
// work while the folder holds another is none, however long the machine's load makes it.
class TheWatchdogOnASilentDisk : public UserFileEntryPointsTest {};

TEST_F(TheWatchdogOnASilentDisk, CountsTheGuiThreadsWaitsOnTheDiskAndNoOther)
{
    if (!s_folder->unavailableReason().isEmpty())
        GTEST_SKIP() << kNeedsFuse << s_folder->unavailableReason().toStdString();
    EntryRun run(*s_folder, QStringLiteral("watchdog"));
    {
        QFile held(run.source(QStringLiteral("held.bin")));
        ASSERT_TRUE(held.open(QIODevice::WriteOnly));
        held.write(QByteArray(4096, 'x'));
    }
    const QString held = run.mounted(QStringLiteral("held.bin"));
    const auto read = [held] {
        QFile file(held);
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
    };
    // Its own CPU time past the limit, however long the machine takes to give it that.
    const auto work = [] {
        timespec used{};
        do
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        while (std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec) < 3 * kGuiLimit);
    };
    struct Case {
        const char* name;
        std::function<void()> onTheGuiThread;
        bool isFreeze;
        // Where the freeze says the GUI thread slept.
        const char* waitChannel;
    };
    const Case cases[] = {
        {"a read on the GUI thread", read, true, "request_wait_answer"},
        {"a wait for a thread that reads",
         [read] {
             std::thread reader(read);
             reader.join();
         },
         true, "futex"},
        {"a wait for a thread at work", [work] { std::thread(work).join(); }, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s_folder->setDisk(Disk::Dead);
        // Another thread held by the folder throughout: what the GUI thread waits for is told apart.
        std::thread heldElsewhere(read);
        EXPECT_TRUE(QTest::qWaitFor([] { return s_folder->blockedOperations() > 0; }, kWorkWaitMs));
        QStringList freezes;
        {
            GuiThreadWatchdog watchdog(kGuiLimit, [] { s_folder->setDisk(Disk::Answers); });
            c.onTheGuiThread();
            if (c.isFreeze)
                EXPECT_TRUE(QTest::qWaitFor([&watchdog] { return !watchdog.freezes().isEmpty(); }, kWorkWaitMs));
            else
                QTest::qWait(500);
            freezes = watchdog.freezes();
        }
        s_folder->setDisk(Disk::Answers);
        heldElsewhere.join();
        EXPECT_EQ(freezes.size(), c.isFreeze ? 1 : 0) << freezes.join(QStringLiteral("; ")).toStdString();
        if (c.isFreeze && !freezes.isEmpty()) {
            EXPECT_TRUE(freezes.at(0).contains(QLatin1String(c.waitChannel))) << freezes.at(0).toStdString();
        }
    }
}

} // namespace
} // namespace calorix::apptest
