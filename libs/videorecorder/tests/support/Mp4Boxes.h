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

// The file with the box's 32-bit size field set to `size` (1 announces a 64-bit size in the next
// eight bytes), or with the 32-bit word at `payloadOffset` bytes after the box's header replaced.
std::string withBoxSize(const std::string& file, const Mp4Box& box, uint32_t size);
std::string withBoxWord(const std::string& file, const Mp4Box& box, size_t payloadOffset, uint32_t value);

// The file with the time scale of every sound track's media header ("mdhd") set to timeScale.
std::string withSoundTimeScale(const std::string& file, uint32_t timeScale);

// The samples of a track (its track_ID, 1 for the first) in the fragments a fragmented file holds
// whole: a "moof" box followed by its whole "mdat".
int64_t samplesInWholeFragments(const std::string& file, uint32_t trackId);
// The number of fragments ("moof" boxes) the file begins.
int64_t fragmentCount(const std::string& file);

struct Mp4Damage {
    std::string name;
    std::string bytes;
};

// The file once for each box of the given types (the first boxesPerType of each), zeroed and cut.
std::vector<Mp4Damage> damagedBoxes(const std::string& file, const std::vector<std::string>& types,
                                    size_t boxesPerType = SIZE_MAX);

// Damage that makes FFmpeg's MP4 reader slow and greedy on a recorder-made file: a track header's
// track_ID of 0xFFFFFFFF, a track header of size 7, a track run of size 1; each for every box of
// that type the file has, up to boxesPerType.
std::vector<Mp4Damage> slowIndexDamages(const std::string& file, size_t boxesPerType = SIZE_MAX);

// The sample tables of a whole (not fragmented) file, and the boxes that take their place in a
// fragmented one.
const std::vector<std::string>& sampleTableTypes();
const std::vector<std::string>& fragmentTypes();

} // namespace calorix::irvideo::testing
