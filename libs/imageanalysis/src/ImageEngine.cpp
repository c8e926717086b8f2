#include "ImageEngine.h"

#include "IRImageGrid.h"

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

std::unique_ptr<IRImageBase> makeImage(int32_t kind)
{
    switch (kind) {
    case ImageFormatGrid:
        return std::make_unique<IRImageGrid>();
    default:
        return nullptr;
    }
}

} // namespace calorix::imageanalysis
