/*
 * Loads the plugin module of the video libraries once and gives each video source its library.
 * production() asks videoLibraries(), which goes through a single shared OnceLoad to
 * loadVideoLibrariesFrom and the module's entry function. When the table or the wanted library in
 * it is null, the source gets one of the classes below, whose opens fail, so callers always hold a
 * usable reference and need no null check. The same load also marks the module as available or
 * unavailable, which missingLiveCameraModule reads.
 */
#include "DeviceManage/VideoLibraryPlugin.h"

#include "Common/Camera/CameraExchange.h"
#include "Common/Camera/HttpInterface.h"
#include "Common/Modules/OnceLoad.h"
#include "Common/Modules/PluginModule.h"

namespace videolibraryloader {

// Answers at once without a camera: the callbacks passed in are neither kept nor called, and
// temperatures read -1000. Among the int calls only scopeAbandon answers 0 instead of -1.
// getCameraType gives null, so its caller must test the pointer before reading it.
class MissingLiveCamera final : public LiveCameraLibrary {
public:
    int openY8AndY16Camera(const char*, const StreamCallbacks&) override { return -1; }
    int closeCamera() override { return -1; }
    bool reopenServer() override { return false; }
    const char* getCameraType() override { return nullptr; }
    bool getWhetherSupportNewProtocol() override { return false; }
    bool setFocusing(int) override { return false; }
    bool shutter(int) override { return false; }
    float getFramePointTemperature(int, int) override { return -1000.0f; }
    float getFrameTemperatureWithY16(short) override { return -1000.0f; }
    int scopeStartTold(const char*, RecordAnalysersCallback, int, RecordEndCallback, void*) override { return -1; }
    int scopeStop() override { return -1; }
    int scopeStopQueued() override { return -1; }
    int scopeWaitFinished(int) override { return -1; }
    int scopeAbandon() override { return 0; }
    int slap(const char*, ScreenshotCallback) override { return -1; }
};

// Two calls keep the base class's defaults. openInfraredVideoWithOutcome turns the handle 0 below
// into VideoOpenRefused, and infraredVideoReadStalled answers -1, so a missing module is not
// reported as a file whose disk stopped answering.
class MissingVideoAnalysis final : public VideoAnalysisLibrary {
public:
    VideoHandle openInfraredVideo(const char*, int32_t, const VideoOpenCallbacks*, int32_t (*)(void*)) override
    {
        return 0;
    }
    void closeInfraredVideo(VideoHandle) override {}
    int32_t pauseInfraredVideo(VideoHandle) override { return -1; }
    int32_t resumeInfraredVideo(VideoHandle) override { return -1; }
    int32_t seekInfraredVideo(VideoHandle, int64_t) override { return -1; }
    int32_t nextInfraredVideoFrame(VideoHandle) override { return -1; }
    int32_t prevInfraredVideoFrame(VideoHandle) override { return -1; }
    int32_t setInfraredVideoSpeed(VideoHandle, double) override { return -1; }
    int32_t getInfraredVideoSpeed(VideoHandle, double*) override { return -1; }
    int32_t getInfraredStreamFormat(VideoHandle) override { return -1; }
    int32_t audioStreamEnabled(VideoHandle) override { return 0; }
    int32_t infraredMeasureEnabled(VideoHandle) override { return 0; }
    int32_t getFrameGrayData(VideoHandle, const int16_t*, uint8_t*, float*, float*, int32_t) override { return -1; }
    float getAdvancedTemperatureWithY16Ex(VideoHandle, int32_t, float, float, int32_t, float) override
    {
        return -1000.0f;
    }
    float getAdvancedPointTemperatureEx(VideoHandle, int32_t, int32_t, float, float, int32_t, float) override
    {
        return -1000.0f;
    }
    int32_t infraredScreenshot(VideoHandle, const char*, const char*, const void*, int32_t) override { return -1; }
};

// Holds no record, so each read reports failure; createDecoder gives a null pointer, which its
// caller must test before use.
class MissingRecordPlayback final : public RecordPlaybackLibrary {
public:
    int openRecord(const char*) override { return -1; }
    int closeRecord() override { return -1; }
    int getRecordHeaderInfo(RecordHeaderInfo*) override { return -1; }
    int setRecordIndex(int) override { return -1; }
    int getRecordCurrFrameParamData(RecordFrameParamData*) override { return -1; }
    const int16_t* getRecordCurrFrameY16Data(int* outCount) override
    {
        // The count is cleared along with the null result, so a loop over it reads nothing.
        // outCount itself may be null.
        if (outCount)
            *outCount = 0;
        return nullptr;
    }
    int getRecordCurrFrameY8Data(uint8_t*, int, float*, float*, int) override { return -1; }
    int getRecordCurrFrameJPGData(const char*, const RecordJpgExportInfo*, const FileAnalyserInfo*, int) override
    {
        return -1;
    }
    float getAdvancedRecordCurrFrameTemperatureWithY16(int16_t, float, float, int, float) override { return -1000.0f; }
    float getAdvancedRecordCurrFramePointTemperature(int, int, float, float, int, float) override { return -1000.0f; }
    std::unique_ptr<Mp4Decoder> createDecoder() override { return nullptr; }
};

} // namespace videolibraryloader

QStringList videoLibraryFolders()
{
    return pluginModuleFolders();
}

const VideoLibraries* loadVideoLibrariesFrom(const QStringList& folders)
{
    // Without an entry function nothing is called and the answer is null. The table the entry
    // returns is a static of the module, so it can be used only while the module stays loaded.
    const auto entry = resolvePluginFunction<VideoLibrariesEntry>(folders, kVideoLibrariesModule, kVideoLibrariesEntry);
    return entry ? entry() : nullptr;
}

namespace {

// The one load behind every call of videoLibraries(). The static is made by the first caller, and
// C++ lets other threads wait until it is ready.
OnceLoad<const VideoLibraries*>& videoLibrariesLoad()
{
    // Never destroyed: a load stuck on a stalled disk may still run on the pool at exit.
    static auto* const load = new OnceLoad<const VideoLibraries*>(
        [] { return loadVideoLibrariesFrom(videoLibraryFolders()); }, kVideoLibrariesWait,
        [](const VideoLibraries* libraries) {
            // A wait that timed out counted the module missing meanwhile.
            if (libraries)
                notePluginModuleAvailable(kVideoLibrariesModule);
        });
    return *load;
}

} // namespace

const VideoLibraries* videoLibraries()
{
    // The unavailable mark set here is not final: when the load ends well later, the listener in
    // videoLibrariesLoad marks the module available again.
    OnceLoad<const VideoLibraries*>& load = videoLibrariesLoad();
    return load.get(nullptr, [] {
        notePluginModuleUnavailable(kVideoLibrariesModule,
                                    QStringLiteral("the module %1 is still loading (its disk does not answer); the "
                                                   "video pages go without it meanwhile")
                                        .arg(QLatin1String(kVideoLibrariesModule)));
    });
}

void setVideoLibrariesWait(std::chrono::milliseconds wait)
{
    videoLibrariesLoad().setWait(wait);
}

const char* missingLiveCameraModule()
{
    // Both loads are asked for before the loop, because isPluginModuleMissing can only tell what a
    // load has found. The result of videoLibraries() is dropped; the mark it leaves is what
    // counts. With both modules missing, the camera exchange is the one named.
    HttpInterface::loadExchangeModule();
    videoLibraries();
    for (const char* module : {kCameraExchangeModule, kVideoLibrariesModule}) {
        if (isPluginModuleMissing(module))
            return module;
    }
    return nullptr;
}

LiveCameraLibrary& missingLiveCameraLibrary()
{
    // Made at the first call and shared by all callers. The class has no fields, so calls from
    // several threads cannot disturb one another; the same holds for the two functions below.
    static videolibraryloader::MissingLiveCamera library;
    return library;
}

VideoAnalysisLibrary& missingVideoAnalysisLibrary()
{
    static videolibraryloader::MissingVideoAnalysis library;
    return library;
}

RecordPlaybackLibrary& missingRecordPlaybackLibrary()
{
    static videolibraryloader::MissingRecordPlayback library;
    return library;
}

LiveCameraLibrary& LiveCameraLibrary::production()
{
    const VideoLibraries* libraries = videoLibraries();
    // The table and its member are tested separately, so one absent library does not take the
    // others away.
    return libraries && libraries->liveCamera ? *libraries->liveCamera : missingLiveCameraLibrary();
}

VideoAnalysisLibrary& VideoAnalysisLibrary::production()
{
    // The choice is made at each call, but a VideoPlayer keeps the reference it was built with.
    // One made while the load is still stuck stays with the failing library, even if the module
    // arrives later.
    const VideoLibraries* libraries = videoLibraries();
    return libraries && libraries->videoAnalysis ? *libraries->videoAnalysis : missingVideoAnalysisLibrary();
}

RecordPlaybackLibrary& RecordPlaybackLibrary::production()
{
    const VideoLibraries* libraries = videoLibraries();
    return libraries && libraries->recordPlayback ? *libraries->recordPlayback : missingRecordPlaybackLibrary();
}
