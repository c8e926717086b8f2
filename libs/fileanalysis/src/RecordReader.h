#pragma once

// Replays a raw record file frame by frame (format in OvFileAnalysis.h). Opening indexes the
// frames; loading a frame walks its blocks into the frame context, which keeps what a frame does
// not carry from the frames before it.

#include "FrameContexts.h"
#include "OvFileAnalysis.h"
#include "RecordSource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace calorix::fileanalysis {

class RecordReader {
public:
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Checks the size and the marker, reads the header, indexes the frames and loads frame 0 (when
    // there is one). On Opened, `opened` holds the reader; otherwise it is empty. A null source
    // cannot be opened.
    static int open(std::unique_ptr<RecordSource> source, std::unique_ptr<RecordReader>& opened);

    // The header as stored, with the number of indexed frames as its frame count.
    RecordHeaderInfo header() const;
    int frameCount() const { return static_cast<int>(m_frames.size()); }
    int currentIndex() const { return m_currentIndex; }

    // Loads a frame; on OutsideFrames and CannotRead the current frame stays as it was.
    int loadFrame(int index);

    RecordFrameContext& frame() { return m_frame; }
    const RecordFrameContext& frame() const { return m_frame; }
    // The last other-parameter block a frame carried; null before any.
    const RecordFrameOtherParamBlock* otherParams() const { return m_hasOtherParams ? &m_otherParams : nullptr; }
    // The last position a frame carried; zero before any.
    const RecordFrameGpsBlock& gps() const { return m_gps; }

private:
    struct FrameEntry {
        uint64_t offset;
        uint32_t size;
    };

    explicit RecordReader(std::unique_ptr<RecordSource> source) : m_source(std::move(source)) {}

    // The size of a whole frame at offset (size word at least 4, the frame inside the source), or 0.
    uint32_t wholeFrameSizeAt(uint64_t offset);
    void indexFrames(uint64_t firstFrame);
    void applyBlock(uint16_t code, int32_t lengthField, const uint8_t* payload, uint64_t length);

    std::unique_ptr<RecordSource> m_source;
    RecordFileHeader m_header{};
    std::vector<FrameEntry> m_frames;
    std::vector<uint8_t> m_frameBytes; // reused from frame to frame
    int m_currentIndex = -1;
    RecordFrameContext m_frame;
    RecordFrameOtherParamBlock m_otherParams{};
    bool m_hasOtherParams = false;
    RecordFrameGpsBlock m_gps{};
};

} // namespace calorix::fileanalysis
