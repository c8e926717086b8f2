/*
 * Builds the tests' MP4 files from generated H.264 units and reads files back as bytes for tests
 * to patch or cut.
 */
#include "DecodrixFixtures.h"

#include "calorix/testsupport/MediaFixtures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace decodrix::testing {

std::string writePlainMp4(const calorix::testsupport::TempDir& dir, const std::string& name,
                          const PlainVideoRecipe& recipe)
{
    calorix::testsupport::quietMediaLogs();
    calorix::testsupport::H264UnitMaker maker(recipe.width, recipe.height, recipe.frameRate);
    std::vector<calorix::testsupport::MediaBytes> units;
    // Frame 0 is a key frame; 10 frames at interval 4 have keys at 0, 4 and 8. keyInterval must
    // not be 0.
    for (int i = 0; i < recipe.frames; ++i)
        units.push_back(maker.next(i % recipe.keyInterval == 0));
    const std::string path = dir.filePath(name);
    if (!calorix::testsupport::writeH264File(path, "mp4", units, recipe.width, recipe.height, recipe.frameRate))
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::vector<uint8_t> fileBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty vector, with no exception.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace decodrix::testing
