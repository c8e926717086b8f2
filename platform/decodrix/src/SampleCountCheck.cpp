#include "SampleCountCheck.h"

#include "ByteSource.h"

#include "calorix/common/ByteReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace decodrix::detail {

namespace {

constexpr int kMaxDepth = 8;
// A file of more boxes than this is not looked at further (reading headers only, so this bounds
// the time the look takes).
constexpr uint64_t kMaxBoxes = 1000000;

bool isContainer(const char* type)
{
    for (const char* container : {"moov", "trak", "mdia", "minf", "stbl", "moof", "traf"}) {
        if (std::memcmp(type, container, 4) == 0)
            return true;
    }
    return false;
}

struct Walk {
    ByteSource& source;
    uint64_t boxes = 0;
    uint64_t samples = 0;

    // Up to count bytes at offset into buffer; how many were read.
    size_t readAt(uint64_t offset, uint8_t* buffer, size_t count)
    {
        if (source.seek(int64_t(offset), SEEK_SET) != int64_t(offset))
            return 0;
        size_t got = 0;
        while (got < count) {
            const int read = source.read(buffer + got, int(count - got));
            if (read <= 0)
                break;
            got += size_t(read);
        }
        return got;
    }

    // The sample count of a sample-size box or track run whose payload starts at offset.
    uint64_t sampleCount(const char* type, uint64_t payload, uint64_t end)
    {
        uint8_t bytes[12] = {};
        const size_t got = readAt(payload, bytes, std::min<uint64_t>(sizeof(bytes), end - payload));
        calorix::ByteReader reader(bytes, got);
        reader.skip(4); // version and flags
        if (std::memcmp(type, "trun", 4) != 0)
            reader.skip(4); // stsz: the common sample size; stz2: reserved and the field size
        const uint32_t count = reader.u32(calorix::Endian::Big);
        return reader.ok() ? count : 0;
    }

    void boxesIn(uint64_t begin, uint64_t end, int depth)
    {
        uint64_t position = begin;
        while (position < end && end - position >= 8 && ++boxes <= kMaxBoxes) {
            uint8_t header[16] = {};
            const size_t got = readAt(position, header, std::min<uint64_t>(sizeof(header), end - position));
            calorix::ByteReader reader(header, got);
            uint64_t size = reader.u32(calorix::Endian::Big);
            char type[4] = {};
            reader.readBytes(type, 4);
            uint64_t headerSize = 8;
            if (size == 1) {
                size = reader.u64(calorix::Endian::Big);
                headerSize = 16;
            } else if (size == 0) {
                size = end - position;
            }
            if (!reader.ok() || size < headerSize || size > end - position)
                return;
            if (depth < kMaxDepth && isContainer(type))
                boxesIn(position + headerSize, position + size, depth + 1);
            else if (std::memcmp(type, "stsz", 4) == 0 || std::memcmp(type, "stz2", 4) == 0 ||
                     std::memcmp(type, "trun", 4) == 0)
                samples += sampleCount(type, position + headerSize, position + size);
            position += size;
        }
    }
};

} // namespace

uint64_t claimedSampleCount(ByteSource& source)
{
    Walk walk{source};
    walk.boxesIn(0, uint64_t(source.size()), 0);
    return walk.samples;
}

} // namespace decodrix::detail
