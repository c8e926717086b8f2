/*
 * Turns the EXIF segment at the head of a picture into a flat list of entries, and builds such a
 * segment anew. On reading, readExifBlock checks the segment's frame and gives readDirectory a
 * span holding just the TIFF data, against which directory and value offsets are checked;
 * fillExifInfo then interprets the raw big-endian bytes. On writing, buildExifSegment collects
 * both directories as NewEntry lists, sizes them with directorySize and only then writes them with
 * writeDirectory. Those two must agree byte for byte, because the GPS directory's offset is
 * computed before anything is written.
 */
#include "calorix/fileanalysis/ExifBlock.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"
#include "calorix/thermo/NumericGuards.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace calorix::fileanalysis {

namespace exif_block {

using namespace TiffTag;
using namespace TiffType;

// The closing zero is part of the comparison, so a value needs at least five bytes to match:
// "OVIR" with its zero does, "OVIRA" does not.
constexpr uint8_t kMarkers[2][5] = {{'*', '*', '*', '*', 0}, {'O', 'V', 'I', 'R', 0}};

// Names the tags whose values fillExifInfo hands out as char pointers. readDirectory ends these in
// a zero byte even when the file gives them a type other than Ascii, so a text field added there
// must be added here too.
bool isTextTag(uint16_t tag)
{
    switch (tag) {
    case LatitudeRef:
    case LongitudeRef:
    case Description:
    case Make:
    case Model:
    case Software:
    case DateTime:
    case RightsHolder:
        return true;
    default:
        return false;
    }
}

bool isFormatMarker(const std::vector<uint8_t>& value)
{
    for (const auto& marker : kMarkers) {
        if (value.size() >= sizeof marker && std::memcmp(value.data(), marker, sizeof marker) == 0)
            return true;
    }
    return false;
}

// Reads the directory at `offset` of the TIFF data; the top level keeps its known tags and
// follows the GPS pointer into a directory whose entries are all kept.
bool readDirectory(const ByteReader& tiff, uint64_t offset, bool isTopLevel, ExifBlock& block)
{
    // Offsets count from the TIFF header, not from the file's start. The entry count is read
    // through its own two-byte span first, because it decides how long the span of 12-byte entries
    // must be.
    ByteReader directory;
    if (!tiff.spanAt(offset, 2, directory))
        return false;
    const uint16_t entryCount = directory.u16(Endian::Big);
    if (!tiff.spanAt(offset + 2, 12ull * entryCount, directory))
        return false;
    for (uint16_t i = 0; i < entryCount; ++i) {
        ExifEntry entry;
        entry.tag = directory.u16(Endian::Big);
        entry.type = directory.u16(Endian::Big);
        entry.count = directory.u32(Endian::Big);
        // The last four bytes are needed in two forms: as raw bytes when the value is stored in
        // place, and as a number when they are an offset. The pointer is taken before u32 moves
        // past them.
        const uint8_t* inlineValue = directory.current();
        entry.valueWord = directory.u32(Endian::Big);
        if (isTopLevel && !isKeptExifTag(entry.tag))
            continue;
        // Only the top level follows the pointer, so the recursion is at most one level deep and a
        // directory that points back at itself cannot loop. The pointer's own entry goes in first,
        // ahead of the entries it leads to.
        if (isTopLevel && entry.tag == GpsPointer) {
            entry.value.assign(inlineValue, inlineValue + 4);
            block.entries.push_back(std::move(entry));
            if (!readDirectory(tiff, block.entries.back().valueWord, false, block))
                return false;
            continue;
        }
        // An unknown type has element size 0, so its value comes out empty and its offset is never
        // followed. The product is taken in 64 bits: the largest count times 8 does not overflow.
        const uint64_t size = tiffElementSize(entry.type) * entry.count;
        if (size <= 4) {
            entry.value.assign(inlineValue, inlineValue + size);
        } else {
            ByteReader value;
            // The span is checked before the bytes are copied, so a huge count in a damaged file
            // fails here and does not first lead to a huge allocation.
            if (!tiff.spanAt(entry.valueWord, size, value) || !value.readBytes(entry.value, size))
                return false;
        }
        // Tested on the bytes as stored, before a missing zero is added below: "OVIR" with a count
        // of 4 does not mark the format.
        if (entry.tag == RightsHolder && isFormatMarker(entry.value))
            block.hasFormatMarker = true;
        if ((entry.type == Ascii || isTextTag(entry.tag)) && (entry.value.empty() || entry.value.back() != 0))
            entry.value.push_back(0);
        block.entries.push_back(std::move(entry));
    }
    return true;
}

// Bytes past the end of the value count as zero, so short or empty values need no check by the
// callers. The bytes 00 06 give 6 at width 2; a lone 01 gives 0x0100, which is 256.
uint32_t bigEndianAt(const std::vector<uint8_t>& value, size_t offset, size_t width)
{
    uint32_t result = 0;
    for (size_t i = 0; i < width; ++i)
        result = (result << 8) | (offset + i < value.size() ? value[offset + i] : 0);
    return result;
}

uint32_t rationalNumerator(const std::vector<uint8_t>& value, size_t index)
{
    return bigEndianAt(value, 8 * index, 4);
}

uint32_t rationalDenominator(const std::vector<uint8_t>& value, size_t index)
{
    return bigEndianAt(value, 8 * index + 4, 4);
}

// The whole part of fraction `index`, each fraction taking eight bytes: 145/2 gives 72. A zero
// denominator, which is also what a missing fraction reads as, gives 0.
int32_t integerRational(const std::vector<uint8_t>& value, size_t index)
{
    const uint32_t denominator = rationalDenominator(value, index);
    return denominator == 0 ? 0 : static_cast<int32_t>(rationalNumerator(value, index) / denominator);
}

double realRational(const std::vector<uint8_t>& value, size_t index)
{
    const uint32_t denominator = rationalDenominator(value, index);
    return denominator == 0 ? 0.0 : static_cast<double>(rationalNumerator(value, index)) / denominator;
}

// Counts the closing zero, which readDirectory guarantees for text tags: "OVIR" has length 5 and
// an empty text length 1.
int32_t textLength(const ExifEntry& entry)
{
    return static_cast<int32_t>(entry.value.size());
}

const char* text(const ExifEntry& entry)
{
    return reinterpret_cast<const char*>(entry.value.data());
}

// An entry to be written.
struct NewEntry {
    // The count is in elements of the type, not bytes: three rationals have count 3 and 24 value
    // bytes. The value is already big-endian, since writeDirectory copies it unchanged.
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    std::vector<uint8_t> value;
};

// The text must not be null and must end in a zero, which is stored and counted. Up to three
// characters therefore fit inside the entry itself.
NewEntry textEntry(uint16_t tag, const char* text)
{
    std::vector<uint8_t> value(text, text + std::strlen(text) + 1);
    const auto count = static_cast<uint32_t>(value.size());
    return {tag, Ascii, count, std::move(value)};
}

// Keeps the low 16 bits of the number. The two bytes come first in the entry's four-byte field and
// writeDirectory fills the rest: 72 is stored as 00 48 00 00.
NewEntry shortEntry(uint16_t tag, int32_t number)
{
    return {tag, Short, 1, {static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)}};
}

// Numerators keep their low 32 bits, so only 0..4294967295 is stored as given; over 10000 that
// reaches 429496.7295.
NewEntry rationalEntry(uint16_t tag, std::initializer_list<std::pair<int64_t, uint32_t>> fractions)
{
    std::vector<uint8_t> value;
    ByteWriter writer(value);
    for (const auto& [numerator, denominator] : fractions) {
        writer.writeU32(static_cast<uint32_t>(numerator), Endian::Big);
        writer.writeU32(denominator, Endian::Big);
    }
    return {tag, Rational, static_cast<uint32_t>(fractions.size()), std::move(value)};
}

// A value with four decimal places, truncated toward zero, as numerator over 10000. A product within
// rounding error of a whole number is that number: 12.3456 read from 123456/10000 gives
// 123455.99999999999 and must not lose a ten-thousandth each time a file is saved again.
std::pair<int64_t, uint32_t> tenThousandths(double value)
{
    const double scaled = value * 10000.0;
    const double nearest = std::round(scaled);
    // The tolerance grows with the number, as rounding error does, but never falls below 1e-7. For
    // 123456 it is about 0.012, so 123455.99999999999 becomes 123456, while 12.34567 scales to
    // 123456.7 and is cut to 123456.
    const bool isWhole = std::fabs(scaled - nearest) <= 1e-7 * std::max(1.0, std::fabs(nearest));
    return {thermo::truncateSaturating<int64_t>(isWhole ? nearest : scaled), 10000};
}

// Two bytes of entry count, 12 per entry and four for the next directory's offset, then the values
// that do not fit in their entries. A Short and a five-byte text take 6 + 24 + 5 = 35 bytes.
uint64_t directorySize(const std::vector<NewEntry>& entries)
{
    uint64_t size = 6 + 12 * entries.size();
    for (const NewEntry& entry : entries)
        size += entry.value.size() > 4 ? entry.value.size() : 0;
    return size;
}

// A directory at TIFF offset `offset`: its entries, then its values longer than four bytes.
void writeDirectory(ByteWriter& writer, uint64_t offset, const std::vector<NewEntry>& entries)
{
    // The first long value stands right behind the entries and the closing offset: with three
    // entries at offset 8 that is 8 + 6 + 36 = 50. Each long value moves the offset on by its
    // size, so the last loop must write them in the same order as this one.
    uint64_t valueOffset = offset + 6 + 12 * entries.size();
    writer.writeU16(static_cast<uint16_t>(entries.size()), Endian::Big);
    for (const NewEntry& entry : entries) {
        writer.writeU16(entry.tag, Endian::Big);
        writer.writeU16(entry.type, Endian::Big);
        writer.writeU32(entry.count, Endian::Big);
        if (entry.value.size() > 4) {
            writer.writeU32(static_cast<uint32_t>(valueOffset), Endian::Big);
            valueOffset += entry.value.size();
        } else {
            writer.writeBytes(entry.value);
            writer.writeZeros(4 - entry.value.size());
        }
    }
    // A next-directory offset of zero ends the chain; the GPS directory is reached through its
    // pointer instead.
    writer.writeU32(0, Endian::Big);
    for (const NewEntry& entry : entries) {
        if (entry.value.size() > 4)
            writer.writeBytes(entry.value);
    }
}

} // namespace exif_block

bool isKeptExifTag(uint16_t tag)
{
    using namespace TiffTag;
    switch (tag) {
    case Description:
    case Make:
    case Model:
    case Orientation:
    case XResolution:
    case YResolution:
    case ResolutionUnit:
    case Software:
    case DateTime:
    case RightsHolder:
    case GpsPointer:
        return true;
    default:
        // Takes in GPS tags 0 to 6 when they stand directly in directory 0; the tag is unsigned,
        // so no lower bound is needed.
        return tag <= Altitude;
    }
}

uint64_t tiffElementSize(uint16_t type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
        return 1;
    case 3:
    case 8:
        return 2;
    case 4:
    case 9:
    case 11:
        return 4;
    case 5:
    case 10:
    case 12:
        return 8;
    default:
        return 0;
    }
}

bool readExifBlock(const uint8_t* file, uint64_t size, ExifBlock& block)
{
    using namespace exif_block;
    // Clears what an earlier read left. After a failure the block may still hold the entries read
    // up to that point, so callers must go by the return value.
    block = ExifBlock();
    ByteReader reader(file, size);
    uint8_t header[sizeof kExifHeader];
    reader.skip(2);
    const uint16_t marker = reader.u16(Endian::Big);
    const uint16_t length = reader.u16(Endian::Big);
    if (!reader.readBytes(header, sizeof header) || marker != 0xffe1 ||
        std::memcmp(header, kExifHeader, sizeof header) != 0)
        return false;
    // The length counts itself and the six bytes before the TIFF header.
    ByteReader tiff;
    // The smallest length, 16, is 2 for itself, 6 for "Exif" and its zeros and 8 for the TIFF
    // header; testing it first keeps the subtraction from wrapping. A length of 200 gives 192 TIFF
    // bytes from offset 12, ending at 204, which is also segmentEnd.
    if (length < 16 || !reader.spanAt(kExifTiffStart, length - 8u, tiff))
        return false;
    block.segmentEnd = 4u + length;
    return readDirectory(tiff, 8, true, block);
}

// Fields without an entry keep what the caller put there, and of repeated tags the last one wins.
// The text pointers hold only while the entries' value buffers and `gpsVersion` live unchanged.
void fillExifInfo(const std::vector<ExifEntry>& entries, GpsVersionText& gpsVersion, FileExifInfo& out)
{
    using namespace exif_block;
    for (const ExifEntry& entry : entries) {
        const std::vector<uint8_t>& value = entry.value;
        switch (entry.tag) {
        case Description:
            out.descriptionLength = textLength(entry);
            out.description = text(entry);
            break;
        case Make:
            out.makeLength = textLength(entry);
            out.make = text(entry);
            break;
        case Model:
            out.modelLength = textLength(entry);
            out.model = text(entry);
            break;
        case Orientation:
            out.orientation = static_cast<int32_t>(bigEndianAt(value, 0, 2));
            break;
        case XResolution:
            out.xResolution = integerRational(value, 0);
            break;
        case YResolution:
            out.yResolution = integerRational(value, 0);
            break;
        case ResolutionUnit:
            out.resolutionUnit = static_cast<int32_t>(bigEndianAt(value, 0, 2));
            break;
        case Software:
            out.softwareLength = textLength(entry);
            out.software = text(entry);
            break;
        case DateTime:
            out.dateTimeLength = textLength(entry);
            out.dateTime = text(entry);
            break;
        case RightsHolder:
            out.rightsHolderLength = textLength(entry);
            out.rightsHolder = text(entry);
            break;
        case GpsPointer:
            out.hasGps = 1;
            break;
        case GpsVersion:
            for (size_t i = 0; i < 4; ++i) {
                gpsVersion[2 * i] = static_cast<char>(i < value.size() ? value[i] : 0);
                gpsVersion[2 * i + 1] = i < 3 ? '.' : '\0';
            }
            out.gpsVersionLength = sizeof gpsVersion;
            out.gpsVersion = gpsVersion;
            break;
        case LatitudeRef:
            out.latitudeRefLength = textLength(entry);
            out.latitudeRef = text(entry);
            break;
        case Latitude:
            out.latitudeDegrees = integerRational(value, 0);
            out.latitudeMinutes = integerRational(value, 1);
            out.latitudeSeconds = realRational(value, 2);
            break;
        case LongitudeRef:
            out.longitudeRefLength = textLength(entry);
            out.longitudeRef = text(entry);
            break;
        case Longitude:
            out.longitudeDegrees = integerRational(value, 0);
            out.longitudeMinutes = integerRational(value, 1);
            out.longitudeSeconds = realRational(value, 2);
            break;
        case AltitudeRef:
            out.altitudeRef = value.empty() ? 0 : value[0];
            break;
        case Altitude:
            out.altitude = realRational(value, 0);
            break;
        default:
            break;
        }
    }
}

FileExifInfo defaultFileExifInfo()
{
    FileExifInfo info{};
    info.xResolution = 72;
    info.yResolution = 72;
    info.resolutionUnit = 2;
    // A negative reference makes buildExifSegment leave out both altitude entries; 0 would write
    // them.
    info.altitudeRef = -1;
    return info;
}

// The text lengths are not carried over, because buildExifSegment measures each text up to its
// zero. The result borrows the texts and must not outlive them.
ExifSaveInfo exifSaveInfoFrom(const FileExifInfo& info)
{
    ExifSaveInfo save{};
    save.description = info.description;
    save.make = info.make;
    save.model = info.model;
    save.orientation = info.orientation;
    save.xResolution = info.xResolution;
    save.yResolution = info.yResolution;
    save.resolutionUnit = info.resolutionUnit;
    save.software = info.software;
    save.dateTime = info.dateTime;
    save.rightsHolder = info.rightsHolder;
    save.hasGps = info.hasGps;
    save.gpsVersion = info.gpsVersion;
    save.latitudeRef = info.latitudeRef;
    save.latitudeDegrees = info.latitudeDegrees;
    save.latitudeMinutes = info.latitudeMinutes;
    save.latitudeSeconds = info.latitudeSeconds;
    save.longitudeRef = info.longitudeRef;
    save.longitudeDegrees = info.longitudeDegrees;
    save.longitudeMinutes = info.longitudeMinutes;
    save.longitudeSeconds = info.longitudeSeconds;
    save.altitudeRef = info.altitudeRef;
    save.altitude = info.altitude;
    return save;
}

std::optional<std::vector<uint8_t>> buildExifSegment(const ExifSaveInfo& info)
{
    using namespace exif_block;
    // Entries are added in rising tag order, as TIFF requires, so a new tag has to go in at its
    // place. Null texts and negative numbers leave their entry out.
    std::vector<NewEntry> top;
    const auto addText = [](std::vector<NewEntry>& entries, uint16_t tag, const char* text) {
        if (text != nullptr)
            entries.push_back(textEntry(tag, text));
    };
    const auto resolution = [](int32_t value) { return value == 0 ? 96 : value; };
    addText(top, Description, info.description);
    addText(top, Make, info.make);
    addText(top, Model, info.model);
    if (info.orientation >= 0)
        top.push_back(shortEntry(Orientation, info.orientation));
    if (info.xResolution >= 0)
        top.push_back(rationalEntry(XResolution, {{resolution(info.xResolution), 1}}));
    if (info.yResolution >= 0)
        top.push_back(rationalEntry(YResolution, {{resolution(info.yResolution), 1}}));
    if (info.resolutionUnit >= 0)
        top.push_back(shortEntry(ResolutionUnit, info.resolutionUnit));
    addText(top, Software, info.software);
    addText(top, DateTime, info.dateTime);
    // Written whatever `info` names as rights holder, so that isFormatMarker recognises the
    // segment when it is read again.
    top.push_back(textEntry(RightsHolder, "****"));

    std::vector<NewEntry> gps;
    const bool hasGps = info.hasGps > 0;
    if (hasGps) {
        // Must stay the last entry of `top`, because the offset is filled in through top.back().
        // Its four placeholder bytes already have the final size, so directorySize(top) holds
        // before and after.
        top.push_back({GpsPointer, Long, 1, {0, 0, 0, 0}}); // its offset is known once laid out
        // "2.2.0.0": the digits at positions 1, 3, 5 and 7, as characters.
        if (info.gpsVersion != nullptr && std::strlen(info.gpsVersion) == 7) {
            const char* version = info.gpsVersion;
            gps.push_back({GpsVersion,
                           Byte,
                           4,
                           {static_cast<uint8_t>(version[0]), static_cast<uint8_t>(version[2]),
                            static_cast<uint8_t>(version[4]), static_cast<uint8_t>(version[6])}});
        }
        // The reference decides for the whole coordinate: without it the degrees, minutes and
        // seconds are not written either.
        if (info.latitudeRef != nullptr) {
            addText(gps, LatitudeRef, info.latitudeRef);
            gps.push_back(rationalEntry(
                Latitude,
                {{info.latitudeDegrees, 1}, {info.latitudeMinutes, 1}, tenThousandths(info.latitudeSeconds)}));
        }
        if (info.longitudeRef != nullptr) {
            addText(gps, LongitudeRef, info.longitudeRef);
            gps.push_back(rationalEntry(
                Longitude,
                {{info.longitudeDegrees, 1}, {info.longitudeMinutes, 1}, tenThousandths(info.longitudeSeconds)}));
        }
        if (info.altitudeRef >= 0) {
            gps.push_back({AltitudeRef, Byte, 1, {static_cast<uint8_t>(info.altitudeRef)}});
            gps.push_back(rationalEntry(Altitude, {tenThousandths(info.altitude)}));
        }
    }

    // Directory 0 follows the 8-byte header, and the GPS directory follows directory 0's long
    // values. With only the rights holder and the pointer, directory 0 takes 6 + 24 + 5 = 35
    // bytes, so the GPS directory starts at 43.
    const uint64_t gpsOffset = 8 + directorySize(top);
    const uint64_t tiffSize = gpsOffset + (hasGps ? directorySize(gps) : 0);
    // The 10 bytes are the marker, the length field and "Exif" with its two zeros. The stored
    // length leaves out the marker, hence the 2 taken off, and has to fit 16 bits.
    const uint64_t segmentSize = 10 + tiffSize;
    if (segmentSize - 2 > 0xffff)
        return std::nullopt;
    if (hasGps) {
        std::vector<uint8_t>& pointer = top.back().value;
        ByteWriter(pointer.data(), pointer.size()).writeU32(static_cast<uint32_t>(gpsOffset), Endian::Big);
    }

    std::vector<uint8_t> segment;
    segment.reserve(segmentSize);
    ByteWriter writer(segment);
    writer.writeU16(0xffe1, Endian::Big);
    writer.writeU16(static_cast<uint16_t>(segmentSize - 2), Endian::Big);
    // These 14 bytes end with the TIFF header, so the next byte written is at TIFF offset 8, where
    // directory 0 is told to start.
    writer.writeBytes(kExifHeader, sizeof kExifHeader);
    writeDirectory(writer, 8, top);
    if (hasGps)
        writeDirectory(writer, gpsOffset, gps);
    return segment;
}

} // namespace calorix::fileanalysis
