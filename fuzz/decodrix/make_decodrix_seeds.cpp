// Writes the fuzz seeds: six 32 x 24 H.264 pictures (a key frame every three) as MP4 with the
// index at the end, the same with the index in front, fragmented MP4 and Matroska.
// Usage: decodrix_fuzz_seeds <folder>
#include "calorix/testsupport/MediaFixtures.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace calorix::testsupport;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    quietMediaLogs();
    const std::string folder = argv[1];
    H264UnitMaker maker(32, 24, 25);
    std::vector<MediaBytes> units;
    for (int i = 0; i < 6; ++i)
        units.push_back(maker.next(i % 3 == 0));
    const std::string plain = folder + "/plain.mp4";
    const bool ok = writeH264File(plain, "mp4", units, 32, 24, 25) &&
                    remuxMediaFile(plain, folder + "/faststart.mp4", "mp4", {{"movflags", "faststart"}}) &&
                    remuxMediaFile(plain, folder + "/fragmented.mp4", "mp4",
                                   {{"movflags", "frag_keyframe+empty_moov+default_base_moof"}}) &&
                    remuxMediaFile(plain, folder + "/matroska.mkv", "matroska");
    if (!ok)
        std::fprintf(stderr, "writing the seeds failed\n");
    return ok ? 0 : 1;
}
