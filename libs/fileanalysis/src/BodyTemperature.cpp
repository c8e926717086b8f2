/*
 * Turns a skin temperature into a body temperature, either through a band that moves with the
 * ambient temperature or through a fixed cubic. HumanTempCorrection chooses between them by
 * switches in the open still file's parameter block and overwrites the caller's value in place.
 */
#include "BodyTemperature.h"

#include "ApiGuard.h"
#include "FileAnalysisApi.h"

#include "calorix/common/MeasureValues.h"

namespace calorix::fileanalysis {

float bodyTempFromSkin(float ambient, float skin)
{
    const double x = static_cast<double>(ambient - 15.0f);
    const auto low = static_cast<float>(x * 0.14166657626628876 + 27.700000762939453);
    const auto high = static_cast<float>(x * 0.2333332747220993 + 32.400001525878906);
    if (low > skin)
        return 35.8f - (low - skin);
    if (skin > high)
        return (skin - high) + 37.0f;
    // At ambient 25 the band runs from about 29.12 to 34.73, so a skin value of 33 gives about
    // 36.63.
    return 1.2000008f / (high - low) * (skin - low) + 35.8f;
}

float bodyTempFromSkinFixed(float skin)
{
    // At 28.0 the cubic gives about 35.5, while 27.9 comes back as 27.9.
    if (skin < 28.0f)
        return skin;
    const double t = skin;
    return static_cast<float>(((t * 4.841e-4) * t) * t + (t * 0.0014037) * t - t * 1.08669 + 54.203454);
}

namespace api {

int HumanTempCorrection(float* temperature)
{
    return underLibraryLock(int{FileResultFailed}, [&](LibraryState& state) {
        const StillFile* file = state.stillFile.get();
        if (temperature == nullptr || file == nullptr || !file->isRadiometric() || file->record().block() == nullptr)
            return FileResultFailed;
        const ParamBlock& block = *file->record().block();
        const uint8_t* switches = block.bytes() + ParamBlock::kMeasureOffset + 4 * BlockWord::BodySwitches;
        // A zero first switch counts as success and leaves the value untouched.
        if (switches[0] == 0)
            return FileResultOk;
        if (switches[1] != 0)
            *temperature = bodyTempFromSkin(exactTenths(block.word(BlockWord::BodyAmbient)), *temperature);
        else
            *temperature = bodyTempFromSkinFixed(*temperature);
        return FileResultOk;
    });
}

} // namespace api

} // namespace calorix::fileanalysis
