// The settings the recorded-video sources share: the video's own values against the user's choices,
// and which of the frame pass's inputs every change marks.

#include "DeviceManage/VideoSourceSettings.h"

#include <gtest/gtest.h>

namespace calorix::apptest {
namespace {

// Each test drives the settings through their setters or update() and checks two things: the
// values read back, and the inputs marked on the frame pass, which takeChanges() hands over and
// clears.
class VideoSourceSettingsTest : public ::testing::Test {
protected:
    // Drains what is marked before the test body, so the first takeChanges() in a test reports
    // that test's own changes.
    void SetUp() override { m_pass.takeChanges(); }

    // The video brings its own emissivity and distance, as a frame or a record's header does.
    void bringVideoValues(int emissivity, int distance)
    {
        m_settings.update([&](VideoSourceSettings::Values& values) {
            values.videoEmissivity = emissivity;
            values.videoDistance = distance;
        });
    }

    // Declared before m_settings, which is built on it, so it is constructed first and destroyed
    // last.
    VideoFramePass m_pass;
    VideoSourceSettings m_settings{m_pass};
};

TEST_F(VideoSourceSettingsTest, TheUsersEmissivityAndDistanceHoldUntilTheyEqualTheVideosOwn)
{
    bringVideoValues(95, 20);
    EXPECT_EQ(m_settings.values().emissivity(), 95);

    m_settings.setEmissivity(80);
    m_settings.setDistance(50);
    // Covers everything since SetUp, the video's values included: together they mark the measure
    // input and nothing else.
    EXPECT_EQ(m_pass.takeChanges(), VideoFramePass::InputMeasure);
    bringVideoValues(93, 30);
    EXPECT_EQ(m_settings.values().emissivity(), 80) << "an override outlasts the next frame";
    EXPECT_EQ(m_settings.values().distance(), 50);

    // Choosing the video's own value hands the value back to the video.
    m_settings.setEmissivity(93);
    // 91 differs from the 93 just chosen, so reading 91 shows the override is gone and not merely
    // equal. The distance override of 50 was never matched, so it stays: the two are released
    // separately.
    bringVideoValues(91, 30);
    EXPECT_EQ(m_settings.values().emissivity(), 91);
    EXPECT_EQ(m_settings.values().distance(), 50);
}

TEST_F(VideoSourceSettingsTest, APaletteChoiceReplacesTheVideosOwnAndTellsWhetherItDiffers)
{
    m_settings.update([](VideoSourceSettings::Values& values) {
        values.paletteType = 2;
        values.videoPaletteIndex = 3;
    });
    EXPECT_EQ(m_settings.values().paletteIndex(), 3) << "no choice follows the video";

    // Each choice is compared with the video's index 3, not with the previous choice: 3 after 5
    // clears the flag again, and 0 counts as a real choice.
    const struct {
        int chosen;
        bool isChanged;
    } choices[] = {{5, true}, {3, false}, {0, true}};
    for (const auto& choice : choices) {
        m_settings.setPaletteIndex(choice.chosen);
        const VideoSourceSettings::Values values = m_settings.values();
        EXPECT_EQ(values.paletteIndex(), choice.chosen);
        EXPECT_EQ(values.isPaletteChanged, choice.isChanged) << choice.chosen;
        EXPECT_EQ(values.palette().paletteType, 2);
        EXPECT_EQ(m_pass.takeChanges(), VideoFramePass::InputDisplay);
    }
}

TEST_F(VideoSourceSettingsTest, OnlyTheUsersMappingCountsAsAChoice)
{
    m_settings.setMappingRange(10.0f, 40.0f);
    VideoSourceSettings::Values values = m_settings.values();
    EXPECT_FALSE(values.isMappingChosen) << "the ruler's range is no choice";
    EXPECT_FLOAT_EQ(values.mappingLow, 10.0f);
    EXPECT_FLOAT_EQ(values.mappingHigh, 40.0f);
    EXPECT_EQ(m_pass.takeChanges(), VideoFramePass::InputDisplay);

    m_settings.setManualMapping(12.5f, 31.0f);
    // The local is a snapshot, so it is read again after the setter.
    values = m_settings.values();
    EXPECT_TRUE(values.isMappingChosen);
    EXPECT_TRUE(values.isAutoMapping) << "the range alone leaves the mapping type";
    m_settings.setAutoMapping(false);
    EXPECT_FALSE(m_settings.values().isAutoMapping);
    m_settings.setUseCustomPalette(true);
    EXPECT_TRUE(m_settings.values().palette().useCustomPalette);
    // The take above emptied the marks, so this covers the manual range, the mapping type and the
    // custom palette together.
    EXPECT_EQ(m_pass.takeChanges(), VideoFramePass::InputDisplay);
}

} // namespace
} // namespace calorix::apptest
