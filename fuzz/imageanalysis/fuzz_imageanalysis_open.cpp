// Opens fuzz input as each still kind from memory, runs the queries of the interface on what
// opened, and saves it to memory: a file this library wrote must open again.
//
// Input: byte 0 chooses the kind; the rest becomes the file, wrapped so that it reaches the kind's
// reader: Exif and electric files get the start marker and the marked Exif header (the first two
// bytes are its segment length), grid and protobuf files their trailer magic.

#include "FuzzChecks.h"
#include "ImageEngine.h"
#include "ImageRecord.h"
#include "JpegSegments.h"

#include "OrvelImageAnalysis.h"

#include <vector>

using namespace calorix;
using namespace calorix::imageanalysis;
using fileanalysis::fuzzing::require;
using fileanalysis::fuzzing::touch;

namespace {

std::vector<uint8_t> wrapped(int32_t kind, const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file;
    if (kind == 1 || kind == 4) {
        file = {0xFF, 0xD8, 0xFF, 0xE1, size > 0 ? data[0] : uint8_t{0}, size > 1 ? data[1] : uint8_t{0x10}};
        const uint8_t header[] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 0x2A, 0, 0, 0, 8};
        file.insert(file.end(), std::begin(header), std::end(header));
        if (size > 2)
            file.insert(file.end(), data + 2, data + size);
        return file;
    }
    file.assign(data, data + size);
    const uint8_t* magic = kind == 2 ? kGridMagic : kProtobufMagic;
    file.insert(file.end(), magic, magic + 16);
    return file;
}

void query(uint64_t handle, int32_t kind, const InfraredImageParam& record)
{
    const int64_t pixels = int64_t{record.attribute.width} * record.attribute.height;
    // Only a grid image or a raw frame with a value for every pixel gives temperatures of its own; a
    // given raw value needs a curve only.
    const bool isMeasured = kind == 2 || (record.measureData.y16 != nullptr && record.attribute.width > 0 &&
                                          record.attribute.height > 0 && record.measureData.y16Count >= pixels);
    const bool converts = kind == 2 || (record.measureData.curve != nullptr && record.measureData.curveCount > 0);
    // Each getter runs before its count is read: arguments of one call have no order.
    int count = 0;
    const int16_t* y16 = GetImageY16Data(handle, &count);
    touch(y16, int64_t{count} * 2);
    const uint8_t* audio = GetImageAudioNote(handle, &count);
    touch(audio, count);
    char* note = GetImageTextNote(handle, &count);
    touch(note, count);
    ReleaseImageBuffer(note);
    ImageAnalyserRecord* analysers = GetImageAnalyserArray(handle, &count);
    for (int i = 0; i < count; ++i)
        touch(analysers[i].points, int64_t{analysers[i].pointCount} * 8);
    ReleaseImageAnalyserArray(analysers, count);
    const float answers[] = {
        GetTemperatureWithY16(handle, 600),
        GetPointTemperature(handle, 0, 0),
        GetSecondaryTemperature(handle, 30.0f, 0.9f, 1.0f, 50, 20.0f),
        GetAdvancedTemperatureWithY16(handle, 600, 0.9f, 1.0f, 50, 20.0f),
        GetAdvancedPointTemperature(handle, 1, 1, 0.9f, 1.0f, 50, 20.0f),
    };
    for (const float answer : {answers[1], answers[2], answers[4]})
        require(isMeasured || answer == kImageNoTemperature);
    for (const float answer : {answers[0], answers[3]})
        require(converts || answer == kImageNoTemperature);
    // Frames the engine would map are kept small so that a run stays fast.
    if (pixels > 0 && pixels <= 1 << 16) {
        std::vector<uint8_t> gray(static_cast<size_t>(pixels));
        std::vector<uint32_t> colours(static_cast<size_t>(pixels));
        std::vector<float> temperatures(static_cast<size_t>(pixels));
        float maximum = 0;
        float minimum = 0;
        GetImageGrayData(handle, gray.data(), &maximum, &minimum, 0);
        ConvertGrayToBGRA(handle, colours.data(), gray.data(), 1);
        const int matrix = GetImageTemperature(handle, temperatures.data());
        require(isMeasured || matrix == ImageResultFailed);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fileanalysis::fuzzing::silenceDebugOutputOnce();
    if (size < 1)
        return 0;
    detectKind(data, size);
    const int32_t kind = data[0] % 4 + 1;
    const std::vector<uint8_t> file = wrapped(kind, data + 1, size - 1);
    std::unique_ptr<IRImageBase> image = makeImage(kind);
    if (image->openBytes(file.data(), file.size()) != 0)
        return 0;
    std::vector<uint8_t> saved;
    const bool isSaved = image->encode(file, saved);
    const ImageAttributeParam& attribute = image->record().attribute;
    const std::string model = fieldText(attribute.deviceName, sizeof attribute.deviceName);
    const InfraredImageParam record = image->record(); // its buffers stay the image's
    const uint64_t handle = registerImage(std::move(image), model.c_str());
    query(handle, kind, record);
    CloseInfraredImage(handle);
    if (isSaved) {
        std::unique_ptr<IRImageBase> reread = makeImage(kind);
        require(reread->openBytes(saved.data(), saved.size()) == 0);
    }
    return 0;
}
