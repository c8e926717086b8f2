// The picture algorithm libraries (outlines, fusion, enlargement, stitching) pull in OpenCV and its
// sixteen libraries; the program defines their calls here and loads each library on its first call,
// so none of them loads before the first window. A library that cannot be loaded makes its calls
// fail as their interfaces describe for an internal failure (the log says why).
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"

#include "Contoura.h"
#include "Fusiq.h"
#include "Scalvo.h"
#include "Seamora.h"

#include <cstring>

namespace {

// The library's entry of the same name and type as function, resolved once; null when the library
// cannot be used.
template <typename Function> Function* entryOf(Function*, const char* module, const char* name)
{
    return resolvePluginFunction<Function*>(pluginModuleFolders(), module, name);
}

#define CALORIX_LIBRARY_ENTRY(function, module) static auto* const real = entryOf(&function, module, #function)

} // namespace

extern "C" {

void GetContour(const int16_t* values, int rows, int cols, int x0, int y0, int x1, int y1,
                std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours)
{
    CALORIX_LIBRARY_ENTRY(GetContour, kContouraModule);
    if (real)
        real(values, rows, cols, x0, y0, x1, y1, stats, contours);
}

void GetContourWithLongInput(const int32_t* values, int rows, int cols, int x0, int y0, int x1, int y1,
                             std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours)
{
    CALORIX_LIBRARY_ENTRY(GetContourWithLongInput, kContouraModule);
    if (real)
        real(values, rows, cols, x0, y0, x1, y1, stats, contours);
}

void Fusiq(uint8_t* out, const uint8_t* visible, int visibleHeight, int visibleWidth, const uint8_t* infrared,
           int infraredHeight, int infraredWidth, const FusionPointSet* visiblePoints,
           const FusionPointSet* infraredPoints, int level)
{
    CALORIX_LIBRARY_ENTRY(Fusiq, kFusiqModule);
    if (real) {
        real(out, visible, visibleHeight, visibleWidth, infrared, infraredHeight, infraredWidth, visiblePoints,
             infraredPoints, level);
        return;
    }
    // As when the library's work buffers cannot be had: the infrared picture unchanged.
    if (out && infrared && infraredHeight > 0 && infraredWidth > 0 && out != infrared)
        std::memmove(out, infrared, static_cast<size_t>(infraredHeight) * static_cast<size_t>(infraredWidth) * 3);
}

int ArithProcessFuncY8(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, float scale, int32_t mode,
                       const char* modelPath)
{
    CALORIX_LIBRARY_ENTRY(ArithProcessFuncY8, kScalvoModule);
    return real ? real(in, out, width, height, scale, mode, modelPath) : SCALVO_ERROR_INTERNAL;
}

int ArithProcessFuncY16(const int16_t* in, int16_t* out, int32_t width, int32_t height, float scale, int32_t flag)
{
    CALORIX_LIBRARY_ENTRY(ArithProcessFuncY16, kScalvoModule);
    return real ? real(in, out, width, height, scale, flag) : SCALVO_ERROR_INTERNAL;
}

int Y16Seamora(std::vector<int16_t*> frames, SpliceResult* result, int32_t height, int32_t width)
{
    CALORIX_LIBRARY_ENTRY(Y16Seamora, kSeamoraModule);
    return real ? real(std::move(frames), result, height, width) : SEAMORA_ERROR_INTERNAL;
}

int Y8ImageCut(uint8_t* y8, CutRect* rect, int32_t height, int32_t width)
{
    CALORIX_LIBRARY_ENTRY(Y8ImageCut, kSeamoraModule);
    return real ? real(y8, rect, height, width) : SEAMORA_ERROR_INTERNAL;
}

} // extern "C"
