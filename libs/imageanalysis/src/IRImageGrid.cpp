/*
 * Reads and writes a JPEG with a block behind it: format, sides and time, a 4-byte temperature per
 * pixel, fixed fields, JSON, then a trailer. Opening works from the end, since the trailer says
 * where the block begins. The JSON is applied last, so a key in it replaces the rounded value of a
 * fixed field. The fixed part carries no tags, so openBytes and encode must keep the same order
 * and widths.
 */
#include "IRImageGrid.h"

#include "GridJson.h"
#include "ImageRecord.h"
#include "JpegSegments.h"
#include "ScaledValues.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"
#include "calorix/common/MeasureValues.h"

#include <algorithm>
#include <cstdio>

namespace calorix::imageanalysis {

namespace grid_kind {

constexpr uint64_t kTrailerSize = 20; // the block's position and the magic
constexpr size_t kTextSize = 32;
constexpr uint64_t kMaximumSide = 65535;

// yyyyMMddhhmmss into the record's date fields; anything but 14 digits leaves them.
void readCaptureTime(const uint8_t* text, ImageAttributeParam& attribute)
{
    // Parts are gathered here first, so the record is touched only after all 14 digits pass.
    // Ranges are not tested: a month of 99 is taken.
    int32_t parts[6] = {};
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    int position = 0;
    for (int part = 0; part < 6; ++part) {
        for (int digit = 0; digit < widths[part]; ++digit, ++position) {
            if (text[position] < '0' || text[position] > '9')
                return;
            parts[part] = parts[part] * 10 + (text[position] - '0');
        }
    }
    attribute.year = parts[0];
    attribute.month = parts[1];
    attribute.day = parts[2];
    attribute.hour = parts[3];
    attribute.minute = parts[4];
    attribute.second = parts[5];
}

// Clamping holds each part to its width, so the text is always 14 digits and readCaptureTime
// accepts it: a month of 120 becomes 99, a year of 24 becomes 0024.
std::string captureTimeOf(const ImageAttributeParam& attribute)
{
    const auto clamp = [](int32_t value, int32_t top) { return std::clamp(value, 0, top); };
    char text[15];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", clamp(attribute.year, 9999),
                  clamp(attribute.month, 99), clamp(attribute.day, 99), clamp(attribute.hour, 99),
                  clamp(attribute.minute, 99), clamp(attribute.second, 99));
    return std::string(text, 14);
}

void readText(ByteReader& reader, char* field)
{
    reader.readBytes(field, kTextSize);
}

void writeText(ByteWriter& writer, const char* field)
{
    writer.writeBytes(field, kTextSize);
}

} // namespace grid_kind

IRImageGrid::IRImageGrid() : IRImageBase(2) {}

int32_t IRImageGrid::openBytes(const uint8_t* data, uint64_t size)
{
    using namespace grid_kind;
    if (size < kTrailerSize)
        return kGridTooShort;
    ByteReader tail(data, size);
    tail.seek(size - kTrailerSize);
    const int32_t blockPosition = tail.i32();
    // The block must begin no later than the trailer: in a file of 1000 bytes the highest position
    // accepted is 980. The negative test comes first because the cast would turn such a number
    // into a huge one.
    if (blockPosition < 0 || static_cast<uint64_t>(blockPosition) > size - kTrailerSize)
        return kGridTooShort;
    ByteReader reader;
    ByteReader(data, size).spanAt(static_cast<uint64_t>(blockPosition), size - kTrailerSize - blockPosition, reader);

    InfraredImageParam& param = record();
    const uint16_t format = reader.u16();
    const uint16_t width = reader.u16();
    const uint16_t height = reader.u16();
    uint8_t time[14] = {};
    reader.readBytes(time, sizeof time);
    const uint64_t pixels = static_cast<uint64_t>(width) * height;
    // Everything up to the JSON must fit before the trailer: refuse the block before taking any of it.
    if (!reader.ok() || !reader.canRead(4 * pixels + 138))
        return kGridTooShort;
    param.attribute.gridFormat = format;
    param.attribute.width = width;
    param.attribute.height = height;
    readCaptureTime(time, param.attribute);
    replaceTemperatures(param, reader.current(), static_cast<int>(pixels));
    reader.skip(4 * pixels);
    // From here to the JSON length the fields take 138 bytes: 18 for the measurement values, 96
    // for three texts, 24 for position and length. The check above and encode's reserve use that
    // sum, so a new field changes both. Rounding matters because a float holds 0.95 as about
    // 0.94999999, and times 100 that has to give 95, not 94.
    param.measure.emissivityHundredths = roundToInt32(static_cast<double>(reader.f32()) * 100.0);
    param.measure.ambientTenths = roundToInt32(static_cast<double>(reader.f32()) * 10.0);
    param.attribute.fieldOfView = reader.u8();
    param.measure.distanceTenths = roundToInt32(static_cast<double>(reader.i32()) * 10.0);
    param.measure.humidityPercent = reader.u8();
    param.measure.reflectedTenths = roundToInt32(static_cast<double>(reader.f32()) * 10.0);
    readText(reader, param.attribute.manufacturer);
    readText(reader, param.attribute.deviceName);
    readText(reader, param.attribute.serialNumber);
    param.gps.longitude = reader.f64();
    param.gps.latitude = reader.f64();
    param.gps.altitude = reader.i32();
    const uint32_t jsonLength = reader.u32();
    // The matrix and the fixed fields are already in the record at this point and stay there when
    // the JSON is cut off.
    if (!reader.canRead(jsonLength))
        return kGridTooShort;
    // The result is not used: after a JSON error the image still opens, with the fixed fields and
    // the keys taken before the error.
    if (jsonLength > 0)
        readGridJson(reinterpret_cast<const char*>(reader.current()), jsonLength, param);
    return kReadOk;
}

bool IRImageGrid::encode(const std::vector<uint8_t>& jpegFile, std::vector<uint8_t>& out) const
{
    using namespace grid_kind;
    const InfraredImageParam& param = record();
    const int32_t width = param.attribute.width;
    const int32_t height = param.attribute.height;
    const int64_t pixels = static_cast<int64_t>(width) * height;
    // A matrix of another count than width x height makes a file nothing can read.
    if (jpegFile.empty() || width < 1 || height < 1 || width > static_cast<int32_t>(kMaximumSide) ||
        height > static_cast<int32_t>(kMaximumSide) || param.measureData.temperatures == nullptr ||
        param.measureData.temperatureCount != pixels || jpegFile.size() > static_cast<uint64_t>(INT32_MAX))
        return false;
    const std::string json = gridJsonOf(param);
    out.clear();
    // A 50000-byte JPEG, 160 x 120 pixels and 300 bytes of JSON make 50000 + 20 + 76800 + 138 +
    // 300 + 20 = 127278 bytes; the first 20 are format, sides and time.
    out.reserve(jpegFile.size() + 20 + 4 * static_cast<size_t>(pixels) + 138 + json.size() + kTrailerSize);
    ByteWriter writer(out);
    writer.writeBytes(jpegFile);
    writer.writeU16(param.attribute.gridFormat);
    writer.writeU16(static_cast<uint16_t>(width));
    writer.writeU16(static_cast<uint16_t>(height));
    writer.writeBytes(captureTimeOf(param.attribute).data(), 14);
    writer.writeBytes(param.measureData.temperatures, 4 * static_cast<uint64_t>(pixels));
    writer.writeF32(exactHundredths(param.measure.emissivityHundredths));
    writer.writeF32(exactTenths(param.measure.ambientTenths));
    writer.writeU8(static_cast<uint8_t>(param.attribute.fieldOfView));
    // This field holds whole metres, so tenths can come back only through the JSON.
    writer.writeI32(wholeMetres(param.measure.distanceTenths));
    writer.writeU8(static_cast<uint8_t>(param.measure.humidityPercent));
    writer.writeF32(exactTenths(param.measure.reflectedTenths));
    writeText(writer, param.attribute.manufacturer);
    writeText(writer, param.attribute.deviceName);
    writeText(writer, param.attribute.serialNumber);
    writer.writeF64(param.gps.longitude);
    writer.writeF64(param.gps.latitude);
    writer.writeI32(truncateToInt32(param.gps.altitude));
    writer.writeU32(static_cast<uint32_t>(json.size()));
    writer.writeBytes(json.data(), json.size());
    // The block starts right behind the picture, so its position is the JPEG's size, which the
    // check at the top keeps within a signed 32-bit number.
    writer.writeI32(static_cast<int32_t>(jpegFile.size()));
    writer.writeBytes(kGridMagic, sizeof kGridMagic);
    return writer.ok();
}

} // namespace calorix::imageanalysis
