#pragma once

// A look into the boxes of an MP4 file held in memory, and the damage tests do to them: enough to
// find a sample table or a fragment and zero or cut it, byte by byte.

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::irvideo::testing {

struct Mp4Box {
    std::string type;
    size_t offset = 0;     // of the size field
    uint64_t size = 0;     // header included
    size_t headerSize = 8; // 16 with a 64-bit size
};

// Every box in file order, descending into the boxes that hold boxes (moov, trak, mdia, minf,
// stbl, mvex, moof, traf, udta). Stops quietly at a box that does not fit.
std::vector<Mp4Box> mp4Boxes(const std::string& file);
std::vector<Mp4Box> mp4BoxesOf(const std::string& file, const std::string& type);

// The file with the box's payload (everything after its header) set to zero.
std::string withBoxZeroed(const std::string& file, const Mp4Box& box);
// The file with the box's size field cut to half its payload; the rest stays where it was, for
// the reader to take as whatever it looks like.
std::string withBoxCut(const std::string& file, const Mp4Box& box);

struct Mp4Damage {
    std::string name;
    std::string bytes;
};

// The file once for each box of the given types (every track's), zeroed and cut.
std::vector<Mp4Damage> damagedBoxes(const std::string& file, const std::vector<std::string>& types);

// The sample tables of a whole (not fragmented) file.
const std::vector<std::string>& sampleTableTypes();

} // namespace calorix::irvideo::testing
