// Opening, closing, parameters, side data and measurement of the open still file.

#include "ApiGuard.h"
#include "FileAnalysisApi.h"

#include <cstring>
#include <vector>

namespace calorix::fileanalysis::api {

namespace still_file_api {

// Kept apart from kNotMeasurable so that a caller can tell a missing file from a plain one.
constexpr float kNoFile = -1.0f;

// A getter of a radiometric file's item: the item and its count, or null with the count untouched.
template <typename Item, typename Read> const Item* radiometricItem(int* outCount, bool includesPlain, Read&& read)
{
    return underLibraryLock<const Item*>(nullptr, [&](LibraryState& state) -> const Item* {
        StillFile* file = state.stillFile.get();
        if (outCount == nullptr || file == nullptr || !(file->isRadiometric() || includesPlain))
            return nullptr;
        // No copy is made here. The pointer is used after the lock is released, so the caller must
        // not keep it past closing the file or replacing the item.
        return read(file->record(), *outCount);
    });
}

// An empty vector's data() may be non-null, so null is returned explicitly. The count is then set
// to 0, unlike the refusals in radiometricItem, which leave it untouched.
template <typename Value> const Value* valuesOf(const std::vector<Value>& values, int& count)
{
    count = static_cast<int>(values.size());
    return values.empty() ? nullptr : values.data();
}

// For the record's lists that keep their own count. What items() gives for an empty list is passed
// on as it is.
template <typename List> const auto* itemsOf(const List& list, int& count)
{
    count = list.count();
    return list.items();
}

// A setter: -1 without a file or for a null array with a positive count; else the change and 1.
template <typename Change> int changeRecord(const void* data, int count, Change&& change)
{
    // A plain file is accepted too. Its kind is fixed when it is parsed, so a curve set on a plain
    // file cannot be read back through getFileCurveInfo while that file is open.
    return underLibraryLock(int{FileResultFailed}, [&](LibraryState& state) -> int {
        if (state.stillFile == nullptr || (data == nullptr && count > 0))
            return FileResultFailed;
        return change(state.stillFile->record()) ? 1 : -1;
    });
}

// A temperature of the measure context: -1.0 without a file, -1000.0 on a plain file.
template <typename Measure> float temperature(Measure&& measure)
{
    return underLibraryLock(kNotMeasurable, [&](LibraryState& state) {
        StillFile* file = state.stillFile.get();
        if (file == nullptr)
            return kNoFile;
        if (!file->isRadiometric())
            return kNotMeasurable;
        return measure(file->record().measure());
    });
}

// An export that applies to radiometric files only: -1 without a file, 0 for a plain one, else
// the body's answer.
template <typename Body> int onRadiometricFile(Body&& body)
{
    return underLibraryLock(int{FileResultFailed}, [&](LibraryState& state) -> int {
        StillFile* file = state.stillFile.get();
        if (file == nullptr)
            return FileResultFailed;
        return file->isRadiometric() ? body(file->record()) : 0;
    });
}

int imageTemperature(float* out, float emissivity, float distance, int humidity, float reflected)
{
    return onRadiometricFile([&](OpenFileRecord& record) -> int {
        // Tested inside the body, so a plain file answers 0 even when out is null.
        if (out == nullptr)
            return FileResultFailed;
        return record.measure().frameTemperatures(out, emissivity, distance, humidity, reflected);
    });
}

// The doubling of resizeMultiple: each new pixel from its source pixel and the source pixels to
// its left, above and above-left, each term divided before the sum.
void doublePicture(uint8_t* dst, const uint8_t* src, int width, int height)
{
    // 64-bit indices keep row * width from overflowing int on large pictures.
    const auto source = [&](int64_t row, int64_t column) { return src[row * width + column]; };
    const int64_t outWidth = 2 * int64_t{width};
    std::vector<uint8_t> doubled(static_cast<size_t>(outWidth * 2 * height));
    for (int64_t i = 0; i < 2 * int64_t{height}; ++i) {
        for (int64_t n = 0; n < outWidth; ++n) {
            // Source pixel (row, column) covers output rows 2 * row and 2 * row + 1, and likewise
            // for columns. The position odd in both keeps the pixel as it is; the others blend
            // with neighbours to the left or above. The first output row and column have no such
            // neighbour on their outer side, which the i > 0 and n > 0 tests guard.
            const int64_t row = i / 2;
            const int64_t column = n / 2;
            const int s = source(row, column);
            int value = s;
            const bool isOddRow = i % 2 == 1;
            const bool isOddColumn = n % 2 == 1;
            // Blend with the left neighbour. A source row 10, 21 becomes 10, 10, 15, 21, where the
            // third value is 10 / 2 + 21 / 2 = 5 + 10.
            if (n > 0 && !isOddColumn && (isOddRow || i == 0)) {
                value = source(row, column - 1) / 2 + s / 2;
            } else if (i > 0 && !isOddRow && isOddColumn) {
                // Blend with the pixel above, in odd columns. Column 0 of such a row matches none
                // of the branches and keeps s.
                value = source(row - 1, column) / 2 + s / 2;
            } else if (i > 0 && !isOddRow && n > 0) {
                // Dividing first rounds each term down: four pixels of 255 give 4 * 63 = 252. The
                // sum therefore cannot pass 255.
                value =
                    source(row - 1, column - 1) / 4 + source(row, column - 1) / 4 + source(row - 1, column) / 4 + s / 4;
            }
            doubled[static_cast<size_t>(i * outWidth + n)] = static_cast<uint8_t>(value);
        }
    }
    // dst is written after the last read of src, so the two may overlap.
    std::memcpy(dst, doubled.data(), doubled.size());
}

// The parameter getters answer for a radiometric file with a block.
template <typename Copy> int copyBlock(void* out, Copy&& copy)
{
    // A missing file, a plain file, a file without a block and a null out share one result. out
    // serves here just for the null test; the callback writes through the typed pointer it
    // captured.
    return underLibraryLock(int{FileResultNotApplicable}, [&](LibraryState& state) {
        const StillFile* file = state.stillFile.get();
        if (file == nullptr || out == nullptr || !file->isRadiometric() || file->record().block() == nullptr)
            return FileResultNotApplicable;
        copy(*file->record().block());
        return FileResultOk;
    });
}

} // namespace still_file_api

using still_file_api::changeRecord;
using still_file_api::copyBlock;
using still_file_api::itemsOf;
using still_file_api::onRadiometricFile;
using still_file_api::radiometricItem;
using still_file_api::temperature;
using still_file_api::valuesOf;

int openFile(const char* path)
{
    return underLibraryLock(int{FileOpenUnreadable}, [&](LibraryState& state) -> int {
        // One still file can be open at a time, and a second open is refused rather than replacing
        // the first. Without this test StillFile::open would drop the open file, since it resets
        // the pointer it is given.
        if (state.stillFile != nullptr || !hasExtension(path, "jpg"))
            return FileOpenRefused;
        return StillFile::open(path, state.stillFile);
    });
}

// The bytes are copied, so the caller may free its buffer on return. The empty path makes later
// saves back to the source fail in writeFile.
int openFileFromMemory(const uint8_t* bytes, uint64_t length)
{
    return underLibraryLock(int{FileOpenUnreadable}, [&](LibraryState& state) -> int {
        if (state.stillFile != nullptr)
            return FileOpenRefused;
        // No bytes at all are an empty file, wherever the pointer points (an empty buffer hands null).
        if ((bytes == nullptr && length > 0) || length > kLargestStillBytes)
            return FileOpenUnreadable;
        return StillFile::parse(std::vector<uint8_t>(bytes, bytes + length), std::string(), state.stillFile);
    });
}

// Drops the file without writing it, along with any changes made to its record.
int closeFile()
{
    return underLibraryLock(int{FileResultNotApplicable}, [&](LibraryState& state) {
        if (state.stillFile == nullptr)
            return FileResultNotApplicable;
        state.stillFile.reset();
        return FileResultOk;
    });
}

// Fields whose tags the file lacks keep what the caller put there. Texts in out point into the
// open file and must not be used once it is closed.
int getFileExifInfo(FileExifInfo* out)
{
    return underLibraryLock(int{FileResultNotApplicable}, [&](LibraryState& state) {
        if (state.stillFile == nullptr || out == nullptr)
            return FileResultNotApplicable;
        state.stillFile->fillExifInfo(*out);
        return FileResultOk;
    });
}

int getFileImageParamInfo(FileImageParamInfo* out)
{
    return copyBlock(out, [&](const ParamBlock& block) { std::memcpy(out, block.imagePart, sizeof *out); });
}

int getFileMeasureParamInfo(MeasureParamBlock* out)
{
    // The copy below goes by the size of the caller's struct, so a size change in one of the two
    // types has to stop the build.
    static_assert(sizeof(MeasureParamBlock) == sizeof(thermo::MeasureParamBlock), "the whole measure part");
    return copyBlock(out, [&](const ParamBlock& block) { std::memcpy(out, block.measure.words, sizeof *out); });
}

int getFileParamInfo(FileParamInfo* out)
{
    return copyBlock(out, [&](const ParamBlock& block) { *out = paramViewOf(block); });
}

// Installs a block built from the two structs in the open file, plain or radiometric. It changes
// neither the file on disk nor kind(), so startMeasure still gives 0 on a plain file afterwards.
int createFileParamInfo(const FileImageParamInfo* image, const MeasureParamInfo* measure)
{
    return underLibraryLock(int{FileResultFailed}, [&](LibraryState& state) {
        if (state.stillFile == nullptr || image == nullptr || measure == nullptr)
            return FileResultFailed;
        state.stillFile->record().installBlock(buildBlock(*image, *measure), BlockSource::ImageAndMeasure);
        return FileResultOk;
    });
}

int setFileParamInfo(const FileParamInfo* info)
{
    return underLibraryLock(int{FileResultFailed}, [&](LibraryState& state) {
        if (state.stillFile == nullptr || info == nullptr)
            return FileResultFailed;
        // The tag passed along tells installBlock what the block was built from: ParamView here,
        // ImageAndMeasure in createFileParamInfo.
        state.stillFile->record().installBlock(buildBlock(*info), BlockSource::ParamView);
        return FileResultOk;
    });
}

const int16_t* getFileCurveInfo(int* outCount)
{
    return radiometricItem<int16_t>(outCount, false,
                                    [](OpenFileRecord& record, int& count) { return valuesOf(record.curve(), count); });
}

int setFileCurveInfo(const int16_t* curve, int count)
{
    // Once changeRecord has accepted the file and the arguments, the answer is 1; setFileY16Info
    // does the same.
    return changeRecord(curve, count, [&](OpenFileRecord& record) {
        record.setCurve(curve, count);
        return true;
    });
}

const int16_t* getFileY16Info(int* outCount)
{
    return radiometricItem<int16_t>(outCount, false,
                                    [](OpenFileRecord& record, int& count) { return valuesOf(record.y16(), count); });
}

int setFileY16Info(const int16_t* y16, int count)
{
    return changeRecord(y16, count, [&](OpenFileRecord& record) {
        record.setY16(y16, count);
        return true;
    });
}

const FileVLMarkInfo* getFileVLMarksInfo(int* outCount)
{
    return radiometricItem<FileVLMarkInfo>(
        outCount, false, [](OpenFileRecord& record, int& count) { return itemsOf(record.marks(), count); });
}

int setFileVLMarksInfo(const FileVLMarkInfo* marks, int count)
{
    // assign may refuse the marks, and changeRecord then answers -1. Analysers and doodles work
    // the same way.
    return changeRecord(marks, count, [&](OpenFileRecord& record) { return record.marks().assign(marks, count); });
}

const uint8_t* getFileAudioInfo(int* outLength)
{
    return radiometricItem<uint8_t>(outLength, false,
                                    [](OpenFileRecord& record, int& count) { return valuesOf(record.audio(), count); });
}

int setFileAudioInfo(const uint8_t* data, int length)
{
    return changeRecord(data, length, [&](OpenFileRecord& record) {
        // changeRecord lets a negative length through, even with a null pointer. The clamp turns
        // it into an empty range, so -5 clears the audio just as 0 does.
        record.audio().assign(data, data + (length > 0 ? length : 0));
        return true;
    });
}

const FileAnalyserInfo* getFileAnalysersInfo(int* outCount)
{
    return radiometricItem<FileAnalyserInfo>(
        outCount, false, [](OpenFileRecord& record, int& count) { return itemsOf(record.analysers(), count); });
}

int setFileAnalysersInfo(const FileAnalyserInfo* list, int count)
{
    return changeRecord(list, count, [&](OpenFileRecord& record) { return record.analysers().assign(list, count); });
}

const FileDoodleInfo* getFileDoodlesInfo(int* outCount)
{
    return radiometricItem<FileDoodleInfo>(
        outCount, false, [](OpenFileRecord& record, int& count) { return itemsOf(record.doodles(), count); });
}

int setFileDoodlesInfo(const FileDoodleInfo* list, int count)
{
    return changeRecord(list, count, [&](OpenFileRecord& record) { return record.doodles().assign(list, count); });
}

const uint8_t* getFileCustomInfo(int* outLength)
{
    // includesPlain is true here: custom data is the one item that a plain file hands out as well.
    return radiometricItem<uint8_t>(
        outLength, true, [](OpenFileRecord& record, int& count) { return valuesOf(record.custom(), count); });
}

int setFileCustomInfo(const uint8_t* data, int length)
{
    return changeRecord(data, length, [&](OpenFileRecord& record) {
        record.custom().assign(data, data + (length > 0 ? length : 0));
        return true;
    });
}

// Answers -1 without a file and 0 on a plain one, and also 0 when the measure context does not
// start, so 0 alone does not tell the last two apart.
int startMeasure()
{
    return onRadiometricFile([](OpenFileRecord& record) {
        return record.measure().startMeasuring() ? FileResultOk : FileResultNotApplicable;
    });
}

int stopMeasure()
{
    return onRadiometricFile([](OpenFileRecord& record) { return record.measure().stopMeasuring() ? 1 : 0; });
}

float getTemperatureWithY16(int16_t y16)
{
    // The fixed arguments take the place of measuring conditions the caller did not give.
    // getPointTemperature and getImageTemperature pass the same set, so the three should change
    // together.
    return getAdvancedTemperatureWithY16(y16, -1.0f, -1.0f, -1, kNotMeasurable);
}

float getAdvancedTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity, float reflected)
{
    return temperature([&](FileMeasureContext& measure) {
        return measure.valueTemperature(y16, emissivity, distance, humidity, reflected);
    });
}

float getPointTemperature(int x, int y)
{
    return getAdvancedPointTemperature(x, y, -1.0f, -1.0f, -1, kNotMeasurable);
}

float getAdvancedPointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected)
{
    return temperature([&](FileMeasureContext& measure) {
        return measure.pointTemperature(x, y, emissivity, distance, humidity, reflected);
    });
}

int getImageTemperature(float* out)
{
    return still_file_api::imageTemperature(out, -1.0f, -1.0f, -1, kNotMeasurable);
}

int getAdvancedImageTemperature(float* out, float emissivity, float distance, int humidity, float reflected)
{
    return still_file_api::imageTemperature(out, emissivity, distance, humidity, reflected);
}

int imageMapping(uint8_t* out, float* maxTemp, float* minTemp, int autoRange)
{
    // out, maxTemp and minTemp go to mapToGray without a null test here. Any non-zero autoRange
    // counts as true.
    return onRadiometricFile(
        [&](OpenFileRecord& record) { return record.measure().mapToGray(out, maxTemp, minTemp, autoRange != 0); });
}

int resizeMultiple(uint8_t* dst, const uint8_t* src, int width, int height)
{
    return onRadiometricFile([&](OpenFileRecord& record) {
        // The open file's own picture is not used, yet a call while it is not measuring is refused
        // like a bad argument. dst must have room for 4 * width * height bytes: a 2 by 1 picture
        // fills 8.
        if (!record.measure().isMeasuring() || dst == nullptr || src == nullptr || width < 1 || height < 1)
            return FileResultFailed;
        still_file_api::doublePicture(dst, src, width, height);
        return FileResultOk;
    });
}

} // namespace calorix::fileanalysis::api
