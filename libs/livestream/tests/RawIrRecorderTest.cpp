/*
 * Drives a raw record writer through its whole life (open, frames, finish) and checks the result
 * twice: byte by byte from the file, then through the measurement file library that replays it.
 * Two helpers build the header and measurement block that the tests pass in. Write checks set on
 * the recorder stand in for a full or stalled disk and must be in place before the open, because
 * the header's write is subject to them too. The reader's calls take no handle, so a test closes
 * its record before the next one is opened.
 */
#include "RawIrRecorder.h"

#include "HeldDisk.h"
#include "LiveTestSupport.h"
#include "OvFileAnalysis.h"
#include "RawRecordLayout.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/LiveBlocks.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace calorix::livestream {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

DeviceHeaderBlock headerFor(const std::string& model)
{
    DeviceHeaderBlock header;
    // At most 11 bytes of the name are copied, which keeps it clear of the integer at offset 12.
    std::memcpy(header.bytes, model.data(), std::min<size_t>(model.size(), 11));
    header.setInt32At(12, 25);
    header.setInt32At(20, kWidth);
    header.setInt32At(24, kHeight);
    return header;
}

// Repeats the width and height of headerFor, so that the header, this block and the 64 * 48 = 3072
// values of each frame agree.
thermo::MeasureParamBlock measureBlock()
{
    thermo::MeasureParamBlock block{};
    block.words[BlockWord::Width] = kWidth;
    block.words[BlockWord::Height] = kHeight;
    block.words[BlockWord::Emissivity] = 95;
    block.words[BlockWord::Distance] = 20;
    return block;
}

TEST(RawIrRecorder, FramesCarryTheirSegmentsAndTheHeaderTheirCount)
{
    test::DebugLines debug;
    // Both sizes depend on the camera family: the header's decides where the first frame record
    // starts, the measurement block's the length of segment 0xFFE2.
    const struct {
        const char* name;
        MeasureFamily family;
        size_t headerBytes;
        int32_t measureBytes;
    } cases[] = {
        {"K family", MeasureFamily::SeriesK, 1480, 548},
        {"older camera", MeasureFamily::SeriesM, 1464, 652},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string model = test::modelOf(c.family);
        ASSERT_FALSE(model.empty());
        testsupport::TempDir folder;
        const std::string path = folder.filePath("x.irov");
        const std::vector<int16_t> curve(100, 7);
        const std::vector<int16_t> y16(kWidth * kHeight, 1234);
        RawIrRecorder recorder;
        ASSERT_EQ(recorder.open(path, headerFor(model)), 1);
        // The refused second open must leave the running record alone; the frames below still go
        // into it.
        EXPECT_EQ(recorder.open(path, headerFor(model)), -1) << "open already";
        // Three frames are also what replay needs: with two, the K family file has 1484 + 7152 +
        // 6946 = 15582 bytes, which the reader refuses as too small.
        for (int frame = 0; frame < 3; ++frame) {
            const bool hasCurve = frame == 0;
            // Only the first frame has a curve. A null pointer with count 0 leaves its segment out
            // rather than writing an empty one, as the segment lists below show.
            EXPECT_EQ(recorder.writeFrame(hasCurve ? curve.data() : nullptr, hasCurve ? 100 : 0, y16.data(),
                                          static_cast<int>(y16.size()), nullptr, 0, measureBlock(),
                                          DetectorParamBlock(), ::RecordFrameGpsBlock()),
                      1);
        }
        ASSERT_EQ(recorder.finish(), 1);
        EXPECT_EQ(recorder.finish(), -1);

        const std::string bytes = testsupport::readFileBytes(path);
        ASSERT_EQ(bytes.substr(0, 4), "OVIR");
        // The count sits at offset 16 of the header, which itself follows the 4 bytes of "OVIR".
        EXPECT_EQ(readInt32At(bytes.data(), 4 + 16), 3) << "the frame count";
        const std::vector<test::RawFrameRecord> frames = test::rawFrameRecords(bytes, c.headerBytes);
        ASSERT_EQ(frames.size(), 3u);
        using Segments = std::vector<std::pair<uint16_t, int32_t>>;
        const int32_t raw = kWidth * kHeight * 2;
        // The order counts as well as the sizes. The curve's 100 values of 2 bytes give 200, the
        // image's 3072 values give 6144.
        EXPECT_EQ(frames[0].segments,
                  (Segments{{0xFFE2, c.measureBytes}, {0xFFE9, 232}, {0xFFE3, 200}, {0xFFE4, raw}}));
        EXPECT_EQ(frames[1].segments, (Segments{{0xFFE2, c.measureBytes}, {0xFFE9, 232}, {0xFFE4, raw}}));
        for (const test::RawFrameRecord& frame : frames) {
            // The frame's length includes its own 4 bytes, and each segment adds 2 bytes of type
            // and 4 of length to its payload. A K family frame without a curve gives 4 + 554 + 238
            // + 6150 = 6946.
            int32_t sum = 4;
            for (const auto& segment : frame.segments)
                sum += 6 + segment.second;
            EXPECT_EQ(frame.length, sum);
        }

        // The measurement file library replays it.
        ASSERT_EQ(openRecord(path.c_str()), 1);
        RecordHeaderInfo header{};
        ASSERT_EQ(getRecordHeaderInfo(&header), 1);
        EXPECT_EQ(header.frameCount, 3);
        int count = 0;
        // Read before any index is set, while the reader stands at the first frame, the only one
        // with a curve.
        const int16_t* values = getRecordCurrFrameCurveData(&count);
        ASSERT_EQ(count, 100);
        EXPECT_EQ(values[99], 7);
        // Indexes start at 0, so 2 is the last of the three frames.
        ASSERT_EQ(setRecordIndex(2), 1);
        values = getRecordCurrFrameY16Data(&count);
        ASSERT_EQ(count, kWidth * kHeight);
        EXPECT_EQ(values[0], 1234);
        EXPECT_EQ(closeRecord(), 1);
    }
}

TEST(RawIrRecorder, AFailedWriteEndsTheFileAtItsLastWholeFrame)
{
    test::DebugLines debug;
    testsupport::TempDir folder;
    const std::string path = folder.filePath("x.irov");
    const std::vector<int16_t> y16(kWidth * kHeight, 5);
    RawIrRecorder recorder;
    // The disk fills during the third frame (the frames are written on the writer's thread).
    const uint64_t frameBytes = 4 + 6 + 548 + 6 + 232 + 6 + 2 * kWidth * kHeight;
    // Room for the header, two frames and 100 bytes of the third: 1484 + 13892 + 100 = 15476. The
    // spare bytes make the failure fall inside a frame, not on its border.
    const uint64_t limit = 4 + 1480 + 2 * frameBytes + 100;
    recorder.setWriteCheck([limit](uint64_t offset, size_t length) { return offset + length <= limit; });
    ASSERT_EQ(recorder.open(path, headerFor(test::modelOf(MeasureFamily::SeriesK))), 1);
    const auto write = [&] {
        return recorder.writeFrame(nullptr, 0, y16.data(), static_cast<int>(y16.size()), nullptr, 0, measureBlock(),
                                   DetectorParamBlock(), ::RecordFrameGpsBlock());
    };
    // The results are not checked: a write only queues its frame, so which call first sees the
    // failure depends on the writer's thread.
    for (int frame = 0; frame < 4; ++frame)
        write();
    // Taken before finish, so that this shared pointer keeps the file object alive for the
    // question after it.
    const std::shared_ptr<QueuedFile> file = recorder.file();
    EXPECT_EQ(recorder.finish(), -1);
    EXPECT_TRUE(file->hasFailed());
    EXPECT_EQ(write(), -1) << "finished";
    const std::string bytes = testsupport::readFileBytes(path);
    // 15376 bytes, although the disk would have taken 100 more: no part of the third frame may
    // stay.
    EXPECT_EQ(bytes.size(), 4 + 1480 + 2 * frameBytes) << "cut at the last whole frame";
    // The header counts the two frames that reached the disk, not the four handed over.
    EXPECT_EQ(readInt32At(bytes.data(), 4 + 16), 2);
    EXPECT_EQ(test::rawFrameRecords(bytes, 1480).size(), 2u);

    EXPECT_EQ(RawIrRecorder().open(folder.filePath("missing/x.irov"), headerFor("QXa-01")), -1);
    // A disk that takes no byte refuses the record at its open, and nothing stays.
    RawIrRecorder full;
    full.setWriteCheck([](uint64_t, size_t) { return false; });
    EXPECT_EQ(full.open(folder.filePath("full.irov"), headerFor("QXa-01")), -1);
    EXPECT_FALSE(std::ifstream(folder.filePath("full.irov")).good());
}

// A disk that holds the frames' writes while more frames come than the queue's budget takes: the
// frame past the budget is refused and so is every later one, also once there is room again; once
// the disk answers, the file holds every frame taken, its header counts them and it replays whole.
TEST(RawIrRecorder, HeldWritesPastTheBudgetEndTheRecordWithEveryFrameItTook)
{
    test::DebugLines debug;
    testsupport::TempDir folder;
    const std::string path = folder.filePath("x.irov");
    // Declared before the recorder and so destroyed after it, since the recorder holds a check
    // made by this object.
    test::HeldDisk disk;
    // Offset of the first frame record. It tells the check where the frames begin, so that the
    // open can finish while their writes are held.
    constexpr uint64_t kFramesStart = 4 + 1480;
    const std::vector<int16_t> y16(kWidth * kHeight, 5);
    const uint64_t frameBytes = 4 + 6 + 548 + 6 + 232 + 6 + 2 * kWidth * kHeight;
    RawIrRecorder recorder;
    // Six and a half frames, 45149 bytes: six take 41676 and fit, a seventh would need 48622. The
    // half keeps the result off the exact border.
    recorder.setBudgetBytes(static_cast<size_t>(6 * frameBytes + frameBytes / 2));
    recorder.setWriteCheck(disk.check(kFramesStart));
    ASSERT_EQ(recorder.open(path, headerFor(test::modelOf(MeasureFamily::SeriesK))), 1);
    const auto write = [&] {
        return recorder.writeFrame(nullptr, 0, y16.data(), static_cast<int>(y16.size()), nullptr, 0, measureBlock(),
                                   DetectorParamBlock(), ::RecordFrameGpsBlock());
    };
    int taken = 0;
    // A result of 1 means queued, not written, as the disk is still holding. The loop relies on
    // the budget to end it.
    while (write() == 1)
        ++taken;
    EXPECT_EQ(taken, 6) << "the budget's worth";
    EXPECT_TRUE(recorder.hasFallenBehind());
    EXPECT_EQ(recorder.file()->fallenBehind(), QueuedFile::Lag::Silent);
    // Falling behind is kept apart from a failed write: the frames already queued can still be
    // saved.
    EXPECT_FALSE(recorder.hasWriteFailed());
    disk.answer();
    // Waits until all six frames are through, so that the refusal below cannot come from a queue
    // that is still full.
    ASSERT_TRUE(disk.waitForPassed(taken));
    EXPECT_EQ(write(), -1) << "no frame after the refused one: the record has no gap";
    // The record is shorter than asked for but whole, so finish succeeds here, unlike after a
    // failed write.
    EXPECT_EQ(recorder.finish(), 1);

    const std::string bytes = testsupport::readFileBytes(path);
    EXPECT_EQ(readInt32At(bytes.data(), 4 + 16), taken);
    EXPECT_EQ(test::rawFrameRecords(bytes, 1480).size(), static_cast<size_t>(taken));
    ASSERT_EQ(openRecord(path.c_str()), 1);
    RecordHeaderInfo header{};
    ASSERT_EQ(getRecordHeaderInfo(&header), 1);
    EXPECT_EQ(header.frameCount, taken);
    ASSERT_EQ(setRecordIndex(taken - 1), 1);
    int count = 0;
    const int16_t* values = getRecordCurrFrameY16Data(&count);
    ASSERT_EQ(count, kWidth * kHeight);
    EXPECT_EQ(values[count - 1], 5);
    EXPECT_EQ(closeRecord(), 1);
}

// A record the reader would refuse for its size (21604 bytes or fewer, so also one without a frame)
// is not reported whole; one past that is, and replays.
TEST(RawIrRecorder, ARecordTooSmallToReplayIsNotReportedWhole)
{
    test::DebugLines debug;
    const std::vector<int16_t> y16(kWidth * kHeight, 5);
    // About 6.9 KB a frame after a header of 1484 bytes.
    for (const int frames : {0, 2, 3}) {
        SCOPED_TRACE(frames);
        testsupport::TempDir folder;
        const std::string path = folder.filePath("x.irov");
        RawIrRecorder recorder;
        ASSERT_EQ(recorder.open(path, headerFor(test::modelOf(MeasureFamily::SeriesK))), 1);
        for (int frame = 0; frame < frames; ++frame)
            ASSERT_EQ(recorder.writeFrame(nullptr, 0, y16.data(), static_cast<int>(y16.size()), nullptr, 0,
                                          measureBlock(), DetectorParamBlock(), ::RecordFrameGpsBlock()),
                      1);
        // Two frames make 1484 + 2 * 6946 = 15376 bytes, under the limit of 21604; three make
        // 22322, just past it.
        const bool isTooSmall = frames < 3;
        // Asked before finish, while the record is still open.
        EXPECT_EQ(recorder.holdsTooLittle(), isTooSmall);
        EXPECT_EQ(recorder.finish(), isTooSmall ? -1 : 1);
        // The reader's own answer confirms the limit: -3 for the very files that finish did not
        // report whole.
        EXPECT_EQ(openRecord(path.c_str()), isTooSmall ? -3 : 1);
        closeRecord();
    }
}

} // namespace
} // namespace calorix::livestream
