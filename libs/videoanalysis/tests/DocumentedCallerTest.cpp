// A caller written to the library's documented interface without its header: its own copy of the
// callback record (six callbacks and the user value, seven words) and its own declarations of the
// C functions it calls, bound to the library's exports by name. Built apart from the other tests,
// which see the header's declarations of the same functions.

#include "TestRecording.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

namespace documented_caller_test {

struct DocumentedCallbacks {
    void (*onVideoStateChanged)(int32_t stateCode, void* user);
    void (*onVideoPicture)(const uint8_t* rgb, int32_t width, int32_t height, int64_t pts, void* user);
    void (*onAudioSamples)(const uint8_t* data, int32_t length, int64_t pts, void* user);
    void (*onInfraredFrame)(const void* info, const int16_t* y16, int32_t count, void* user);
    void (*onDisplayParams)(const void* palette, const void* mapping, void* user);
    void (*onStreamParams)(const void* info, void* user);
    void* userData;
};
static_assert(sizeof(DocumentedCallbacks) == 56, "seven words");

} // namespace documented_caller_test

extern "C" {
uintptr_t OpenInfraredVideo(const char* pathOrAddress, int32_t mode,
                            const documented_caller_test::DocumentedCallbacks* callbacks);
void CloseInfraredVideo(uintptr_t handle);
int32_t SetInfraredVideoSpeed(uintptr_t handle, double rate);
int32_t GetInfraredStreamFormat(uintptr_t handle);
int32_t InfraredMeasureEnabled(uintptr_t handle);
float GetPointTemperatureEx(uintptr_t handle, int32_t x, int32_t y);
}

namespace documented_caller_test {

using calorix::testsupport::TempDir;
namespace irtesting = calorix::irvideo::testing;

// What the callbacks saw, and whether anything called the word that follows the record.
struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    bool isEndShown = false;
    int pictures = 0;
    int frames = 0;
    int64_t audioBytes = 0;
    std::atomic<int> wordPastTheRecordCalls{0};

    template <typename Change> static void record(void* user, Change change)
    {
        Seen& seen = *static_cast<Seen*>(user);
        {
            std::lock_guard<std::mutex> lock(seen.mutex);
            change(seen);
        }
        seen.changed.notify_all();
    }
};

// The caller's record with the next word of its memory set to a function: a library that reads an
// eighth word would take it for a callback and call it.
struct RecordWithNeighbour {
    DocumentedCallbacks callbacks;
    int32_t (*neighbour)(void* user);
};
static_assert(offsetof(RecordWithNeighbour, neighbour) == sizeof(DocumentedCallbacks), "the word just past");

TEST(DocumentedCaller, OpensPlaysAndClosesARecordedFileThroughTheSevenWordRecord)
{
    TempDir folder;
    const std::string path = folder.filePath("recorded.mp4");
    // A recording of the newest camera line, with sound: its parameter row begins with 55 AA.
    irtesting::TestRecordingRecipe recipe = irtesting::everyStreamRecipe(6);
    recipe.deviceName = "QTN-01";
    recipe.width = recipe.irWidth = 160;
    recipe.height = recipe.irHeight = 64;
    recipe.compressFormat = IrCompressFormatOffset;
    recipe.fillParameterRows = [width = recipe.irWidth](int, int16_t* row) {
        std::memset(row, 0, sizeof(int16_t) * size_t(width));
        const uint8_t marker[2] = {0x55, 0xAA};
        std::memcpy(row, marker, 2);
    };
    ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);

    Seen seen;
    RecordWithNeighbour record{};
    record.callbacks.onVideoStateChanged = [](int32_t code, void* user) {
        Seen::record(user, [code](Seen& seen) { seen.isEndShown = seen.isEndShown || code == 4; });
    };
    record.callbacks.onVideoPicture = [](const uint8_t*, int32_t, int32_t, int64_t, void* user) {
        Seen::record(user, [](Seen& seen) { ++seen.pictures; });
    };
    record.callbacks.onAudioSamples = [](const uint8_t*, int32_t length, int64_t, void* user) {
        Seen::record(user, [length](Seen& seen) { seen.audioBytes += length; });
    };
    record.callbacks.onInfraredFrame = [](const void*, const int16_t*, int32_t count, void* user) {
        Seen::record(user, [count](Seen& seen) { seen.frames += count > 0 ? 1 : 0; });
    };
    record.callbacks.userData = &seen;
    record.neighbour = [](void* user) {
        ++static_cast<Seen*>(user)->wordPastTheRecordCalls;
        return int32_t(1);
    };

    const uintptr_t handle = OpenInfraredVideo(path.c_str(), 0, &record.callbacks);
    EXPECT_EQ(seen.wordPastTheRecordCalls.load(), 0) << "the library called a word past the record";
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(GetInfraredStreamFormat(handle), 3) << "a file with a radiometric stream";
    EXPECT_EQ(InfraredMeasureEnabled(handle), 0);
    EXPECT_EQ(SetInfraredVideoSpeed(handle, 8.0), 0);
    {
        // A margin for a loaded machine under a sanitizer, spent only when the end does not come.
        std::unique_lock<std::mutex> lock(seen.mutex);
        EXPECT_TRUE(seen.changed.wait_for(lock, std::chrono::seconds(60), [&seen] { return seen.isEndShown; }));
        EXPECT_EQ(seen.pictures, recipe.frames);
        EXPECT_EQ(seen.frames, recipe.frames);
        EXPECT_GT(seen.audioBytes, 0);
    }
    EXPECT_NE(GetPointTemperatureEx(handle, 3, 4), -1000000.0f) << "the handle measures its current frame";
    CloseInfraredVideo(handle);
    EXPECT_EQ(GetInfraredStreamFormat(handle), 0) << "closed";
    EXPECT_EQ(seen.wordPastTheRecordCalls.load(), 0);
}

} // namespace documented_caller_test
