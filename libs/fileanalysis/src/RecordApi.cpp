// The record exports: writing a raw record file frame by frame, replaying it, and exporting its
// current frame as a radiometric JPEG. Every one of them holds the record lock for its whole run.

#include "ApiGuard.h"
#include "FileAnalysisApi.h"
#include "RecordJpgExport.h"

#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/fileanalysis/RecordFormat.h"

#include <cstring>
#include <functional>

namespace calorix::fileanalysis::api {

namespace record_api {

// Manages the library's one record, which is empty, being written or being read. Writing runs from
// startRecord through recordOneFrame to stopRecord or closeRecord; replay opens a file, picks a
// frame with setRecordIndex, queries it and closes. The queries of the header and current frame
// settle the empty and being-written cases in withReader or frameItem before they touch the
// reader. The plain temperature calls share the code of the advanced ones by passing out-of-range
// values in place of substituted parameters.
constexpr float kNoRecord = -1.0f;

// Runs body with the record being read: `noRecord` when there is no record, `notReading` (also
// when memory runs out) when it is being written.
template <typename Result, typename Body> Result withReader(Result noRecord, Result notReading, Body&& body)
{
    return underRecordLock(notReading, [&](LibraryState& state) -> Result {
        if (state.record.isEmpty())
            return noRecord;
        // The record is not empty here, so a missing reader means that a writer holds it.
        if (state.record.reader == nullptr)
            return notReading;
        return body(*state.record.reader);
    });
}

// A getter of one of the current frame's arrays: null with the count untouched without a record,
// null with count 0 while it is being written.
template <typename Item, typename Read> const Item* frameItem(int* outCount, Read&& read)
{
    // Tested before the lock is taken, since the code below writes through the pointer as soon as
    // a record is found.
    if (outCount == nullptr)
        return nullptr;
    return underRecordLock<const Item*>(nullptr, [&](LibraryState& state) -> const Item* {
        if (state.record.isEmpty())
            return nullptr;
        *outCount = 0;
        if (state.record.reader == nullptr)
            return nullptr;
        // The reader fills in the caller's count by reference. It already holds 0, so no old count
        // survives.
        return read(state.record.reader->frame(), *outCount);
    });
}

template <typename Value> const Value* valuesOf(const std::vector<Value>& values, int& count)
{
    count = static_cast<int>(values.size());
    // data() of an empty vector need not be null, so null is returned explicitly and an empty
    // array looks the same to every caller.
    return values.empty() ? nullptr : values.data();
}

// Whole-frame temperatures are written in the header's size, which callers size their buffer by.
int imageTemperature(float* out, float emissivity, float distance, int humidity, float reflected)
{
    // int{...} makes Result an int whatever type the constant has, which matches what the body
    // returns.
    return withReader(int{FileResultFailed}, int{FileResultFailed}, [&](RecordReader& reader) -> int {
        RecordFrameContext& frame = reader.frame();
        const thermo::MeasureParamBlock* block = frame.block();
        // A 640 x 512 frame under a 384 x 288 header would write 327680 floats into a buffer sized
        // for 110592, so a frame that differs from the header is refused before anything is
        // written.
        if (block == nullptr || block->words[BlockWord::Width] != frame.headerWidth() ||
            block->words[BlockWord::Height] != frame.headerHeight())
            return FileResultFailed;
        return frame.frameTemperatures(out, emissivity, distance, humidity, reflected);
    });
}

} // namespace record_api

using record_api::withReader;

int startRecord(const char* path, const RecordHeaderInfo* header)
{
    return underRecordLock(int{FileResultFailed}, [&](LibraryState& state) -> int {
        // A record being read blocks this as well; it has to be closed first.
        if (!state.record.isEmpty())
            return FileResultFailed;
        // The extension is judged before the header, so a wrong extension with a null header gives
        // FileResultNotApplicable.
        if (!hasExtension(path, "irov"))
            return FileResultNotApplicable;
        if (header == nullptr)
            return FileResultFailed;
        // A failed create leaves the writer null, which recordOneFrame and stopRecord take as
        // nothing being written.
        state.record.writer = RecordWriter::create(path, *header);
        return state.record.writer != nullptr ? FileResultOk : FileResultFailed;
    });
}

int recordOneFrame(const int16_t* curve, int curveCount, const int16_t* y16, int y16Count,
                   const FileAnalyserInfo* analysers, int analyserCount, const MeasureParamInfo* params,
                   const RecordFrameOtherParamBlock* other, const RecordFrameGpsData* gps)
{
    return underRecordLock(int{RecordWriteFailed}, [&](LibraryState& state) -> int {
        if (state.record.writer == nullptr)
            return FileResultFailed;
        // An empty array may be null: (null, 0) passes, while (null, 5) and (data, -1) are
        // refused.
        const auto lacks = [](const void* data, int count) { return count < 0 || (data == nullptr && count > 0); };
        if (params == nullptr || other == nullptr || gps == nullptr || lacks(curve, curveCount) ||
            lacks(y16, y16Count) || lacks(analysers, analyserCount))
            return RecordBadArgument;
        // This library writes the whole block. The caller's words end before the transmittances, which
        // are stored as unset rather than as a transmittance of 0.
        thermo::MeasureParamBlock block = buildFrameBlock(*params);
        block.words[BlockWord::AtmosphericTransmittance] = -1;
        block.words[BlockWord::OpticalTransmittance] = -1;
        RecordFrameParts parts;
        // Refers to the words of the local block, which therefore has to live until encodeFrame
        // has run.
        parts.measureBlock = block.words;
        parts.measureBlockSize = sizeof block;
        parts.other = *other;
        // The caller's curve and Y16 values are handed on by pointer and count; they must stay
        // unchanged until this call returns.
        parts.curve = curve;
        parts.curveCount = curveCount;
        parts.y16 = y16;
        parts.y16Count = y16Count;
        if (analyserCount > 0) {
            SideList<FileAnalyserInfo> objects;
            // The list does its own checking and encoding. With no analysers this is skipped and
            // parts.analysers keeps its initial value.
            if (!objects.assign(analysers, analyserCount))
                return RecordBadArgument;
            parts.analysers = objects.encode();
        }
        parts.gps = gpsBlockOf(*gps);
        // The frame is encoded whole in memory before the writer sees it, so a frame that cannot
        // be encoded, shown by an empty result, adds nothing to the file.
        const std::vector<uint8_t> frame = encodeFrame(parts);
        if (frame.empty())
            return RecordBadArgument;
        return state.record.writer->appendFrame(frame);
    });
}

int stopRecord()
{
    return underRecordLock(int{RecordWriteFailed}, [&](LibraryState& state) -> int {
        if (state.record.writer == nullptr)
            return FileResultFailed;
        // The writer is moved out before it is stopped, so the record is given up even when stop
        // reports a failure, and a new one can be started.
        const std::unique_ptr<RecordWriter> writer = std::move(state.record.writer);
        return writer->stop();
    });
}

int openRecord(const char* path)
{
    return underRecordLock(int{RecordOutOfMemory}, [&](LibraryState& state) -> int {
        if (!state.record.isEmpty())
            return FileResultFailed;
        if (!hasExtension(path, "irov"))
            return FileResultNotApplicable;
        // The reader slot is passed by reference for open to fill, while its result code goes
        // straight to the caller.
        return RecordReader::open(openRecordFile(path), state.record.reader);
    });
}

int openRecordCancellable(const char* path, int (*isGivenUp)(void* user), void* user)
{
    return underRecordLock(int{RecordOutOfMemory}, [&](LibraryState& state) -> int {
        if (!state.record.isEmpty())
            return FileResultFailed;
        if (!hasExtension(path, "irov"))
            return FileResultNotApplicable;
        // Stays empty when no callback is given, and an empty std::function stands for a reading
        // that is not watched.
        std::function<bool()> givesUp;
        // Copies the two pointers, not what user points to; that object must stay valid for as
        // long as the file source may ask.
        if (isGivenUp != nullptr)
            givesUp = [isGivenUp, user] { return isGivenUp(user) != 0; };
        return RecordReader::open(openWatchedRecordFile(path, std::move(givesUp)), state.record.reader);
    });
}

int closeRecord()
{
    return underRecordLock(int{FileResultFailed}, [&](LibraryState& state) -> int {
        // Closing while writing finishes the file just as stopRecord does, and returns the
        // writer's own result.
        if (state.record.writer != nullptr) {
            const std::unique_ptr<RecordWriter> writer = std::move(state.record.writer);
            return writer->stop();
        }
        if (state.record.reader == nullptr)
            return FileResultFailed;
        // Destroys the reader with its current frame, so array pointers handed out earlier must
        // not be used after this.
        state.record.reader.reset();
        return FileResultOk;
    });
}

int getRecordHeaderInfo(RecordHeaderInfo* out)
{
    return withReader(int{FileResultFailed}, int{FileResultFailed}, [&](RecordReader& reader) {
        if (out == nullptr)
            return FileResultFailed;
        *out = reader.header();
        return FileResultOk;
    });
}

int setRecordIndex(int frameIndex)
{
    return withReader(int{FileResultFailed}, int{FileResultFailed},
                      [&](RecordReader& reader) { return reader.loadFrame(frameIndex); });
}

int getRecordCurrFrameParamData(RecordFrameParamData* out)
{
    return withReader(int{FileResultFailed}, int{FileResultFailed}, [&](RecordReader& reader) {
        const thermo::MeasureParamBlock* block = reader.frame().block();
        if (block == nullptr || out == nullptr)
            return FileResultFailed;
        // The fields take the stored words as they are; no scaling or unit change happens here.
        const int32_t* words = block->words;
        out->width = words[BlockWord::Width];
        out->height = words[BlockWord::Height];
        out->emissivity = words[BlockWord::Emissivity];
        out->emissivityType = words[BlockWord::EmissivityType];
        out->humidity = words[BlockWord::Humidity];
        out->distance = words[BlockWord::Distance];
        out->reflectedTemperature = words[BlockWord::Reflected];
        out->ambientTemperature = words[BlockWord::Ambient];
        out->atmosphericTransmittance = words[BlockWord::AtmosphericTransmittance];
        out->opticalTransmittance = words[BlockWord::OpticalTransmittance];
        return FileResultOk;
    });
}

int getRecordCurrFrameOtherParamData(RecordFrameOtherParamData* out)
{
    return withReader(int{FileResultFailed}, int{FileResultFailed}, [&](RecordReader& reader) {
        const RecordFrameOtherParamBlock* other = reader.otherParams();
        if (other == nullptr || out == nullptr)
            return FileResultFailed;
        // The copy takes the leading bytes of the block, so the fields of out must match the
        // block's first fields in order and type. The assertion checks the size alone.
        static_assert(sizeof *out <= sizeof *other, "the leading words");
        std::memcpy(out, other, sizeof *out);
        return FileResultOk;
    });
}

const int16_t* getRecordCurrFrameCurveData(int* outCount)
{
    return record_api::frameItem<int16_t>(
        outCount, [](RecordFrameContext& frame, int& count) { return record_api::valuesOf(frame.curve(), count); });
}

const int16_t* getRecordCurrFrameY16Data(int* outCount)
{
    return record_api::frameItem<int16_t>(
        outCount, [](RecordFrameContext& frame, int& count) { return record_api::valuesOf(frame.y16(), count); });
}

const FileAnalyserInfo* getRecordCurrFrameAnalysersData(int* outCount)
{
    return record_api::frameItem<FileAnalyserInfo>(outCount, [](RecordFrameContext& frame, int& count) {
        // The count and the items come from the same list under one lock, so they belong together.
        count = frame.analysers().count();
        return frame.analysers().items();
    });
}

int getRecordCurrFrameGPSData(RecordFrameGpsData* out)
{
    return withReader(int{FileResultFailed}, int{FileResultFailed}, [&](RecordReader& reader) -> int {
        if (out == nullptr)
            return FileResultFailed;
        *out = gpsDataOf(reader.gps());
        return FileResultOk;
    });
}

float getRecordCurrFrameTemperatureWithY16(int16_t y16)
{
    // The reflected temperature gets kNotMeasurable where the others get -1, because -1 can be a
    // real temperature but not a real emissivity, distance or humidity.
    return getAdvancedRecordCurrFrameTemperatureWithY16(y16, -1.0f, -1.0f, -1, kNotMeasurable);
}

float getAdvancedRecordCurrFrameTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity,
                                                   float reflected)
{
    return withReader(record_api::kNoRecord, kNotMeasurable, [&](RecordReader& reader) {
        return reader.frame().rawTemperature(y16, emissivity, distance, humidity, reflected);
    });
}

float getRecordCurrFramePointTemperature(int x, int y)
{
    return getAdvancedRecordCurrFramePointTemperature(x, y, -1.0f, -1.0f, -1, kNotMeasurable);
}

float getAdvancedRecordCurrFramePointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                                 float reflected)
{
    return withReader(record_api::kNoRecord, kNotMeasurable, [&](RecordReader& reader) {
        return reader.frame().pointTemperature(x, y, emissivity, distance, humidity, reflected);
    });
}

int getRecordCurrFrameImageTemperature(float* out)
{
    return record_api::imageTemperature(out, -1.0f, -1.0f, -1, kNotMeasurable);
}

int getAdvancedRecordCurrFrameImageTemperature(float* out, float emissivity, float distance, int humidity,
                                               float reflected)
{
    return record_api::imageTemperature(out, emissivity, distance, humidity, reflected);
}

int getRecordCurrFrameY8Data(uint8_t* out, int pixelCount, float* maxTemp, float* minTemp, int autoRange)
{
    // Unlike the other getters, this one tells a missing record from one being written by separate
    // codes.
    return withReader(int{RecordNone}, int{RecordBeingWritten}, [&](RecordReader& reader) -> int {
        RecordFrameContext& frame = reader.frame();
        const thermo::MeasureParamBlock* block = frame.block();
        // Multiplies in 64 bits: 50000 x 50000 is 2500000000, past the int limit of 2147483647,
        // and so simply fails to match pixelCount.
        if (block == nullptr || pixelCount != int64_t{block->words[BlockWord::Width]} * block->words[BlockWord::Height])
            return FileResultFailed;
        return frame.mapToGray(out, maxTemp, minTemp, autoRange != 0);
    });
}

int getRecordCurrFrameJPGData(const char* jpgPath, const RecordJpgExportInfo* info, const FileAnalyserInfo* analysers,
                              int count)
{
    return underRecordLock(int{FileResultFailed}, [&](LibraryState& state) -> int {
        if (state.record.isEmpty())
            return RecordNone;
        if (!hasExtension(jpgPath, "jpg"))
            return FileResultNotApplicable;
        // Comes after the extension test, so a wrong extension is reported even while a record is
        // being written.
        if (state.record.reader == nullptr)
            return FileResultFailed;
        std::vector<uint8_t> jpeg;
        // The JPEG at jpgPath supplies the picture for the export, so a path that cannot be read
        // ends the call here with the read's own code.
        const int read = readWholeFile(jpgPath, jpeg);
        if (read != FileResultOk)
            return read;
        std::vector<uint8_t> file;
        // The new file is put together in memory first, so a failure here leaves the JPEG on disk
        // as it was.
        const int built = buildFrameJpeg(*state.record.reader, jpeg, info, analysers, count, localTimeNow(), file);
        if (built != FileResultOk)
            return built;
        // The writer is shared with the still file's saves.
        std::lock_guard<std::mutex> lock(state.stillFileMutex);
        // The still-file lock is held until the write returns, and it was taken inside the record
        // lock. Code that needs both must take them in this order, or two threads could wait for
        // each other for ever.
        return state.writer.write(jpgPath, file.data(), file.size()) == AtomicWriteResult::Written ? FileResultOk
                                                                                                   : FileResultFailed;
    });
}

} // namespace calorix::fileanalysis::api
