#pragma once

// The radiometric stream of newest-line cameras as the fake camera replays it: each frame (the
// picture's values followed by parameter rows, a whole number of 4-row bands) is coded with the
// delta block codec as a key frame and sent as a first packet (0x55 0xAA, uint32 payload length,
// uint32 CRC-32/JAMCRC of the payload, the first payload bytes) and continuation packets.

#include "calorix/testsupport/RawStreamScript.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace calorix::testsupport {

// The parameter row's words of one frame (word 0 and 1 are the marker 0x0055, 0x00AA).
using NewestLineRowWords = std::vector<std::pair<int, int16_t>>;

// width x (height + rows) values: a picture that moves with index, then the rows, the first
// holding the marker and the given words.
std::vector<int16_t> newestLineFrameValues(int width, int height, int rows, int index, const NewestLineRowWords& words);

// The bytes the camera sends for one frame: header and delta-coded payload.
std::vector<uint8_t> newestLineFrameBytes(const std::vector<int16_t>& values, int width, int totalRows);

uint32_t jamCrc32(const uint8_t* data, size_t size);

class NewestLineIrScript {
public:
    NewestLineIrScript(int width, int height, int rows = 4, int framesPerSecond = 25, size_t packetBytes = 1400);

    // Adds a frame whose values the caller built (width x (height + rows)), cut into packets.
    NewestLineIrScript& addFrame(const std::vector<int16_t>& values);
    NewestLineIrScript& addFrame(int index, const NewestLineRowWords& words);
    // Adds raw bytes as one packet of their own (damaged frames, empty announcements).
    NewestLineIrScript& addPacket(const std::vector<uint8_t>& bytes);

    const RawStreamScript& script() const { return m_script; }
    void write(const std::string& path) const { m_script.write(path); }

private:
    int m_width;
    int m_height;
    int m_rows;
    RawStreamScript m_script;
};

} // namespace calorix::testsupport
