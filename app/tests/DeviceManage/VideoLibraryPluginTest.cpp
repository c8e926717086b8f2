// The video sources' libraries as the program gets them: the plugin module beside the program, and
// a missing or broken module, with which every open fails as for a file that cannot be opened.

#include "AppTestSupport.h"
#include "RecordedVideoFiles.h"

#include "Common/Modules/PluginModule.h"
#include "Common/Palette/LoadPaletteData.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoLibraryPlugin.h"

#include "calorix/testsupport/SteppedClock.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace calorix::apptest {
namespace {

TEST(VideoLibraryPlugin, TheProgramFolderHoldsTheModuleAndTheSourcesUseItsLibraries)
{
    ASSERT_EQ(videoLibraryFolders().value(0), QCoreApplication::applicationDirPath());
    const VideoLibraries* libraries = videoLibraries();
    ASSERT_NE(libraries, nullptr);
    EXPECT_NE(libraries->liveCamera, nullptr);
    EXPECT_NE(libraries->videoAnalysis, nullptr);
    EXPECT_NE(libraries->recordPlayback, nullptr);
    EXPECT_EQ(&LiveCameraLibrary::production(), libraries->liveCamera);
    EXPECT_EQ(&VideoAnalysisLibrary::production(), libraries->videoAnalysis);
    EXPECT_EQ(&RecordPlaybackLibrary::production(), libraries->recordPlayback);
    // Loaded once: a second load gives the same libraries.
    EXPECT_EQ(loadVideoLibrariesFrom(videoLibraryFolders()), libraries);
}

// Each failure is also kept, with the log's reason, for the pages to ask about; a module that loads
// again clears it, and a module never asked for has none.
TEST(VideoLibraryPlugin, AMissingOrBrokenModuleGivesNoLibrariesAndIsRecordedAsFailed)
{
    testsupport::TempDir empty;
    testsupport::TempDir broken;
    const QString brokenPath = QString::fromStdString(broken.writeFile(kVideoLibrariesModule, "not a shared object"));
    // A shared object of ours that is not the module, with its digest: it loads, but has no entry.
    testsupport::TempDir other;
    const QString stranger = QString::fromStdString(other.filePath(kVideoLibrariesModule));
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/libOvModuleMeasure.so.1"), stranger));
    writePluginModuleDigest(stranger);
    const QString emptyPath = QString::fromStdString(empty.path());
    const struct {
        QStringList folders;
        QString reason;
    } cases[] = {
        {{}, QStringLiteral("is in none of")},
        {{emptyPath}, QStringLiteral("is in none of ") + emptyPath},
        {{QString::fromStdString(broken.path())}, brokenPath + QStringLiteral(" cannot be used")},
        {{QString::fromStdString(other.path())}, QStringLiteral("no entry ") + QLatin1String(kVideoLibrariesEntry)},
        {{emptyPath, QStringLiteral("/nonexistent")}, QStringLiteral("/nonexistent")},
    };
    for (const auto& [folders, reason] : cases) {
        SCOPED_TRACE(folders.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(loadVideoLibrariesFrom(folders), nullptr);
        const QString failure = pluginModuleFailure(kVideoLibrariesModule);
        EXPECT_TRUE(failure.contains(QLatin1String(kVideoLibrariesModule))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(reason)) << failure.toStdString();
        EXPECT_TRUE(isPluginModuleMissing(kVideoLibrariesModule));
    }

    EXPECT_NE(loadVideoLibrariesFrom(videoLibraryFolders()), nullptr);
    EXPECT_EQ(pluginModuleFailure(kVideoLibrariesModule), QString());
    EXPECT_FALSE(isPluginModuleMissing(kVideoLibrariesModule));
    EXPECT_EQ(pluginModuleFailure("libNeverAskedFor.so"), QString());
    EXPECT_FALSE(isPluginModuleMissing("libNeverAskedFor.so"));
}

TEST(VideoLibraryPlugin, WithoutTheModuleEveryOpenFails)
{
    LiveCameraLibrary& camera = missingLiveCameraLibrary();
    EXPECT_NE(camera.openY8AndY16Camera("127.0.0.1", {}), LiveResultOk);
    EXPECT_EQ(camera.getCameraType(), nullptr);
    EXPECT_NE(camera.scopeStartTold("/tmp/nothing", nullptr, 0, nullptr, nullptr), LiveResultOk);
    EXPECT_EQ(missingVideoAnalysisLibrary().openInfraredVideo("/tmp/nothing.irov", 0, nullptr, nullptr),
              VideoHandle(0));
    RecordPlaybackLibrary& records = missingRecordPlaybackLibrary();
    EXPECT_LT(records.openRecord("/tmp/nothing.irov"), int(FileResultOk));
    EXPECT_EQ(records.createDecoder(), nullptr);
    int count = 7;
    EXPECT_EQ(records.getRecordCurrFrameY16Data(&count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST(VideoLibraryPlugin, TheRecordPlayerWithoutTheModuleRefusesRecordsAndMp4FilesAsUnopenable)
{
    LoadPaletteData::instance()->loadPalettes();
    testsupport::TempDir dir;
    const std::string record = writeRawRecord(dir, "take.irov");
    const std::string plain = writePlainMp4(dir, "clip.mp4", 4);
    ASSERT_FALSE(record.empty() || plain.empty());
    testsupport::SteppedClock clock{std::chrono::seconds(1000)};
    RecordVideo video(missingRecordPlaybackLibrary(), clock);
    for (const std::string& path : {record, plain}) {
        SCOPED_TRACE(path);
        QSignalSpy opened(&video, &RecordVideo::sglRecordPlayOpened);
        EXPECT_FALSE(video.openVideo(QString::fromStdString(path)));
        EXPECT_EQ(opened.count(), 0);
        EXPECT_EQ(video.playState(), RecordVideo::PlayStopped);
        video.closeVideo();
    }
}

} // namespace
} // namespace calorix::apptest
