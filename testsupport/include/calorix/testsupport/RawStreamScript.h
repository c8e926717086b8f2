#pragma once

// Payload scripts of the fake camera's raw (Y16) stream (testsupport/peers/camera/raw_script.py):
// the camera's frames as one continuous byte stream, cut into packets of a fixed size wherever the
// size falls (so a frame marker can be split over two packets). The fake camera replays a script
// in a loop at its frame rate; tests of the stream code use the same packets in memory.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace calorix::testsupport {

struct RawStreamPacket {
    std::vector<uint8_t> bytes;
    bool endsFrame = false; // holds the last byte of a frame: the replay paces after it
};

class RawStreamScript {
public:
    explicit RawStreamScript(size_t packetBytes = 1400, int framesPerSecond = 10);

    // Sequenced models: every packet gets a 4-byte prefix, its number and the next one's
    // (big-endian 16-bit values), numbered from 0 (the fake camera numbers each session anew).
    RawStreamScript& setSequenced(bool isSequenced);
    RawStreamScript& addFrame(const std::vector<uint8_t>& frame);
    // The frame with one byte left out, as when the camera's stream loses one.
    RawStreamScript& addFrameLosingByte(std::vector<uint8_t> frame, size_t lostIndex);
    // Ends the current packet here (the next frame starts a packet).
    RawStreamScript& endPacket();

    // The packets with their prefixes.
    std::vector<RawStreamPacket> packets() const;
    // Writes the script for the fake camera (packets without prefixes, the sequenced flag set).
    void write(const std::string& path) const;

    static std::vector<uint8_t> sequencePrefix(uint16_t number);

private:
    size_t m_packetBytes;
    int m_framesPerSecond;
    bool m_isSequenced = false;
    std::vector<RawStreamPacket> m_packets;
};

} // namespace calorix::testsupport
