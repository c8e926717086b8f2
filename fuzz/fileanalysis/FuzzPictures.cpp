/*
 * Builds a JPEG file from fuzz input in one of three modes chosen by the first byte. Two of them
 * wrap their content between a start marker with an EXIF segment and a fixed ending. The
 * structured one fills a parameter block, then appends parameter, curve, Y16 and side-data
 * segments in that order. Its helpers draw from one shared reader, so the order of reads is the
 * input format: moving one changes what an existing input builds.
 */
#include "FuzzPictures.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/fileanalysis/ExifBlock.h"
#include "calorix/fileanalysis/JpegLayout.h"
#include "calorix/fileanalysis/ParamBlock.h"

#include <cstring>
#include <string>

namespace calorix::fileanalysis::fuzzing {

namespace {

const uint8_t kPicture[] = {0xff, 0xdb, 0x00, 0x03, 0x00, 0xff, 0xd9};

std::vector<uint8_t> markerExif()
{
    // Fields not set below stay zero. The result is dereferenced directly, so buildExifSegment
    // must give a segment for these values.
    ExifSaveInfo info{};
    info.orientation = -1;
    info.xResolution = -1;
    info.yResolution = -1;
    info.resolutionUnit = -1;
    info.altitudeRef = -1;
    return *buildExifSegment(info);
}

std::vector<uint8_t> bytesFrom(ByteReader& input, uint64_t count)
{
    std::vector<uint8_t> bytes;
    // A short input gives a shorter payload: 100 bytes wanted with 7 left gives 7.
    input.readBytes(bytes, std::min(count, input.remaining()));
    return bytes;
}

std::vector<uint8_t> structuredSegments(ByteReader& input)
{
    const auto rows = catalogue::familyRows(FamilyTable::FileAnalysis);
    const uint8_t choice = input.u8();
    std::string model = choice < 250 ? rows[choice % rows.size()].model : std::string(choice % 13, 'C');
    ParamBlock block = ParamBlock::forBuilding();
    std::memcpy(block.imagePart, model.data(), std::min(model.size(), ParamBlock::kModelSize));
    const int width = input.u8() % 33;
    const int height = input.u8() % 33;
    block.measure.words[BlockWord::Width] = width;
    block.measure.words[BlockWord::Height] = height;
    block.measure.words[BlockWord::Emissivity] = 95;
    block.measure.words[BlockWord::Humidity] = 70;
    block.measure.words[BlockWord::GainCoefficient] = 78;
    const uint8_t wordCount = input.u8() % 32;
    for (int i = 0; i < wordCount; ++i) {
        // The index counts 4-byte words, so the copy stays inside the block, but it may replace
        // the width or height set above. The Y16 length below keeps using the local ones, so the
        // two can disagree.
        const uint16_t word = input.u16() % (sizeof(ParamBlock) / 4);
        const int32_t value = input.i32();
        std::memcpy(block.bytes() + 4 * word, &value, 4);
    }

    std::vector<uint8_t> segments;
    appendTypedSegments(segments, JpegMarker::Parameters, encodePictureBlock(block, std::nullopt));
    const uint16_t curveCount = input.u16() % 4096;
    int value = input.i16();
    const int step = static_cast<int8_t>(input.u8());
    std::vector<uint8_t> curve;
    // Only the low 16 bits of value are stored, low byte first, so a curve can wrap: 32767 with
    // step 1 is followed by -32768.
    for (int i = 0; i < curveCount; ++i, value += step) {
        curve.push_back(static_cast<uint8_t>(value));
        curve.push_back(static_cast<uint8_t>(value >> 8));
    }
    appendTypedSegments(segments, JpegMarker::Curve, curve);
    // Up to three bytes too many: a 4 x 2 frame asks for 16 to 19 bytes, so odd lengths and a
    // spare value both occur.
    appendTypedSegments(segments, JpegMarker::Y16, bytesFrom(input, 2ull * width * height + input.u8() % 4));
    for (uint16_t marker = JpegMarker::VisibleMarks; marker <= JpegMarker::Custom; ++marker)
        appendTypedSegments(segments, marker, bytesFrom(input, input.u8()));
    return segments;
}

} // namespace

std::vector<uint8_t> pictureFromInput(ByteReader& input)
{
    const uint8_t mode = input.u8() % 3;
    if (mode == 0)
        return bytesFrom(input, input.remaining());
    std::vector<uint8_t> file = {0xff, 0xd8};
    const std::vector<uint8_t> exif = markerExif();
    file.insert(file.end(), exif.begin(), exif.end());
    const std::vector<uint8_t> rest = mode == 1 ? bytesFrom(input, input.remaining()) : structuredSegments(input);
    file.insert(file.end(), rest.begin(), rest.end());
    file.insert(file.end(), kPicture, kPicture + sizeof kPicture);
    return file;
}

} // namespace calorix::fileanalysis::fuzzing
