// The IR data stream: frames, documents, curve values and user bytes.
#include "InfraredVideoRecorderPrivate.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/irvideo/MetadataDocuments.h"

#include <atomic>
#include <cstring>
#include <limits>

using namespace calorix::irvideo;
using calorix::debugOutput;
using calorix::debugPrintf;

namespace {

constexpr AVRational kRecorderIrTimeBase = {1, 90000};
// IR packets held for one picture at most; beyond, the oldest go out.
constexpr size_t kMostHeldIrPackets = 64;

// IR frame packets written by every recorder of the process, for the diagnostics only.
std::atomic<int64_t> g_irFramePacketsWritten{0};

// Bytes of one stored value. An unknown format gives 0, which makes the raw length of its frames 0
// too.
int32_t irValueBytes(int32_t dataFormat)
{
    switch (dataFormat) {
    case IrDataFormatY16:
    case IrDataFormatRaw16:
        return 2;
    case IrDataFormatRaw32:
        return 4;
    default:
        return 0;
    }
}

} // namespace

// Packs one IR frame as the stream's compression asks and queues it at the time of the latest
// picture. The lock is held throughout, because the encoders, the key request and the held packets
// are shared with the video path.
bool InfraredVideoRecorderPrivate::writeIrDataFrame(const OrvelIrFrameData& frame)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!isRecording() || !m_options.hasIrData || m_irStream < 0)
        return false;
    // IR data ahead of the first key picture is dropped and reported as success, as with sound.
    if (!m_firstKeyFrameSeen)
        return true;

    const IrStreamParam& stream = m_irParams.stream_param;
    // Reckoned in 64 bits because the packet header stores the length in 32: 640 x 512 values of
    // two bytes make 655360, while an overlong frame is refused below.
    const int64_t rawLength = int64_t(frame.count) * irValueBytes(stream.data_format);
    if (rawLength > std::numeric_limits<int32_t>::max() || (rawLength > 0 && !frame.data))
        return false;
    const std::string jsonTail = m_analysisObjects.empty() ? std::string() : writeAnalysisDocument(m_analysisObjects);

    const auto* values = reinterpret_cast<const uint8_t*>(frame.data);
    const uint8_t* payload = nullptr;
    int64_t storedLength = 0;
    bool isKey = false;
    switch (stream.compress_format) {
    case IrCompressFormatNone:
        payload = values;
        storedLength = rawLength;
        break;
    case IrCompressFormatDelta: {
        // takeVideoTime sets this request when a key picture comes; it is used up here, so one key
        // picture asks for one key block.
        const bool keyRequested = m_irKeyFramePending;
        m_irKeyFramePending = false;
        DeltaFrameKind kind = DeltaFrameKind::Difference;
        // The encoder counts 16-bit values, hence half the bytes. Without an encoder the length is
        // -1, which ends in the error below.
        storedLength = m_deltaEncoder
                           ? m_deltaEncoder->encode(frame.data, uint64_t(rawLength / 2), keyRequested, payload, kind)
                           : -1;
        isKey = kind == DeltaFrameKind::Key;
        break;
    }
    case IrCompressFormatOffset:
        storedLength = m_offsetEncoder ? m_offsetEncoder->encode(frame.data, uint64_t(rawLength / 2), payload) : -1;
        // Offset blocks are all flagged as key, unlike delta blocks, where the encoder tells which
        // kind it made.
        isKey = true;
        break;
    // The stored length stays 0, so a packet with the header and any analysis document still goes
    // out.
    default: // frames of other formats are not stored
        break;
    }
    if (storedLength < 0) {
        debugOutput("ir data encode error");
        return false;
    }
    if (!writeIrPacket(IrPacketFrame, stream.data_format, int32_t(rawLength), payload, storedLength, jsonTail, isKey))
        return false;
    debugPrintf("write ir packet done.%lld", static_cast<long long>(++g_irFramePacketsWritten));
    return true;
}

// Queues the device document, the metadata and the curve, in that order, ahead of the IR frames.
// The two documents are left out when the device has no name.
void InfraredVideoRecorderPrivate::writeStartPackets()
{
    if (!m_deviceInfo.device_name.empty()) {
        const std::string document = writeDeviceDocument(m_deviceInfo);
        writeIrPacket(IrPacketDeviceInfo, 0, int32_t(document.size()),
                      reinterpret_cast<const uint8_t*>(document.data()), int64_t(document.size()), std::string(),
                      false);
    }
    writeMetadataPacket();
    writeCurvePacket();
}

void InfraredVideoRecorderPrivate::writeMetadataPacket()
{
    if (m_deviceInfo.device_name.empty())
        return;
    const std::string document = writeMetadataDocument(m_irParams);
    writeIrPacket(IrPacketMetadata, 0, int32_t(document.size()), reinterpret_cast<const uint8_t*>(document.data()),
                  int64_t(document.size()), std::string(), false);
    // The encoders take their sizes from the same parameters the document has just described.
    createIrEncoders();
}

void InfraredVideoRecorderPrivate::writeCurvePacket()
{
    const IrCurveParam& curve = m_irParams.curve_param;
    if (!curve.curve_data || curve.curve_data_length <= 0)
        return;
    // The curve length counts values of two bytes: 256 values make 512 bytes.
    const int32_t bytes = curve.curve_data_length * 2;
    writeIrPacket(IrPacketCurve, 0, bytes, reinterpret_cast<const uint8_t*>(curve.curve_data), bytes, std::string(),
                  false);
}

// Makes the encoder for the chosen compression unless it exists already, so a repeated call keeps
// the running one and its sizes.
void InfraredVideoRecorderPrivate::createIrEncoders()
{
    const IrStreamParam& stream = m_irParams.stream_param;
    if (stream.compress_format != IrCompressFormatDelta && stream.compress_format != IrCompressFormatOffset)
        return;
    // The width divides the header length below, so zero must not get that far.
    if (stream.ir_video_width <= 0) {
        debugOutput("ir data encode error: no picture width");
        return;
    }
    if (stream.ir_data_header_length % stream.ir_video_width != 0)
        debugOutput("y16 data command line size error");
    // The header counts as extra picture rows: a length of 1280 at width 640 makes 2. The delta
    // encoder takes them as part of the height, the offset encoder as a number of its own.
    const int32_t rows = stream.ir_data_header_length / stream.ir_video_width;
    if (stream.compress_format == IrCompressFormatDelta && !m_deltaEncoder) {
        m_deltaEncoder = IrDeltaBlockEncoder::create(stream.ir_video_width, stream.ir_video_height + rows);
    } else if (stream.compress_format == IrCompressFormatOffset && !m_offsetEncoder) {
        // The row count is passed on in 16 bits; one that does not fit leaves the encoder unmade.
        if (rows >= 0 && rows <= std::numeric_limits<uint16_t>::max())
            m_offsetEncoder = IrOffsetBlockEncoder::create(stream.ir_video_width, stream.ir_video_height,
                                                           uint16_t(rows), uint16_t(stream.ir_data_header_type));
    }
}

// Lays out a packet as header, payload and JSON text, and queues it. It takes no lock;
// writeIrDataFrame calls it with m_lock held. The payload may be null when storedLength is 0.
bool InfraredVideoRecorderPrivate::writeIrPacket(IrPacketType type, int32_t dataFormat, int32_t rawLength,
                                                 const uint8_t* payload, int64_t storedLength,
                                                 const std::string& jsonTail, bool isKey)
{
    if (!m_muxer || !isRecording())
        return false;
    const int64_t size = kIrPacketHeaderLength + storedLength + int64_t(jsonTail.size());
    PacketPtr packet = makePacket();
    if (!packet || size > std::numeric_limits<int>::max() || av_new_packet(packet.get(), int(size)) < 0)
        return false;
    writeIrPacketHeader(packet->data,
                        irPacketHeader(type, dataFormat, rawLength, int32_t(storedLength), int32_t(jsonTail.size())));
    if (storedLength > 0)
        std::memcpy(packet->data + kIrPacketHeaderLength, payload, size_t(storedLength));
    std::memcpy(packet->data + kIrPacketHeaderLength + storedLength, jsonTail.data(), jsonTail.size());

    packet->stream_index = m_irStream;
    // IR packets that arrive between two pictures share the time of the earlier one.
    packet->pts = packet->dts = m_lastVideoPts;
    if (isKey)
        packet->flags |= AV_PKT_FLAG_KEY;
    // Held until the next picture tells how long they last.
    bool written = true;
    // With 64 packets waiting, the next one pushes the oldest out to the muxer.
    if (m_heldIrPackets.size() >= kMostHeldIrPackets) {
        // Pictures have stopped; frames of one time need no length between them.
        m_heldIrPackets.front()->duration = 0;
        written = writeHeldIrPacket(m_heldIrPackets.front().get());
        m_heldIrPackets.erase(m_heldIrPackets.begin());
    }
    m_heldIrPackets.push_back(std::move(packet));
    // Tells whether the packet pushed out was written; the new one is only queued, and its own
    // write comes later.
    return written;
}

bool InfraredVideoRecorderPrivate::writeHeldIrPacket(AVPacket* packet)
{
    // Held packets keep 1/90000 times, the clock of the pictures, until this point. The conversion
    // changes the packet in place, so it must happen once per packet.
    av_packet_rescale_ts(packet, kRecorderIrTimeBase, m_muxer->streams[m_irStream]->time_base);
    const int written = av_interleaved_write_frame(m_muxer.get(), packet);
    if (written < 0) {
        debugOutput("write ir packet error:" + ffmpegErrorText(written));
        return false;
    }
    return true;
}
