#include "calorix/common/Mp4IndexCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace calorix {
namespace {

std::string word(uint32_t value)
{
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(char(uint8_t(value >> shift)));
    return bytes;
}

std::string box(const char* type, const std::string& payload)
{
    return word(uint32_t(payload.size() + 8)) + std::string(type, 4) + payload;
}

// A fragment of track 1: its index (a track fragment header and an empty track run) and its media.
std::string fragment()
{
    const std::string index = box("traf", box("tfhd", word(0) + word(1)) + box("trun", word(0) + word(0)));
    return box("moof", index) + box("mdat", std::string(40, '\x5a'));
}

// A fragmented file of track 1 with three fragments, built byte by byte.
struct BuiltFile {
    std::string bytes;
    size_t lastIndex = 0; // offset of the last "moof"
    size_t lastMedia = 0; // offset of the last "mdat"
};

BuiltFile fragmentedFile()
{
    const std::string trackHeader = box("tkhd", word(0) + word(0) + word(0) + word(1) + std::string(68, '\0'));
    BuiltFile file;
    file.bytes = box("ftyp", "isom" + word(512) + "isomiso2") + box("moov", box("trak", trackHeader));
    file.bytes += fragment() + fragment();
    file.lastIndex = file.bytes.size();
    file.bytes += fragment();
    file.lastMedia = file.bytes.size() - 48;
    return file;
}

Mp4ByteSource sourceOf(const std::string& file, std::vector<std::pair<uint64_t, size_t>>* reads = nullptr)
{
    return [&file, reads](uint64_t offset, void* buffer, size_t length) {
        if (offset > file.size() || length > file.size() - offset)
            return false;
        if (reads)
            reads->emplace_back(offset, length);
        std::memcpy(buffer, file.data() + offset, length);
        return true;
    };
}

// The length a reader is shown: the whole file, or the bytes before a last index box that was cut
// short. A cut-short media box stays in, as does everything of a whole file.
TEST(Mp4IndexCheck, AFileCutInsideItsLastIndexBoxIsShownWithoutIt)
{
    const BuiltFile built = fragmentedFile();
    const std::string& whole = built.bytes;
    const size_t movie = 24;
    const struct {
        const char* name;
        size_t length;
        uint64_t playableEnd;
    } cases[] = {
        {"whole", whole.size(), whole.size()},
        {"cut in the last fragment's index header", built.lastIndex + 4, built.lastIndex},
        {"cut in its track fragment header", built.lastIndex + 20, built.lastIndex},
        {"cut in its track run", built.lastIndex + 40, built.lastIndex},
        {"cut after its whole index", built.lastMedia, built.lastMedia},
        {"cut in the last media box", whole.size() - 10, whole.size() - 10},
        {"cut inside the last media box's header", built.lastMedia + 3, built.lastMedia},
        {"cut in the movie index", movie + 30, movie},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = whole.substr(0, c.length);
        uint64_t playableEnd = 0;
        EXPECT_EQ(checkMp4Index(sourceOf(file), file.size(), {}, &playableEnd), Mp4IndexVerdict::Sound);
        EXPECT_EQ(playableEnd, c.playableEnd);
        EXPECT_EQ(checkMp4Index(sourceOf(file), file.size()), Mp4IndexVerdict::Sound) << "the length is optional";
    }
}

// The stop is asked before a payload that the read of its box's header did not bring: a check
// stopped after a header reads no payload, so it ends within one read of being stopped.
TEST(Mp4IndexCheck, TheStopIsAskedBeforeAPayloadThatNeedsARead)
{
    const std::string trackHeader = box("tkhd", word(0) + word(0) + word(0) + word(1) + std::string(68, '\0'));
    // A movie index larger than what one read brings along.
    const std::string file = box("ftyp", "isom" + word(512) + "isomiso2") +
                             box("moov", box("trak", trackHeader) + box("free", std::string(20000, '\0')));
    std::vector<std::pair<uint64_t, size_t>> reads;
    const auto stop = [&reads] { return !reads.empty(); };
    EXPECT_EQ(checkMp4Index(sourceOf(file, &reads), file.size(), stop), Mp4IndexVerdict::TimedOut);
    ASSERT_EQ(reads.size(), 1u) << "the read of the first boxes, and no payload read after the stop";
    EXPECT_EQ(reads[0].first, 0u);
    EXPECT_LT(reads[0].second, file.size());

    reads.clear();
    EXPECT_EQ(checkMp4Index(sourceOf(file, &reads), file.size()), Mp4IndexVerdict::Sound);
    EXPECT_EQ(reads.size(), 2u) << "the rest of the movie index in one more read";
}

// A slow medium charges by the read: each fragment's index, with the header of its media box,
// comes in one read, and the media is skipped.
TEST(Mp4IndexCheck, EachFragmentTakesOneRead)
{
    const std::string trackHeader = box("tkhd", word(0) + word(0) + word(0) + word(1) + std::string(68, '\0'));
    std::string file = box("ftyp", "isom" + word(512) + "isomiso2") + box("moov", box("trak", trackHeader));
    std::vector<uint64_t> fragments;
    const std::string index = box("traf", box("tfhd", word(0) + word(1)) + box("trun", word(0) + word(0)));
    for (int count = 0; count < 20; ++count) {
        fragments.push_back(file.size());
        file += box("moof", index) + box("mdat", std::string(20000, '\x5a'));
    }
    std::vector<std::pair<uint64_t, size_t>> reads;
    uint64_t playableEnd = 0;
    EXPECT_EQ(checkMp4Index(sourceOf(file, &reads), file.size(), {}, &playableEnd), Mp4IndexVerdict::Sound);
    EXPECT_EQ(playableEnd, file.size());
    ASSERT_EQ(reads.size(), fragments.size()) << "the first read brings the movie index along";
    for (size_t fragment = 1; fragment < fragments.size(); ++fragment)
        EXPECT_EQ(reads[fragment].first, fragments[fragment]);
}

} // namespace
} // namespace calorix
