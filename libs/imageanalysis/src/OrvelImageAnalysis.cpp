/*
 * Exposes the image analysis as C functions over numeric handles. An image enters by
 * OpenInfraredImage or CreateInfraredImage and leaves by CloseInfraredImage; in between, calls
 * look the handle up, hold that image's lock while they work, and turn an unknown handle into a
 * failure value. Setters change the record, and some of them also call refresh to reload the
 * engine. Temperature and gray queries go through the image's thermometry handle. Results are
 * copied into the caller's memory, handed over as arrays the caller must release, or lent as
 * pointers into the record.
 */
#include "OrvelImageAnalysis.h"

#include "ImageEngine.h"
#include "ImageRecord.h"
#include "ImageRegistry.h"
#include "JpegSegments.h"
#include "ScaledValues.h"
#include "StillPalettes.h"

#include "OrvelThermometry.h"

#include "calorix/common/RegularFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace calorix;
using namespace calorix::imageanalysis;

namespace {

// Runs action on the locked image: its result, or -1 for an unknown handle.
template <typename Action> int onImage(uint64_t handle, Action action)
{
    // The lock lasts until the function returns, so the image cannot be closed or changed by
    // another call while action runs. The mutex is not recursive: action must not call an export
    // with the same handle.
    LockedImage image(handle);
    return image ? action(*image) : int{ImageResultFailed};
}

// Temperature queries have no result code, so an unknown handle is answered with
// kImageBadHandleTemperature, while the actions give kImageNoTemperature for an image that cannot
// be measured.
template <typename Action> float temperatureOf(uint64_t handle, Action action)
{
    LockedImage image(handle);
    return image ? action(*image) : kImageBadHandleTemperature;
}

// block names the member of the record to copy, so one template serves the plain getters. It
// copies raw bytes, which suits only blocks without owned buffers; notes, the visible picture and
// the measure data have functions of their own.
template <typename Block> int copyOut(uint64_t handle, Block* out, Block InfraredImageParam::*block)
{
    if (out == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        std::memcpy(static_cast<void*>(out), &(image.record().*block), sizeof(Block));
        return ImageResultOk;
    });
}

template <typename Block> int copyIn(uint64_t handle, const Block* in, Block InfraredImageParam::*block, bool refreshes)
{
    if (in == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        std::memcpy(static_cast<void*>(&(image.record().*block)), in, sizeof(Block));
        // The refresh follows the copy so that the engine is loaded from the new values.
        if (refreshes)
            refresh(image);
        return ImageResultOk;
    });
}

// Stores the four measurement values the advanced queries use and reloads the engine when one
// differs from the record. The engine is then given the caller's own floats.
void storeAndReload(IRImageBase& image, float emissivity, float distance, int humidity, float reflectedTemp)
{
    ImageMeasureParam& measure = image.record().measure;
    // The record holds whole hundredths and tenths: an emissivity of 0.95 becomes 95, a distance
    // of 1.5 becomes 15 and a reflected temperature of 20.5 becomes 205.
    const int32_t emissivityHundredths = roundToInt32(static_cast<double>(emissivity) * 100.0);
    const int32_t distanceTenths = roundToInt32(static_cast<double>(distance) * 10.0);
    const int32_t reflectedTenths = roundToInt32(static_cast<double>(reflectedTemp) * 10.0);
    // Compared in the stored units, so a change too small to show there, such as 0.95 to 0.951,
    // does not cost a reload.
    if (emissivityHundredths == measure.emissivityHundredths && distanceTenths == measure.distanceTenths &&
        humidity == measure.humidityPercent && reflectedTenths == measure.reflectedTenths)
        return;
    measure.emissivityHundredths = emissivityHundredths;
    measure.distanceTenths = distanceTenths;
    measure.humidityPercent = humidity;
    measure.reflectedTenths = reflectedTenths;
    refresh(image);
}

// The engine's matrix into out when it measured at least one pixel; out stays as it was otherwise. A
// matrix of nothing but the no-value answer (a grid image, whose temperatures the engine does not
// convert, or a cut frame) is no measurement and must not pass for one.
template <typename Query> int measuredMatrix(const IRImageBase& image, float* out, Query query)
{
    const int64_t width = image.record().attribute.width;
    const int64_t height = image.record().attribute.height;
    if (!isMeasurable(image) || width <= 0 || height <= 0)
        return ImageResultFailed;
    // The engine writes into a scratch matrix, since a query can fail or turn out empty after it
    // has written; out gets its width times height floats only at the end.
    std::vector<float> matrix(static_cast<size_t>(width * height));
    if (!query(matrix.data()))
        return ImageResultFailed;
    // One real reading is enough: a 2 by 2 matrix with three no-value entries is copied whole,
    // those three included.
    if (std::all_of(matrix.begin(), matrix.end(), [](float value) { return value == kImageNoTemperature; }))
        return ImageResultFailed;
    std::copy(matrix.begin(), matrix.end(), out);
    return ImageResultOk;
}

void colourGray(uint32_t* bgraOut, const uint8_t* gray, int64_t pixels, const char* model, int paletteIndex)
{
    // A null palette, for a set or index that stillPalette does not provide, leaves bgraOut as it
    // was.
    const uint32_t* palette = stillPalette(stillPaletteSetOf(model), paletteIndex);
    if (palette == nullptr)
        return;
    for (int64_t i = 0; i < pixels; ++i)
        bgraOut[i] = palette[gray[i]];
}

} // namespace

extern "C" {

void* OpenInfraredImage(const char* path)
{
    if (path == nullptr)
        return nullptr;
    std::vector<uint8_t> bytes;
    if (readWholeFile(path, bytes, kLargestStillBytes) != kReadOk)
        return nullptr;
    std::unique_ptr<IRImageBase> image = makeImage(detectKind(bytes.data(), bytes.size()));
    if (image == nullptr || image->openFile(path, bytes) != kReadOk)
        return nullptr;
    const ImageAttributeParam& attribute = image->record().attribute;
    // Copied into a string of its own because attribute refers into the image, which the next line
    // moves away.
    const std::string model = fieldText(attribute.deviceName, sizeof attribute.deviceName);
    // The handle is returned as a number in pointer form, not as an address, so it must not be
    // dereferenced. Registry handles start at 1, which keeps null free to mean failure.
    return reinterpret_cast<void*>(static_cast<uintptr_t>(registerImage(std::move(image), model.c_str())));
}

void CloseInfraredImage(uint64_t handle)
{
    // remove waits for the calls still using the image and leaves this function as its only owner,
    // so the engine handle can be closed without a query running on it. A second close of the
    // handle finds nothing and returns.
    std::unique_ptr<IRImageBase> image = ImageRegistry::instance().remove(handle);
    if (image == nullptr)
        return;
    CloseThermometry(image->thermometryHandle());
    image->close();
}

void DestroyInfraredImage(uint64_t handle)
{
    CloseInfraredImage(handle);
}

// Starts an image without a file: the caller picks the kind and fills the record through the
// setters. 0 means failure, for a null model or a kind makeImage does not provide.
uint64_t CreateInfraredImage(int kind, const char* model)
{
    if (model == nullptr)
        return 0;
    std::unique_ptr<IRImageBase> image = makeImage(kind);
    return image != nullptr ? registerImage(std::move(image), model) : 0;
}

int SaveInfraredImage(uint64_t handle, const char* jpegPath)
{
    if (jpegPath == nullptr)
        return ImageResultFailed;
    // The image stays locked for the whole save, so a setter on the same handle waits and cannot
    // alter the record halfway.
    return onImage(handle, [&](IRImageBase& image) { return image.save(jpegPath); });
}

int SaveAsInfraredImage(uint64_t handle, const char* jpegPath, const char* destPath)
{
    if (jpegPath == nullptr || destPath == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) { return image.saveAs(jpegPath, destPath); });
}

int SetInfraredImageParam(uint64_t handle, const InfraredImageParam* param)
{
    if (param == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        copyRecordInto(image.record(), *param);
        return ImageResultOk;
    });
}

int GetImageAttributeParam(uint64_t handle, ImageAttributeParam* out)
{
    return copyOut(handle, out, &InfraredImageParam::attribute);
}

// Stores the block without a refresh, as the palette, GPS and fusion setters do; the mapping, ISO,
// measure, secondary and extra setters pass true and reload.
int SetImageAttributeParam(uint64_t handle, const ImageAttributeParam* in)
{
    return copyIn(handle, in, &InfraredImageParam::attribute, false);
}

int GetImagePaletteParam(uint64_t handle, ImagePaletteParam* out)
{
    return copyOut(handle, out, &InfraredImageParam::palette);
}

int SetImagePaletteParam(uint64_t handle, const ImagePaletteParam* in)
{
    return copyIn(handle, in, &InfraredImageParam::palette, false);
}

int GetImageMappingParam(uint64_t handle, ImageMappingParam* out)
{
    return copyOut(handle, out, &InfraredImageParam::mapping);
}

int SetImageMappingParam(uint64_t handle, const ImageMappingParam* in)
{
    return copyIn(handle, in, &InfraredImageParam::mapping, true);
}

int GetImageISOParam(uint64_t handle, ImageIsoParam* out)
{
    return copyOut(handle, out, &InfraredImageParam::iso);
}

int SetImageISOParam(uint64_t handle, const ImageIsoParam* in)
{
    return copyIn(handle, in, &InfraredImageParam::iso, true);
}

int GetImageGPSParam(uint64_t handle, ImageGpsParam* out)
{
    return copyOut(handle, out, &InfraredImageParam::gps);
}

int SetImageGPSParam(uint64_t handle, const ImageGpsParam* in)
{
    return copyIn(handle, in, &InfraredImageParam::gps, false);
}

int GetImageMeasureParam(uint64_t handle, ImageMeasureParam* out)
{
    return copyOut(handle, out, &InfraredImageParam::measure);
}

int SetImageMeasureParam(uint64_t handle, const ImageMeasureParam* in)
{
    return copyIn(handle, in, &InfraredImageParam::measure, true);
}

int SetImageSecondParam(uint64_t handle, const ImageSecondParam* in)
{
    return copyIn(handle, in, &InfraredImageParam::second, true);
}

int SetImageExtraParam(uint64_t handle, const ImageExtraParam* in)
{
    return copyIn(handle, in, &InfraredImageParam::extra, true);
}

int SetImageMeasureData(uint64_t handle, const ImageMeasureData* in)
{
    if (in == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        // Each array is replaced only when in has one, so a caller can send y16 alone and keep the
        // curve and temperatures. One refresh after the three lets the engine see the new set at
        // once.
        replaceY16(image.record(), in->y16, in->y16Count);
        replaceCurve(image.record(), in->curve, in->curveCount);
        replaceTemperatures(image.record(), in->temperatures, in->temperatureCount);
        refresh(image);
        return ImageResultOk;
    });
}

int SetImageFusionParam(uint64_t handle, const ImageFusionParam* in)
{
    return copyIn(handle, in, &InfraredImageParam::fusion, false);
}

int SetImageNoteParam(uint64_t handle, const ImageNoteParam* in)
{
    if (in == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        replaceTextNote(image.record(), in->text, in->textLength);
        replaceAudioNote(image.record(), in->audio, in->audioLength);
        replaceCustomData(image.record(), in->custom, in->customLength);
        return ImageResultOk;
    });
}

int SetImageVisibleParam(uint64_t handle, const ImageVisibleParam* in)
{
    if (in == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        ImageVisibleParam& visible = image.record().visible;
        // These three are overwritten in any case; the picture and its length change together, and
        // only when in brings a picture.
        visible.headerWord = in->headerWord;
        visible.width = in->width;
        visible.height = in->height;
        replaceVisiblePicture(image.record(), in->picture, in->length);
        return ImageResultOk;
    });
}

ImageAnalyserRecord* GetImageAnalyserArray(uint64_t handle, int* outCount)
{
    if (outCount == nullptr)
        return nullptr;
    *outCount = 0;
    LockedImage image(handle);
    if (!image || image->record().analyserCount < 1)
        return nullptr;
    // A deep copy that the caller owns and gives back to ReleaseImageAnalyserArray with the count
    // set here.
    ImageAnalyserRecord* copy = duplicateAnalysers(image->record().analysers, image->record().analyserCount);
    if (copy != nullptr)
        *outCount = image->record().analyserCount;
    return copy;
}

int SetImageAnalyserArray(uint64_t handle, const ImageAnalyserRecord* records, int count)
{
    if (records == nullptr || count < 1)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        // The records are copied with their points, so the caller may free its list as soon as the
        // call returns. The old list is released inside replaceAnalysers.
        return replaceAnalysers(image.record(), records, count) ? ImageResultOk : ImageResultFailed;
    });
}

int SetImageDoodleArray(uint64_t handle, const ImageDoodleRecord* records, int count)
{
    if (records == nullptr || count < 1)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        return replaceDoodles(image.record(), records, count) ? ImageResultOk : ImageResultFailed;
    });
}

int SetImageVLMarkArray(uint64_t handle, const ImageVLMarkRecord* records, int count)
{
    if (records == nullptr || count < 1)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        return replaceMarks(image.record(), records, count) ? ImageResultOk : ImageResultFailed;
    });
}

// Lends the record's own array: the caller must not release it, and it ends when the values are
// replaced, as by SetImageMeasureData, or the image is closed. outCount is zeroed before the
// lookup, so a null answer after that comes with 0.
const int16_t* GetImageY16Data(uint64_t handle, int* outCount)
{
    if (outCount == nullptr)
        return nullptr;
    *outCount = 0;
    LockedImage image(handle);
    if (!image || image->record().measureData.y16 == nullptr)
        return nullptr;
    *outCount = image->record().measureData.y16Count;
    return image->record().measureData.y16;
}

char* GetImageTextNote(uint64_t handle, int* outLength)
{
    if (outLength == nullptr)
        return nullptr;
    *outLength = 0;
    LockedImage image(handle);
    if (!image || image->record().note.text == nullptr)
        return nullptr;
    *outLength = image->record().note.textLength;
    // A copy for the caller, to be freed with ReleaseImageBuffer. No terminator is added, so
    // outLength has to be used to find its end.
    return duplicateArray(image->record().note.text, image->record().note.textLength);
}

int SetImageTextNote(uint64_t handle, const void* text, int length)
{
    if (text == nullptr || length < 1)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        return replaceTextNote(image.record(), text, length) ? ImageResultOk : ImageResultFailed;
    });
}

// Lent like the Y16 values, not copied like the text note, so it must not go to
// ReleaseImageBuffer.
const uint8_t* GetImageAudioNote(uint64_t handle, int* outLength)
{
    if (outLength == nullptr)
        return nullptr;
    *outLength = 0;
    LockedImage image(handle);
    if (!image || image->record().note.audio == nullptr)
        return nullptr;
    *outLength = image->record().note.audioLength;
    return image->record().note.audio;
}

void ReleaseImageAnalyserArray(ImageAnalyserRecord* records, int count)
{
    releaseAnalysers(records, count);
}

void ReleaseImageBuffer(void* buffer)
{
    // The cast matches the char array that GetImageTextNote hands out; null is allowed. Analyser
    // lists need their own release function, which also frees the points.
    delete[] static_cast<char*>(buffer);
}

int GetImageGrayData(uint64_t handle, uint8_t* grayOut, float* maxTemp, float* minTemp, int manualRange)
{
    if (grayOut == nullptr || maxTemp == nullptr || minTemp == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        // Only 1 selects the manual range; 0, 2 or -1 map automatically.
        const bool automatic = manualRange != 1;
        const InfraredImageParam& record = image.record();
        const uint64_t thermometry = image.thermometryHandle();
        int result = -1;
        switch (image.kind()) {
        case ImageFormatProtobuf:
            result = ImageMappingEx(thermometry, grayOut, record.extra.contrast, record.extra.brightness, maxTemp,
                                    minTemp, automatic);
            break;
        case ImageFormatGrid: {
            // Grid images bring temperatures of their own instead of values for the engine to
            // convert. The mapping needs one per pixel, so a 160 by 120 image must have at least
            // 19200 of them; the cast keeps the product in 64 bits.
            const int64_t pixels = static_cast<int64_t>(record.attribute.width) * record.attribute.height;
            if (record.measureData.temperatures == nullptr || pixels < 1 ||
                record.measureData.temperatureCount < pixels)
                return ImageResultFailed;
            result =
                ImageMappingByTemp(thermometry, record.measureData.temperatures, grayOut, maxTemp, minTemp, automatic);
            break;
        }
        default:
            result = ImageMapping(thermometry, grayOut, maxTemp, minTemp, automatic);
        }
        return result == ThermometryResultOk ? ImageResultOk : ImageResultFailed;
    });
}

int ConvertGrayToBGRA(uint64_t handle, uint32_t* bgraOut, const uint8_t* gray, int paletteIndex)
{
    if (bgraOut == nullptr || gray == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        const ImageAttributeParam& attribute = image.record().attribute;
        // The pixel count comes from the record, so both buffers must hold width times height
        // elements. With no positive size nothing is written and the answer is still
        // ImageResultOk.
        if (attribute.width > 0 && attribute.height > 0) {
            const std::string model = fieldText(attribute.deviceName, sizeof attribute.deviceName);
            colourGray(bgraOut, gray, static_cast<int64_t>(attribute.width) * attribute.height, model.c_str(),
                       paletteIndex);
        }
        return ImageResultOk;
    });
}

int ConvertGrayToBGRAStatic(uint32_t* bgraOut, const uint8_t* gray, int width, int height, const char* model,
                            int paletteIndex)
{
    if (bgraOut == nullptr || gray == nullptr || model == nullptr || width < 1 || height < 1)
        return ImageResultFailed;
    colourGray(bgraOut, gray, static_cast<int64_t>(width) * height, model, paletteIndex);
    return ImageResultOk;
}

float GetTemperatureWithY16(uint64_t handle, int y16)
{
    return temperatureOf(handle, [&](IRImageBase& image) {
        // The cast keeps the low 16 bits: 40000 arrives at the engine as -25536.
        return canConvertValues(image)
                   ? GetTemperatureWithY16Value(image.thermometryHandle(), static_cast<int16_t>(y16))
                   : kImageNoTemperature;
    });
}

float GetAdvancedTemperatureWithY16(uint64_t handle, int y16, float emissivity, float distance, int humidity,
                                    float reflectedTemp)
{
    return temperatureOf(handle, [&](IRImageBase& image) {
        if (!canConvertValues(image))
            return kImageNoTemperature;
        // Runs before the query so that the engine is loaded with the same parameters it is then
        // asked about. The record keeps them after the call, and GetImageMeasureParam shows them.
        storeAndReload(image, emissivity, distance, humidity, reflectedTemp);
        return GetAdvancedTemperatureWithY16Value(image.thermometryHandle(), static_cast<int16_t>(y16), emissivity,
                                                  distance, humidity, reflectedTemp);
    });
}

float GetPointTemperature(uint64_t handle, int x, int y)
{
    return temperatureOf(handle, [&](IRImageBase& image) {
        return isMeasurable(image) ? GetTemperatureByPoint(image.thermometryHandle(), x, y) : kImageNoTemperature;
    });
}

float GetAdvancedPointTemperature(uint64_t handle, int x, int y, float emissivity, float distance, int humidity,
                                  float reflectedTemp)
{
    return temperatureOf(handle, [&](IRImageBase& image) {
        if (!isMeasurable(image))
            return kImageNoTemperature;
        storeAndReload(image, emissivity, distance, humidity, reflectedTemp);
        return GetAdvancedTemperatureByPoint(image.thermometryHandle(), x, y, emissivity, distance, humidity,
                                             reflectedTemp);
    });
}

int GetImageTemperature(uint64_t handle, float* out)
{
    if (out == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) {
        return measuredMatrix(image, out, [&](float* matrix) {
            return GetTemperatureMatrix(image.thermometryHandle(), matrix) == ThermometryResultOk;
        });
    });
}

int GetAdvancedImageTemperature(uint64_t handle, float* out, float emissivity, float distance, int humidity,
                                float reflectedTemp)
{
    if (out == nullptr)
        return ImageResultFailed;
    return onImage(handle, [&](IRImageBase& image) -> int {
        // Checked here as well as in measuredMatrix, so an unmeasurable image is refused before
        // its parameters are stored or the engine is reloaded.
        if (!isMeasurable(image))
            return ImageResultFailed;
        const ImageMeasureParam before = image.record().measure;
        storeAndReload(image, emissivity, distance, humidity, reflectedTemp);
        const int result = measuredMatrix(image, out, [&](float* matrix) {
            return GetAdvancedTemperatureMatrix(image.thermometryHandle(), matrix, emissivity, distance, humidity,
                                                reflectedTemp) == ThermometryResultOk;
        });
        // A refused call stores nothing.
        if (result != ImageResultOk && std::memcmp(&before, &image.record().measure, sizeof before) != 0) {
            // With 95 hundredths stored and 0.80 asked for, the record goes to 80 and a failure
            // brings it back to 95; the second refresh makes the engine follow. When the
            // parameters were already equal, the comparison finds no difference and this reload is
            // skipped.
            image.record().measure = before;
            refresh(image);
        }
        return result;
    });
}

float GetSecondaryTemperature(uint64_t handle, float temperature, float emissivity, float distance, int humidity,
                              float reflectedTemp)
{
    // The picture's own parameters stay loaded: they are what the temperature was measured with.
    return temperatureOf(handle, [&](IRImageBase& image) {
        if (!isMeasurable(image))
            return kImageNoTemperature;
        // Converts a temperature the caller already has, so no pixel is looked up and the record
        // stays unchanged for later queries.
        return GetTemperatureWithTempValue(image.thermometryHandle(), temperature, emissivity, distance, humidity,
                                           reflectedTemp);
    });
}

} // extern "C"
