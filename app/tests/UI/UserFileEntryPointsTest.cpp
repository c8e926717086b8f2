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
// machine stretches, but by the GUI thread's own part of it: its CPU time plus the time it was found
// asleep (in a read, on a lock, joining a thread). A freeze releases the disk at once, so a failing
// row costs a fraction of a second, and the row fails with where the GUI thread slept.

#include "AppTestSupport.h"
#include "GuiThreadWatchdog.h"
#include "RecordedVideoFiles.h"
#include "StallingFolder.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/Translator.h"
#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/SettingsDatabase.h"
#include "Database/tablefolderpath.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAttribute.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/MediaPlayer.h"
#include "UI/Common/VoiceNotePlayback.h"
#include "UI/FileManage/FileManager.h"
#include "UI/FileManage/FileManagerPage.h"
#include "UI/FileManage/FolderManager.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/FileManage/ReportWizardDlg.h"
#include "UI/ImageAlgorithm/ImageAlgorithmPage.h"
#include "UI/ImageAlgorithm/ImageResolutionRebuildPage.h"
#include "UI/ImageAlgorithm/ImageSplicePage.h"
#include "UI/ImageAlgorithm/ImageTrendAnalyzePage.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"
#include "UI/ImageAnalyse/ImageAnalyseExport.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageFusion.h"
#include "UI/ImageAnalyse/ThreeDimenDialog.h"
#include "UI/ReportEdit/PageAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportFileManager.h"
#include "UI/ReportEdit/ReportTemplateManageDialog.h"
#include "UI/SettingsPage/SettingPage.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "calorix/common/SteadyClock.h"

#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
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
    std::string said() const { return stalled ? "disk whose " + std::string(StallingFolder::nameOf(*stalled)) + " stalls" : name() + " disk"; }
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
    explicit FolderStallClock(const StallingFolder& folder) : m_folder(folder) {}
    Duration now() const override
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const Duration wall = calorix::SteadyClock::system().now();
        if (m_folder.blockedOperations() > 0)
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
    const StallingFolder& m_folder;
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
    void dropKept() { m_kept.clear(); }

    FileDialogAnswers& dialogs() { return m_dialogs; }

private:
    StallingFolder& m_folder;
    QString m_name;
    FileDialogAnswers m_dialogs;
    std::vector<std::unique_ptr<QObject>> m_kept;
};

// One way in: how its files are made (before the disk stops answering), what the user does, and
// the ways of failing of the disk it is walked against (each a run of its own; the reading rows'
// by default). ownerBranch names the branch that mends an entry point still freezing on main;
// empty: it must hold.
struct EntryPoint {
    const char* name;
    const char* ownerBranch;
    std::function<void(EntryRun&)> prepare;
    std::function<void(EntryRun&)> act;
    std::vector<DiskFault> faults = kReadFaults;
};

// Answers every message box and question as soon as it shows (rejects it), and a busy box as a
// patient user does: Cancel when it is still up after a few seconds (the room's stall limit ends
// most before that). A row need not know which boxes its entry point shows on a dead disk.
class AnyDialogAnswerer : public QObject {
public:
    static constexpr int kPatienceMs = 3000 * kBuildSlowdown;

    AnyDialogAnswerer() { qApp->installEventFilter(this); }
    ~AnyDialogAnswerer() override { qApp->removeEventFilter(this); }
    QStringList seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        if (auto* box = qobject_cast<CustomLoadBox*>(dialog)) {
            QPointer<CustomLoadBox> guarded(box);
            QTimer::singleShot(kPatienceMs, this, [guarded] {
                auto* cancel = guarded ? guarded->findChild<QAbstractButton*>(QStringLiteral("btnCLBCancel")) : nullptr;
                if (guarded && guarded->isVisible() && cancel && cancel->isVisible() && cancel->isEnabled())
                    cancel->click();
            });
            return false;
        }
        m_seen << dialog->objectName();
        QPointer<QDialog> guarded(dialog);
        QTimer::singleShot(0, this, [guarded] {
            if (guarded && guarded->isVisible())
                guarded->done(QDialog::Rejected);
        });
        return false;
    }

private:
    QStringList m_seen;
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

// The quick-report wizard with one picture from the local disk: its reports go to the folder.
void keepReportWizard(EntryRun& run)
{
    const QString picture = run.writeLocalPicture("IRI_1.jpg");
    ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
    run.keep(std::make_unique<ReportWizardDlg>(
        QStringList{ImageManagement::instance()->getImage(picture)->getImageId()}, QString(), firstContentTemplate()));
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
        {"file_page_click", nullptr,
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
         }},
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
        {"folder_import_file_page", nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             run.keep(std::make_unique<FileManagerPage>()).show();
         },
         [](EntryRun& run) { run.kept<FileManagerPage>()->findChild<FolderManager*>()->importFolder(run.mounted()); }},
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
         }},
        {"template_import", nullptr,
         [](EntryRun& run) {
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             ASSERT_EQ(ReportPageTemplateManager::instance()->exportPageTemplate(firstContentTemplate(),
                                                                                 run.source("page.ovtm")),
                       0);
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
        {"report_save", nullptr,
         [](EntryRun& run) {
             const QString picture = run.writeLocalPicture("IRI_1.jpg");
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             auto& reports = run.keep(std::make_unique<ReportDocumentsWidget>());
             reports.show();
             reports.createNewReportDocument({ImageManagement::instance()->getImage(picture)->getImageId()},
                                             firstContentTemplate());
         },
         [](EntryRun& run) {
             // Into the user's folder on the share.
             run.dialogs().answer(run.mounted("saved.docx"));
             run.kept<ReportDocumentsWidget>()->saveCurrentReport();
         },
         kWriteFaults},
        {"report_pictures_import", nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             auto& reports = run.keep(std::make_unique<ReportDocumentsWidget>());
             reports.show();
             // A new report's picture slots are free: the import fills them.
             reports.createEmptyReportDocument();
         },
         [](EntryRun& run) { run.kept<ReportDocumentsWidget>()->onLoadReportImage({run.mounted("IRI_1.jpg")}); }},
        {"report_wizard_pictures", nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
             run.keep(std::make_unique<ReportWizardDlg>(QStringList(), QString(), QString()));
         },
         [](EntryRun& run) {
             run.dialogs().answer(QStringList{run.mounted("IRI_1.jpg")});
             run.kept<ReportWizardDlg>()->onImportImageButtonClicked();
         }},
        {"image_algorithm_import", nullptr,
         [](EntryRun& run) {
             run.writePicture("IRI_1.jpg");
             run.keep(std::make_unique<ImageAlgorithmPage>()).show();
         },
         [](EntryRun& run) {
             run.dialogs().answer(QStringList{run.mounted("IRI_1.jpg")});
             run.kept<ImageAlgorithmPage>()->onImportFile();
         }},
        {"report_wizard_export", nullptr, keepReportWizard,
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("wizard.docx"));
             run.kept<ReportWizardDlg>()->onExportButtonClicked();
         }},
        {"report_wizard_export_several", nullptr, keepReportWizard,
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("several.docx"));
             run.kept<ReportWizardDlg>()->onExportMoreButtonClicked();
         }},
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
         }},
        {"report_logo", nullptr,
         [](EntryRun& run) {
             run.writeBytes("logo.jpg", QByteArray::fromStdString(testsupport::makeBaselineJpeg(64, 32)));
             run.keep(std::make_unique<PageAttributesWidget>());
         },
         [](EntryRun& run) {
             run.dialogs().answer(run.mounted("logo.jpg"));
             run.kept<PageAttributesWidget>()->onOpenLogoImage();
         }},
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
        GTEST_SKIP() << "no stalling folder: " << s_folder->unavailableReason().toStdString();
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
    // What the room left behind ends once the disk answers; the row's widgets go after it.
    EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, kWorkWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([] { return !isBusy(); }, kWorkWaitMs));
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
    RecordProperty("longest_gui_work_ms", longestMs);
    if (entry.ownerBranch) {
        std::cout << "[ waits for " << entry.ownerBranch << " ] " << entry.name << " on a " << fault.said() << " "
                  << verdict
                  << (freezes.isEmpty() && isSettled ? " (now holds: take the branch name out of the row)" : "")
                  << std::endl;
        return;
    }
    EXPECT_TRUE(freezes.isEmpty() && isSettled)
        << entry.name << " on a " << fault.said() << " " << verdict
        << "; dialogs seen: " << answerer.seen().join(QLatin1Char(',')).toStdString();
}

std::string rowName(const testing::TestParamInfo<std::pair<size_t, DiskFault>>& info)
{
    return std::string(entryPoints().at(info.param.first).name) + "_on_" + info.param.second.name();
}

INSTANTIATE_TEST_SUITE_P(EveryEntryPoint, UserFileEntryPointsTest, testing::ValuesIn(allRuns()), rowName);

} // namespace
} // namespace calorix::apptest
