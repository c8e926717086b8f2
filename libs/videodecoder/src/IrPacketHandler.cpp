/*
 * Sorts each packet by its header type and either updates the stored records, raises an event, or
 * builds an IR frame in a buffer from the value pool. Metadata has to come before the frames and
 * curves it describes, because its format, size and curve length decide how their bytes are
 * checked and read. A frame is decoded and passed on at once, or prepared for the caller to run
 * decodePending() and then finishPending(). The mutex covers the records, not the payload
 * decoders.
 */
#include "IrPacketHandler.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/irvideo/IrPacket.h"
#include "calorix/irvideo/MetadataDocuments.h"

#include <algorithm>
#include <cstring>

namespace calorix::irvideo {

IrValues IrValuePool::take(size_t count)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The pool holds one size at a time: a new count drops the kept buffers, and give() then
        // refuses old-size ones that come back late.
        if (count != m_count) {
            m_count = count;
            m_kept.clear();
        }
        if (!m_kept.empty()) {
            IrValues values = std::move(m_kept.back());
            m_kept.pop_back();
            return values;
        }
    }
    // Allocates after the lock is released, so a slow allocation does not hold up other threads.
    return IrValues(count, FrameAllocator<int16_t>(m_memory));
}

void IrValuePool::give(IrValues&& values)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (values.size() == m_count && m_count > 0 && m_kept.size() < kMaxKept)
        m_kept.push_back(std::move(values));
}

int IrPacketHandler::handlePacket(const uint8_t* data, uint64_t size, int64_t timestamp, Events& events,
                                  PendingIrFrame* deferred)
{
    IrPacketHeader header;
    if (!readIrPacketHeader(data, size, header))
        return -1;
    const uint8_t* payload = data + kIrPacketHeaderLength;
    const auto payloadText = [&] {
        return std::string(reinterpret_cast<const char*>(payload), size_t(header.storedLength));
    };

    switch (header.type) {
    case IrPacketFrame: {
        // One copy serves the size check and the compression format, so metadata arriving
        // meanwhile cannot mix two settings in a frame.
        const OrvelIrStreamAllParams params = streamParams();
        const int64_t valueBytes = params.stream_param.data_format == IrDataFormatRaw32 ? 4 : 2;
        // The raw length sizes the frame buffer: it must be whole values of a plausible frame.
        if (header.rawLength <= 0 || header.rawLength % valueBytes != 0 || header.rawLength > maxRawFrameBytes(params))
            return header.type;
        PendingIrFrame local;
        PendingIrFrame& frame = deferred ? *deferred : local;
        IrFrameEntry& entry = frame.entry;
        // The caller may reuse the deferred frame; without this reset, a packet with no JSON tail
        // would keep the previous text.
        entry = IrFrameEntry();
        entry.timestamp = timestamp;
        if (hasJsonTail(header, size))
            entry.analysisJson.assign(reinterpret_cast<const char*>(payload) + header.storedLength,
                                      size_t(header.jsonLength));
        // Buffers count 16-bit units, so a 32-bit value takes two: 614400 raw bytes give 307200
        // units in either format.
        entry.values = m_valuePool->take(size_t(header.rawLength / 2));
        entry.pool = m_valuePool;
        frame.compressFormat = params.stream_param.compress_format;
        frame.payload = payload;
        frame.storedLength = header.storedLength;
        if (!deferred)
            finishPending(frame, decodePending(frame), events);
        return header.type;
    }
    case IrPacketDeviceInfo: {
        OrvelDeviceInfo info;
        if (readDeviceDocument(payloadText(), info)) {
            debugOutput("VideoDeviceType:" + info.device_name);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_deviceInfo = std::move(info);
        }
        return header.type;
    }
    case IrPacketMetadata: {
        OrvelIrStreamAllParams params;
        if (!readMetadataDocument(payloadText(), params))
            return header.type;
        debugPrintf("Ir video property:%dx%d", params.stream_param.ir_video_width, params.stream_param.ir_video_height);
        setStreamParams(params);
        // Raised after the store and outside the lock, so a listener can call streamParams() and
        // get the new values.
        events.streamInfoChanged(2);
        return header.type;
    }
    case IrPacketCurve: {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const int32_t count = m_params.curve_param.curve_data_length;
            // The curve must match the length from the metadata exactly: 256 values need 512
            // stored bytes, otherwise the packet changes nothing.
            if (count <= 0 || int64_t(header.storedLength) != 2 * int64_t(count))
                return header.type;
            // Each curve gets its own vector instead of overwriting the last, since earlier
            // streamParams() copies may still point to it.
            std::vector<int16_t>& curve = m_curves.emplace_back(size_t(count));
            std::memcpy(curve.data(), payload, size_t(header.storedLength));
            m_params.curve_param.curve_data = curve.data();
        }
        events.streamInfoChanged(3);
        return header.type;
    }
    case IrPacketAnalysisObjects:
        events.analysisTextReplaced(payloadText());
        return header.type;
    case IrPacketUserData: {
        // The callback gets a copy of its own, released when it returns.
        const std::vector<uint8_t> copy(payload, payload + header.storedLength);
        events.userDataReceived(copy.data(), int(copy.size()));
        return header.type;
    }
    default:
        return header.type;
    }
}

bool IrPacketHandler::decodePending(PendingIrFrame& frame)
{
    return decodePayload(frame.compressFormat, frame.payload, frame.storedLength, frame.entry);
}

void IrPacketHandler::finishPending(PendingIrFrame& frame, bool decoded, Events& events)
{
    // Taking the entry out lets the caller reuse the frame; on failure, this local's destructor
    // gives the buffer back to its pool.
    IrFrameEntry entry = std::move(frame.entry);
    frame.entry = IrFrameEntry();
    frame.payload = nullptr;
    if (!decoded) {
        // A frame that does not decode whole is dropped; the previous one stays current.
        debugOutput("decode ir frame error");
        return;
    }
    events.irFrameDecoded(std::move(entry));
}

int64_t IrPacketHandler::maxRawFrameBytes(const OrvelIrStreamAllParams& params) const
{
    const IrStreamParam& stream = params.stream_param;
    const int64_t valueBytes = stream.data_format == IrDataFormatRaw32 ? 4 : 2;
    if (stream.ir_video_width <= 0)
        return kMaxRawFrameBytes;
    // The header length counts values and only whole rows are added. With width 640, height 480,
    // header length 1280 and 2-byte values, 2 rows are added and the limit is 640 * 482 * 2 =
    // 616960 bytes.
    const int64_t rows = std::max(0, stream.ir_data_header_length) / stream.ir_video_width;
    const int64_t values = int64_t(stream.ir_video_width) * (std::max(0, stream.ir_video_height) + rows);
    return std::min(kMaxRawFrameBytes, valueBytes * values);
}

bool IrPacketHandler::decodePayload(int32_t compressFormat, const uint8_t* payload, int32_t storedLength,
                                    IrFrameEntry& entry)
{
    const uint64_t wanted = entry.values.size();
    switch (compressFormat) {
    case IrCompressFormatNone: {
        // Extra stored bytes are ignored, while a short payload is copied but reported as failed.
        const uint64_t copied = std::min<uint64_t>(uint64_t(storedLength), 2 * wanted);
        std::memcpy(entry.values.data(), payload, size_t(copied));
        return copied == 2 * wanted;
    }
    case IrCompressFormatDelta:
        if (!m_deltaDecoder)
            m_deltaDecoder = std::make_unique<IrDeltaBlockDecoder>();
        return m_deltaDecoder->decode(payload, uint64_t(storedLength), entry.values.data(), wanted) == int64_t(wanted);
    case IrCompressFormatOffset: {
        if (!m_offsetDecoder)
            m_offsetDecoder = std::make_unique<IrOffsetBlockDecoder>();
        // A negative length means the header was refused, and the && below then skips decoding.
        const int64_t dataLength = m_offsetDecoder->initialise(payload, uint64_t(storedLength));
        return dataLength >= 0 && m_offsetDecoder->decode(payload + kOffsetHeaderLength, uint64_t(dataLength),
                                                          entry.values.data(), wanted) == int64_t(wanted);
    }
    default:
        return false;
    }
}

OrvelDeviceInfo IrPacketHandler::deviceInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_deviceInfo;
}

OrvelIrStreamAllParams IrPacketHandler::streamParams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_params;
}

// The new curve length stays in force, so the next curve packet is checked against it.
void IrPacketHandler::setStreamParams(const OrvelIrStreamAllParams& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_params = params;
    // A new document forgets the curve; the values handed out stay until clear().
    m_params.curve_param.curve_data = nullptr;
}

void IrPacketHandler::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared under the same lock that frees the curves, so streamParams() cannot hand out a
    // pointer to freed values.
    m_params.curve_param.curve_data = nullptr;
    m_curves.clear();
    m_deltaDecoder.reset();
    m_offsetDecoder.reset();
    // Frames still queued keep the old pool and its memory until they go.
    m_valuePool = std::make_shared<IrValuePool>();
}

} // namespace calorix::irvideo
