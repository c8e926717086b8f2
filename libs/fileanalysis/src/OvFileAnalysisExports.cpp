// The C interface of libOvFileAnalysis.so: each export forwards to the function of the same name
// in FileAnalysisApi.h, where its contract is kept.

#include "OvFileAnalysis.h"

#include "FileAnalysisApi.h"

namespace api = calorix::fileanalysis::api;

extern "C" {

// Gives the library plain C entry points over the functions in calorix::fileanalysis::api. A
// wrapper passes its arguments on in order and returns the result unchanged; it checks nothing,
// locks nothing and keeps no state, so that work belongs to the function behind it. The exports
// cover a still file, a raw record, one real-time measurement and several indexed ones. The C
// names equal the namespaced ones, so without the api:: qualifier a body would call itself for
// ever. C linkage puts no parameter types in a symbol, so a caller built against an old parameter
// list would still link after a change.
OV_FILE_ANALYSIS_EXPORT int openFile(const char* path)
{
    return api::openFile(path);
}

// The length is a uint64_t, unlike the int counts of the other exports, and it is the only thing
// that tells where the bytes end.
OV_FILE_ANALYSIS_EXPORT int openFileFromMemory(const uint8_t* bytes, uint64_t length)
{
    return api::openFileFromMemory(bytes, length);
}

OV_FILE_ANALYSIS_EXPORT int closeFile(void)
{
    return api::closeFile();
}

OV_FILE_ANALYSIS_EXPORT int getFileExifInfo(FileExifInfo* out)
{
    return api::getFileExifInfo(out);
}

OV_FILE_ANALYSIS_EXPORT int getFileImageParamInfo(FileImageParamInfo* out)
{
    return api::getFileImageParamInfo(out);
}

// Declared on MeasureParamBlock, whereas createFileParamInfo and the saves take MeasureParamInfo,
// so what is read here is not in the form those calls accept.
OV_FILE_ANALYSIS_EXPORT int getFileMeasureParamInfo(MeasureParamBlock* out)
{
    return api::getFileMeasureParamInfo(out);
}

OV_FILE_ANALYSIS_EXPORT int getFileParamInfo(FileParamInfo* out)
{
    return api::getFileParamInfo(out);
}

OV_FILE_ANALYSIS_EXPORT int createFileParamInfo(const FileImageParamInfo* image, const MeasureParamInfo* measure)
{
    return api::createFileParamInfo(image, measure);
}

OV_FILE_ANALYSIS_EXPORT int setFileParamInfo(const FileParamInfo* info)
{
    return api::setFileParamInfo(info);
}

// The return value is taken up by the pointer, so the element count comes back through outCount. A
// caller needs both, since an int16_t array carries no end mark.
OV_FILE_ANALYSIS_EXPORT const int16_t* getFileCurveInfo(int* outCount)
{
    return api::getFileCurveInfo(outCount);
}

// The count is in values, not bytes: a curve of 1000 values is passed as 1000 although it takes
// 2000 bytes.
OV_FILE_ANALYSIS_EXPORT int setFileCurveInfo(const int16_t* curve, int count)
{
    return api::setFileCurveInfo(curve, count);
}

OV_FILE_ANALYSIS_EXPORT const int16_t* getFileY16Info(int* outCount)
{
    return api::getFileY16Info(outCount);
}

OV_FILE_ANALYSIS_EXPORT int setFileY16Info(const int16_t* y16, int count)
{
    return api::setFileY16Info(y16, count);
}

// outCount is a number of FileVLMarkInfo items, so stepping through the result goes by whole
// structures, not by bytes.
OV_FILE_ANALYSIS_EXPORT const FileVLMarkInfo* getFileVLMarksInfo(int* outCount)
{
    return api::getFileVLMarksInfo(outCount);
}

OV_FILE_ANALYSIS_EXPORT int setFileVLMarksInfo(const FileVLMarkInfo* marks, int count)
{
    return api::setFileVLMarksInfo(marks, count);
}

// The items are single bytes, so outLength is both the element count and the size in bytes.
OV_FILE_ANALYSIS_EXPORT const uint8_t* getFileAudioInfo(int* outLength)
{
    return api::getFileAudioInfo(outLength);
}

OV_FILE_ANALYSIS_EXPORT int setFileAudioInfo(const uint8_t* data, int length)
{
    return api::setFileAudioInfo(data, length);
}

OV_FILE_ANALYSIS_EXPORT const FileAnalyserInfo* getFileAnalysersInfo(int* outCount)
{
    return api::getFileAnalysersInfo(outCount);
}

OV_FILE_ANALYSIS_EXPORT int setFileAnalysersInfo(const FileAnalyserInfo* list, int count)
{
    return api::setFileAnalysersInfo(list, count);
}

OV_FILE_ANALYSIS_EXPORT const FileDoodleInfo* getFileDoodlesInfo(int* outCount)
{
    return api::getFileDoodlesInfo(outCount);
}

OV_FILE_ANALYSIS_EXPORT int setFileDoodlesInfo(const FileDoodleInfo* list, int count)
{
    return api::setFileDoodlesInfo(list, count);
}

OV_FILE_ANALYSIS_EXPORT const uint8_t* getFileCustomInfo(int* outLength)
{
    return api::getFileCustomInfo(outLength);
}

OV_FILE_ANALYSIS_EXPORT int setFileCustomInfo(const uint8_t* data, int length)
{
    return api::setFileCustomInfo(data, length);
}

// On the record's side, FileMeasureContext::startMeasuring succeeds only with a block, a curve and
// a Y16 frame present, so these have to be opened or set before measuring starts.
OV_FILE_ANALYSIS_EXPORT int startMeasure(void)
{
    return api::startMeasure();
}

OV_FILE_ANALYSIS_EXPORT int stopMeasure(void)
{
    return api::stopMeasure();
}

// The raw value is signed 16-bit. A caller holding it as an unsigned number, say 40000, sees it
// arrive as -25536 (40000 - 65536), the same bits read as signed.
OV_FILE_ANALYSIS_EXPORT float getTemperatureWithY16(int16_t y16)
{
    return api::getTemperatureWithY16(y16);
}

// The four extra arguments apply to this call alone and are passed by value. A separate name is
// needed because C linkage allows no overload of getTemperatureWithY16.
OV_FILE_ANALYSIS_EXPORT float getAdvancedTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity,
                                                            float reflected)
{
    return api::getAdvancedTemperatureWithY16(y16, emissivity, distance, humidity, reflected);
}

// The column comes first and the row second. Both are int, so a swapped pair compiles and asks for
// another pixel.
OV_FILE_ANALYSIS_EXPORT float getPointTemperature(int x, int y)
{
    return api::getPointTemperature(x, y);
}

OV_FILE_ANALYSIS_EXPORT float getAdvancedPointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                                          float reflected)
{
    return api::getAdvancedPointTemperature(x, y, emissivity, distance, humidity, reflected);
}

// No buffer size is passed, so nothing behind this call can check it.
// FileMeasureContext::frameTemperatures writes width x height floats: a 640 x 512 frame needs room
// for 327680 of them, or 1310720 bytes.
OV_FILE_ANALYSIS_EXPORT int getImageTemperature(float* out)
{
    return api::getImageTemperature(out);
}

OV_FILE_ANALYSIS_EXPORT int getAdvancedImageTemperature(float* out, float emissivity, float distance, int humidity,
                                                        float reflected)
{
    return api::getAdvancedImageTemperature(out, emissivity, distance, humidity, reflected);
}

// autoRange is an int because the interface is plain C; the record counterpart treats every value
// but 0 as true.
OV_FILE_ANALYSIS_EXPORT int imageMapping(uint8_t* out, float* maxTemp, float* minTemp, int autoRange)
{
    return api::imageMapping(out, maxTemp, minTemp, autoRange);
}

// The destination comes before the source, as with memcpy. Neither a scale nor the size of dst is
// an argument, so the caller has to know beforehand how much room the result takes.
OV_FILE_ANALYSIS_EXPORT int resizeMultiple(uint8_t* dst, const uint8_t* src, int width, int height)
{
    return api::resizeMultiple(dst, src, width, height);
}

// There is no path or handle argument, so what is saved and where can come only from state that an
// earlier call left in the library.
OV_FILE_ANALYSIS_EXPORT int closeFileAndSaveMeasureParams(void)
{
    return api::closeFileAndSaveMeasureParams();
}

OV_FILE_ANALYSIS_EXPORT int closeFileAndSaveMeasureParamsWithExifInfo(const ExifSaveInfo* exif)
{
    return api::closeFileAndSaveMeasureParamsWithExifInfo(exif);
}

OV_FILE_ANALYSIS_EXPORT int closeFileAndSaveExifInfo(const ExifSaveInfo* exif)
{
    return api::closeFileAndSaveExifInfo(exif);
}

OV_FILE_ANALYSIS_EXPORT int saveFileWithExifInfo(const char* path, const ExifSaveInfo* exif)
{
    return api::saveFileWithExifInfo(path, exif);
}

// Takes only the destination, so the source is whatever the library holds from earlier calls.
OV_FILE_ANALYSIS_EXPORT int saveToAnotherFile(const char* destPath)
{
    return api::saveToAnotherFile(destPath);
}

OV_FILE_ANALYSIS_EXPORT int saveFileWithExifAndMeasureInfo(
    const char* path, const ExifSaveInfo* exif, const FileImageParamInfo* image, const MeasureParamInfo* measure,
    const int16_t* curve, int curveCount, const int16_t* y16, int y16Count, const FileVLMarkInfo* marks, int markCount,
    const uint8_t* audio, int audioLength, const FileAnalyserInfo* analysers, int analyserCount,
    const FileDoodleInfo* doodles, int doodleCount, const uint8_t* custom, int customLength)
{
    // Eighteen arguments go on in exactly this order: four single pointers, then seven pairs of
    // pointer and count. The curve and Y16 pairs have the same types, and so have the audio and
    // custom pairs, so the compiler would accept them exchanged; compare the order by eye after an
    // edit.
    return api::saveFileWithExifAndMeasureInfo(path, exif, image, measure, curve, curveCount, y16, y16Count, marks,
                                               markCount, audio, audioLength, analysers, analyserCount, doodles,
                                               doodleCount, custom, customLength);
}

// The pointer is to a non-const float, so the value can be changed in place while the int result
// stays free for a status. Pass a copy where the first value is still needed.
OV_FILE_ANALYSIS_EXPORT int HumanTempCorrection(float* temperature)
{
    return api::HumanTempCorrection(temperature);
}

// Begins the writing sequence: one recordOneFrame for each frame, then stopRecord or closeRecord.
// It is refused while a record is already being written or read.
OV_FILE_ANALYSIS_EXPORT int startRecord(const char* path, const RecordHeaderInfo* header)
{
    return api::startRecord(path, header);
}

// The curve pair comes before the Y16 pair here, the reverse of startRealTimeMeasure. params,
// other and gps must not be null, while an array may be null if its count is 0.
OV_FILE_ANALYSIS_EXPORT int recordOneFrame(const int16_t* curve, int curveCount, const int16_t* y16, int y16Count,
                                           const FileAnalyserInfo* analysers, int analyserCount,
                                           const MeasureParamInfo* params, const RecordFrameOtherParamBlock* other,
                                           const RecordFrameGpsData* gps)
{
    return api::recordOneFrame(curve, curveCount, y16, y16Count, analysers, analyserCount, params, other, gps);
}

// Ends a record that is being written and fails on one that is being read; closeRecord ends
// either.
OV_FILE_ANALYSIS_EXPORT int stopRecord(void)
{
    return api::stopRecord();
}

OV_FILE_ANALYSIS_EXPORT int openRecord(const char* path)
{
    return api::openRecord(path);
}

// A C interface cannot take a closure, so the question is a function pointer plus a user pointer
// that is handed back to it untouched. A result other than 0 means give up, and a null function
// means the opening cannot be cancelled.
OV_FILE_ANALYSIS_EXPORT int openRecordCancellable(const char* path, int (*isGivenUp)(void* user), void* user)
{
    return api::openRecordCancellable(path, isGivenUp, user);
}

OV_FILE_ANALYSIS_EXPORT int closeRecord(void)
{
    return api::closeRecord();
}

OV_FILE_ANALYSIS_EXPORT int getRecordHeaderInfo(RecordHeaderInfo* out)
{
    return api::getRecordHeaderInfo(out);
}

// Chooses the frame that the getRecordCurrFrame calls then answer for, so it comes before them in
// a replay loop.
OV_FILE_ANALYSIS_EXPORT int setRecordIndex(int frameIndex)
{
    return api::setRecordIndex(frameIndex);
}

OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameParamData(RecordFrameParamData* out)
{
    return api::getRecordCurrFrameParamData(out);
}

OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameOtherParamData(RecordFrameOtherParamData* out)
{
    return api::getRecordCurrFrameOtherParamData(out);
}

// The pointer leads into the reader's current frame and is used after the record lock has been let
// go. Copy the values before choosing another frame or closing the record.
OV_FILE_ANALYSIS_EXPORT const int16_t* getRecordCurrFrameCurveData(int* outCount)
{
    return api::getRecordCurrFrameCurveData(outCount);
}

OV_FILE_ANALYSIS_EXPORT const int16_t* getRecordCurrFrameY16Data(int* outCount)
{
    return api::getRecordCurrFrameY16Data(outCount);
}

OV_FILE_ANALYSIS_EXPORT const FileAnalyserInfo* getRecordCurrFrameAnalysersData(int* outCount)
{
    return api::getRecordCurrFrameAnalysersData(outCount);
}

OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameGPSData(RecordFrameGpsData* out)
{
    return api::getRecordCurrFrameGPSData(out);
}

// Gives -1 when no record is held and kNotMeasurable while one is being written.
OV_FILE_ANALYSIS_EXPORT float getRecordCurrFrameTemperatureWithY16(int16_t y16)
{
    return api::getRecordCurrFrameTemperatureWithY16(y16);
}

OV_FILE_ANALYSIS_EXPORT float getAdvancedRecordCurrFrameTemperatureWithY16(int16_t y16, float emissivity,
                                                                           float distance, int humidity,
                                                                           float reflected)
{
    return api::getAdvancedRecordCurrFrameTemperatureWithY16(y16, emissivity, distance, humidity, reflected);
}

OV_FILE_ANALYSIS_EXPORT float getRecordCurrFramePointTemperature(int x, int y)
{
    return api::getRecordCurrFramePointTemperature(x, y);
}

OV_FILE_ANALYSIS_EXPORT float getAdvancedRecordCurrFramePointTemperature(int x, int y, float emissivity, float distance,
                                                                         int humidity, float reflected)
{
    return api::getAdvancedRecordCurrFramePointTemperature(x, y, emissivity, distance, humidity, reflected);
}

// Size out by the width and height from getRecordHeaderInfo; a frame whose own size differs from
// them is refused.
OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameImageTemperature(float* out)
{
    return api::getRecordCurrFrameImageTemperature(out);
}

OV_FILE_ANALYSIS_EXPORT int getAdvancedRecordCurrFrameImageTemperature(float* out, float emissivity, float distance,
                                                                       int humidity, float reflected)
{
    return api::getAdvancedRecordCurrFrameImageTemperature(out, emissivity, distance, humidity, reflected);
}

// pixelCount must equal the frame's width x height exactly: for 640 x 512 only 327680 passes, and
// a larger buffer announced at its full size is refused.
OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameY8Data(uint8_t* out, int pixelCount, float* maxTemp, float* minTemp,
                                                     int autoRange)
{
    return api::getRecordCurrFrameY8Data(out, pixelCount, maxTemp, minTemp, autoRange);
}

// jpgPath is input and output at once: a JPEG must already be there, and the finished file
// replaces it.
OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameJPGData(const char* jpgPath, const RecordJpgExportInfo* info,
                                                      const FileAnalyserInfo* analysers, int count)
{
    return api::getRecordCurrFrameJPGData(jpgPath, info, analysers, count);
}

// The Y16 pair comes before the curve pair, the reverse of recordOneFrame and setFile-style saves.
// Both pairs are const int16_t pointers with an int, so arguments copied from a record call
// compile in the wrong order.
OV_FILE_ANALYSIS_EXPORT int startRealTimeMeasure(const char* model, const int16_t* y16, int y16Count,
                                                 const int16_t* curve, int curveCount, const MeasureParamInfo* params)
{
    return api::startRealTimeMeasure(model, y16, y16Count, curve, curveCount, params);
}

// Takes what startRealTimeMeasure takes except the model, so a refresh cannot name another one.
OV_FILE_ANALYSIS_EXPORT int refreshRealTimeMeasureParam(const int16_t* y16, int y16Count, const int16_t* curve,
                                                        int curveCount, const MeasureParamInfo* params)
{
    return api::refreshRealTimeMeasureParam(y16, y16Count, curve, curveCount, params);
}

OV_FILE_ANALYSIS_EXPORT int getRealTimeImageMapping(uint8_t* out, float* maxTemp, float* minTemp, int autoRange)
{
    return api::getRealTimeImageMapping(out, maxTemp, minTemp, autoRange);
}

// As with the still file, no size goes with out, so the caller must provide for the whole frame.
OV_FILE_ANALYSIS_EXPORT int getRealTimeImageTemperature(float* out)
{
    return api::getRealTimeImageTemperature(out);
}

OV_FILE_ANALYSIS_EXPORT int getAdvancedRealTimeImageTemperature(float* out, float emissivity, float distance,
                                                                int humidity, float reflected)
{
    return api::getAdvancedRealTimeImageTemperature(out, emissivity, distance, humidity, reflected);
}

OV_FILE_ANALYSIS_EXPORT float getRealTimePointTemperature(int x, int y)
{
    return api::getRealTimePointTemperature(x, y);
}

OV_FILE_ANALYSIS_EXPORT float getAdvancedRealTimePointTemperature(int x, int y, float emissivity, float distance,
                                                                  int humidity, float reflected)
{
    return api::getAdvancedRealTimePointTemperature(x, y, emissivity, distance, humidity, reflected);
}

OV_FILE_ANALYSIS_EXPORT float getRealTimeTemperatureWithY16(int16_t y16)
{
    return api::getRealTimeTemperatureWithY16(y16);
}

OV_FILE_ANALYSIS_EXPORT float getAdvancedRealTimeTemperatureWithY16(int16_t y16, float emissivity, float distance,
                                                                    int humidity, float reflected)
{
    return api::getAdvancedRealTimeTemperatureWithY16(y16, emissivity, distance, humidity, reflected);
}

// Has no variant with emissivity, distance, humidity and reflected temperature, unlike the other
// point and raw value calls of this family.
OV_FILE_ANALYSIS_EXPORT float getRealTimePointTemperatureWithoutCorrection(int x, int y)
{
    return api::getRealTimePointTemperatureWithoutCorrection(x, y);
}

// Goes the other way from the temperature calls: a temperature in, a raw Y16 value out. The
// int16_t result has no status beside it.
OV_FILE_ANALYSIS_EXPORT int16_t getRealTimeMinY16Value(float temperature)
{
    return api::getRealTimeMinY16Value(temperature);
}

OV_FILE_ANALYSIS_EXPORT int16_t getAdvancedRealTimeMinY16Value(float temperature, float emissivity, float distance,
                                                               int humidity, float reflected)
{
    return api::getAdvancedRealTimeMinY16Value(temperature, emissivity, distance, humidity, reflected);
}

// Has the same signature as the Min call, so the compiler cannot notice one used for the other.
OV_FILE_ANALYSIS_EXPORT int16_t getRealTimeMaxY16Value(float temperature)
{
    return api::getRealTimeMaxY16Value(temperature);
}

OV_FILE_ANALYSIS_EXPORT int16_t getAdvancedRealTimeMaxY16Value(float temperature, float emissivity, float distance,
                                                               int humidity, float reflected)
{
    return api::getAdvancedRealTimeMaxY16Value(temperature, emissivity, distance, humidity, reflected);
}

OV_FILE_ANALYSIS_EXPORT int stopRealTimeMeasure(void)
{
    return api::stopRealTimeMeasure();
}

// Takes no index although the refresh, get and stop calls of this family need one; the int result
// is the only way it could come back to the caller. Keep it for those calls.
OV_FILE_ANALYSIS_EXPORT int startMultiRealTimeMeasure(const char* model, const int16_t* y16, int y16Count,
                                                      const int16_t* curve, int curveCount,
                                                      const MeasureParamInfo* params)
{
    return api::startMultiRealTimeMeasure(model, y16, y16Count, curve, curveCount, params);
}

// The index leads the parameter list throughout this family, ahead of the arguments of the single
// measurement's call.
OV_FILE_ANALYSIS_EXPORT int refreshMultiRealTimeMeasureParam(int index, const int16_t* y16, int y16Count,
                                                             const int16_t* curve, int curveCount,
                                                             const MeasureParamInfo* params)
{
    return api::refreshMultiRealTimeMeasureParam(index, y16, y16Count, curve, curveCount, params);
}

OV_FILE_ANALYSIS_EXPORT int getMultiRealTimeImageMapping(int index, uint8_t* out, float* maxTemp, float* minTemp,
                                                         int autoRange)
{
    return api::getMultiRealTimeImageMapping(index, out, maxTemp, minTemp, autoRange);
}

OV_FILE_ANALYSIS_EXPORT int getMultiRealTimeImageTemperature(int index, float* out)
{
    return api::getMultiRealTimeImageTemperature(index, out);
}

// In these names Multi stands before Advanced. Callers that look a symbol up by its text must
// spell it in that order.
OV_FILE_ANALYSIS_EXPORT int getMultiAdvancedRealTimeImageTemperature(int index, float* out, float emissivity,
                                                                     float distance, int humidity, float reflected)
{
    return api::getMultiAdvancedRealTimeImageTemperature(index, out, emissivity, distance, humidity, reflected);
}

// Three ints in a row: index, column, row. Leaving out the index is a compile error, but a wrong
// order is not.
OV_FILE_ANALYSIS_EXPORT float getMultiRealTimePointTemperature(int index, int x, int y)
{
    return api::getMultiRealTimePointTemperature(index, x, y);
}

OV_FILE_ANALYSIS_EXPORT float getMultiAdvancedRealTimePointTemperature(int index, int x, int y, float emissivity,
                                                                       float distance, int humidity, float reflected)
{
    return api::getMultiAdvancedRealTimePointTemperature(index, x, y, emissivity, distance, humidity, reflected);
}

// An int index and an int16_t convert into each other silently, so (7000, 1) compiles as
// measurement 7000 with raw value 1.
OV_FILE_ANALYSIS_EXPORT float getMultiRealTimeTemperatureWithY16(int index, int16_t y16)
{
    return api::getMultiRealTimeTemperatureWithY16(index, y16);
}

OV_FILE_ANALYSIS_EXPORT float getMultiAdvancedRealTimeTemperatureWithY16(int index, int16_t y16, float emissivity,
                                                                         float distance, int humidity, float reflected)
{
    return api::getMultiAdvancedRealTimeTemperatureWithY16(index, y16, emissivity, distance, humidity, reflected);
}

OV_FILE_ANALYSIS_EXPORT float getMultiRealTimePointTemperatureWithoutCorrection(int index, int x, int y)
{
    return api::getMultiRealTimePointTemperatureWithoutCorrection(index, x, y);
}

// The index is an int and the temperature a float, which also convert silently; 36.6 given first
// would arrive as index 36.
OV_FILE_ANALYSIS_EXPORT int16_t getMultiRealTimeMinY16Value(int index, float temperature)
{
    return api::getMultiRealTimeMinY16Value(index, temperature);
}

OV_FILE_ANALYSIS_EXPORT int16_t getMultiAdvancedRealTimeMinY16Value(int index, float temperature, float emissivity,
                                                                    float distance, int humidity, float reflected)
{
    return api::getMultiAdvancedRealTimeMinY16Value(index, temperature, emissivity, distance, humidity, reflected);
}

OV_FILE_ANALYSIS_EXPORT int16_t getMultiRealTimeMaxY16Value(int index, float temperature)
{
    return api::getMultiRealTimeMaxY16Value(index, temperature);
}

OV_FILE_ANALYSIS_EXPORT int16_t getMultiAdvancedRealTimeMaxY16Value(int index, float temperature, float emissivity,
                                                                    float distance, int humidity, float reflected)
{
    return api::getMultiAdvancedRealTimeMaxY16Value(index, temperature, emissivity, distance, humidity, reflected);
}

// Addresses one measurement by its index, where stopRealTimeMeasure needs no argument.
OV_FILE_ANALYSIS_EXPORT int stopMultiRealTimeMeasure(int index)
{
    return api::stopMultiRealTimeMeasure(index);
}

// Takes no index, so it is not aimed at a single measurement. Its capital D is part of the
// exported symbol.
OV_FILE_ANALYSIS_EXPORT int DisposeAllMultiRealTimeMeasure(void)
{
    return api::DisposeAllMultiRealTimeMeasure();
}

} // extern "C"
