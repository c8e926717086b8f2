// Drives every export of OvModuleMeasure with what a picture file can carry: arbitrary records,
// curve blocks, family types, raw and temperature frames, limits and models. No input may reach
// undefined behaviour, read outside the curve block or the frames, or write outside the outputs.
//
// Input layout, read front to back (missing bytes read as zero): u8 export, the three records as
// raw bytes, i32 family type (small ones more often), u8 segment length, u8 width, u8 height, u8
// model choice, f32 limits and range maximum, i32 contrast and brightness, u8 scale, then the
// values of the curve block and the frame.

#include "OvModuleMeasure.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ModelCatalogue.h"

#include <cstring>
#include <string>
#include <vector>

using calorix::ByteReader;

namespace {

template <typename Record> Record readRecord(ByteReader& input)
{
    Record record;
    std::memset(&record, 0, sizeof record);
    const uint64_t count = std::min<uint64_t>(input.remaining(), sizeof record);
    input.readBytes(&record, count);
    return record;
}

// One of the module groups' models, a model in none, or no model.
const char* modelFor(uint8_t choice, std::string& text)
{
    using calorix::ModelList;
    const ModelList lists[] = {ModelList::ModuleGroupA, ModelList::ModuleGroupB, ModelList::ModuleGroupM};
    switch (choice % 5) {
    case 0:
    case 1:
    case 2: {
        const auto models = calorix::catalogue::models(lists[choice % 5]);
        return models[(choice / 5) % models.size()];
    }
    case 3:
        text = "QX" + std::to_string(choice);
        return text.c_str();
    default:
        return nullptr;
    }
}

template <typename Value> std::vector<Value> readValues(ByteReader& input, size_t count)
{
    std::vector<Value> values(count);
    for (Value& value : values) {
        if (!input.readBytes(&value, sizeof value))
            value = Value{};
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteReader input(data, size);
    const uint8_t call = input.u8();
    ModuleEnvParams env = readRecord<ModuleEnvParams>(input);
    ModuleParamConfig config = readRecord<ModuleParamConfig>(input);
    const ModuleCorrectionParams correction = readRecord<ModuleCorrectionParams>(input);
    const int32_t familyWord = input.i32();
    const int family = (familyWord & 0x100) != 0 ? familyWord : familyWord % 6 - 1;
    const int segmentLength = input.u8() % 48 - 2; // some below 1
    const int width = input.u8() % 40 - 2;
    const int height = input.u8() % 40 - 2;
    std::string modelText;
    const char* model = modelFor(input.u8(), modelText);
    float limits[3] = {input.f32(), input.f32(), input.f32()};
    const int32_t contrast = input.i32();
    const int32_t brightness = input.i32();
    const int scale = input.u8() % 6 - 1;

    const size_t curveCount = segmentLength > 0 ? 4 * static_cast<size_t>(segmentLength) : 0;
    const std::vector<uint16_t> curve = readValues<uint16_t>(input, curveCount);
    const size_t pixels = width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;

    switch (call % 6) {
    case 0: {
        // Configure, then convert through every range and back.
        const std::vector<float> focus = readValues<float>(input, 12);
        SetParaConfig_dll(&config, focus.data(), static_cast<uint8_t>(familyWord >> 16), limits[0], limits[1],
                          limits[2], limits[0], focus[10], focus[11], focus[9], family);
        const std::vector<uint16_t> raws = readValues<uint16_t>(input, 4);
        for (const uint16_t raw : raws) {
            const float high = GetHighTemperature_dll(raw, curve.data(), segmentLength, 4, config, env, config, family);
            const float low = GetLowTemperature_dll(raw, curve.data(), segmentLength, 4, config, env, config, family);
            ReverseCalculationLsb_dll(high, curve.data(), segmentLength, 1, 4, env, config, family);
            ReverseCalculationLsb_dll(low, curve.data(), segmentLength, 0, 4, env, config, family);
        }
        break;
    }
    case 1:
        GetHighTemperature_dll(input.u16(), curve.data(), segmentLength, 4, config, env, config, family);
        ReverseCalculationLsb_dll(limits[0], curve.data(), segmentLength, input.u8(), 4, env, config, family);
        break;
    case 2: {
        std::vector<int16_t> raw = readValues<int16_t>(input, pixels);
        std::vector<uint8_t> gray(pixels);
        int16_t maxRaw = input.i16();
        int16_t minRaw = input.i16();
        Y16MappingAD_dll(raw.data(), gray.data(), contrast, brightness, width, height, &maxRaw, &minRaw,
                         input.u8() & 1);
        break;
    }
    case 3: {
        const std::vector<int16_t> raw = readValues<int16_t>(input, pixels);
        const int64_t outCount = static_cast<int64_t>(width) * scale * height * scale;
        std::vector<int16_t> enlarged(outCount > 0 ? static_cast<size_t>(outCount) : 0);
        image_resize_dll(enlarged.data(), raw.data(), height, width, scale);
        break;
    }
    case 4: {
        const std::vector<float> temperatures = readValues<float>(input, pixels);
        std::vector<uint8_t> gray(pixels);
        imageMapping_dll(model, limits[2], temperatures.data(), gray.data(), width, height, &limits[0], &limits[1],
                         (contrast & 1) != 0);
        break;
    }
    default: {
        float out = 0.0f;
        const std::vector<float> values = readValues<float>(input, 7);
        getNewTemperature_dll(model, &out, values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                              correction);
        break;
    }
    }
    return 0;
}
