/*
 * Finds the boxes of an MP4 file held in a string and makes damaged copies for tests. A recursive
 * walk turns the bytes into a flat list of offsets and sizes, and the damage functions use those
 * to overwrite payloads, size fields or single words. The copies keep the length of the input, so
 * offsets taken from the original still point to the same places in them. Sample counting uses its
 * own top-level loop, because it has to judge a fragment together with the data that follows it.
 */
#include "Mp4Boxes.h"

#include <algorithm>

namespace calorix::irvideo::testing {

namespace {

// Reads up to eight bytes without a range check, so callers make sure they exist. The cast to
// uint8_t keeps a byte of 0x80 or more from being sign-extended into the value; 00 00 01 10 gives
// 272.
uint64_t bigEndian(const std::string& file, size_t offset, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | uint8_t(file[offset + size_t(i)]);
    return value;
}

void putBigEndian32(std::string& file, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        file[offset + size_t(i)] = char(uint8_t(value >> (8 * (3 - i))));
}

// Lists boxes whose payload is nothing but boxes. A box such as stsd, which has a version and an
// entry count first, would be misread if walked the same way.
bool holdsBoxes(const std::string& type)
{
    static const char* const kContainers[] = {"moov", "trak", "mdia", "minf", "stbl", "mvex", "moof", "traf", "udta"};
    return std::any_of(std::begin(kContainers), std::end(kContainers), [&](const char* name) { return type == name; });
}

// Appends a parent before its children. A stop inside a container ends that level only; the caller
// goes on with the container's next sibling.
void walk(const std::string& file, size_t begin, size_t end, std::vector<Mp4Box>& boxes)
{
    size_t position = begin;
    while (position + 8 <= end) {
        Mp4Box box;
        box.offset = position;
        box.size = bigEndian(file, position, 4);
        box.type = file.substr(position + 4, 4);
        // Size 1 means the real size is in the next eight bytes. If they do not fit, the size
        // stays 1 and the check below ends the walk.
        if (box.size == 1 && position + 16 <= end) {
            box.size = bigEndian(file, position + 8, 8);
            box.headerSize = 16;
        } else if (box.size == 0) {
            // Size 0 means the box runs to the end of the enclosing range.
            box.size = end - position;
        }
        // A size below the header would let the position stand still or land inside the header.
        // Subtracting from end, instead of adding to position, keeps a huge 64-bit size from
        // overflowing.
        if (box.size < box.headerSize || box.size > end - position)
            return;
        boxes.push_back(box);
        if (holdsBoxes(box.type))
            walk(file, position + box.headerSize, position + size_t(box.size), boxes);
        position += size_t(box.size);
    }
}

} // namespace

std::vector<Mp4Box> mp4Boxes(const std::string& file)
{
    std::vector<Mp4Box> boxes;
    walk(file, 0, file.size(), boxes);
    return boxes;
}

std::vector<Mp4Box> mp4BoxesOf(const std::string& file, const std::string& type)
{
    std::vector<Mp4Box> found;
    for (const Mp4Box& box : mp4Boxes(file)) {
        if (box.type == type)
            found.push_back(box);
    }
    return found;
}

std::string withBoxZeroed(const std::string& file, const Mp4Box& box)
{
    std::string damaged = file;
    // The header stays, so a reader still finds the box with its type and full size.
    std::fill(damaged.begin() + std::ptrdiff_t(box.offset + box.headerSize),
              damaged.begin() + std::ptrdiff_t(box.offset + box.size), '\0');
    return damaged;
}

std::string withBoxCut(const std::string& file, const Mp4Box& box)
{
    std::string damaged = file;
    // A box of 108 bytes with an 8-byte header becomes 8 + 100 / 2 = 58, and the remaining 50
    // bytes are then read as whatever follows it.
    const uint64_t cut = box.headerSize + (box.size - box.headerSize) / 2;
    // With a 16-byte header the true size sits after the type, and the leading 1 that announces it
    // must stay.
    const size_t field = box.headerSize == 16 ? box.offset + 8 : box.offset;
    const int bytes = box.headerSize == 16 ? 8 : 4;
    for (int i = 0; i < bytes; ++i)
        damaged[field + size_t(i)] = char(uint8_t(cut >> (8 * (bytes - 1 - i))));
    return damaged;
}

std::string withBoxSize(const std::string& file, const Mp4Box& box, uint32_t size)
{
    std::string damaged = file;
    putBigEndian32(damaged, box.offset, size);
    return damaged;
}

std::string withBoxWord(const std::string& file, const Mp4Box& box, size_t payloadOffset, uint32_t value)
{
    std::string damaged = file;
    // A word that would reach past the box leaves the copy unchanged. In a box of 32 bytes with an
    // 8-byte header, offset 20 is the last that fits.
    if (box.headerSize + payloadOffset + 4 <= box.size)
        putBigEndian32(damaged, box.offset + box.headerSize + payloadOffset, value);
    return damaged;
}

std::string withSoundTimeScale(const std::string& file, uint32_t timeScale)
{
    std::string damaged = file;
    // Points into boxes, which therefore must not change during the loop. It works because mdhd
    // comes before the hdlr that tells the track's kind; clearing it after use keeps a later hdlr
    // from matching again.
    const Mp4Box* mediaHeader = nullptr;
    const std::vector<Mp4Box> boxes = mp4Boxes(file);
    for (const Mp4Box& box : boxes) {
        if (box.type == "mdhd") {
            mediaHeader = &box;
        } else if (box.type == "hdlr" && mediaHeader != nullptr &&
                   file.compare(box.offset + box.headerSize + 8, 4, "soun") == 0) {
            // Version 1 has 64-bit creation and modification times before the time scale.
            const size_t scaleOffset = file[mediaHeader->offset + mediaHeader->headerSize] == 1 ? 20 : 12;
            damaged = withBoxWord(damaged, *mediaHeader, scaleOffset, timeScale);
            mediaHeader = nullptr;
        }
    }
    return damaged;
}

int64_t samplesInWholeFragments(const std::string& file, uint32_t trackId)
{
    // Top-level boxes are walked by their sizes alone, so the last one may run past the end.
    int64_t samples = 0;
    size_t position = 0;
    while (position + 8 <= file.size()) {
        const uint64_t size = bigEndian(file, position, 4);
        const std::string type = file.substr(position + 4, 4);
        // Sizes 0 and 1 also end the loop here, so boxes with a 64-bit or open-ended size are not
        // followed.
        if (size < 8 || position + size > file.size())
            break;
        const size_t next = position + size_t(size);
        const bool hasWholeData = next + 8 <= file.size() && file.compare(next + 4, 4, "mdat") == 0 &&
                                  next + bigEndian(file, next, 4) <= file.size();
        if (type == "moof" && hasWholeData) {
            std::vector<Mp4Box> inside;
            walk(file, position + 8, next, inside);
            // A tfhd names the track for the trun boxes after it, so the order from walk matters.
            // In both boxes the wanted number follows four bytes of version and flags: track_ID in
            // tfhd, the sample count in trun.
            uint32_t track = 0;
            for (const Mp4Box& box : inside) {
                if (box.type == "tfhd")
                    track = uint32_t(bigEndian(file, box.offset + box.headerSize + 4, 4));
                else if (box.type == "trun" && track == trackId)
                    samples += int64_t(bigEndian(file, box.offset + box.headerSize + 4, 4));
            }
        }
        position = next;
    }
    return samples;
}

// Unlike samplesInWholeFragments, this counts a moof even when its mdat is missing or cut, as long
// as the moof itself fits.
int64_t fragmentCount(const std::string& file)
{
    return int64_t(mp4BoxesOf(file, "moof").size());
}

// Gives two entries per box, named like "stts 0 zeroed" and "stts 0 cut", and none for a type the
// file lacks. Every entry holds a full copy of the file, so boxesPerType also bounds the memory
// used.
std::vector<Mp4Damage> damagedBoxes(const std::string& file, const std::vector<std::string>& types, size_t boxesPerType)
{
    std::vector<Mp4Damage> damaged;
    for (const std::string& type : types) {
        const std::vector<Mp4Box> boxes = mp4BoxesOf(file, type);
        for (size_t index = 0; index < boxes.size() && index < boxesPerType; ++index) {
            const std::string name = type + " " + std::to_string(index);
            damaged.push_back({name + " zeroed", withBoxZeroed(file, boxes[index])});
            damaged.push_back({name + " cut", withBoxCut(file, boxes[index])});
        }
    }
    return damaged;
}

std::vector<Mp4Damage> slowIndexDamages(const std::string& file, size_t boxesPerType)
{
    std::vector<Mp4Damage> damaged;
    const std::vector<Mp4Box> headers = mp4BoxesOf(file, "tkhd");
    for (size_t index = 0; index < headers.size() && index < boxesPerType; ++index) {
        const Mp4Box& box = headers[index];
        // version 0: flags, two 32-bit times, then the track_ID; version 1: 64-bit times.
        const size_t trackIdOffset = uint8_t(file[box.offset + box.headerSize]) == 1 ? 20 : 12;
        const std::string name = "tkhd " + std::to_string(index);
        damaged.push_back({name + " track_ID 0xFFFFFFFF", withBoxWord(file, box, trackIdOffset, 0xFFFFFFFFu)});
        damaged.push_back({name + " size 7", withBoxSize(file, box, 7)});
    }
    // Size 1 makes a reader take the run's first eight payload bytes, its version, flags and
    // sample count, as a 64-bit size.
    const std::vector<Mp4Box> runs = mp4BoxesOf(file, "trun");
    for (size_t index = 0; index < runs.size() && index < boxesPerType; ++index)
        damaged.push_back({"trun " + std::to_string(index) + " size 1", withBoxSize(file, runs[index], 1)});
    return damaged;
}

const std::vector<std::string>& sampleTableTypes()
{
    static const std::vector<std::string> types = {"stts", "stss", "stsz", "stsc", "stsd", "stco"};
    return types;
}

const std::vector<std::string>& fragmentTypes()
{
    // mfra sits at the top level and the others inside moov or moof, all within reach of mp4Boxes.
    static const std::vector<std::string> types = {"stsd", "trex", "tfhd", "tfdt", "trun", "mfra"};
    return types;
}

} // namespace calorix::irvideo::testing
