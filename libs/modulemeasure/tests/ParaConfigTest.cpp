/*
 * Checks how setParaConfig fills a ModuleParamConfig, and above all what it leaves alone. Each
 * record starts out filled with one byte pattern, so a field that was not written can be told from
 * one that was set to zero. The tests then compare single fields by value and untouched regions,
 * or the whole record, byte by byte.
 */
#include "ModuleFamilies.h"

#include <gtest/gtest.h>

#include <cstring>

namespace calorix::modulemeasure {
namespace {

constexpr uint8_t kSentinel = 0xA5;

ModuleParamConfig sentinelConfig()
{
    ModuleParamConfig config;
    std::memset(&config, kSentinel, sizeof config);
    return config;
}

// Compares raw bytes, so a write to a reserved word counts as well as one to a named field.
bool isUntouched(const ModuleParamConfig& config)
{
    const ModuleParamConfig sentinel = sentinelConfig();
    return std::memcmp(&config, &sentinel, sizeof config) == 0;
}

// Two more than the record stores, so a count of 12 stays within this array. A count of 255 does
// not: it relies on the limit of ten being applied before the copy.
const float kFocus[12] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};

TEST(ParaConfig, StoresTheFieldsInTheirPlaces)
{
    ModuleParamConfig config = sentinelConfig();
    // Far distance first, then near; the record keeps emissivity, transmittance, reflected.
    setParaConfig(&config, kFocus, 3, 5.0f, 0.5f, -20.0f, 400.0f, 0.95f, 25.0f, 0.8f, 2);
    EXPECT_EQ(config.count, 3);
    EXPECT_EQ(config.focusTemps[0], 10.0f);
    EXPECT_EQ(config.focusTemps[2], 30.0f);
    // Not an echo of the family passed in: the next test passes family 0 and also finds 2.
    EXPECT_EQ(config.marker, 2);
    EXPECT_EQ(config.nearDistance, 0.5f);
    EXPECT_EQ(config.farDistance, 5.0f);
    EXPECT_EQ(config.tableStartTemp, -20.0f);
    EXPECT_EQ(config.upperTemp, 400.0f);
    EXPECT_EQ(config.emissivity, 0.95f);
    EXPECT_EQ(config.reflectedTemp, 25.0f);
    EXPECT_EQ(config.transmittance, 0.8f);
    // Focus temperatures beyond the count and the unused words keep what they held.
    uint8_t untouched[sizeof(float)];
    std::memset(untouched, kSentinel, sizeof untouched);
    EXPECT_EQ(std::memcmp(&config.focusTemps[3], untouched, sizeof untouched), 0);
    EXPECT_EQ(std::memcmp(&config.reserved56[0], untouched, sizeof untouched), 0);
    EXPECT_EQ(std::memcmp(&config.reserved84[1], untouched, sizeof untouched), 0);
}

TEST(ParaConfig, CountsAreStoredUpToTenTemperatures)
{
    const struct {
        uint8_t count;
        uint8_t stored;
    } cases[] = {{0, 0}, {10, 10}, {12, 10}, {255, 10}};
    for (const auto& c : cases) {
        ModuleParamConfig config = sentinelConfig();
        setParaConfig(&config, kFocus, c.count, 3.0f, 1.0f, 0.0f, 100.0f, 1.0f, 20.0f, 1.0f, 0);
        EXPECT_EQ(config.count, c.stored) << int(c.count);
        EXPECT_EQ(config.marker, 2) << int(c.count);
        EXPECT_EQ(config.nearDistance, 1.0f) << int(c.count);
        for (int i = 0; i < c.stored; ++i)
            EXPECT_EQ(config.focusTemps[i], kFocus[i]) << int(c.count);
        // A count of 0 still fills the other fields, but the temperatures keep their old bytes.
        if (c.stored == 0) {
            const ModuleParamConfig sentinel = sentinelConfig();
            EXPECT_EQ(std::memcmp(config.focusTemps, sentinel.focusTemps, sizeof config.focusTemps), 0);
        }
    }
}

TEST(ParaConfig, UnknownFamiliesAndNullsWriteNothing)
{
    // -1 and 4 sit just outside the families 0 to 3.
    for (const int family : {-1, 4, 7, 1000}) {
        ModuleParamConfig config = sentinelConfig();
        setParaConfig(&config, kFocus, 3, 3.0f, 1.0f, 0.0f, 100.0f, 1.0f, 20.0f, 1.0f, family);
        EXPECT_TRUE(isUntouched(config)) << family;
    }
    ModuleParamConfig config = sentinelConfig();
    // A null temperature pointer stops the write even when the count is 0 and nothing would be
    // read from it. A caller without focus temperatures therefore has to pass some valid pointer.
    setParaConfig(&config, nullptr, 0, 3.0f, 1.0f, 0.0f, 100.0f, 1.0f, 20.0f, 1.0f, 0);
    EXPECT_TRUE(isUntouched(config));
    setParaConfig(nullptr, kFocus, 3, 3.0f, 1.0f, 0.0f, 100.0f, 1.0f, 20.0f, 1.0f, 0); // must not crash
}

} // namespace
} // namespace calorix::modulemeasure
