/*
 * Creates image objects by kind and connects them to the thermometry engine. registerImage opens a
 * thermometry object, loads the record into it through refresh and then passes the image to the
 * registry. The frame checks compare the count of raw values with width times height, and refresh
 * uses them to decide whether a frame needs padding.
 */
#include "ImageEngine.h"

#include "IRImageExif.h"
#include "IRImageGrid.h"
#include "IRImageProtobuf.h"
#include "ImageRegistry.h"

#include "OrvelThermometry.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace calorix::imageanalysis {

namespace {

// Null means the engine's own function. Atomic, so it can be exchanged while another thread loads.
std::atomic<SetThermometryInfoFunction> g_setThermometryInfo{nullptr};

// The largest frame a cut one is padded to (4096 a side); a larger declared size is no camera's.
constexpr int64_t kLargestPaddedPixels = int64_t(4096) * 4096;

// Multiplies in 64 bits; a side of zero or less gives 0, which makes a frame neither cut nor
// measurable.
int64_t framePixels(const InfraredImageParam& record)
{
    const int64_t width = record.attribute.width;
    const int64_t height = record.attribute.height;
    return width > 0 && height > 0 ? width * height : 0;
}

// At 640 x 512 a frame needs 327680 values, so 300000 are a cut frame, while none at all are not.
bool isCutFrame(const IRImageBase& image)
{
    const ImageMeasureData& data = image.record().measureData;
    return image.kind() != ImageFormatGrid && data.y16 != nullptr && data.y16Count > 0 &&
           data.y16Count < framePixels(image.record());
}

} // namespace

bool isMeasurable(const IRImageBase& image)
{
    if (image.kind() == ImageFormatGrid)
        return true;
    const ImageMeasureData& data = image.record().measureData;
    const int64_t pixels = framePixels(image.record());
    return data.y16 != nullptr && pixels > 0 && data.y16Count >= pixels;
}

bool canConvertValues(const IRImageBase& image)
{
    if (image.kind() == ImageFormatGrid)
        return true;
    const ImageMeasureData& data = image.record().measureData;
    return data.curve != nullptr && data.curveCount > 0;
}

void refresh(const IRImageBase& image)
{
    const SetThermometryInfoFunction seam = g_setThermometryInfo.load();
    const SetThermometryInfoFunction load = seam != nullptr ? seam : &SetThermometryInfo;
    const InfraredImageParam& record = image.record();
    const int64_t pixels = framePixels(record);
    // An oversized frame is loaded unpadded, which keeps a wrong declared size from forcing a huge
    // allocation.
    if (!isCutFrame(image) || pixels > kLargestPaddedPixels) {
        load(image.thermometryHandle(), &record);
        return;
    }
    const ImageMeasureData& data = record.measureData;
    // isCutFrame has ensured at least one value, so the iterator can be dereferenced. A 3 x 2
    // frame holding 5, 3, 9 becomes 5, 3, 9, 3, 3, 3.
    const int16_t smallest = *std::min_element(data.y16, data.y16 + data.y16Count);
    std::vector<int16_t> padded(static_cast<size_t>(pixels), smallest);
    std::copy(data.y16, data.y16 + data.y16Count, padded.begin());
    // A shallow copy: the engine copies what it keeps before the padded frame goes.
    InfraredImageParam shown = record;
    shown.measureData.y16 = padded.data();
    shown.measureData.y16Count = static_cast<int32_t>(pixels);
    load(image.thermometryHandle(), &shown);
}

void setThermometryInfoSeam(SetThermometryInfoFunction function)
{
    g_setThermometryInfo.store(function);
}

uint64_t registerImage(std::unique_ptr<IRImageBase> image, const char* model)
{
    // The handle must be set before refresh, which loads into it, and both come before the move
    // gives the image away.
    image->setThermometryHandle(OpenThermometry(model, static_cast<ImageFormat>(image->kind())));
    refresh(*image);
    return ImageRegistry::instance().insert(std::move(image));
}

std::unique_ptr<IRImageBase> makeImage(int32_t kind)
{
    switch (kind) {
    case ImageFormatExif:
        return std::make_unique<IRImageExif>();
    case ImageFormatGrid:
        return std::make_unique<IRImageGrid>();
    case ImageFormatProtobuf:
        return std::make_unique<IRImageProtobuf>();
    case ImageFormatElectric:
        return std::make_unique<IRImageElectric>();
    default:
        return nullptr;
    }
}

} // namespace calorix::imageanalysis
