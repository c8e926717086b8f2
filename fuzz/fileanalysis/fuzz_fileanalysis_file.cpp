// Opens fuzz input as a picture in memory, reads every item, measures and maps it, and saves it to
// memory: nothing may read outside the data, and a saved picture must open again with the same items.

#include "FuzzChecks.h"
#include "FuzzPictures.h"
#include "StillFile.h"
#include "StillFileSaves.h"

#include <cmath>
#include <cstring>
#include <vector>

using namespace calorix::fileanalysis;
using fuzzing::require;
using fuzzing::touch;
using fuzzing::touchList;

namespace {

// A null text passes with any length. Otherwise the length includes the terminator, so "AB" needs
// 3, and it is tested first because length - 1 is used as an index.
void touchText(const char* text, int32_t length)
{
    if (text != nullptr) {
        require(length > 0 && text[length - 1] == '\0');
        touch(text, length);
    }
}

// Used for files of kind 2. A successful start must come with a block, since it is dereferenced
// unchecked, and is paired with the stop at the end; a refused start returns without one.
void measure(OpenFileRecord& record)
{
    FileMeasureContext& context = record.measure();
    if (!context.startMeasuring())
        return;
    const ParamBlock& block = *record.block();
    const int width = block.word(calorix::BlockWord::Width);
    const int height = block.word(calorix::BlockWord::Height);
    // A frame short of width x height values, or one without a curve, gives no temperature of its
    // own; a given raw value needs the curve only.
    const int64_t pixels = width > 0 && height > 0 ? int64_t{width} * height : 0;
    // With an empty width or height pixels is 0, so a curve alone counts as complete and the point
    // check below demands nothing.
    const bool isComplete = !record.curve().empty() && static_cast<int64_t>(record.y16().size()) >= pixels;
    // The last argument is what comes back when there is no temperature. The checks go one way
    // only: missing data must give -1000, while complete data may give any result.
    const float value = context.valueTemperature(600, -1.0f, -1.0f, -1, -1000.0f);
    const float point = context.pointTemperature(0, 0, -1.0f, -1.0f, -1, -1000.0f);
    require(isComplete || point == -1000.0f);
    require(!record.curve().empty() || value == -1000.0f);
    // The last pixel with explicit parameters, then one column past the row. An empty frame makes
    // the first call ask for -1. The results are ignored; only the memory reads matter.
    context.pointTemperature(width - 1, height - 1, 0.5f, 3.0f, 40, 30.0f);
    context.pointTemperature(width, 0, -1.0f, -1.0f, -1, -1000.0f);
    // The block's words can hold any 32-bit value, so the product is taken in 64 bits and frames
    // above 65536 cells are skipped before buffers are allocated.
    if (width > 0 && height > 0 && int64_t{width} * height <= (1 << 16)) {
        const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
        std::vector<float> frame(cells);
        const int frameResult = context.frameTemperatures(frame.data(), -1.0f, -1.0f, -1, -2000.0f);
        require(frameResult == (isComplete ? 1 : -1));
        std::vector<uint8_t> gray(cells);
        float maxTemp = 0.0f;
        float minTemp = 0.0f;
        // The flag is tried both ways. The second call starts from the limits the first one left,
        // the third from a fixed 80 and -20.
        context.mapToGray(gray.data(), &maxTemp, &minTemp, true);
        context.mapToGray(gray.data(), &maxTemp, &minTemp, false);
        maxTemp = 80.0f;
        minTemp = -20.0f;
        context.mapToGray(gray.data(), &maxTemp, &minTemp, false);
    }
    context.stopMeasuring();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::silenceDebugOutputOnce();

    calorix::ByteReader input(data, size);
    std::unique_ptr<StillFile> file;
    const int kind = StillFile::parse(fuzzing::pictureFromInput(input), "", file);
    // The pointer decides, not the kind: files of a kind other than 2 can also be open, and they
    // go through everything except measuring.
    if (file == nullptr)
        return 0;

    FileExifInfo exif = defaultFileExifInfo();
    file->fillExifInfo(exif);
    // Packed fields: passed by value, never bound to references.
    touchText(exif.description, exif.descriptionLength);
    touchText(exif.make, exif.makeLength);
    touchText(exif.model, exif.modelLength);
    touchText(exif.software, exif.softwareLength);
    touchText(exif.dateTime, exif.dateTimeLength);
    touchText(exif.rightsHolder, exif.rightsHolderLength);
    touchText(exif.gpsVersion, exif.gpsVersionLength);
    touchText(exif.latitudeRef, exif.latitudeRefLength);
    touchText(exif.longitudeRef, exif.longitudeRefLength);

    OpenFileRecord& record = file->record();
    // The second argument is the size of one unit: marks are counted in bytes, the other two lists
    // in points.
    touchList(record.marks(), 1);
    touchList(record.analysers(), sizeof(FilePoint));
    touchList(record.doodles(), sizeof(FilePoint));
    if (kind == 2)
        measure(record);

    std::unique_ptr<StillFile> reopened;
    // Saved with its original EXIF segment, the file must open as the same kind.
    require(StillFile::parse(segmentSaveBytes(*file, file->originalExifSegment()), "", reopened) == kind);
    const OpenFileRecord& again = reopened->record();
    // Curve, Y16, audio and custom data must match in content, the side lists only in count, and
    // the block only in being present or absent.
    require(again.curve() == record.curve() && again.y16() == record.y16());
    require(again.audio() == record.audio() && again.custom() == record.custom());
    require(again.marks().count() == record.marks().count() && again.doodles().count() == record.doodles().count());
    require(again.analysers().count() == record.analysers().count());
    require((again.block() != nullptr) == (record.block() != nullptr));
    return 0;
}
