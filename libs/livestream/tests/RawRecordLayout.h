#pragma once

// The frame records of a raw record file (.irov) as the tests read them back byte by byte.

#include "calorix/livestream/LiveBlocks.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace calorix::livestream::test {

// One frame record: its length field and the (type, payload length) of every segment.
struct RawFrameRecord {
    int32_t length = 0;
    std::vector<std::pair<uint16_t, int32_t>> segments;

    bool has(uint16_t type) const
    {
        for (const auto& segment : segments) {
            if (segment.first == type)
                return true;
        }
        return false;
    }
};

// The frame records after "OVIR" and a header of headerBytes; empty when they do not add up.
inline std::vector<RawFrameRecord> rawFrameRecords(const std::string& bytes, size_t headerBytes)
{
    std::vector<RawFrameRecord> frames;
    size_t at = 4 + headerBytes;
    while (at + 4 <= bytes.size()) {
        RawFrameRecord frame;
        frame.length = readInt32At(bytes.data(), at);
        const size_t end = at + static_cast<size_t>(frame.length);
        if (frame.length < 4 || end > bytes.size())
            return {};
        for (size_t segment = at + 4; segment + 6 <= end;) {
            const auto type = static_cast<uint16_t>(static_cast<uint8_t>(bytes[segment]) |
                                                    static_cast<uint8_t>(bytes[segment + 1]) << 8);
            const int32_t length = readInt32At(bytes.data(), segment + 2);
            if (length < 4)
                return {};
            frame.segments.emplace_back(type, length - 4);
            segment += 2 + static_cast<size_t>(length);
        }
        frames.push_back(frame);
        at = end;
    }
    return frames;
}

} // namespace calorix::livestream::test
