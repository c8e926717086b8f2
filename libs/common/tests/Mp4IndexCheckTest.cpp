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

// The deadline is asked between a box's header and its payload reads too: a check stopped after a
// header reads no payload, so it ends within its deadline and one read.
TEST(Mp4IndexCheck, TheDeadlineIsAskedBetweenHeaderAndPayload)
{
    const BuiltFile built = fragmentedFile();
    const std::string& file = built.bytes;
    std::vector<std::pair<uint64_t, size_t>> reads;
    // Stops as soon as the movie index's header has been read.
    const auto stop = [&reads] { return !reads.empty() && reads.back().first == 24; };
    EXPECT_EQ(checkMp4Index(sourceOf(file, &reads), file.size(), stop), Mp4IndexVerdict::TimedOut);
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.back().first, 24u) << "the movie index's payload is not read";
    EXPECT_EQ(reads.size(), 2u) << "the file type's header and the movie index's header";
}

} // namespace
} // namespace calorix
