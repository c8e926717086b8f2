/*
 * Rewrites a JPEG so that its parameter block is stored at a length and under a model name that a
 * test picks. withStoredBlock goes through the segment runs after the EXIF segment, passes the
 * payloads of other runs on as they are, and decodes, alters, re-encodes and resizes the parameter
 * block; what lies before those runs and the picture data come straight from the input.
 * parameterPayloadOf reads a payload back. Both throw std::invalid_argument when readExifBlock
 * turns the file down.
 */
#include "calorix/testsupport/StoredBlockForms.h"

#include "calorix/common/ParamBlockWords.h"
#include "calorix/fileanalysis/ExifBlock.h"
#include "calorix/fileanalysis/JpegLayout.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace calorix::testsupport {

namespace stored_block_forms {

using fileanalysis::ParamBlock;

const uint8_t* bytesOf(const std::string& file)
{
    return reinterpret_cast<const uint8_t*>(file.data());
}

// Writes exifEnd only on success; it is also the offset from which the runs are read.
std::vector<fileanalysis::SegmentRun> runsOf(const std::string& file, uint64_t* exifEnd)
{
    fileanalysis::ExifBlock exif;
    if (!fileanalysis::readExifBlock(bytesOf(file), file.size(), exif))
        throw std::invalid_argument("not a JPEG with an EXIF segment first");
    *exifEnd = exif.segmentEnd;
    return fileanalysis::readSegmentRuns(bytesOf(file), file.size(), exif.segmentEnd);
}

// The caller keeps offset + 4 within the block. The copy works at any alignment and stores the
// value in the host's byte order.
void putWord(ParamBlock& block, size_t offset, int32_t value)
{
    std::memcpy(block.bytes() + offset, &value, 4);
}

} // namespace stored_block_forms

// The last number of a case is the length of the form its block is encoded in. A stored length
// that is itself a form's wins over the model name; 2030 and 2016 are no form's length, so the
// name decides, giving 2024 and 2022.
std::vector<StoredBlockCase> storedBlockCases()
{
    const std::string standardRule = "QXa-05"; // on no form list, not B, C or D: 2024
    const std::string legacyRule = "D-4";      // 2022
    return {
        {"2022 under a 2024 name", standardRule, 2022, 2022}, {"2024 under a D name", legacyRule, 2024, 2024},
        {"2132 under a 2024 name", standardRule, 2132, 2132}, {"2236 under a 2024 name", standardRule, 2236, 2236},
        {"2030 under a 2024 name", standardRule, 2030, 2024}, {"2016 under a D name", legacyRule, 2016, 2022},
    };
}

// Many values name their own place (offset 1516 holds 1516, word 128 holds 1128), so a word that
// lands elsewhere can be recognised.
void setWordsOnlySomeFormsStore(fileanalysis::ParamBlock& block, size_t noteLength)
{
    using stored_block_forms::putWord;
    const int32_t paletteBaseHueBrightnessSaturation[] = {2, 30, 40, 50};
    for (size_t i = 0; i < 4; ++i)
        putWord(block, 1500 + 4 * i, paletteBaseHueBrightnessSaturation[i]);
    putWord(block, 1516, 1516);
    putWord(block, 1520, 1520);
    const char furtherText[] = "further text kept by the camera";
    // sizeof counts the closing zero, so 32 bytes are written, up to offset 1556.
    std::memcpy(block.bytes() + 1524, furtherText, sizeof furtherText);
    putWord(block, 1572, 0x0702);
    putWord(block, 1576, 1576);
    putWord(block, 1580, 1580);
    // Cleared first so that a short note is followed by zeros; a note of 1000 or more fills the
    // area and has none.
    std::memset(block.imagePart + 100, 0, 1000);
    for (size_t i = 0; i < std::min<size_t>(noteLength, 1000); ++i)
        block.imagePart[100 + i] = static_cast<uint8_t>('a' + i % 26);
    int32_t* words = block.measure.words;
    for (const int word : {128, 129, 131, 132, 133, 134, 135})
        words[word] = 1000 + word;
    for (int word = BlockWord::FocalCorrectionScale; word <= BlockWord::DivisorSwitchTemperature; ++word)
        words[word] = 1000 + word;
    words[BlockWord::AtmosphericTransmittance] = 87;
    words[BlockWord::OpticalTransmittance] = 93;
}

std::string withStoredBlock(const std::string& file, const StoredBlockCase& c, size_t noteLength)
{
    uint64_t exifEnd = 0;
    const std::vector<fileanalysis::SegmentRun> runs = stored_block_forms::runsOf(file, &exifEnd);
    std::vector<uint8_t> out(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(exifEnd));
    for (const fileanalysis::SegmentRun& run : runs) {
        if (run.marker != fileanalysis::JpegMarker::Parameters) {
            fileanalysis::appendTypedSegments(out, run.marker, run.payload);
            continue;
        }
        fileanalysis::ParamBlock block = fileanalysis::ParamBlock::forReading();
        fileanalysis::decodePictureBlock(run.payload.data(), run.payload.size(), block);
        // Without this the tail of a longer old name would remain behind a shorter new one.
        std::memset(block.imagePart, 0, fileanalysis::ParamBlock::kModelSize);
        std::memcpy(block.imagePart, c.model.data(), std::min(c.model.size(), fileanalysis::ParamBlock::kModelSize));
        setWordsOnlySomeFormsStore(block, noteLength);
        // The length is asked first, and the model only when no form has that length.
        const std::optional<fileanalysis::PictureBlockForm> form =
            fileanalysis::pictureBlockFormOfLength(c.storedLength);
        const std::vector<uint8_t> stored =
            fileanalysis::encodePictureBlockAs(block, form ? *form : fileanalysis::pictureBlockFormFor(c.model));
        // Makes up the difference between form and stored length: 2024 bytes stored as 2030 gain
        // six zeros, 2022 stored as 2016 lose their last six.
        fileanalysis::appendTypedSegments(out, run.marker, resizedPayload(stored, c.storedLength));
    }
    // This offset belongs to the input file, not to out, whose segments may have changed length.
    const uint64_t picture = fileanalysis::pictureDataStart(stored_block_forms::bytesOf(file), file.size());
    out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(picture), file.end());
    return std::string(out.begin(), out.end());
}

// Gives the first parameter run's payload, or an empty vector when there is none.
std::vector<uint8_t> parameterPayloadOf(const std::string& file)
{
    uint64_t exifEnd = 0;
    for (const fileanalysis::SegmentRun& run : stored_block_forms::runsOf(file, &exifEnd)) {
        if (run.marker == fileanalysis::JpegMarker::Parameters)
            return run.payload;
    }
    return {};
}

std::vector<uint8_t> resizedPayload(std::vector<uint8_t> payload, uint64_t length)
{
    payload.resize(length, 0);
    return payload;
}

} // namespace calorix::testsupport
