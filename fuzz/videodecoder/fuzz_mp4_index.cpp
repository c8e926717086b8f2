// The check of an MP4 file's box structure (the decoder's and Decodrix's), over the input taken as a whole file and
// as the payload of a movie index and of a fragment index after a valid file type box.
#include "calorix/common/Mp4IndexCheck.h"

#include <cstdint>
#include <cstring>
#include <string>

using namespace calorix;

namespace {

void check(const std::string& file)
{
    const auto source = [&file](uint64_t offset, void* buffer, size_t length) {
        if (offset > file.size() || length > file.size() - offset)
            __builtin_trap(); // the check reads only what the file holds
        std::memcpy(buffer, file.data() + offset, length);
        return true;
    };
    if (checkMp4Index(source, file.size()) == Mp4IndexVerdict::TimedOut)
        __builtin_trap(); // nothing asked it to stop
}

std::string box(const char* type, const std::string& payload)
{
    const uint64_t size = payload.size() + 8;
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(char(uint8_t(size >> shift)));
    return bytes + std::string(type, 4) + payload;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    check(input);
    const std::string fileType = box("ftyp", std::string("isom\0\0\2\0isomiso2", 16));
    check(fileType + box("moov", input));
    check(fileType + box("moov", box("trak", box("tkhd", std::string(84, '\1')))) + box("moof", input));
    return 0;
}
