#pragma once

#include "FrameMemory.h"
#include "OrvelInfraredVideoRecords.h"
#include "calorix/irvideo/IrDeltaBlockCodec.h"
#include "calorix/irvideo/IrOffsetBlockCodec.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace calorix::irvideo {

// An IR frame's values; made without a value they are left unset, for the payload decoder to write.
using IrValues = std::vector<int16_t, FrameAllocator<int16_t>>;

// Value buffers of dropped IR frames, kept for the next frames of the same size, so a frame needs
// neither a fresh allocation nor a zeroed one; fresh ones come from the process's FrameMemory. Any
// thread.
class IrValuePool {
public:
    // count values; a buffer given back is reused as it is, since every value gets written.
    IrValues take(size_t count);
    // Keeps values when it has the size last taken and the pool is not full.
    void give(IrValues&& values);

private:
    static constexpr size_t kMaxKept = 80; // the read-ahead and the shown frames kept for stepping back
    std::mutex m_mutex;
    size_t m_count = 0;
    std::vector<IrValues> m_kept;
    std::shared_ptr<FrameMemory> m_memory = FrameMemory::shared();
};

// One decoded IR frame waiting in the decoder's queue. Its values go back to the pool they came
// from when the entry is dropped.
struct IrFrameEntry {
    IrFrameEntry() = default;
    IrFrameEntry(const IrFrameEntry&) = default;
    IrFrameEntry(IrFrameEntry&&) = default;
    IrFrameEntry& operator=(const IrFrameEntry&) = default;
    IrFrameEntry& operator=(IrFrameEntry&&) = default;
    ~IrFrameEntry()
    {
        if (pool)
            pool->give(std::move(values));
    }

    int64_t timestamp = 0; // IR stream time base (the video stream's, so compared unscaled)
    std::string analysisJson;
    IrValues values;
    bool delivered = false;
    std::shared_ptr<IrValuePool> pool;
};

// An IR frame whose header was read and whose values are still to be decoded, possibly on another
// thread: its payload stays in the packet's bytes, which the holder keeps.
struct PendingIrFrame {
    IrFrameEntry entry;
    int32_t compressFormat = 0;
    const uint8_t* payload = nullptr;
    int32_t storedLength = 0;
};

// Turns the packets of the IR data stream into the decoder's records and IR frames. It keeps the
// device information, the IR stream parameters and the curve values (readable from any thread)
// and the payload decoders (decode thread only).
class IrPacketHandler {
public:
    class Events {
    public:
        virtual ~Events() = default;
        virtual void irFrameDecoded(IrFrameEntry entry) = 0;
        // A packet of type 4: the analysis objects of the newest frame.
        virtual void analysisTextReplaced(std::string text) = 0;
        virtual void streamInfoChanged(int what) = 0;
        virtual void userDataReceived(const uint8_t* data, int length) = 0;
    };

    // Largest raw frame accepted before the stream parameters give a size: 4-byte values of a
    // 1920 x 1088 frame.
    static constexpr int64_t kMaxRawFrameBytes = 4LL * 1920 * 1088;

    // Handles one packet of `size` bytes with its timestamp. Returns the packet type, or -1 for a
    // packet whose header does not fit (ignored).
    // With deferred, a frame packet whose header is accepted is not decoded: it is prepared in
    // *deferred (answered by a true deferred->payload), for decodePending() and finishPending().
    int handlePacket(const uint8_t* data, uint64_t size, int64_t timestamp, Events& events,
                     PendingIrFrame* deferred = nullptr);
    // Decodes a prepared frame's values; true when they decode whole. Any thread, but never beside
    // another call of this handler but streamParams(), deviceInfo() and handlePacket() of packets
    // that are not frames.
    bool decodePending(PendingIrFrame& frame);
    // Hands a decoded frame on as handlePacket() does (a frame that did not decode is dropped).
    void finishPending(PendingIrFrame& frame, bool decoded, Events& events);

    OrvelDeviceInfo deviceInfo() const;
    // The curve pointer stays this handler's, valid until clear().
    OrvelIrStreamAllParams streamParams() const;
    void setStreamParams(const OrvelIrStreamAllParams& params);

    // Frees the curve values, the payload decoders and the kept value buffers; keeps the device
    // information and the parameters (without their curve values).
    void clear();

private:
    // Bytes a frame's values may take under the current parameters; 0 refuses every frame.
    int64_t maxRawFrameBytes(const OrvelIrStreamAllParams& params) const;
    bool decodePayload(int32_t compressFormat, const uint8_t* payload, int32_t storedLength, IrFrameEntry& entry);

    mutable std::mutex m_mutex; // guards the records below
    OrvelDeviceInfo m_deviceInfo;
    OrvelIrStreamAllParams m_params;
    // Every curve handed out stays valid until clear().
    std::deque<std::vector<int16_t>> m_curves;

    std::shared_ptr<IrValuePool> m_valuePool = std::make_shared<IrValuePool>();
    std::unique_ptr<IrDeltaBlockDecoder> m_deltaDecoder;
    std::unique_ptr<IrOffsetBlockDecoder> m_offsetDecoder;
};

} // namespace calorix::irvideo
