#pragma once

#include "QueuedFile.h"

#include "calorix/livestream/LiveBlocks.h"
#include "calorix/livestream/MeasureParams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace calorix::livestream {

// Writes a live camera's raw stream into a raw record file (.irov, the measurement file library's
// format): "OVIR", the device header (1480 bytes for the K, K2, G and L families, else 1464; its
// int32 at byte 16 holds the frame count, 0 until finish), then one record per frame: its int32
// length (these 4 bytes included) and its segments, each a uint16 type, an int32 payload length + 4
// and the payload: 0xFFE2 measure block (548 bytes for K, K2 and G, else 652), 0xFFE9 detector
// block, 0xFFE3 curve (when given), 0xFFE4 raw values, 0xFFE7 analysis objects (when given),
// 0xFFE8 position (when its flag is above 0). All integers little-endian.
//
// The file is written on a writer thread of its own (QueuedFile.h): the start ("OVIR" and the
// header) is written by open itself, so a file that cannot be written is refused there; the frames
// and the closing count are queued, and every frame queued is written, however long the disk takes.
// A write that fails ends the file at the last whole frame record, with the count of whole frames
// in the header: from then on writeFrame returns -1 and hasWriteFailed() stays true until the next
// open. A frame the queue has no room for (the disk fell behind) is refused, and so is every frame
// after it: the file ends with the frames before it (hasFallenBehind).
class RawIrRecorder {
public:
    using WriteCheck = QueuedFile::WriteCheck;

    RawIrRecorder() = default;
    // Queues the finish of an open file, without waiting for it.
    ~RawIrRecorder();
    RawIrRecorder(const RawIrRecorder&) = delete;
    RawIrRecorder& operator=(const RawIrRecorder&) = delete;

    // 1, or -1 when already open or the file cannot be made or written (nothing is left behind).
    int open(const std::string& path, const DeviceHeaderBlock& header);
    // 1 when queued; -1 when not open, a write failed, or the disk fell behind (the frame is not
    // queued). Counts of 0 or less leave the curve and the analysis objects out.
    int writeFrame(const int16_t* curve, int curveCount, const int16_t* y16, int y16Count,
                   const ::FileAnalyserInfo* analysers, int analyserCount,
                   const thermo::MeasureParamBlock& measureBlock, const DetectorParamBlock& detector,
                   const ::RecordFrameGpsBlock& gps);
    // Queues the count of the frames written whole into the header and the close, and hands the file
    // over (to wait for with waitClosed); null when not open.
    std::shared_ptr<QueuedFile> finishQueued();
    // finishQueued, then waits for it: 1; -1 when not open, the file failed, or it holds too little
    // to be replayed (holdsTooLittle).
    int finish();
    // The open file (null when none); its writer may still be at work after a finish.
    std::shared_ptr<QueuedFile> file() const { return m_file; }

    bool isOpen() const { return m_file != nullptr; }
    // The frames queued.
    int frameCount() const { return m_frameCount; }
    bool hasWriteFailed() const { return m_hasWriteFailed || (m_file && m_file->hasFailed()); }
    // A frame was refused because the disk fell behind (QueuedFile::fallenBehind says how).
    bool hasFallenBehind() const { return m_file && m_file->fallenBehind() != QueuedFile::Lag::None; }
    // Whether the frames queued so far make a record too small for the reader (no frame, or 21604
    // bytes or fewer: openRecord refuses it).
    bool holdsTooLittle() const;
    // Test seams: the file's write check and budget (QueuedFile::Options), for the next open.
    void setWriteCheck(WriteCheck check) { m_fileOptions.check = std::move(check); }
    void setBudgetBytes(size_t bytes) { m_fileOptions.budgetBytes = bytes; }

private:
    // Where the writer thread stands: the end of the whole frames and how many there are.
    struct Written {
        uint64_t end = 0;
        int wholeFrames = 0;
    };
    std::shared_ptr<QueuedFile> m_file;
    std::shared_ptr<Written> m_written;
    int m_frameCount = 0;
    uint64_t m_queuedBytes = 0;
    bool m_hasWriteFailed = false;
    std::unique_ptr<MeasureParams> m_params;
    QueuedFile::Options m_fileOptions;
};

} // namespace calorix::livestream
