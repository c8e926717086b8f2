#pragma once

#include "calorix/livestream/LiveBlocks.h"
#include "calorix/livestream/MeasureParams.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace calorix::livestream {

// Writes a live camera's raw stream into a raw record file (.irov, the measurement file library's
// format): "OVIR", the device header (1480 bytes for the K, K2, G and L families, else 1464; its
// int32 at byte 16 holds the frame count, 0 until finish), then one record per frame: its int32
// length (these 4 bytes included) and its segments, each a uint16 type, an int32 payload length + 4
// and the payload: 0xFFE2 measure block (548 bytes for K, K2 and G, else 652), 0xFFE9 detector
// block, 0xFFE3 curve (when given), 0xFFE4 raw values, 0xFFE7 analysis objects (when given),
// 0xFFE8 position (when its flag is above 0). All integers little-endian.
//
// A write that fails ends the file at the last whole frame record, with that count in the header:
// writeFrame returns -1 and hasWriteFailed() stays true until the next open.
class RawIrRecorder {
public:
    // Test seam: decides whether writing length bytes at offset succeeds.
    using WriteCheck = std::function<bool(uint64_t offset, size_t length)>;

    RawIrRecorder() = default;
    ~RawIrRecorder();
    RawIrRecorder(const RawIrRecorder&) = delete;
    RawIrRecorder& operator=(const RawIrRecorder&) = delete;

    // 1, or -1 when already open or the file cannot be made (nothing is left behind).
    int open(const std::string& path, const DeviceHeaderBlock& header);
    // 1, or -1 when not open or the write failed. Counts of 0 or less leave the curve and the
    // analysis objects out.
    int writeFrame(const int16_t* curve, int curveCount, const int16_t* y16, int y16Count,
                   const ::FileAnalyserInfo* analysers, int analyserCount,
                   const thermo::MeasureParamBlock& measureBlock, const DetectorParamBlock& detector,
                   const ::RecordFrameGpsBlock& gps);
    // Writes the frame count into the header and closes: 1; -1 when not open or that failed.
    int finish();

    bool isOpen() const { return m_file != nullptr; }
    int frameCount() const { return m_frameCount; }
    bool hasWriteFailed() const { return m_hasWriteFailed; }
    void setWriteCheck(WriteCheck check) { m_writeCheck = std::move(check); }

private:
    bool write(const std::vector<uint8_t>& bytes);
    void close();

    std::FILE* m_file = nullptr;
    std::string m_path;
    int m_frameCount = 0;
    uint64_t m_writtenBytes = 0;
    bool m_hasWriteFailed = false;
    std::unique_ptr<MeasureParams> m_params;
    WriteCheck m_writeCheck;
};

} // namespace calorix::livestream
