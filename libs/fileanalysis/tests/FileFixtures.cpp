/*
 * Makes the pictures the tests open, in two ways. pictureParts fills a set of values that
 * writePicture turns into a radiometric file through the library's own save call, so these files
 * follow the writer. jpegWith, segment and exifSegmentWithMarker put bytes together by hand, which
 * allows files the writer would not produce. The record functions bridge the owning vectors of
 * PictureParts and the pointer-and-count structs of the interface.
 */
#include "FileFixtures.h"

#include "FileAnalysisApi.h"

#include "calorix/common/ParamBlockWords.h"
#include "calorix/testsupport/ExifRecipe.h"
#include "calorix/testsupport/JpegFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace calorix::fileanalysis::testing {

// The records point into this object's vectors and own nothing, so the parts must outlive them and
// their lists must stay unchanged meanwhile. The same holds for the analyser and doodle records.
// An empty item becomes a record with count 0.
std::vector<FileVLMarkInfo> PictureParts::markRecords() const
{
    std::vector<FileVLMarkInfo> records;
    for (const auto& mark : marks)
        records.push_back({static_cast<int32_t>(mark.size()), mark.data()});
    return records;
}

std::vector<FileAnalyserInfo> PictureParts::analyserRecords() const
{
    std::vector<FileAnalyserInfo> records;
    for (size_t i = 0; i < analyserPoints.size(); ++i) {
        FileAnalyserInfo record{};
        // Names count from 1: the first analyser is R1, the second R2.
        std::snprintf(record.name, sizeof record.name, "R%zu", i + 1);
        record.type = 5;
        record.emissivity = 90;
        record.results[0] = 1234; // passed through as given
        record.alarmLimits[2] = -7;
        record.pointCount = static_cast<int32_t>(analyserPoints[i].size());
        record.points = analyserPoints[i].data();
        records.push_back(record);
    }
    return records;
}

std::vector<FileDoodleInfo> PictureParts::doodleRecords() const
{
    std::vector<FileDoodleInfo> records;
    for (const auto& points : doodlePoints) {
        FileDoodleInfo record{};
        std::memcpy(record.head, "\x01\x02\x03\x04\xfa\xfb\xfc\xfd", 8);
        record.pointCount = static_cast<int32_t>(points.size());
        record.points = points.data();
        records.push_back(record);
    }
    return records;
}

PictureParts pictureParts(const std::string& model, int width, int height)
{
    PictureParts parts;
    // A model longer than the field is cut to fit. A shorter one is followed by zeros because the
    // image struct starts zeroed.
    std::memcpy(parts.image.fields.model, model.data(), std::min(model.size(), sizeof parts.image.fields.model));
    parts.image.fields.paletteIndex = 3;
    parts.image.fields.rangeUpper = 500;
    parts.image.fields.captureTime[0] = 2024;
    std::strcpy(parts.image.fields.notes, "roof, north side");
    for (size_t i = 1500; i < sizeof parts.image; ++i)
        reinterpret_cast<uint8_t*>(&parts.image)[i] = 0x5a; // not stored by the 2022 and 2024 forms

    int32_t* words = parts.measure.words;
    words[BlockWord::Width] = width;
    words[BlockWord::Height] = height;
    words[BlockWord::Emissivity] = 95; // emissivity
    words[BlockWord::Humidity] = 70;   // humidity
    words[BlockWord::Distance] = 20;   // 2 m
    words[BlockWord::Reflected] = 200; // reflected 20.0
    words[BlockWord::Ambient] = 230;
    words[BlockWord::CurveStartValue] = -401; // curve start below the curve
    words[BlockWord::CurveOffsetA] = 10;
    words[BlockWord::CurveOffsetB] = 20;
    words[BlockWord::GainCoefficient] = 78; // gain close to 1
    words[BlockWord::BodyAmbient] = 250;
    // 3000 entries in tenths of a degree, from -400 to 2599, so the curve covers -40.0 to 259.9.
    for (int i = 0; i < 3000; ++i)
        parts.curve.push_back(static_cast<int16_t>(-400 + i));
    // The default 4 x 3 frame runs from 500 to 577 in steps of 7. Values stay distinct and within
    // int16_t up to 4610 pixels; beyond that the cast no longer preserves them.
    for (int i = 0; i < width * height; ++i)
        parts.y16.push_back(static_cast<int16_t>(500 + 7 * i));
    // The marks and the analysers below each include an empty item next to a filled one, so a save
    // also covers zero-length entries.
    parts.marks = {{'V', 'I', 'S'}, {}};
    parts.audio = {1, 2, 3, 4, 5};
    parts.analyserPoints = {{{1, 1}, {2, 2}}, {}};
    parts.doodlePoints = {{{0, 0}, {3, 2}, {1, 1}}};
    parts.custom = {'c', 'u', 's', 't'};
    return parts;
}

ExifSaveInfo exampleExif()
{
    return testsupport::exampleExif<ExifSaveInfo>();
}

std::string writePicture(const testsupport::TempDir& dir, const std::string& name, const PictureParts& parts)
{
    // The JPEG has to be on disk first, since the save call takes only its path and adds the data
    // to that file.
    const std::string path = dir.writeFile(name, testsupport::makeBaselineJpeg(16, 8));
    const ExifSaveInfo exif = exampleExif();
    // Named locals keep the record arrays alive through the call, which gets bare pointers to
    // them. The counts passed along are elements, not bytes.
    const auto marks = parts.markRecords();
    const auto analysers = parts.analyserRecords();
    const auto doodles = parts.doodleRecords();
    const int result = api::saveFileWithExifAndMeasureInfo(
        path.c_str(), &exif, &parts.image, &parts.measure, parts.curve.data(), static_cast<int>(parts.curve.size()),
        parts.y16.data(), static_cast<int>(parts.y16.size()), marks.data(), static_cast<int>(marks.size()),
        parts.audio.data(), static_cast<int>(parts.audio.size()), analysers.data(), static_cast<int>(analysers.size()),
        doodles.data(), static_cast<int>(doodles.size()), parts.custom.data(), static_cast<int>(parts.custom.size()));
    // A refusal fails the test but does not end it; the path is returned either way and then names
    // a file without the measurement data.
    EXPECT_EQ(result, 1) << name;
    return path;
}

std::string writePlainPicture(const testsupport::TempDir& dir, const std::string& name)
{
    const std::string path = dir.writeFile(name, testsupport::makeBaselineJpeg(16, 8));
    const ExifSaveInfo exif = exampleExif();
    EXPECT_EQ(api::saveFileWithExifInfo(path.c_str(), &exif), FileResultOk) << name;
    return path;
}

namespace {

// High byte first, as JPEG markers and lengths and the "MM" form of TIFF require.
void appendWord(std::string& out, unsigned value)
{
    out.push_back(static_cast<char>((value >> 8) & 0xff));
    out.push_back(static_cast<char>(value & 0xff));
}

void appendLong(std::string& out, unsigned value)
{
    appendWord(out, value >> 16);
    appendWord(out, value & 0xffff);
}

} // namespace

std::string segment(uint16_t marker, const std::string& payload)
{
    std::string out;
    appendWord(out, marker);
    // The length field counts its own two bytes but not the marker, so a 14-byte payload gives 16.
    // appendWord keeps 16 bits, so a payload may have at most 65533 bytes for the field to be
    // right.
    appendWord(out, static_cast<unsigned>(payload.size() + 2));
    return out + payload;
}

std::string exifSegmentWithMarker(const std::string& marker)
{
    // TIFF: header, directory 0 with the one entry (value inline when it fits), next 0, value.
    std::string tiff("MM\x00\x2a\x00\x00\x00\x08", 8);
    // One entry: tag 33432, type 2 (text), then the number of bytes exactly as given. No zero is
    // added to the count, which lets a test leave the terminator out.
    appendWord(tiff, 1);
    appendWord(tiff, 33432);
    appendWord(tiff, 2);
    appendLong(tiff, static_cast<unsigned>(marker.size()));
    // TIFF stores a value of up to four bytes in the entry itself, padded here with zeros to keep
    // the entry at 12 bytes.
    if (marker.size() <= 4) {
        tiff += marker + std::string(4 - marker.size(), '\0');
        appendLong(tiff, 0);
    } else {
        // A longer value sits behind the directory at TIFF offset 26: header 8, count 2, entry 12
        // and next offset 4. The zero appended after it is that next offset, so it must come
        // before the marker text.
        appendLong(tiff, 8 + 2 + 12 + 4);
        appendLong(tiff, 0);
        tiff += marker;
    }
    return segment(0xffe1, std::string("Exif\0\0", 6) + tiff);
}

std::string jpegWith(const std::string& exifSegment, const std::string& segments)
{
    const std::string picture = testsupport::makeBaselineJpeg(8, 8);
    // The start marker is written here, so the picture's own first two bytes are dropped to avoid
    // a second one.
    return std::string("\xff\xd8", 2) + exifSegment + segments + picture.substr(2);
}

std::vector<int16_t> fetched(const int16_t* (*getter)(int*))
{
    int count = 0;
    // The getter must run before count is used, hence the separate statement. The values are
    // copied, so the result does not depend on the library's buffer; a null answer and a count of
    // 0 both give an empty vector.
    const int16_t* values = getter(&count);
    return values == nullptr ? std::vector<int16_t>() : std::vector<int16_t>(values, values + count);
}

// Built from the iterator range, so zero bytes inside the data survive; vectorOf is the exact
// inverse.
std::string bytesOf(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::vector<uint8_t> vectorOf(const std::string& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace calorix::fileanalysis::testing
