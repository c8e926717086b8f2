// The protobuf kind's computations through the module measurement library, shared by its reader,
// the setters and the measures.
#include "Common/InfraredImage.h"

bool InfraredImage::withModuleConversion(const MeasureValues*, const std::function<void(const RawConversion&)>&) const
{
    // The conversion comes with the module measurement library; until then there is none.
    return false;
}
