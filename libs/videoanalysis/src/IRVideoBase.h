#pragma once

// The common base of the video sources: the caller's callbacks, the description of the streams,
// the camera model, the thermometry object, and the current frame's parameter blocks and arrays
// (frameState). Sources write frameState from their threads; the measurement exports read it on
// the caller's thread and hand it to the thermometry engine before every query.
//
// Locks: stateMutex guards frameState and the stream description; it is held only to copy a block
// or swap an array in or out, never across a call into the engine, the still-image library, the
// camera or a callback. queryMutex makes each load step and the engine call after it one unit.

#include "CameraApiClient.h"
#include "OrvelVideoAnalysis.h"
#include "calorix/common/InfraredParams.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace calorix::videoanalysis {

// What a source's open fills, read by the exports and the recorder.
struct StreamDescription {
    int32_t videoWidth = 0;
    int32_t videoHeight = 0;
    double frameRate = 0.0;
    int64_t reserved = 0;
    int64_t videoDurationUs = 0;
    int32_t audioCodec = 0;
    int32_t audioSampleRate = 0;
    int32_t audioSampleFormat = 0;
    int32_t audioChannels = 0;
    std::string modelName;
};

// The current frame: every block of InfraredVideoParam (its array pointers unused here) and the
// arrays, shared read-only so a snapshot takes them under one short hold of the lock.
struct FrameState {
    InfraredVideoParam blocks{};
    std::shared_ptr<const std::vector<int16_t>> y16;
    std::shared_ptr<const std::vector<int16_t>> curve;
    std::shared_ptr<const std::vector<float>> temperatures;
    uint64_t version = 0; // moves with every change
};

class IRVideoBase {
public:
    explicit IRVideoBase(const std::string& cameraAddress = {});
    virtual ~IRVideoBase();
    IRVideoBase(const IRVideoBase&) = delete;
    IRVideoBase& operator=(const IRVideoBase&) = delete;

    // 0, or a VideoResult code.
    virtual int32_t open(const char* pathOrAddress) = 0;
    virtual void close() = 0;
    virtual int32_t pause() = 0;
    virtual int32_t resume() = 0;
    virtual int32_t seek(int64_t positionUs);
    virtual void nextFrame() {}
    virtual void prevFrame() {}
    virtual void setSpeed(double) {}
    // kNoSpeed when the source has no playback speed.
    virtual double speed() const;
    // Writes the current frame as a grid still image: 0, or VideoResultScreenshotFailed.
    virtual int32_t screenshot(const char* destPath, const char* jpegPath, const void* analysers, int32_t length);
    virtual int32_t recordStart(const char* path);
    virtual int32_t recordStop();

    static constexpr double kNoSpeed = 131072.0;

    void setCallbacks(const VideoOpenCallbacks* callbacks);
    // The caller's question whether to give the open up, asked with the callbacks' userData; null: never.
    using OpenGivenUpQuestion = int32_t (*)(void* user);
    void setOpenGivenUp(OpenGivenUpQuestion isOpenGivenUp) { m_isOpenGivenUp = isOpenGivenUp; }
    // Whether the last open failed because the file stopped answering for the stall limit.
    virtual bool hasOpenStalled() const { return false; }
    // Whether playback ended because a read of the file waited the stall limit without a byte.
    virtual bool hasReadStalled() const { return false; }
    const CameraApiClient& cameraClient() const { return m_cameraClient; }

    std::string modelName() const;
    StreamDescription streamDescription() const;
    int32_t streamKind() const { return m_streamKind.load(); }
    bool hasAudio() const { return m_hasAudio.load(); }
    bool hasInfrared() const { return m_hasInfrared.load(); }
    uint64_t thermometryHandle() const { return m_thermometryHandle; }
    // Opens the source's thermometry object for its model; it is closed with the source.
    void openThermometry();

    // --- frameState ------------------------------------------------------------------------
    FrameState frameSnapshot() const;
    FrameMeasureInfo frameMeasureInfo() const;
    bool hasRawFrame() const;
    // Replace the array when values is not null and count > 0.
    void setRawFrame(const int16_t* values, int64_t count);
    void setCurve(const int16_t* values, int64_t count);
    void setTemperatureMatrix(const float* values, int64_t count);
    // Changes blocks under the lock: change(InfraredVideoParam&) must only copy values.
    template <typename Change> void changeBlocks(Change&& change)
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        change(m_frame.blocks);
        ++m_frame.version;
    }
    // Back to the defaults of a fresh source (blocks and arrays).
    void resetFrameState();

    // --- measurement (the caller's thread) -----------------------------------------------------
    // Runs query(thermometryHandle) after loading the current frame into the engine (only when it
    // changed since the last load), under the query lock.
    template <typename Query> auto withLoadedFrame(Query&& query)
    {
        std::lock_guard<std::mutex> lock(m_queryMutex);
        loadCurrentFrame();
        return query(m_thermometryHandle);
    }
    // Width x height of the frame last loaded into the engine, 0 before any; read inside a query.
    int64_t loadedPixelCount() const { return m_loadedPixels; }
    // The store rule of the advanced queries: the four values, rounded, become the frame's measure
    // words when one of them differs.
    void storeMeasureOverrides(float emissivity, float distance, int32_t humidity, float reflectedTemp);

    // Colours a gray image of the current frame's size through the model's palette paletteIndex.
    void convertGrayToBgra(uint32_t* bgra, const uint8_t* gray, int32_t paletteIndex) const;

    // Whether the calling thread is inside a callback of this source.
    bool isCallingBack() const;

protected:
    // Calls a caller's callback (skipped when null) with userData appended, marking the thread as
    // inside this source's callback meanwhile.
    template <typename Function, typename... Arguments> void callBack(Function function, Arguments... arguments)
    {
        if (!function)
            return;
        CallbackScope scope(this);
        function(arguments..., m_callbacks.userData);
    }
    const VideoOpenCallbacks& callbacks() const { return m_callbacks; }
    OpenGivenUpQuestion openGivenUp() const { return m_isOpenGivenUp; }

    template <typename Change> void changeStreamDescription(Change&& change)
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        change(m_stream);
    }
    void setStreamKind(int32_t kind) { m_streamKind = kind; }
    void setHasAudio(bool value) { m_hasAudio = value; }
    void setHasInfrared(bool value) { m_hasInfrared = value; }

    // The source's stream description as a VideoStreamInfo, date and time from the attribute block.
    VideoStreamInfo buildStreamInfo() const;

private:
    class CallbackScope {
    public:
        explicit CallbackScope(const IRVideoBase* source);
        ~CallbackScope();

    private:
        const IRVideoBase* m_previous;
    };

    void loadCurrentFrame();

    CameraApiClient m_cameraClient;
    VideoOpenCallbacks m_callbacks{};
    OpenGivenUpQuestion m_isOpenGivenUp = nullptr;
    std::atomic<int32_t> m_streamKind{VideoStreamKindNone};
    std::atomic<bool> m_hasAudio{false};
    std::atomic<bool> m_hasInfrared{false};
    uint64_t m_thermometryHandle = 0;

    mutable std::mutex m_stateMutex;
    StreamDescription m_stream;
    FrameState m_frame;

    std::mutex m_queryMutex;
    uint64_t m_loadedVersion = ~uint64_t(0);
    int64_t m_loadedPixels = 0;
};

} // namespace calorix::videoanalysis
