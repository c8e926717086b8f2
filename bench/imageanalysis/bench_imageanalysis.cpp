// The still-image library at the video library's frame size (640 x 512): opening a still of each
// kind (the engine's load included), the screenshot sequence the video library runs for every
// screenshot, and colouring a gray frame.

#include "OrvelImageAnalysis.h"

#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include "image_file.pb.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr int kPixels = kWidth * kHeight;

// One folder for the whole run, made on first use and kept until exit, because the stills are
// passed around as paths and opened after the function that wrote them has returned.
const calorix::testsupport::TempDir& folder()
{
    static const calorix::testsupport::TempDir dir;
    return dir;
}

// Overwrites the same picture.jpg on each call. writeScreenshot calls this, so building and
// writing the JPEG is part of the time BM_ScreenshotSequence reports.
std::string freshJpeg()
{
    return folder().writeFile("picture.jpg", calorix::testsupport::makeBaselineJpeg(kWidth, kHeight));
}

// Both pictures repeat every 3000 pixels: raw values 4000 to 6999 beside temperatures 20.00 to
// 49.99, so pixel 3001 holds 4001 and 20.01. The temperatures are made on their own, not looked up
// in the curve, which rises from -400 to 15983.
struct Frame {
    std::vector<int16_t> y16 = std::vector<int16_t>(kPixels);
    std::vector<int16_t> curve = std::vector<int16_t>(16384);
    std::vector<float> temperatures = std::vector<float>(kPixels);
    Frame()
    {
        for (int i = 0; i < kPixels; ++i) {
            y16[i] = static_cast<int16_t>(4000 + i % 3000);
            temperatures[i] = 20.0f + static_cast<float>(i % 3000) / 100.0f;
        }
        for (size_t i = 0; i < curve.size(); ++i)
            curve[i] = static_cast<int16_t>(-400 + static_cast<int>(i));
    }
};

const Frame& frame()
{
    static const Frame value;
    return value;
}

// Fills a created image with the frame and writes it to `name`; the screenshot sequence.
void writeScreenshot(int kind, const std::string& name)
{
    const uint64_t handle = CreateInfraredImage(kind, "QX-bench");
    calorix::ImageAttributeParam attribute{};
    // Each parameter block is read, changed in a few fields and written back, so the other fields
    // keep what the library put there.
    GetImageAttributeParam(handle, &attribute);
    attribute.width = kWidth;
    attribute.height = kHeight;
    std::strcpy(attribute.deviceName, "QX-bench");
    SetImageAttributeParam(handle, &attribute);
    calorix::ImageMeasureParam measure{};
    GetImageMeasureParam(handle, &measure);
    measure.emissivityHundredths = 95;
    measure.distanceTenths = 20;
    SetImageMeasureParam(handle, &measure);
    calorix::ImageMeasureData data{};
    data.y16Count = kPixels;
    // The frame is shared by all calls, and the casts only satisfy the struct's non-const
    // pointers: nothing may be written through them. The counts are elements, not bytes.
    data.y16 = const_cast<int16_t*>(frame().y16.data());
    data.curveCount = static_cast<int32_t>(frame().curve.size());
    data.curve = const_cast<int16_t*>(frame().curve.data());
    data.temperatureCount = kPixels;
    data.temperatures = const_cast<float*>(frame().temperatures.data());
    SetImageMeasureData(handle, &data);
    SaveAsInfraredImage(handle, freshJpeg().c_str(), folder().filePath(name).c_str());
    DestroyInfraredImage(handle);
}

// The file is the JPEG, the serialized message, then 21 closing bytes: a 4-byte position, one byte
// of 1 and 16 bytes of magic. The position is the length of the JPEG alone, which is the offset
// where the message starts.
std::string protobufStill()
{
    OrvelProto::OrvelIrImageData message;
    message.mutable_imagebaseinfo()->set_irwidth(kWidth);
    message.mutable_imagebaseinfo()->set_irheight(kHeight);
    message.mutable_imagebaseinfo()->set_devicename("QX-bench");
    message.mutable_imagebaseinfo()->set_emiss(0.95f);
    // The length is given explicitly because the raw samples contain zero bytes; it is 655360, two
    // bytes for each of the 327680 pixels.
    message.mutable_imagemeasuredata()->set_bufferarray(
        std::string(reinterpret_cast<const char*>(frame().y16.data()), 2 * kPixels));
    message.mutable_imagemeasuredata()->set_bufferlen(2 * kPixels);
    const std::string picture = calorix::testsupport::makeBaselineJpeg(kWidth, kHeight);
    std::string file = picture + message.SerializeAsString();
    const int32_t position = static_cast<int32_t>(picture.size());
    file.append(reinterpret_cast<const char*>(&position), 4);
    file.push_back(1);
    const char magic[] = {'B', 0, 'r', 0, 'e', 0, 'n', 0, 'q', 0, 'u', 0, 'i', 0, 'l', 0};
    file.append(magic, 16);
    return folder().writeFile("protobuf.jpg", file);
}

std::string stillOfKind(int kind)
{
    switch (kind) {
    case 1:
        writeScreenshot(1, "exif.jpg");
        return folder().filePath("exif.jpg");
    case 2:
        writeScreenshot(2, "grid.jpg");
        return folder().filePath("grid.jpg");
    case 3:
        return protobufStill();
    default: {
        // An Exif still with a small grid-style block appended.
        writeScreenshot(1, "electric.jpg");
        const std::string path = folder().filePath("electric.jpg");
        // Opening at the end makes tellg return the file's size, which is the offset where the
        // appended block begins. A still of 500000 bytes gets the position 500000 and grows to
        // 500020.
        const auto position = static_cast<int32_t>(std::ifstream(path, std::ios::binary | std::ios::ate).tellg());
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out.write(reinterpret_cast<const char*>(&position), 4);
        const unsigned char magic[] = {0x37, 0x66, 0x07, 0x1A, 0x12, 0x3A, 0x4C, 0x9F,
                                       0xA9, 0x5D, 0x21, 0xD2, 0xDA, 0x7D, 0x26, 0xBC};
        out.write(reinterpret_cast<const char*>(magic), 16);
        return path;
    }
    }
}

void BM_OpenStill(benchmark::State& state)
{
    // The still is written before the loop, so only opening and closing it are timed.
    const std::string path = stillOfKind(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        void* handle = OpenInfraredImage(path.c_str());
        if (handle == nullptr)
            state.SkipWithError("the still does not open");
        CloseInfraredImage(reinterpret_cast<uintptr_t>(handle));
    }
}
// Runs kinds 1 to 4; 4 has no case of its own in stillOfKind and takes the default branch.
BENCHMARK(BM_OpenStill)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_ScreenshotSequence(benchmark::State& state)
{
    for (auto _ : state)
        writeScreenshot(2, "screenshot.jpg");
}
BENCHMARK(BM_ScreenshotSequence)->Unit(benchmark::kMillisecond);

void BM_ConvertGrayToBGRAStatic(benchmark::State& state)
{
    std::vector<uint8_t> gray(kPixels);
    // The cast wraps at 256, so the picture runs through all gray levels 1280 times.
    for (int i = 0; i < kPixels; ++i)
        gray[i] = static_cast<uint8_t>(i);
    std::vector<uint32_t> bgra(kPixels);
    for (auto _ : state) {
        ConvertGrayToBGRAStatic(bgra.data(), gray.data(), kWidth, kHeight, "QX-bench", 3);
        benchmark::DoNotOptimize(bgra.data());
    }
}
BENCHMARK(BM_ConvertGrayToBGRAStatic)->Unit(benchmark::kMicrosecond);

} // namespace
