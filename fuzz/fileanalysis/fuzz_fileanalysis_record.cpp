// Opens fuzz input as a raw record in memory, steps through every indexed frame reading all it
// carries, measures and maps the first frames and exports the last one as a picture: nothing may
// read outside the data, and an indexed frame always loads.

#include "FuzzChecks.h"
#include "FuzzRecords.h"
#include "RecordJpgExport.h"
#include "RecordReader.h"
#include "StillFile.h"

#include "calorix/fileanalysis/RecordFormat.h"

#include <vector>

using namespace calorix::fileanalysis;
using fuzzing::require;
using fuzzing::touch;
using fuzzing::touchList;

namespace {

void readFrame(RecordReader& reader)
{
    RecordFrameContext& frame = reader.frame();
    touch(frame.curve().data(), static_cast<int64_t>(frame.curve().size()) * 2);
    touch(frame.y16().data(), static_cast<int64_t>(frame.y16().size()) * 2);
    touchList(frame.analysers(), sizeof(FilePoint));
    if (const RecordFrameOtherParamBlock* other = reader.otherParams())
        touch(other, sizeof *other);
    gpsDataOf(reader.gps());
}

void measureFrame(RecordReader& reader)
{
    RecordFrameContext& frame = reader.frame();
    frame.rawTemperature(600, -1.0f, -1.0f, -1, -1000.0f);
    frame.pointTemperature(0, 0, -1.0f, -1.0f, -1, -1000.0f);
    frame.pointTemperature(frame.headerWidth() - 1, frame.headerHeight() - 1, 0.5f, 3.0f, 40, 30.0f);
    const calorix::thermo::MeasureParamBlock* block = frame.block();
    if (block == nullptr)
        return;
    const int64_t width = block->words[calorix::BlockWord::Width];
    const int64_t height = block->words[calorix::BlockWord::Height];
    if (width < 1 || height < 1 || width * height > (1 << 16))
        return;
    const auto cells = static_cast<size_t>(width * height);
    std::vector<uint8_t> gray(cells);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    frame.mapToGray(gray.data(), &maxTemp, &minTemp, true);
    maxTemp = 80.0f;
    minTemp = -20.0f;
    frame.mapToGray(gray.data(), &maxTemp, &minTemp, false);
    if (width == frame.headerWidth() && height == frame.headerHeight()) {
        std::vector<float> temperatures(cells);
        frame.frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -2000.0f);
    }
}

void exportFrame(RecordReader& reader)
{
    const std::vector<uint8_t> picture = {0xff, 0xd8, 0xff, 0xdb, 0x00, 0x03, 0x00, 0xff, 0xd9};
    const RecordJpgExportInfo info{3, 1, 500, 100, 90, 0};
    std::vector<uint8_t> file;
    const int result =
        buildFrameJpeg(reader, picture, &info, nullptr, 0, calorix::LocalDateTime{2024, 1, 2, 3, 4, 5}, file);
    if (result != 1) {
        require(result == -4 && reader.frame().y16().empty());
        return;
    }
    std::unique_ptr<StillFile> opened;
    require(StillFile::parse(file, "", opened) == 2);
    require(opened->record().y16() == reader.frame().y16());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::silenceDebugOutputOnce();

    calorix::ByteReader input(data, size);
    std::unique_ptr<RecordReader> reader;
    if (RecordReader::open(recordInMemory(fuzzing::recordFromInput(input)), reader) != FileResultOk)
        return 0;
    const int frames = reader->frameCount();
    require(reader->header().frameCount == frames);
    for (int index = 0; index < frames; ++index) {
        require(reader->loadFrame(index) == FileResultOk);
        readFrame(*reader);
        if (index < 8 || index == frames - 1)
            measureFrame(*reader);
    }
    require(reader->loadFrame(frames) == RecordIndexOutside);
    if (frames > 0)
        exportFrame(*reader);
    return 0;
}
