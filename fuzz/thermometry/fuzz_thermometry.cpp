// Drives every export of OrvelThermometry with records, curves and frames taken from the input:
// the parameter words a file can carry are arbitrary, so no combination may reach undefined
// behaviour, and every answer must be a number or a failure value.
//
// Input layout, read front to back (missing bytes read as zero):
//   u8 flags, u8 model choice [, up to 15 model bytes], i32 format (u8 with SmallFormat), i8 width, i8 height,
//   u8 word count and that many (u16 word, i32 value) pairs, u16 curve count, the curve
//   (i16 values, or a ramp from i16 start and i8 step), the frame's i16 values (missing ones
//   repeat a pattern), then query arguments.

#include "OrvelThermometry.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/InfraredParams.h"
#include "calorix/common/ModelCatalogue.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using calorix::ByteReader;

namespace {

enum Flags : uint8_t {
    UseVideoRecord = 1,
    CurveFromRamp = 2,
    ShortFrame = 4,
    NegativeCurveCount = 8,
    NullFrameWithCount = 16,
    ReloadSecondTime = 32,
    SmallFormat = 64, // one of the five image kinds, so the grid and protobuf measurements are reached
};

// The video record's words that hold sizes, counts or pointers: set only by the harness, so the
// matrix buffer below always covers width x height.
bool isHarnessVideoWord(int word)
{
    return word <= 1 || (word >= 103 && word <= 111) || (word >= 127 && word <= 135) || word >= 340;
}

// The models of the lists that choose mapping curves and module routine variants.
std::vector<std::string> listModels()
{
    std::vector<std::string> models;
    for (const calorix::ModelList list :
         {calorix::ModelList::MappingCountCut, calorix::ModelList::MappingFrameEngine, calorix::ModelList::ProtobufA,
          calorix::ModelList::ProtobufB, calorix::ModelList::ProtobufC, calorix::ModelList::ProtobufD}) {
        for (const char* model : calorix::catalogue::models(list))
            models.emplace_back(model);
    }
    return models;
}

std::string chooseModel(ByteReader& input)
{
    const uint8_t choice = input.u8();
    const auto rows = calorix::catalogue::familyRows(calorix::FamilyTable::Thermometry);
    if (choice < 160)
        return rows[choice % rows.size()].model;
    if (choice < 200) {
        static const std::vector<std::string> models = listModels();
        return models[choice % models.size()];
    }
    std::string text(choice % 16, '\0');
    for (char& ch : text)
        ch = static_cast<char>(input.u8());
    return text;
}

void check(float temperature)
{
    // Every answer is a number: a temperature or the failure value.
    if (std::isnan(temperature))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteReader input(data, size);
    const uint8_t flags = input.u8();
    const std::string model = chooseModel(input);
    const auto format = static_cast<ImageFormat>((flags & SmallFormat) ? input.u8() % 5 : input.i32());
    const int width = static_cast<int8_t>(input.u8()) % 64;
    const int height = static_cast<int8_t>(input.u8()) % 64;

    calorix::InfraredImageParam image;
    calorix::InfraredVideoParam video;
    calorix::initImageParam(image);
    calorix::initVideoParam(video);
    const uint8_t wordCount = input.u8();
    for (int i = 0; i < wordCount; ++i) {
        const uint16_t word = input.u16();
        const int32_t value = input.i32();
        if (flags & UseVideoRecord) {
            const int index = word % (sizeof video / 4);
            if (!isHarnessVideoWord(index))
                std::memcpy(reinterpret_cast<char*>(&video) + 4 * index, &value, 4);
        } else {
            const int index = word % (15 + 199);
            char* block = index < 15 ? reinterpret_cast<char*>(&image.measure) : reinterpret_cast<char*>(&image.extra);
            std::memcpy(block + 4 * (index < 15 ? index : index - 15), &value, 4);
        }
    }

    std::vector<int16_t> curve(input.u16() % 4096);
    if (flags & CurveFromRamp) {
        int value = input.i16();
        const int step = static_cast<int8_t>(input.u8());
        for (int16_t& entry : curve) {
            entry = static_cast<int16_t>(value);
            value = static_cast<int16_t>(value + step);
        }
    } else {
        for (int16_t& entry : curve)
            entry = input.i16();
    }

    const size_t cells = static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0);
    std::vector<int16_t> frame(cells + 1);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = input.remaining() >= 2 ? input.i16() : static_cast<int16_t>(i * 37 - 2000);
    int32_t frameCount = static_cast<int32_t>((flags & ShortFrame) ? cells / 2 : cells);
    const int16_t* framePointer = (flags & NullFrameWithCount) ? nullptr : frame.data();

    const uint64_t handle = OpenThermometry(input.u8() & 1 ? nullptr : model.c_str(), format);
    const auto attachArrays = [&](auto& record) {
        record.attribute.width = width;
        record.attribute.height = height;
        record.measureData.y16 = const_cast<int16_t*>(framePointer);
        record.measureData.y16Count = frameCount;
        record.measureData.curve = curve.data();
        record.measureData.curveCount =
            (flags & NegativeCurveCount) ? -static_cast<int32_t>(curve.size()) - 1 : static_cast<int32_t>(curve.size());
    };
    const auto load = [&] {
        if (flags & UseVideoRecord) {
            attachArrays(video);
            SetThermometryInfoEx(handle, &video);
        } else {
            attachArrays(image);
            SetThermometryInfo(handle, &image);
        }
    };

    std::vector<float> matrix(cells + 1);
    std::vector<uint8_t> gray(cells + 1);
    std::vector<float> temperatures(cells + 1);
    // The four mapping exports in the mode the input asks for; an automatic range must come back
    // as numbers.
    const auto mapImages = [&] {
        const bool autoRange = (input.u8() & 1) != 0;
        float maxTemp = input.f32();
        float minTemp = input.f32();
        const auto checkRange = [&](int result) {
            if (result == 1 && autoRange) {
                check(maxTemp);
                check(minTemp);
            }
        };
        checkRange(ImageMapping(handle, gray.data(), &maxTemp, &minTemp, autoRange));
        const int range = input.i32();
        const int level = input.i32();
        checkRange(ImageMappingEx(handle, gray.data(), range, level, &maxTemp, &minTemp, autoRange));
        for (size_t i = 0; i < cells; ++i)
            temperatures[i] = input.remaining() >= 4 ? input.f32() : static_cast<float>(i) * 0.37f - 20.0f;
        checkRange(ImageMappingByTemp(handle, temperatures.data(), gray.data(), &maxTemp, &minTemp, autoRange));
        checkRange(ImageMappingByY16(handle, frame.data(), gray.data(), &maxTemp, &minTemp, autoRange));
    };
    const auto query = [&] {
        const float emissivity = input.f32();
        const float distance = input.f32();
        const int humidity = input.i32();
        const float reflected = input.f32();
        check(GetTemperatureWithY16Value(handle, input.i16()));
        check(GetAdvancedTemperatureWithY16Value(handle, input.i16(), emissivity, distance, humidity, reflected));
        const int x = input.i32() % 70;
        const int y = input.i32() % 70;
        check(GetTemperatureByPoint(handle, x, y));
        check(GetAdvancedTemperatureByPoint(handle, x, y, emissivity, distance, humidity, reflected));
        GetTemperatureMatrix(handle, matrix.data());
        GetAdvancedTemperatureMatrix(handle, matrix.data(), emissivity, distance, humidity, reflected);
        for (size_t i = 0; i < cells; ++i)
            check(matrix[i]);
        check(GetTemperatureWithTempValue(handle, input.f32(), emissivity, distance, humidity, reflected));
        mapImages();
    };

    query(); // before any load
    load();
    query();
    if (flags & ReloadSecondTime) {
        frameCount = static_cast<int32_t>(cells);
        curve.resize(curve.size() / 2);
        load();
        query();
    }
    CloseThermometry(handle);
    query(); // after the close
    return 0;
}
