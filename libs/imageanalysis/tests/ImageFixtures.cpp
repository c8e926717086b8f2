/*
 * Builds the stills and collects the diagnostic lines that the image tests work on. The create
 * functions go through the library's own calls: make a handle, read a parameter struct back,
 * change some fields and set it again, so the other fields keep what the library gave them. An
 * Exif still stops at size and name, while a grid still also gets measurement values and a
 * temperature matrix. saveAs first writes a source JPEG beside the target, because the library's
 * save takes its picture from a file.
 */
#include "ImageFixtures.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/testsupport/JpegFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace calorix::imageanalysis::fixtures {

struct DebugCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

DebugCapture::DebugCapture() : m_state(new State)
{
    // The lambda captures the State pointer and not this, so the sink depends only on the heap
    // object, which the destructor frees.
    State* state = m_state;
    setDebugSink([state](const std::string& line) {
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->lines.push_back(line);
    });
}

DebugCapture::~DebugCapture()
{
    // The sink must go before State is deleted, or a line logged in between would be appended to
    // freed memory. An empty sink is set; one installed earlier is not put back.
    setDebugSink({});
    delete m_state;
}

std::vector<std::string> DebugCapture::lines() const
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->lines;
}

bool DebugCapture::contains(const std::string& line) const
{
    // lines() locks and returns a copy, so the search runs without the lock. Whole lines are
    // compared, so the text asked for must include any trailing newline.
    const std::vector<std::string> all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
}

namespace created_images {

// A created image of the kind, its size and device name set.
uint64_t createdImage(int kind, int width, int height, const std::string& model)
{
    const uint64_t handle = CreateInfraredImage(kind, model.c_str());
    ImageAttributeParam attribute{};
    GetImageAttributeParam(handle, &attribute);
    attribute.width = width;
    attribute.height = height;
    // Clearing first removes the rest of a longer old name. The copy stops at the field's size, so
    // a name that fills the field has no terminating zero.
    std::memset(attribute.deviceName, 0, sizeof attribute.deviceName);
    std::memcpy(attribute.deviceName, model.data(), std::min(model.size(), sizeof attribute.deviceName));
    SetImageAttributeParam(handle, &attribute);
    return handle;
}

} // namespace created_images

std::string writeJpeg(const testsupport::TempDir& dir, const std::string& name, int variant)
{
    return dir.writeFile(name, testsupport::makeBaselineJpeg(16, 8, variant));
}

uint64_t createExifImage(int width, int height, const std::string& model)
{
    return created_images::createdImage(1, width, height, model);
}

uint64_t createGridImage(int width, int height, const std::string& model)
{
    const uint64_t handle = created_images::createdImage(2, width, height, model);
    ImageMeasureParam measure{};
    GetImageMeasureParam(handle, &measure);
    // Values are scaled integers: emissivity 0.95, distance 2.0, reflected 25.0 and ambient 23.0.
    measure.emissivityHundredths = 95;
    measure.distanceTenths = 20;
    measure.humidityPercent = 60;
    measure.reflectedTenths = 250;
    measure.ambientTenths = 230;
    SetImageMeasureParam(handle, &measure);
    // The cast makes the product a size_t instead of an int. A 16 x 8 image gets 128 values, from
    // 20.00 to 21.27.
    std::vector<float> temperatures(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < temperatures.size(); ++i)
        temperatures[i] = 20.0f + static_cast<float>(i) / 100.0f;
    ImageMeasureData data{};
    data.temperatureCount = static_cast<int32_t>(temperatures.size());
    data.temperatures = temperatures.data();
    SetImageMeasureData(handle, &data);
    return handle;
}

int saveAs(uint64_t handle, const testsupport::TempDir& dir, const std::string& name)
{
    // The suffix keeps the source apart from the target: saving "a.jpg" also leaves
    // "a.jpg.source.jpg" in dir.
    const std::string jpeg = writeJpeg(dir, name + ".source.jpg");
    return SaveAsInfraredImage(handle, jpeg.c_str(), dir.filePath(name).c_str());
}

std::vector<uint8_t> bytesOfFile(const std::string& path)
{
    return bytesOf(testsupport::readFileBytes(path));
}

std::vector<uint8_t> bytesOf(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

} // namespace calorix::imageanalysis::fixtures
