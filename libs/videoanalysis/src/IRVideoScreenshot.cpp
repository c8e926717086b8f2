// The screenshot and the colouring of gray images: the two uses of the still-image library.

#include "IRVideoBase.h"
#include "OrvelImageAnalysis.h"
#include "OrvelThermometry.h"
#include "calorix/common/LocalTime.h"

#include <cstring>
#include <string>

namespace calorix::videoanalysis {

int32_t IRVideoBase::screenshot(const char* destPath, const char* jpegPath, const void* analysers, int32_t length)
{
    if (!destPath || !jpegPath)
        return VideoResultScreenshotFailed;
    // One copy of the frame, so every block of the still comes from the same frame.
    const FrameState frame = frameSnapshot();
    const InfraredVideoParam& blocks = frame.blocks;
    const std::string model = modelName();
    const uint64_t image = CreateInfraredImage(ImageFormatGrid, model.c_str());
    if (image == 0)
        return VideoResultScreenshotFailed;

    ImageAttributeParam attribute = blocks.attribute;
    const LocalDateTime now = localTimeNow();
    attribute.year = now.year;
    attribute.month = now.month;
    attribute.day = now.day;
    attribute.hour = now.hour;
    attribute.minute = now.minute;
    attribute.second = now.second;
    SetImageAttributeParam(image, &attribute);
    SetImagePaletteParam(image, &blocks.palette);
    ImageMappingParam mapping = blocks.mapping;
    mapping.isManual = 0;
    SetImageMappingParam(image, &mapping);
    SetImageISOParam(image, &blocks.iso);
    SetImageGPSParam(image, &blocks.gps);
    const ImageNoteParam note{}; // this library keeps no notes
    SetImageNoteParam(image, &note);
    SetImageMeasureParam(image, &blocks.measure);
    // The still library copies the arrays; the snapshot keeps them alive meanwhile.
    ImageMeasureData data{};
    if (frame.y16) {
        data.y16Count = int32_t(frame.y16->size());
        data.y16 = const_cast<int16_t*>(frame.y16->data());
    }
    if (frame.curve) {
        data.curveCount = int32_t(frame.curve->size());
        data.curve = const_cast<int16_t*>(frame.curve->data());
    }
    if (frame.temperatures) {
        data.temperatureCount = int32_t(frame.temperatures->size());
        data.temperatures = const_cast<float*>(frame.temperatures->data());
    }
    SetImageMeasureData(image, &data);
    SetImageExtraParam(image, &blocks.extra);
    SetImageSecondParam(image, &blocks.second);
    // length counts bytes: whole records only.
    const int32_t analyserCount = length > 0 ? length / int32_t(sizeof(ImageAnalyserRecord)) : 0;
    SetImageAnalyserArray(image, static_cast<const ImageAnalyserRecord*>(analysers), analyserCount);
    const int saved = SaveAsInfraredImage(image, jpegPath, destPath);
    DestroyInfraredImage(image);
    return saved == 0 ? VideoResultOk : VideoResultScreenshotFailed;
}

void IRVideoBase::convertGrayToBgra(uint32_t* bgra, const uint8_t* gray, int32_t paletteIndex) const
{
    const ImageAttributeParam attribute = frameSnapshot().blocks.attribute;
    const std::string model(attribute.deviceName, strnlen(attribute.deviceName, sizeof attribute.deviceName));
    ConvertGrayToBGRAStatic(bgra, gray, attribute.width, attribute.height, model.c_str(), paletteIndex);
}

} // namespace calorix::videoanalysis
