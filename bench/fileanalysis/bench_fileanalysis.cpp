// A 640 x 512 radiometric picture in memory: opening it, the temperatures of its whole frame for a
// gain-curve model and the window model, and its 8-bit picture with an automatic range.

#include "BenchFrames.h"
#include "StillFile.h"
#include "StillFileSaves.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/fileanalysis/ExifBlock.h"
#include "calorix/fileanalysis/JpegLayout.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

using namespace calorix::fileanalysis;
namespace BlockWord = calorix::BlockWord;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// A warm gradient with a hot spot (about 6000 distinct raw values), a rising curve, and the
// picture's parameters, saved as the library saves pictures.
std::vector<uint8_t> pictureBytes(const std::string& model)
{
    ExifSaveInfo exif{};
    exif.altitudeRef = -1;
    // A JPEG without picture data: start marker, the Exif segment, a table segment whose length of
    // 3 counts its own two length bytes and one payload byte, and the end marker. It gives parse a
    // file whose record can then be filled.
    std::vector<uint8_t> plain = {0xff, 0xd8};
    const std::vector<uint8_t> segment = *buildExifSegment(exif);
    plain.insert(plain.end(), segment.begin(), segment.end());
    plain.insert(plain.end(), {0xff, 0xdb, 0x00, 0x03, 0x00, 0xff, 0xd9});
    std::unique_ptr<StillFile> file;
    StillFile::parse(plain, "", file);

    ParamBlock block = ParamBlock::forBuilding();
    // Copies only the characters, six for QXa-01, and no terminating zero, so the bytes after them
    // stay as forBuilding left them. The text must fit in imagePart.
    std::memcpy(block.imagePart, model.data(), model.size());
    bench::setMeasureWords(block.measure.words, kWidth, kHeight);
    block.measure.words[BlockWord::OffsetLinearTerm] = 230;
    block.measure.words[BlockWord::OpticalTransmittance] = -1;
    const std::vector<int16_t> frame = bench::warmFrame(kWidth, kHeight);
    const std::vector<int16_t> curve = bench::risingCurve();
    // A reference into the file, so what is installed here is what segmentSaveBytes sees below.
    // The frame's 327680 values match the block's 640 x 512, and they run from 3000 to about 8400,
    // within the curve's 16384 entries.
    OpenFileRecord& record = file->record();
    record.installBlock(block, BlockSource::ImageAndMeasure);
    record.setCurve(curve.data(), static_cast<int>(curve.size()));
    record.setY16(frame.data(), static_cast<int>(frame.size()));
    return segmentSaveBytes(*file, file->originalExifSegment());
}

void ParseFromMemory(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = pictureBytes("QXa-01");
    for (auto _ : state) {
        // Declared inside the loop, so each pass starts from an empty pointer and destroying the
        // parsed file counts in the time too.
        std::unique_ptr<StillFile> file;
        benchmark::DoNotOptimize(StillFile::parse(bytes, "", file));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ParseFromMemory)->Unit(benchmark::kMillisecond);

void ImageTemperature(benchmark::State& state, const char* model)
{
    // Drops the debug text, so that printing it does not enter the time.
    calorix::setDebugSink([](const std::string&) {});
    std::unique_ptr<StillFile> file;
    StillFile::parse(pictureBytes(model), "", file);
    FileMeasureContext& measure = file->record().measure();
    // Runs once before the loop, which keeps its cost out of the figure. measure refers into file,
    // so file has to outlive the loop.
    measure.startMeasuring();
    std::vector<float> temperatures(static_cast<size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        measure.frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f);
        benchmark::DoNotOptimize(temperatures.data());
    }
    // One item is one pixel, 327680 per pass, so the reported rate is pixels per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight);
}
// The label becomes part of the benchmark's name and the text its model argument:
// ImageTemperature/SeriesA runs with QXa-01.
BENCHMARK_CAPTURE(ImageTemperature, SeriesA, "QXa-01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImageTemperature, SeriesG, "QXg-01")->Unit(benchmark::kMillisecond);

// Automatic range: the routine chooses the range from the frame's histogram.
void ImageMappingAutomatic(benchmark::State& state, const char* model)
{
    calorix::setDebugSink([](const std::string&) {});
    std::unique_ptr<StillFile> file;
    StillFile::parse(pictureBytes(model), "", file);
    FileMeasureContext& measure = file->record().measure();
    measure.startMeasuring();
    std::vector<uint8_t> gray(static_cast<size_t>(kWidth) * kHeight);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    for (auto _ : state) {
        measure.mapToGray(gray.data(), &maxTemp, &minTemp, true);
        benchmark::DoNotOptimize(gray.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight);
}
BENCHMARK_CAPTURE(ImageMappingAutomatic, Centred, "QXa-01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImageMappingAutomatic, CountCut, "QXk-03")->Unit(benchmark::kMillisecond);

} // namespace
