// Opens fuzz input as a raw record in memory, steps through every indexed frame reading all it
// carries, measures and maps the first frames and exports the last one as a picture: nothing may
// read outside the data, and an indexed frame always loads. A frame's Y16 values are its own: none,
// or a count that fits its frame, the same whichever frame was loaded before it; a whole-frame
// temperature query that refuses leaves its output as it was.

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

int64_t cellsOf(int64_t width, int64_t height)
{
    return width > 0 && height > 0 ? width * height : 0;
}

// The frame's values are none, or as many as its header's or its own block's width x height (any
// count when neither gives a size). The block the frame measures with may keep words of the frames
// before; its own block is what the frame's blocks alone give.
void requireFittingValues(RecordReader& reader)
{
    RecordFrameContext& frame = reader.frame();
    const int64_t headerCells = cellsOf(frame.headerWidth(), frame.headerHeight());
    const calorix::thermo::MeasureParamBlock* block = frame.frameOwnBlock();
    const int64_t blockCells =
        block ? cellsOf(block->words[calorix::BlockWord::Width], block->words[calorix::BlockWord::Height]) : 0;
    const auto count = static_cast<int64_t>(frame.y16().size());
    if (headerCells > 0 || blockCells > 0)
        require(count == 0 || count == headerCells || count == blockCells);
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
        std::vector<float> temperatures(cells, 12345.0f);
        if (frame.frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -2000.0f) == 1)
            require(!frame.curve().empty() && frame.y16().size() >= cells);
        else
            require(temperatures == std::vector<float>(cells, 12345.0f));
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
    std::vector<std::vector<int16_t>> values;
    for (int index = 0; index < frames; ++index) {
        require(reader->loadFrame(index) == FileResultOk);
        readFrame(*reader);
        requireFittingValues(*reader);
        if (index < 64)
            values.push_back(reader->frame().y16());
        if (index < 8 || index == frames - 1)
            measureFrame(*reader);
    }
    // Backwards, each frame after its successor: the same values as after its predecessor.
    for (int index = static_cast<int>(values.size()) - 1; index >= 0; --index) {
        require(reader->loadFrame(index) == FileResultOk);
        require(reader->frame().y16() == values[static_cast<size_t>(index)]);
    }
    require(reader->loadFrame(frames) == RecordIndexOutside);
    if (frames > 0)
        exportFrame(*reader);
    return 0;
}
