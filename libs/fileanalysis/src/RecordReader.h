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
    int frameCount() const { return static_cast<int>(m_frames.count()); }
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
    // Where each frame lies: frames follow one another, so their sizes (4 bytes a frame) and the
    // offset of every 64th give every offset. A record of millions of tiny frames indexes in about
    // its own size.
    class FrameIndex {
    public:
        size_t count() const { return m_sizes.size(); }
        void append(uint64_t offset, uint32_t size);
        uint64_t offsetOf(size_t index) const;
        uint32_t sizeOf(size_t index) const { return m_sizes[index]; }

    private:
        static constexpr size_t kFramesPerOffset = 64;
        std::vector<uint32_t> m_sizes;
        std::vector<uint64_t> m_offsets; // of frames 0, 64, 128, ...
    };

    explicit RecordReader(std::unique_ptr<RecordSource> source) : m_source(std::move(source)) {}

    // Indexes the whole frames from firstFrame on, up to the header's count when it has one; asks
    // the caller's give-up as it goes.
    void indexFrames(uint64_t firstFrame);
    void applyBlock(uint16_t code, int32_t lengthField, const uint8_t* payload, uint64_t length);

    std::unique_ptr<RecordSource> m_source;
    RecordFileHeader m_header{};
    FrameIndex m_frames;
    std::vector<uint8_t> m_frameBytes; // reused from frame to frame
    int m_currentIndex = -1;
    RecordFrameContext m_frame;
    RecordFrameOtherParamBlock m_otherParams{};
    bool m_hasOtherParams = false;
    RecordFrameGpsBlock m_gps{};
};

} // namespace calorix::fileanalysis
