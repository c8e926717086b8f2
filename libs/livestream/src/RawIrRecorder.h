#pragma once

#include "QueuedFile.h"

#include "calorix/livestream/LiveBlocks.h"
#include "calorix/livestream/MeasureParams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
// and the closing count are queued. A write that fails ends the file at the last whole frame record,
// with the count of whole frames in the header: from then on writeFrame returns -1 and
// hasWriteFailed() stays true until the next open.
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
    // 1 when queued; -1 when not open, or the file failed (a write failed or the disk did not keep
    // up). Counts of 0 or less leave the curve and the analysis objects out.
    int writeFrame(const int16_t* curve, int curveCount, const int16_t* y16, int y16Count,
                   const ::FileAnalyserInfo* analysers, int analyserCount,
                   const thermo::MeasureParamBlock& measureBlock, const DetectorParamBlock& detector,
                   const ::RecordFrameGpsBlock& gps);
    // Queues the count of the frames written whole into the header and the close, and hands the file
    // over (to wait for with waitClosed); null when not open.
    std::shared_ptr<QueuedFile> finishQueued();
    // finishQueued, then waits for it: 1; -1 when not open or the file failed.
    int finish();
    // The open file (null when none); its writer may still be at work after a finish.
    std::shared_ptr<QueuedFile> file() const { return m_file; }

    bool isOpen() const { return m_file != nullptr; }
    // The frames queued.
    int frameCount() const { return m_frameCount; }
    bool hasWriteFailed() const { return m_hasWriteFailed || (m_file && m_file->hasFailed()); }
    void setWriteCheck(WriteCheck check) { m_writeCheck = std::move(check); }

private:
    // Where the writer thread stands: the end of the whole frames and how many there are.
    struct Written {
        uint64_t end = 0;
        int wholeFrames = 0;
    };
    // Frame buffers the writer gave back once written, so a frame reuses the room of one before it
    // instead of new memory each time.
    struct SpareBuffers {
        std::mutex mutex;
        std::vector<std::vector<uint8_t>> buffers;
    };

    std::shared_ptr<QueuedFile> m_file;
    std::shared_ptr<Written> m_written;
    std::shared_ptr<SpareBuffers> m_spares = std::make_shared<SpareBuffers>();
    int m_frameCount = 0;
    uint64_t m_queuedBytes = 0;
    bool m_hasWriteFailed = false;
    std::unique_ptr<MeasureParams> m_params;
    WriteCheck m_writeCheck;
};

} // namespace calorix::livestream
