/*
 * Turns JPEG stills with an Exif header and typed application segments into the record and back.
 * Opening parses the first APP1 segment for tags and position, joins the segments behind it by
 * marker and decodes each joined payload into the record. The APP1 bytes, the parameter block and
 * its form stay in the object, and encode builds on them. The payload builders and readers form
 * pairs with one layout, so a change to one needs the same change in the other. The electric kind
 * adds a trailing block that passes through unparsed.
 */
#include "IRImageExif.h"

#include "ImageRecord.h"
#include "JpegSegments.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/fileanalysis/ExifBlock.h"
#include "calorix/fileanalysis/JpegLayout.h"

#include <algorithm>
#include <cstring>

namespace calorix::imageanalysis {

namespace exif_kind {

using fileanalysis::kExifTiffStart;
namespace JpegMarker = fileanalysis::JpegMarker;
constexpr uint16_t kMarkerTag = fileanalysis::TiffTag::RightsHolder;
constexpr uint16_t kGpsDirectoryTag = fileanalysis::TiffTag::GpsPointer;
constexpr size_t kAnalyserNameSize = 60;
// Fifteen fields and the point count make 16 words or 64 bytes, which with the 60-byte name give
// 124.
constexpr int kAnalyserWords = 16; // type .. point count of the 124-byte record

// The record's words after the name in stored order; the point count follows them.
constexpr int32_t ImageAnalyserRecord::*kAnalyserFields[kAnalyserWords - 1] = {
    &ImageAnalyserRecord::type,
    &ImageAnalyserRecord::showType,
    &ImageAnalyserRecord::emissivityHundredths,
    &ImageAnalyserRecord::emissivityType,
    &ImageAnalyserRecord::distanceTenths,
    &ImageAnalyserRecord::humidityPercent,
    &ImageAnalyserRecord::reflectedTenths,
    &ImageAnalyserRecord::markType,
    &ImageAnalyserRecord::maximumTenths,
    &ImageAnalyserRecord::averageTenths,
    &ImageAnalyserRecord::minimumTenths,
    &ImageAnalyserRecord::alarmType,
    &ImageAnalyserRecord::alarmMaximumTenths,
    &ImageAnalyserRecord::alarmAverageTenths,
    &ImageAnalyserRecord::alarmMinimumTenths,
};

// Reads the directory at `offset` of the TIFF span; entries whose value lies outside are skipped.
void readDirectory(const ByteReader& tiff, uint64_t offset, bool keepAll, std::vector<ExifTag>& tags, int depth)
{
    ByteReader directory;
    // The min keeps the subtraction from wrapping when the offset lies past the end of the span;
    // the length asked for is then 0.
    if (!tiff.spanAt(offset, tiff.size() - std::min(offset, tiff.size()), directory))
        return;
    const uint16_t count = directory.u16(Endian::Big);
    // An entry takes 12 bytes: tag, type, count and a 4-byte field. A count larger than the
    // directory holds ends at the last whole entry.
    for (uint16_t i = 0; i < count && directory.canRead(12); ++i) {
        ExifTag tag;
        tag.tag = directory.u16(Endian::Big);
        tag.type = directory.u16(Endian::Big);
        tag.count = directory.u32(Endian::Big);
        uint8_t field[4] = {};
        directory.readBytes(field, 4);
        if (!keepAll && !fileanalysis::isKeptExifTag(tag.tag))
            continue;
        const uint64_t length = fileanalysis::tiffElementSize(tag.type) * tag.count;
        // Values of up to 4 bytes stand in the field itself, longer ones at the TIFF offset the
        // field gives. A reference letter with its closing zero takes 2 bytes and is inline; a
        // position of three 8-byte rationals takes 24 and is fetched.
        if (length < 5) {
            tag.value.assign(field, field + length);
        } else {
            const uint64_t valueOffset = (uint64_t{field[0]} << 24) | (field[1] << 16) | (field[2] << 8) | field[3];
            ByteReader value;
            if (!tiff.spanAt(valueOffset, length, value))
                continue;
            tag.value.assign(value.data(), value.data() + length);
        }
        // The GPS directory tag keeps its raw offset as value and enters the list ahead of the
        // entries it leads to. The nested call passes keepAll, which takes tags of any id and also
        // keeps this branch from running there, so the descent ends after one level.
        if (tag.tag == kGpsDirectoryTag && !keepAll) {
            tag.value.assign(field, field + 4);
            tags.push_back(tag);
            if (depth == 0) {
                const uint64_t gps = (uint64_t{field[0]} << 24) | (field[1] << 16) | (field[2] << 8) | field[3];
                readDirectory(tiff, gps, true, tags, depth + 1);
            }
            continue;
        }
        tags.push_back(std::move(tag));
    }
}

const ExifTag* findTag(const std::vector<ExifTag>& tags, uint16_t id)
{
    for (const ExifTag& tag : tags) {
        if (tag.tag == id)
            return &tag;
    }
    return nullptr;
}

// Degrees of a three-rational position: whole degrees and minutes, seconds with their fraction.
double rationalAt(const ExifTag& tag, size_t index, bool keepFraction)
{
    ByteReader reader(tag.value);
    reader.seek(8 * index);
    const uint32_t numerator = reader.u32(Endian::Big);
    const uint32_t denominator = reader.u32(Endian::Big);
    // A value too short for this index and a zero denominator both give 0.0, so such a part adds
    // nothing to the sum.
    if (!reader.ok() || denominator == 0)
        return 0.0;
    return keepFraction ? static_cast<double>(numerator) / denominator : static_cast<double>(numerator / denominator);
}

// A missing tag gives 0.0. The rationals 30/1, 15/1 and 3600/100 give 30 + 15/60 + 36/3600 =
// 30.26; minutes of 31/2 would count as 15.
double degreesOf(const ExifTag* tag)
{
    if (tag == nullptr)
        return 0.0;
    return rationalAt(*tag, 0, false) + rationalAt(*tag, 1, false) / 60.0 + rationalAt(*tag, 2, true) / 3600.0;
}

// Takes the letter in either case; a missing or empty reference is no match, which leaves the
// coordinate positive.
bool referenceIs(const ExifTag* tag, char upper)
{
    return tag != nullptr && !tag->value.empty() && (tag->value[0] == upper || tag->value[0] == upper + ('a' - 'A'));
}

// One matching entry is enough. Five bytes are compared, the closing zero among them, so a longer
// word that merely starts with these letters is refused.
bool hasAcceptedMarker(const std::vector<ExifTag>& tags)
{
    for (const ExifTag& tag : tags) {
        if (tag.tag != kMarkerTag || tag.value.size() < 5)
            continue;
        if (std::memcmp(tag.value.data(), "****", 5) == 0 || std::memcmp(tag.value.data(), "OVIR", 5) == 0)
            return true;
    }
    return false;
}

// An APP1 segment with the marked big-endian header and one entry, the marker tag "****", for
// images that were created rather than opened, so that what they write opens again.
std::vector<uint8_t> minimalApp1()
{
    std::vector<uint8_t> segment;
    ByteWriter writer(segment);
    writer.writeU16(JpegMarker::Exif, Endian::Big);
    // The length field counts itself (2), the header, the 18 directory bytes (entry count 2, entry
    // 12, next offset 4) and the 5-byte value, but not the marker.
    writer.writeU16(2 + sizeof fileanalysis::kExifHeader + 18 + 5, Endian::Big);
    writer.writeBytes(fileanalysis::kExifHeader, sizeof fileanalysis::kExifHeader);
    writer.writeU16(1, Endian::Big);
    writer.writeU16(kMarkerTag, Endian::Big);
    writer.writeU16(2, Endian::Big); // ASCII
    writer.writeU32(5, Endian::Big);
    // Counted from the TIFF start: 8 header bytes and 18 directory bytes put the value at 26. Its
    // 5 bytes are one more than the entry's own field can hold.
    writer.writeU32(8 + 18, Endian::Big);
    writer.writeU32(0, Endian::Big); // no further directory
    writer.writeBytes("****", 5);
    return segment;
}

// Copies the elements as they lie in memory, so their byte order is the machine's. A null array or
// a count below 1 gives an empty payload.
template <typename T> std::vector<uint8_t> bytesOfArray(const T* values, int32_t count)
{
    if (values == nullptr || count < 1)
        return {};
    const auto* bytes = reinterpret_cast<const uint8_t*>(values);
    return std::vector<uint8_t>(bytes, bytes + static_cast<size_t>(count) * sizeof(T));
}

// The lists store their length in 16 bits. The writers loop over this clamped number and not the
// record's, so the stored count agrees with the entries that follow: of 70000 marks the first
// 65535 are written.
uint16_t listCount(int32_t count)
{
    return static_cast<uint16_t>(std::clamp(count, 0, 0xFFFF));
}

// Writes a 16-bit count, then per mark a 32-bit length and its bytes. A mark without data is
// written with length 0 to keep the count right, so one mark of 3 bytes and one of none take 2 + 4
// + 3 + 4 = 13 bytes.
std::vector<uint8_t> marksPayload(const InfraredImageParam& record)
{
    std::vector<uint8_t> payload;
    if (record.visibleMarks == nullptr || record.visibleMarkCount < 1)
        return payload;
    ByteWriter writer(payload);
    const uint16_t count = listCount(record.visibleMarkCount);
    writer.writeU16(count);
    for (uint16_t i = 0; i < count; ++i) {
        const ImageVLMarkRecord& mark = record.visibleMarks[i];
        const uint32_t length = mark.data != nullptr ? static_cast<uint32_t>(std::max(mark.dataLength, 0)) : 0;
        writer.writeU32(length);
        writer.writeBytes(mark.data, length);
    }
    return payload;
}

std::vector<uint8_t> analysersPayload(const InfraredImageParam& record)
{
    std::vector<uint8_t> payload;
    if (record.analysers == nullptr || record.analyserCount < 1)
        return payload;
    ByteWriter writer(payload);
    const uint16_t count = listCount(record.analyserCount);
    writer.writeU16(count);
    for (uint16_t i = 0; i < count; ++i) {
        const ImageAnalyserRecord& analyser = record.analysers[i];
        // The stored count follows the points really written: a null pointer or a negative count
        // becomes 0. An object with 2 points takes 124 + 16 = 140 bytes.
        const int32_t points = analyser.points != nullptr ? std::max(analyser.pointCount, 0) : 0;
        int32_t words[kAnalyserWords] = {};
        for (int k = 0; k < kAnalyserWords - 1; ++k)
            words[k] = analyser.*kAnalyserFields[k];
        words[kAnalyserWords - 1] = points;
        writer.writeBytes(analyser.name, kAnalyserNameSize);
        for (const int32_t word : words)
            writer.writeI32(word);
        writer.writeBytes(analyser.points, 8 * static_cast<uint64_t>(points));
    }
    return payload;
}

std::vector<uint8_t> doodlesPayload(const InfraredImageParam& record)
{
    std::vector<uint8_t> payload;
    if (record.doodles == nullptr || record.doodleCount < 1)
        return payload;
    ByteWriter writer(payload);
    const uint16_t count = listCount(record.doodleCount);
    writer.writeU16(count);
    for (uint16_t i = 0; i < count; ++i) {
        const ImageDoodleRecord& doodle = record.doodles[i];
        const uint32_t points = doodle.points != nullptr ? static_cast<uint32_t>(std::max(doodle.pointCount, 0)) : 0;
        writer.writeBytes(doodle.header, sizeof doodle.header);
        writer.writeU32(points);
        writer.writeBytes(doodle.points, 8 * static_cast<uint64_t>(points));
    }
    return payload;
}

// Rebuilds the marks up to the first one whose bytes are cut off and hands over those before it.
// When none can be read, the record keeps the marks it has.
void readMarks(const std::vector<uint8_t>& payload, InfraredImageParam& record)
{
    ByteReader reader(payload);
    const uint16_t count = reader.u16();
    std::vector<ImageVLMarkRecord> marks;
    std::vector<std::vector<uint8_t>> data;
    for (uint16_t i = 0; i < count; ++i) {
        const uint32_t length = reader.u32();
        std::vector<uint8_t> bytes;
        if (!reader.readBytes(bytes, length))
            break;
        data.push_back(std::move(bytes));
        marks.push_back(ImageVLMarkRecord{0, static_cast<int32_t>(length), nullptr});
    }
    // The pointers lead into `data`, so that list has to stay alive and unchanged until
    // replaceMarks returns.
    for (size_t i = 0; i < marks.size(); ++i)
        marks[i].data = data[i].empty() ? nullptr : data[i].data();
    if (!marks.empty())
        replaceMarks(record, marks.data(), static_cast<int>(marks.size()));
}

// Reads the layout of analysersPayload. An object is added to both lists or to neither, so entry i
// of `points` belongs to entry i of `analysers` when attachPoints gets them.
void readAnalysers(const std::vector<uint8_t>& payload, InfraredImageParam& record)
{
    ByteReader reader(payload);
    const uint16_t count = reader.u16();
    std::vector<ImageAnalyserRecord> analysers;
    std::vector<std::vector<ImagePoint>> points;
    for (uint16_t i = 0; i < count; ++i) {
        ImageAnalyserRecord analyser{};
        int32_t words[kAnalyserWords] = {};
        reader.readBytes(analyser.name, kAnalyserNameSize);
        reader.readBytes(words, sizeof words);
        const int32_t pointCount = words[kAnalyserWords - 1];
        // The count is held against the bytes left before memory is set aside for it: a claim of
        // 1000 points with 80 bytes left ends the reading, and the objects before it are kept.
        if (!reader.ok() || pointCount < 0 || !reader.canRead(8 * static_cast<uint64_t>(pointCount)))
            break;
        for (int k = 0; k < kAnalyserWords - 1; ++k)
            analyser.*kAnalyserFields[k] = words[k];
        points.emplace_back(static_cast<size_t>(pointCount));
        reader.readBytes(points.back().data(), 8 * static_cast<uint64_t>(pointCount));
        analyser.pointCount = pointCount;
        analysers.push_back(analyser);
    }
    attachPoints(analysers, points);
    if (!analysers.empty())
        replaceAnalysers(record, analysers.data(), static_cast<int>(analysers.size()));
}

// Works like readAnalysers, but the stored count is unsigned here, so it must also fit the
// record's signed field.
void readDoodles(const std::vector<uint8_t>& payload, InfraredImageParam& record)
{
    ByteReader reader(payload);
    const uint16_t count = reader.u16();
    std::vector<ImageDoodleRecord> doodles;
    std::vector<std::vector<ImagePoint>> points;
    for (uint16_t i = 0; i < count; ++i) {
        ImageDoodleRecord doodle{};
        reader.readBytes(doodle.header, sizeof doodle.header);
        const uint32_t pointCount = reader.u32();
        if (!reader.ok() || pointCount > INT32_MAX || !reader.canRead(8 * uint64_t{pointCount}))
            break;
        points.emplace_back(pointCount);
        reader.readBytes(points.back().data(), 8 * uint64_t{pointCount});
        doodle.pointCount = static_cast<int32_t>(pointCount);
        doodles.push_back(doodle);
    }
    attachPoints(doodles, points);
    if (!doodles.empty())
        replaceDoodles(record, doodles.data(), static_cast<int>(doodles.size()));
}

// A curve or raw frame: the first count read stays; a run of another count is ignored.
void readValues(const std::vector<uint8_t>& payload, int32_t heldCount, InfraredImageParam& record,
                bool (*replace)(InfraredImageParam&, const void*, int))
{
    // Values are 16 bits wide, so an odd last byte is not counted: 2049 bytes give 1024 values. A
    // held count of 0 means that no length is fixed yet.
    const uint64_t count = payload.size() / 2;
    if (count == 0 || count > INT32_MAX || (heldCount != 0 && static_cast<uint64_t>(heldCount) != count))
        return;
    replace(record, payload.data(), static_cast<int>(count));
}

} // namespace exif_kind

uint32_t parseExifSegment(const uint8_t* data, uint64_t size, ExifHolder& holder)
{
    using namespace exif_kind;
    if (!hasMarkedExifHeader(data, size))
        return 0;
    // The length field at bytes 4 and 5 counts itself, so the segment ends at 4 + length; with a
    // length of 100 it covers bytes 2 to 103.
    const uint32_t length = (uint32_t{data[4]} << 8) | data[5];
    if (length < 2 || !rangeFits(4, length, size) || 4u + length < kExifTiffStart)
        return 0;
    // A holder that already has a copy keeps it, and encode writes that one back; the tags are
    // rebuilt at each parse.
    if (holder.app1Copy.empty())
        holder.app1Copy.assign(data + 2, data + 4 + length);
    ByteReader tiff;
    ByteReader(data, size).spanAt(kExifTiffStart, 4u + length - kExifTiffStart, tiff);
    holder.tags.clear();
    readDirectory(tiff, 8, false, holder.tags, 0);
    return length;
}

IRImageExif::IRImageExif() : IRImageExif(1) {}

IRImageExif::IRImageExif(int32_t kind) : IRImageBase(kind) {}

// Tags 1 to 6 are the GPS entries: reference and value for latitude, for longitude, then for
// altitude. Missing entries give 0, so an earlier position does not survive. The altitude keeps
// whole metres, 12399/100 giving 123, and a reference byte of 1 makes it negative.
void IRImageExif::takeGps()
{
    using namespace exif_kind;
    ImageGpsParam& gps = record().gps;
    const std::vector<ExifTag>& tags = m_exif.tags;
    gps.latitude = degreesOf(findTag(tags, 2)) * (referenceIs(findTag(tags, 1), 'S') ? -1.0 : 1.0);
    gps.longitude = degreesOf(findTag(tags, 4)) * (referenceIs(findTag(tags, 3), 'W') ? -1.0 : 1.0);
    const ExifTag* altitude = findTag(tags, 6);
    const ExifTag* reference = findTag(tags, 5);
    const bool below = reference != nullptr && !reference->value.empty() && reference->value[0] == 1;
    gps.altitude = (altitude != nullptr ? rationalAt(*altitude, 0, false) : 0.0) * (below ? -1.0 : 1.0);
}

void IRImageExif::decodeGroup(uint16_t marker, const std::vector<uint8_t>& payload)
{
    using namespace exif_kind;
    InfraredImageParam& param = record();
    switch (marker) {
    case JpegMarker::Parameters:
        // Block and form are members because encode starts from them when the image is saved.
        m_block = paramBlockForReading();
        m_keptForm = decodeParamSegment(payload.data(), payload.size(), m_block);
        paramBlockToRecord(m_block, param);
        break;
    case JpegMarker::Curve:
        readValues(payload, param.measureData.curveCount, param, &replaceCurve);
        break;
    case JpegMarker::Y16:
        readValues(payload, param.measureData.y16Count, param, &replaceY16);
        break;
    case JpegMarker::VisibleMarks:
        readMarks(payload, param);
        break;
    case JpegMarker::Audio:
        replaceAudioNote(param, payload.data(), static_cast<int>(std::min<size_t>(payload.size(), INT32_MAX)));
        break;
    case JpegMarker::Analysers:
        readAnalysers(payload, param);
        break;
    case JpegMarker::Doodles:
        readDoodles(payload, param);
        break;
    case JpegMarker::Custom:
        replaceCustomData(param, payload.data(), static_cast<int>(std::min<size_t>(payload.size(), INT32_MAX)));
        break;
    default:
        break;
    }
}

int32_t IRImageExif::openBytes(const uint8_t* data, uint64_t size)
{
    using namespace exif_kind;
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8) {
        debugOutput("File is not jpeg!\n");
        return kNotJpeg;
    }
    const uint32_t length = parseExifSegment(data, size, m_exif);
    if (length == 0) {
        debugOutput("Is not orvel jpeg exif image!\n");
        return kNotMarkedExif;
    }
    takeGps();
    if (m_exif.tags.empty() || !exif_kind::hasAcceptedMarker(m_exif.tags)) {
        debugOutput("Read jpeg exif data failed!\n");
        return kNotMarkedExif;
    }
    // Runs of one marker join into one group; as many groups count as the marker changes.
    struct Group {
        uint16_t marker;
        std::vector<uint8_t> payload;
    };
    std::vector<Group> groups;
    uint16_t previous = kApp1Marker;
    int changes = 0;
    walkAppSegments(data, size, 4u + length, [&](const JpegSegment& segment) {
        // A payload spread over several neighbouring segments with the same marker is put together
        // again here. The same marker after a different one opens a new group, which is decoded on
        // its own.
        if (groups.empty() || segment.marker != groups.back().marker)
            groups.push_back({segment.marker, {}});
        changes += segment.marker != previous;
        previous = segment.marker;
        groups.back().payload.insert(groups.back().payload.end(), data + segment.payloadOffset,
                                     data + segment.payloadOffset + segment.payloadLength);
    });
    // Markers E2 E2 E4 make two groups and two changes, and nothing is cut. Counting starts from
    // kApp1Marker, so if the walk begins with that marker there is one group more than changes and
    // the last group is dropped.
    groups.resize(std::min<size_t>(groups.size(), static_cast<size_t>(changes)));
    if (std::none_of(groups.begin(), groups.end(),
                     [](const Group& group) { return group.marker == JpegMarker::Parameters; })) {
        debugOutput("Is not a measure jpeg image!\n");
        return kNotMarkedExif;
    }
    for (const Group& group : groups)
        decodeGroup(group.marker, group.payload);
    return kReadOk;
}

bool IRImageExif::encode(const std::vector<uint8_t>& jpegFile, std::vector<uint8_t>& out) const
{
    using namespace exif_kind;
    const std::vector<uint8_t> body = jpegBody(jpegFile);
    if (body.size() < 3)
        return false;
    const InfraredImageParam& param = record();
    // A copy, because saving must not alter the image: the record's values go over the words read
    // from the file, and the rest stay as they were.
    ParamBlock block = m_block;
    recordToParamBlock(param, block);
    out.clear();
    ByteWriter writer(out);
    writer.writeU16(JpegMarker::StartOfImage, Endian::Big);
    writer.writeBytes(m_exif.app1Copy.empty() ? minimalApp1() : m_exif.app1Copy);
    // The typed segments go straight onto the vector the writer grows.
    const auto append = [&out](uint16_t marker, const std::vector<uint8_t>& payload) {
        fileanalysis::appendTypedSegments(out, marker, payload);
    };
    // The reader finds groups by marker, yet the segments of one marker must stay next to each
    // other, or they would come back as separate payloads.
    append(JpegMarker::Parameters, encodeParamSegment(block, m_keptForm));
    append(JpegMarker::Curve, bytesOfArray(param.measureData.curve, param.measureData.curveCount));
    append(JpegMarker::Y16, bytesOfArray(param.measureData.y16, param.measureData.y16Count));
    append(JpegMarker::VisibleMarks, marksPayload(param));
    append(JpegMarker::Audio, bytesOfArray(param.note.audio, param.note.audioLength));
    append(JpegMarker::Analysers, analysersPayload(param));
    append(JpegMarker::Doodles, doodlesPayload(param));
    append(JpegMarker::Custom, bytesOfArray(param.note.custom, param.note.customLength));
    writer.writeBytes(body);
    const std::vector<uint8_t>* appended = appendedBlock();
    if (appended != nullptr && appended->size() >= 20) {
        std::vector<uint8_t> block20 = *appended;
        const uint32_t position = static_cast<uint32_t>(out.size());
        // The last 20 bytes of the block begin with its own position in the file, which shifts
        // when the parts before it change length. A block read at 700 and now following 5000 bytes
        // gets 5000 there. The patch goes into a copy, so the held block stays as read.
        std::memcpy(block20.data() + block20.size() - 20, &position, 4);
        writer.writeBytes(block20);
    }
    // The block's position is read back as a signed 32-bit number, hence the limit.
    return writer.ok() && out.size() <= INT32_MAX;
}

IRImageElectric::IRImageElectric() : IRImageExif(4) {}

int32_t IRImageElectric::openBytes(const uint8_t* data, uint64_t size)
{
    if (size >= 20) {
        int32_t position = 0;
        std::memcpy(&position, data + size - 20, 4);
        // The block has to hold at least its 20 closing bytes: in a file of 1000 bytes position
        // 980 is accepted and 981 is not. With a position out of range the held block stays
        // unchanged.
        if (position >= 0 && static_cast<uint64_t>(position) < size && size - position >= 20)
            m_appended.assign(data + position, data + size);
    }
    return IRImageExif::openBytes(data, size);
}

} // namespace calorix::imageanalysis
