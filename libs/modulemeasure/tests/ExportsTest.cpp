// The shared object through its C interface: argument checks, records taken by value, and the
// raw-frame mapping.

#include "OvModuleMeasure.h"
#include "RecordFixtures.h"

#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

std::vector<uint16_t> identityBlock(int segmentLength)
{
    std::vector<uint16_t> block;
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < segmentLength; ++i)
            block.push_back(static_cast<uint16_t>(i));
    return block;
}

TEST(Exports, TemperatureCallsTakeTheirRecordsByValue)
{
    const float focus[2] = {30.0f, 40.0f};
    ModuleParamConfig config;
    std::memset(&config, 0, sizeof config);
    SetParaConfig_dll(&config, focus, 2, 3.0f, 1.0f, 0.0f, 500.0f, 1.0f, 20.0f, 1.0f, 2);
    ASSERT_EQ(config.marker, 2);
    const ModuleEnvParams env = calorix::modulemeasure::testing::estimatingEnv();
    const ModuleEnvParams before = env;
    const std::vector<uint16_t> block = identityBlock(2000);
    // Family 2 smooths the slope in its working copy; the caller's record stays as it was, and the
    // next call smooths again.
    const float first = GetHighTemperature_dll(1000, block.data(), 2000, 4, config, env, config, 2);
    EXPECT_EQ(std::memcmp(&env, &before, sizeof env), 0);
    EXPECT_EQ(GetHighTemperature_dll(1000, block.data(), 2000, 0, config, env, config, 2), first);
    EXPECT_EQ(GetLowTemperature_dll(1000, block.data(), 2000, 4, config, env, config, 2),
              GetLowTemperature_dll(1000, block.data(), 2000, 0, config, env, config, 2));
    EXPECT_TRUE(std::isnan(GetHighTemperature_dll(1000, block.data(), 2000, 4, config, env, config, 7)));
    EXPECT_TRUE(std::isnan(GetLowTemperature_dll(1000, nullptr, 2000, 4, config, env, config, 1)));
    EXPECT_EQ(ReverseCalculationLsb_dll(50.0f, block.data(), 2000, 1, 4, env, config, 7), 7);
    EXPECT_EQ(ReverseCalculationLsb_dll(50.0f, block.data(), -1, 1, 4, env, config, 1), ModuleInvalidRaw);
    // Entry 500 plus the lens term with the current slope: 500 + 10 x 3.
    EXPECT_EQ(ReverseCalculationLsb_dll(50.0f, block.data(), 2000, 1, 4, env, config, 1), 530);
}

struct RawMapped {
    std::vector<uint8_t> gray;
    int16_t maxRaw;
    int16_t minRaw;
};

RawMapped mapRaw(const std::vector<int16_t>& raw, int width, int autoRange, int16_t maxRaw = 0, int16_t minRaw = 0)
{
    RawMapped mapped{std::vector<uint8_t>(raw.size(), 0xEE), maxRaw, minRaw};
    Y16MappingAD_dll(raw.data(), mapped.gray.data(), 255, 128, width, static_cast<int>(raw.size()) / width,
                     &mapped.maxRaw, &mapped.minRaw, autoRange);
    return mapped;
}

TEST(Exports, RawFrameMapping)
{
    // Fewer than 655 pixels never reach the cut: -16385 and -16383.
    const RawMapped small = mapRaw(std::vector<int16_t>(600, 1200), 20, 1);
    EXPECT_EQ(small.minRaw, -16385);
    EXPECT_EQ(small.maxRaw, -16383);
    // A flat frame of 655 pixels or more: span 1 widened to 255, every pixel at the brightness.
    const RawMapped flat = mapRaw(std::vector<int16_t>(700, 1200), 35, 7);
    EXPECT_EQ(flat.minRaw, 1200);
    EXPECT_EQ(flat.maxRaw, 1200);
    EXPECT_EQ(flat.gray, std::vector<uint8_t>(700, 128));
    // Values below -16384 (the invalid marker among them) are mapped but not counted.
    std::vector<int16_t> withLow(700, 1200);
    withLow[3] = -32768;
    withLow[4] = -20000;
    const RawMapped low = mapRaw(withLow, 35, 1);
    EXPECT_EQ(low.minRaw, 1200);
    EXPECT_EQ(low.gray[3], 0);
    // A manual maximum below the minimum counts as a span of one (gain 8192); no pixel lies inside,
    // so the range's middle maps to the brightness.
    const RawMapped inverted = mapRaw({100, 200, 300, 400}, 2, 0, 100, 300);
    EXPECT_EQ(inverted.gray, (std::vector<uint8_t>{0, 128, 255, 255}));
    EXPECT_EQ(inverted.maxRaw, 100);
}

TEST(Exports, MissingBuffersAndEmptyFramesWriteNothing)
{
    const std::vector<int16_t> raw(16, 100);
    const std::vector<float> temperatures(16, 30.0f);
    std::vector<uint8_t> gray(16, 0xEE);
    int16_t maxRaw = 11;
    int16_t minRaw = 7;
    float maxTemp = 11.0f;
    float minTemp = 7.0f;
    const char* model = calorix::catalogue::models(calorix::ModelList::ModuleGroupM)[0];
    for (const auto& [width, height] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-4, -4}}) {
        Y16MappingAD_dll(raw.data(), gray.data(), 255, 128, width, height, &maxRaw, &minRaw, 1);
        imageMapping_dll(model, 250.0f, temperatures.data(), gray.data(), width, height, &maxTemp, &minTemp, true);
    }
    Y16MappingAD_dll(nullptr, gray.data(), 255, 128, 4, 4, &maxRaw, &minRaw, 1);
    Y16MappingAD_dll(raw.data(), nullptr, 255, 128, 4, 4, &maxRaw, &minRaw, 1);
    Y16MappingAD_dll(raw.data(), gray.data(), 255, 128, 4, 4, nullptr, &minRaw, 1);
    imageMapping_dll(model, 250.0f, nullptr, gray.data(), 4, 4, &maxTemp, &minTemp, true);
    imageMapping_dll(model, 250.0f, temperatures.data(), nullptr, 4, 4, &maxTemp, &minTemp, true);
    imageMapping_dll(model, 250.0f, temperatures.data(), gray.data(), 4, 4, &maxTemp, nullptr, true);
    EXPECT_EQ(gray, std::vector<uint8_t>(16, 0xEE));
    EXPECT_EQ(maxRaw, 11);
    EXPECT_EQ(minRaw, 7);
    EXPECT_EQ(maxTemp, 11.0f);
    EXPECT_EQ(minTemp, 7.0f);

    imageMapping_dll(nullptr, 250.0f, temperatures.data(), gray.data(), 4, 4, &maxTemp, &minTemp, true);
    EXPECT_EQ(gray, std::vector<uint8_t>(16, 80)); // no model: the kelvin method

    ModuleCorrectionParams params;
    std::memset(&params, 0, sizeof params);
    float out = 5.0f;
    getNewTemperature_dll(nullptr, &out, 30.0f, 0.9f, 0.8f, 1.0f, 2.0f, 20.0f, 20.0f, params);
    EXPECT_EQ(out, 5.0f);
    getNewTemperature_dll("QX-unknown", nullptr, 30.0f, 0.9f, 0.8f, 1.0f, 2.0f, 20.0f, 20.0f, params);
    getNewTemperature_dll("QX-unknown", &out, 30.0f, 0.9f, 0.8f, 1.0f, 2.0f, 20.0f, 20.0f, params);
    EXPECT_EQ(out, 30.0f);

    std::vector<int16_t> enlarged(4, 0x7777);
    EXPECT_EQ(image_resize_dll(enlarged.data(), raw.data(), 1, 4, 2), 1);
    EXPECT_EQ(enlarged, std::vector<int16_t>(4, 0x7777));
}

} // namespace
