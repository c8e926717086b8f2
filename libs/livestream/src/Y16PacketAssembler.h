#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace calorix::livestream {

// Cuts the raw stream's byte stream into frames. Every frame begins with the marker 0x55 0xAA and
// follows the one before without a gap; the camera's packets cut the stream anywhere.
//
// Search: the first two markers found give the frame length (their distance). Locked: every later
// frame is cut at that length, without looking for markers inside it, as long as it begins with a
// marker and the next frame does too; a mismatch (a lost or extra byte) drops the damaged frame and
// searches again from the byte after its start. A frame longer than half the ring (or pending
// bytes beyond it) starts a fresh search. Every cut frame is handed to the sink, which may take
// the vector's contents (swap); each frame is written into that vector again.
//
// Sequenced models put a 4-byte prefix before each packet's data: bytes 0-1 the packet's number,
// 2-3 the next packet's (big-endian). A packet whose number is not the one expected clears the
// assembly and is dropped; the number it announces becomes the expected one, so one lost packet
// costs the frames it touched, not the rest of the stream. The prefix never reaches a frame.
class Y16PacketAssembler {
public:
    static constexpr size_t kRingBytes = 0x308000;
    using FrameSink = std::function<void(std::vector<uint8_t>& frame)>;

    explicit Y16PacketAssembler(FrameSink sink, size_t ringBytes = kRingBytes);

    void setSequenced(bool isSequenced) { m_isSequenced = isSequenced; }
    // A new connection: nothing pending, search mode, expected packet number 0.
    void reset();
    void addPacket(const uint8_t* data, size_t size);

    // 0 while searching.
    size_t frameLength() const { return m_frameLength; }
    uint64_t droppedPackets() const { return m_droppedPackets; }

private:
    void clearAssembly();
    void cutFrames();
    bool searchFrame();
    bool isMarkerAt(size_t offset) const;
    // The offset of the next marker at or after from, or npos.
    size_t findMarker(size_t from) const;
    void emit(size_t offset, size_t length);
    void compact();

    FrameSink m_sink;
    size_t m_ringBytes;
    bool m_isSequenced = false;
    uint16_t m_expectedNumber = 0;
    std::vector<uint8_t> m_pending;
    size_t m_start = 0;      // where the current frame begins (search: where to look next)
    size_t m_searchFrom = 0; // search for the second marker resumes here
    bool m_hasFirstMarker = false;
    size_t m_frameLength = 0;
    std::vector<uint8_t> m_frame;
    uint64_t m_droppedPackets = 0;
};

} // namespace calorix::livestream
