#include "calorix/common/Mp4IndexCheck.h"

#include "calorix/common/ByteReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace calorix {

namespace {

// An index of 64 MB lists some ten million samples, days of recording; a larger "moov" is damage,
// and reading it whole for the check would cost what the check is there to spare.
constexpr uint64_t kLargestMovieIndexBytes = uint64_t(64) << 20;
// A fragment's index lists the samples of a second or two: kilobytes.
constexpr uint64_t kLargestFragmentIndexBytes = uint64_t(16) << 20;
// Boxes within boxes deeper than this are no index FFmpeg reads.
constexpr int kDeepestBox = 16;
// Samples of one track run: a fragment of a few seconds holds thousands at most, and FFmpeg makes
// an index entry for each one a run announces before it reads them.
constexpr uint32_t kMostSamplesPerRun = 1u << 20;
// Bytes read at a top-level box: a recorder's fragment index (a few hundred bytes) and the header
// of the media box after it come in one read, which is what a slow medium charges for. Larger
// index boxes are read on in a second read.
constexpr uint64_t kReadAheadBytes = 4096;

// The file read through a window: a read the window holds costs nothing, any other one fills the
// window from its offset with at least kReadAheadBytes.
class WindowedSource {
public:
    WindowedSource(const Mp4ByteSource& source, uint64_t fileSize) : m_source(source), m_fileSize(fileSize) {}

    bool holds(uint64_t offset, size_t length) const
    {
        return offset >= m_offset && offset - m_offset <= m_window.size() &&
               length <= m_window.size() - (offset - m_offset);
    }

    bool read(uint64_t offset, void* target, size_t length)
    {
        if (!holds(offset, length)) {
            const uint64_t wanted =
                std::min<uint64_t>(std::max<uint64_t>(length, kReadAheadBytes), m_fileSize - offset);
            m_window.resize(size_t(std::max<uint64_t>(wanted, length)));
            m_offset = offset;
            // A file shorter than it was said to be fails the read ahead; what was asked for may
            // still be there.
            if (!m_source(offset, m_window.data(), m_window.size())) {
                m_window.resize(length);
                if (!m_source(offset, m_window.data(), length)) {
                    m_window.clear();
                    return false;
                }
            }
        }
        if (length > 0)
            std::memcpy(target, m_window.data() + (offset - m_offset), length);
        return true;
    }

private:
    const Mp4ByteSource& m_source;
    const uint64_t m_fileSize;
    std::vector<uint8_t> m_window;
    uint64_t m_offset = 0;
};

struct IndexState {
    bool sawMovie = false;
    std::set<uint32_t> tracks;
    std::vector<uint32_t> extendedTracks; // "trex", checked once the movie index has been read
};

bool isBoxType(const uint8_t* type)
{
    return std::all_of(type, type + 4, [](uint8_t c) { return c >= 0x20 && c <= 0x7e; });
}

bool holdsBoxes(const std::string& type)
{
    static const char* const kContainers[] = {"moov", "trak", "mdia", "minf", "stbl", "mvex", "moof", "traf", "edts"};
    return std::any_of(std::begin(kContainers), std::end(kContainers), [&](const char* name) { return type == name; });
}

bool checkTrackHeader(ByteReader box, IndexState& state)
{
    const uint8_t version = box.u8();
    box.skip(3);
    if (version > 1 || box.remaining() < (version == 1 ? 92u : 80u))
        return false;
    box.skip(version == 1 ? 16 : 8);
    const uint32_t track = box.u32(Endian::Big);
    return box.ok() && track != 0 && state.tracks.insert(track).second;
}

bool checkTrackRun(ByteReader box)
{
    box.skip(1);
    const uint32_t flags = uint32_t(box.u8()) << 16 | uint32_t(box.u16(Endian::Big));
    const uint32_t samples = box.u32(Endian::Big);
    if (!box.ok() || samples > kMostSamplesPerRun)
        return false;
    const uint64_t optional = ((flags & 0x001) ? 4 : 0) + ((flags & 0x004) ? 4 : 0);
    uint64_t perSample = 0;
    for (const uint32_t field : {0x100u, 0x200u, 0x400u, 0x800u})
        perSample += (flags & field) ? 4 : 0;
    return optional + uint64_t(samples) * perSample <= box.remaining();
}

bool checkBoxes(ByteReader& boxes, IndexState& state, int depth)
{
    if (depth > kDeepestBox)
        return false;
    while (boxes.remaining() >= 8) {
        uint64_t size = boxes.u32(Endian::Big);
        char typeBytes[4] = {};
        boxes.readBytes(typeBytes, 4);
        uint64_t header = 8;
        if (size == 1) {
            size = boxes.u64(Endian::Big);
            header = 16;
        } else if (size == 0) {
            size = boxes.remaining() + header;
        }
        if (!boxes.ok() || size < header || size - header > boxes.remaining())
            return false;
        ByteReader payload;
        boxes.subReader(size - header, payload);
        const std::string type(typeBytes, 4);
        bool sound = true;
        if (holdsBoxes(type)) {
            sound = checkBoxes(payload, state, depth + 1);
        } else if (type == "tkhd") {
            sound = checkTrackHeader(payload, state);
        } else if (type == "trex" || type == "tfhd") {
            payload.skip(4);
            const uint32_t track = payload.u32(Endian::Big);
            sound = payload.ok();
            if (type == "trex")
                state.extendedTracks.push_back(track);
            else if (state.sawMovie)
                sound = sound && state.tracks.count(track) == 1;
        } else if (type == "trun") {
            sound = checkTrackRun(payload);
        }
        if (!sound)
            return false;
    }
    // A few bytes too short for a box (QuickTime ends some lists with a zero word) are left alone.
    return true;
}

bool checkIndexBox(const std::string& type, const std::vector<uint8_t>& payload, IndexState& state)
{
    ByteReader boxes(payload);
    if (!checkBoxes(boxes, state, 1))
        return false;
    if (type != "moov")
        return true;
    state.sawMovie = true;
    return std::all_of(state.extendedTracks.begin(), state.extendedTracks.end(),
                       [&](uint32_t track) { return state.tracks.count(track) == 1; });
}

} // namespace

Mp4IndexVerdict checkMp4Index(const Mp4ByteSource& source, uint64_t fileSize,
                              const std::function<bool()>& stopRequested, uint64_t* playableEnd)
{
    IndexState state;
    uint64_t offset = 0;
    // Where the bytes a reader is shown end; moved before a cut-short index box.
    uint64_t end = fileSize;
    const auto stopped = [&stopRequested] { return stopRequested && stopRequested(); };
    WindowedSource file(source, fileSize);
    if (playableEnd)
        *playableEnd = fileSize;
    while (fileSize >= 8 && offset <= fileSize - 8) {
        if (stopped())
            return Mp4IndexVerdict::TimedOut;
        uint8_t head[16] = {};
        const size_t headLength = size_t(std::min<uint64_t>(16, fileSize - offset));
        if (!file.read(offset, head, headLength))
            return Mp4IndexVerdict::Broken;
        ByteReader reader(head, headLength);
        uint64_t size = reader.u32(Endian::Big);
        if (offset == 0 && !isBoxType(head + 4))
            return Mp4IndexVerdict::NotMp4;
        const std::string type(reinterpret_cast<const char*>(head + 4), 4);
        uint64_t header = 8;
        if (size == 1) {
            reader.skip(4);
            size = reader.u64(Endian::Big);
            header = 16;
            if (!reader.ok()) {
                end = offset; // cut inside the header of the last box
                break;
            }
        } else if (size == 0) {
            size = fileSize - offset;
        }
        if (size < header)
            return Mp4IndexVerdict::Broken;
        // A file cut short ends in a partial box. FFmpeg plays the samples of a partial "mdat" up
        // to the cut, but refuses the whole file for a partial index box: that one is left out.
        if (size > fileSize - offset) {
            if (type != "mdat")
                end = offset;
            break;
        }
        if (type == "moov" || type == "moof") {
            const uint64_t largest = type == "moov" ? kLargestMovieIndexBytes : kLargestFragmentIndexBytes;
            if (size > largest)
                return Mp4IndexVerdict::Broken;
            std::vector<uint8_t> payload(size_t(size - header));
            // A payload the read of its header did not bring takes a read of its own, which may be
            // long on a slow disk: the stop is asked before it too.
            if (!file.holds(offset + header, payload.size()) && stopped())
                return Mp4IndexVerdict::TimedOut;
            if (!payload.empty() && !file.read(offset + header, payload.data(), payload.size()))
                return Mp4IndexVerdict::Broken;
            if (!checkIndexBox(type, payload, state))
                return Mp4IndexVerdict::Broken;
        }
        offset += size;
    }
    // Fewer bytes than a box header after the last box: the header of a box cut short.
    if (offset < end && fileSize - offset < 8)
        end = offset;
    if (playableEnd)
        *playableEnd = end;
    return Mp4IndexVerdict::Sound;
}

Mp4IndexVerdict checkMp4IndexOfFile(int descriptor, uint64_t fileSize, const std::function<bool()>& stopRequested,
                                    uint64_t* playableEnd)
{
    const auto readAt = [descriptor](uint64_t offset, void* buffer, size_t length) {
        auto* bytes = static_cast<uint8_t*>(buffer);
        while (length > 0) {
            const ssize_t got = ::pread(descriptor, bytes, length, off_t(offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            bytes += got;
            offset += uint64_t(got);
            length -= size_t(got);
        }
        return true;
    };
    return checkMp4Index(readAt, fileSize, stopRequested, playableEnd);
}

} // namespace calorix
