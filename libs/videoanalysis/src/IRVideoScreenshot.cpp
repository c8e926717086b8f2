#include "IRVideoBase.h"

namespace calorix::videoanalysis {

int32_t IRVideoBase::screenshot(const char*, const char*, const void*, int32_t)
{
    return VideoResultScreenshotFailed;
}

void IRVideoBase::convertGrayToBgra(uint32_t*, const uint8_t*, int32_t) const {}

} // namespace calorix::videoanalysis
