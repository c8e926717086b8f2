// Drives the stored block forms, the side-data list codecs and the EXIF block with fuzz input:
// decoding may not read past the payload, and what is decoded must encode and decode to itself.

#include "FuzzChecks.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/fileanalysis/ExifBlock.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/fileanalysis/SideLists.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace calorix::fileanalysis;
using fuzzing::require;

namespace {

// Arbitrary bytes need not be a well-formed list, so the payload is not compared with its
// encoding. The first encoding is the reference: decoding it must give the same count and encode
// to the same bytes.
template <typename Item> void roundTripList(const uint8_t* payload, size_t size)
{
    SideList<Item> list;
    list.decode(payload, size);
    const std::vector<uint8_t> encoded = list.encode();
    SideList<Item> again;
    again.decode(encoded.data(), encoded.size());
    require(again.count() == list.count());
    require(again.encode() == encoded);
    // What a caller hands back is copied the same way.
    SideList<Item> assigned;
    // The list's own items must be accepted, also when there are none.
    require(assigned.assign(list.items(), list.count()));
    require(assigned.encode() == encoded);
}

std::string modelFrom(uint8_t choice)
{
    const auto rows = calorix::catalogue::familyRows(calorix::FamilyTable::FileAnalysis);
    // Values from 240 up give a single letter A to E instead of a catalogue model: 241 % 5 = 1
    // gives B.
    return choice < 240 ? rows[choice % rows.size()].model : std::string(1, static_cast<char>('A' + choice % 5));
}

} // namespace

// The first byte picks the codec and the rest from the third byte on is the payload. The second
// byte chooses the model for the frame block and is skipped by the other cases, so the payload
// starts at the same place for all of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both leading bytes must exist, or size - 2 would wrap around. A payload of length zero is
    // allowed.
    if (size < 2)
        return 0;
    const uint8_t choice = data[0];
    const uint8_t* payload = data + 2;
    const size_t length = size - 2;
    switch (choice % 6) {
    case 0: {
        ParamBlock block = ParamBlock::forReading();
        const std::optional<PictureBlockForm> kept = decodePictureBlock(payload, length, block);
        const std::vector<uint8_t> stored = encodePictureBlock(block, kept);
        // The form's numeric value is its size in bytes. When the payload matched no form, the
        // block's model decides which one is written.
        require(stored.size() == static_cast<size_t>(kept ? *kept : pictureBlockFormFor(block.model())));
        // A payload in one of the stored forms is written back byte for byte.
        require(!kept || std::equal(stored.begin(), stored.end(), payload));
        ParamBlock again = ParamBlock::forReading();
        // Whatever the first payload was, the stored bytes are in a known form, so this decode
        // must recognise them.
        const std::optional<PictureBlockForm> keptAgain = decodePictureBlock(stored.data(), stored.size(), again);
        require(keptAgain.has_value() && encodePictureBlock(again, keptAgain) == stored);
        break;
    }
    case 1: {
        const std::string model = modelFrom(data[1]);
        calorix::thermo::MeasureParamBlock block = frameBlockForReading();
        // The payload may have any length, so only the re-encoded bytes serve as the reference for
        // the second pass.
        decodeFrameBlock(payload, length, model, block);
        const std::vector<uint8_t> stored = encodeFrameBlock(block, model);
        calorix::thermo::MeasureParamBlock again = frameBlockForReading();
        decodeFrameBlock(stored.data(), stored.size(), model, again);
        require(encodeFrameBlock(again, model) == stored);
        break;
    }
    case 2:
        roundTripList<FileVLMarkInfo>(payload, length);
        break;
    case 3:
        roundTripList<FileAnalyserInfo>(payload, length);
        break;
    case 4:
        roundTripList<FileDoodleInfo>(payload, length);
        break;
    case 5: {
        // The payload as an EXIF segment right after the start marker.
        std::vector<uint8_t> file = {0xff, 0xd8, 0xff, 0xe1};
        // The segment marker is already in place, so the payload's first two bytes are read as the
        // segment length.
        file.insert(file.end(), payload, payload + length);
        ExifBlock block;
        if (!readExifBlock(file.data(), file.size(), block))
            break;
        GpsVersionText version = {};
        FileExifInfo info = defaultFileExifInfo();
        fillExifInfo(block.entries, version, info);
        const auto segment = buildExifSegment(exifSaveInfoFrom(info));
        // Getting no segment is an accepted outcome. One that is built must read back and carry
        // the format marker, even if the fuzzed segment had none.
        if (!segment)
            break;
        std::vector<uint8_t> rebuilt = {0xff, 0xd8};
        rebuilt.insert(rebuilt.end(), segment->begin(), segment->end());
        ExifBlock again;
        require(readExifBlock(rebuilt.data(), rebuilt.size(), again) && again.hasFormatMarker);
        break;
    }
    }
    return 0;
}
