#include "ImageEngine.h"

#include "IRImageExif.h"
#include "IRImageGrid.h"
#include "IRImageProtobuf.h"
#include "ImageRegistry.h"

#include "OrvelThermometry.h"

#include <atomic>

namespace calorix::imageanalysis {

namespace {

std::atomic<SetThermometryInfoFunction> g_setThermometryInfo{nullptr};

} // namespace

void refresh(const IRImageBase& image)
{
    const SetThermometryInfoFunction seam = g_setThermometryInfo.load();
    (seam != nullptr ? seam : &SetThermometryInfo)(image.thermometryHandle(), &image.record());
}

void setThermometryInfoSeam(SetThermometryInfoFunction function)
{
    g_setThermometryInfo.store(function);
}

uint64_t registerImage(std::unique_ptr<IRImageBase> image, const char* model)
{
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
