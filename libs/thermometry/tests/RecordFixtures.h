#pragma once

// Parameter records built in the test, with their arrays owned beside them.

#include "OrvelThermometry.h"

#include "calorix/common/InfraredParams.h"

#include <cstring>
#include <vector>

namespace calorix::thermometry::testing {

// Word `index` of a packed block of 32-bit words.
template <typename Block> void setWord(Block& block, int index, int32_t value)
{
    std::memcpy(reinterpret_cast<char*>(&block) + 4 * index, &value, sizeof value);
}

inline int32_t bitsOf(float value)
{
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A record with the raw frame and curve it points at.
template <typename Record> struct RecordWithArrays {
    Record param{};
    std::vector<int16_t> frame;
    std::vector<int16_t> curve;

    // Points the record at the arrays (after either changed size).
    void attach()
    {
        param.measureData.y16 = frame.data();
        param.measureData.y16Count = static_cast<int32_t>(frame.size());
        param.measureData.curve = curve.data();
        param.measureData.curveCount = static_cast<int32_t>(curve.size());
    }
};

using StillImage = RecordWithArrays<InfraredImageParam>;
using VideoFrame = RecordWithArrays<InfraredVideoParam>;

// A 4 x 3 frame measured on the curve -400 + i: emissivity 0.95, distance 2.0 m, humidity 70,
// reflected 21.5 degrees, gain coefficient 78, start value below the curve, offsets 10 and 20.
inline StillImage sampleStillImage()
{
    StillImage image;
    initImageParam(image.param);
    image.param.attribute.width = 4;
    image.param.attribute.height = 3;
    image.param.measure.emissivityHundredths = 95;
    image.param.measure.distanceTenths = 20;
    image.param.measure.humidityPercent = 70;
    image.param.measure.reflectedTenths = 215;
    image.param.extra.calibrationWord13 = 78;
    image.param.extra.currentShutterTempTenths = -401;
    image.param.extra.calibrationWord11 = 10;
    image.param.extra.calibrationWord12 = 20;
    image.frame = {0, 250, 500, 750, 1000, -32768, 1250, 1500, 1750, 2000, 2250, 2500};
    for (int i = 0; i < 3000; ++i)
        image.curve.push_back(static_cast<int16_t>(-400 + i));
    image.attach();
    return image;
}

// The same frame, curve and parameters as a video record.
inline VideoFrame sampleVideoFrame()
{
    const StillImage image = sampleStillImage();
    VideoFrame video;
    initVideoParam(video.param);
    video.param.attribute.width = 4;
    video.param.attribute.height = 3;
    video.param.measure = image.param.measure;
    video.param.extra = image.param.extra;
    video.frame = image.frame;
    video.curve = image.curve;
    video.attach();
    return video;
}

// One open handle, closed at the end of the test.
class OpenHandle {
public:
    OpenHandle(const char* model, ImageFormat format) : m_handle(OpenThermometry(model, format)) {}
    ~OpenHandle() { CloseThermometry(m_handle); }
    OpenHandle(const OpenHandle&) = delete;
    OpenHandle& operator=(const OpenHandle&) = delete;
    uint64_t get() const { return m_handle; }

private:
    uint64_t m_handle;
};

} // namespace calorix::thermometry::testing
