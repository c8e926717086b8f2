/*
 * Builds new JPEG files in memory from an old one by exchanging its APP segments. segmentSaveBytes
 * assembles the output piece by piece from a parsed StillFile; replaceExifSegment works on raw
 * bytes, reports a refusal by result code and assigns its output argument only on success.
 */
#include "StillFileSaves.h"

#include "calorix/fileanalysis/JpegLayout.h"

namespace calorix::fileanalysis {

std::vector<uint8_t> segmentSaveBytes(const StillFile& file, const std::vector<uint8_t>& exifSegment)
{
    const uint8_t* old = file.data();
    const uint64_t oldSize = file.size();
    const uint64_t pictureStart = pictureDataStart(old, oldSize);
    const auto payloads = file.record().segmentPayloads();
    // This sum only sizes the reservation, not the contents. Each payload adds 4 bytes per block:
    // 70000 / 65532 + 1 is 2, so 70000 bytes count as 70008.
    uint64_t size = 2 + exifSegment.size() + (oldSize - pictureStart);
    for (const auto& [marker, payload] : payloads)
        size += payload.size() + 4 * (payload.size() / 65532 + 1);
    std::vector<uint8_t> out;
    out.reserve(size);
    out.push_back(0xff);
    out.push_back(0xd8);
    out.insert(out.end(), exifSegment.begin(), exifSegment.end());
    for (const auto& [marker, payload] : payloads)
        appendTypedSegments(out, marker, payload);
    out.insert(out.end(), old + pictureStart, old + oldSize);
    return out;
}

int replaceExifSegment(const std::vector<uint8_t>& file, const ExifSaveInfo& exif, std::vector<uint8_t>& replaced)
{
    if (!isCompleteJpeg(file))
        return FileSaveIncompleteJpeg;
    const std::optional<std::vector<uint8_t>> exifSegment = buildExifSegment(exif);
    if (!exifSegment)
        return FileResultFailed;
    replaced = replaceAppSegments(file, *exifSegment);
    return FileResultOk;
}

} // namespace calorix::fileanalysis
