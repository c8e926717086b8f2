/*
 * Declares calls for a still file, for a record handled frame by frame, and for live measuring on
 * raw curve and Y16 data. Still-file and record calls take no handle, so each depends on what
 * earlier calls left in the shared library state, and an open or start has to come first. The
 * multi live calls name their context by an index instead. Many temperature calls have an Advanced
 * twin that takes emissivity, distance, humidity and reflected temperature as arguments.
 */
#pragma once

// The library's interface as C++ functions of the same names and contracts as the exports in
// OvFileAnalysis.h (see there). The exported functions forward to these, so the tests, which link
// the library's code statically, call exactly what the shared object runs. Each takes the library
// lock and turns every exception (running out of memory) into its failure value.

#include "OvFileAnalysis.h"

#include <cstdint>

namespace calorix::fileanalysis::api {

int openFile(const char* path);
int openFileFromMemory(const uint8_t* bytes, uint64_t length);
int closeFile();
// FileExifInfo carries its texts by pointer, so copying the structure does not copy the texts.
int getFileExifInfo(FileExifInfo* out);
int getFileImageParamInfo(FileImageParamInfo* out);
// This fills a MeasureParamBlock, while createFileParamInfo takes a MeasureParamInfo, so the
// result cannot be handed straight back.
int getFileMeasureParamInfo(MeasureParamBlock* out);
int getFileParamInfo(FileParamInfo* out);
int createFileParamInfo(const FileImageParamInfo* image, const MeasureParamInfo* measure);
int setFileParamInfo(const FileParamInfo* info);
// The data comes back as a const pointer with its count in outCount. No release call is declared
// for it, so the caller must not free it. The lock covers the call only, not later reads through
// the pointer.
const int16_t* getFileCurveInfo(int* outCount);
int setFileCurveInfo(const int16_t* curve, int count);
const int16_t* getFileY16Info(int* outCount);
int setFileY16Info(const int16_t* y16, int count);
const FileVLMarkInfo* getFileVLMarksInfo(int* outCount);
int setFileVLMarksInfo(const FileVLMarkInfo* marks, int count);
const uint8_t* getFileAudioInfo(int* outLength);
int setFileAudioInfo(const uint8_t* data, int length);
const FileAnalyserInfo* getFileAnalysersInfo(int* outCount);
int setFileAnalysersInfo(const FileAnalyserInfo* list, int count);
const FileDoodleInfo* getFileDoodlesInfo(int* outCount);
int setFileDoodlesInfo(const FileDoodleInfo* list, int count);
const uint8_t* getFileCustomInfo(int* outLength);
int setFileCustomInfo(const uint8_t* data, int length);

int startMeasure();
int stopMeasure();
// The float is the only way back, so a failure has to share it with real temperatures; there is no
// separate status.
float getTemperatureWithY16(int16_t y16);
// humidity is an int between float arguments, so a fraction such as 0.5 converts to 0 without an
// error.
float getAdvancedTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity, float reflected);
float getPointTemperature(int x, int y);
float getAdvancedPointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected);
// No capacity is passed, so the caller must provide room for every value the call writes.
int getImageTemperature(float* out);
int getAdvancedImageTemperature(float* out, float emissivity, float distance, int humidity, float reflected);
// The maximum comes before the minimum; both are float pointers, so swapped arguments still
// compile.
int imageMapping(uint8_t* out, float* maxTemp, float* minTemp, int autoRange);
// The destination comes first, and no scale factor is passed.
int resizeMultiple(uint8_t* dst, const uint8_t* src, int width, int height);

// With no arguments, whatever this saves has to be in the library state already.
int closeFileAndSaveMeasureParams();
// ExifSaveInfo holds texts by pointer, so they must stay valid for the whole call. The segment
// builder in ExifBlock.h returns nothing when long texts push the segment past 64 KB.
int closeFileAndSaveMeasureParamsWithExifInfo(const ExifSaveInfo* exif);
int closeFileAndSaveExifInfo(const ExifSaveInfo* exif);
int saveFileWithExifInfo(const char* path, const ExifSaveInfo* exif);
int saveToAnotherFile(const char* destPath);
// The counted arrays follow the order of the setters above: curve, Y16, marks, audio, analysers,
// doodles, custom. Each count directly follows its pointer. Curve and Y16 share a type, as do
// audio and custom data, so the compiler cannot catch a swap.
int saveFileWithExifAndMeasureInfo(const char* path, const ExifSaveInfo* exif, const FileImageParamInfo* image,
                                   const MeasureParamInfo* measure, const int16_t* curve, int curveCount,
                                   const int16_t* y16, int y16Count, const FileVLMarkInfo* marks, int markCount,
                                   const uint8_t* audio, int audioLength, const FileAnalyserInfo* analysers,
                                   int analyserCount, const FileDoodleInfo* doodles, int doodleCount,
                                   const uint8_t* custom, int customLength);

// Corrects the value in place under the still file's lock. It fails on a null pointer, or when no
// still file is open, the file is not radiometric or it has no parameter block.
int HumanTempCorrection(float* temperature);

// Raw record files.
int startRecord(const char* path, const RecordHeaderInfo* header);
// Curve comes before Y16 here, but the live start and refresh calls take Y16 first. Both are
// int16_t pointers with an int count, so a mix-up compiles.
int recordOneFrame(const int16_t* curve, int curveCount, const int16_t* y16, int y16Count,
                   const FileAnalyserInfo* analysers, int analyserCount, const MeasureParamInfo* params,
                   const RecordFrameOtherParamBlock* other, const RecordFrameGpsData* gps);
int stopRecord();
int openRecord(const char* path);
// The callback is a plain function pointer, so its state has to travel through user. If it runs
// while the call holds its lock, it must not call anything that takes the same lock, because
// std::mutex is not recursive.
int openRecordCancellable(const char* path, int (*isGivenUp)(void* user), void* user);
int closeRecord();
int getRecordHeaderInfo(RecordHeaderInfo* out);
// The CurrFrame getters take no frame number and rely on the frame selected in shared state. The
// lock is released between calls, so threads sharing a record must coordinate selecting and
// reading themselves.
int setRecordIndex(int frameIndex);
int getRecordCurrFrameParamData(RecordFrameParamData* out);
int getRecordCurrFrameOtherParamData(RecordFrameOtherParamData* out);
const int16_t* getRecordCurrFrameCurveData(int* outCount);
const int16_t* getRecordCurrFrameY16Data(int* outCount);
const FileAnalyserInfo* getRecordCurrFrameAnalysersData(int* outCount);
int getRecordCurrFrameGPSData(RecordFrameGpsData* out);
float getRecordCurrFrameTemperatureWithY16(int16_t y16);
float getAdvancedRecordCurrFrameTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity,
                                                   float reflected);
float getRecordCurrFramePointTemperature(int x, int y);
float getAdvancedRecordCurrFramePointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                                 float reflected);
int getRecordCurrFrameImageTemperature(float* out);
int getAdvancedRecordCurrFrameImageTemperature(float* out, float emissivity, float distance, int humidity,
                                               float reflected);
// Unlike the image temperature calls, this one is told the buffer's size, through pixelCount.
int getRecordCurrFrameY8Data(uint8_t* out, int pixelCount, float* maxTemp, float* minTemp, int autoRange);
int getRecordCurrFrameJPGData(const char* jpgPath, const RecordJpgExportInfo* info, const FileAnalyserInfo* analysers,
                              int count);

// Live measure contexts.
int startRealTimeMeasure(const char* model, const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                         const MeasureParamInfo* params);
// Takes no model, unlike startRealTimeMeasure, so a refresh can replace the data and parameters
// but cannot name another model.
int refreshRealTimeMeasureParam(const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                                const MeasureParamInfo* params);
int getRealTimeImageMapping(uint8_t* out, float* maxTemp, float* minTemp, int autoRange);
int getRealTimeImageTemperature(float* out);
int getAdvancedRealTimeImageTemperature(float* out, float emissivity, float distance, int humidity, float reflected);
float getRealTimePointTemperature(int x, int y);
float getAdvancedRealTimePointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                          float reflected);
float getRealTimeTemperatureWithY16(int16_t y16);
float getAdvancedRealTimeTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity,
                                            float reflected);
float getRealTimePointTemperatureWithoutCorrection(int x, int y);
// Goes the other way, from a temperature to a Y16 value. The int16_t result also has to carry any
// failure.
int16_t getRealTimeMinY16Value(float temperature);
int16_t getAdvancedRealTimeMinY16Value(float temperature, float emissivity, float distance, int humidity,
                                       float reflected);
int16_t getRealTimeMaxY16Value(float temperature);
int16_t getAdvancedRealTimeMaxY16Value(float temperature, float emissivity, float distance, int humidity,
                                       float reflected);
int stopRealTimeMeasure();
// Takes the same arguments as the single start. There is no out parameter, so the int result is
// the only place an index for the later multi calls can come back.
int startMultiRealTimeMeasure(const char* model, const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                              const MeasureParamInfo* params);
// From here on the index is the first argument, and the rest match the single-context call.
int refreshMultiRealTimeMeasureParam(int index, const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                                     const MeasureParamInfo* params);
int getMultiRealTimeImageMapping(int index, uint8_t* out, float* maxTemp, float* minTemp, int autoRange);
int getMultiRealTimeImageTemperature(int index, float* out);
int getMultiAdvancedRealTimeImageTemperature(int index, float* out, float emissivity, float distance, int humidity,
                                             float reflected);
float getMultiRealTimePointTemperature(int index, int x, int y);
float getMultiAdvancedRealTimePointTemperature(int index, int x, int y, float emissivity, float distance, int humidity,
                                               float reflected);
float getMultiRealTimeTemperatureWithY16(int index, int16_t y16);
float getMultiAdvancedRealTimeTemperatureWithY16(int index, int16_t y16, float emissivity, float distance, int humidity,
                                                 float reflected);
float getMultiRealTimePointTemperatureWithoutCorrection(int index, int x, int y);
int16_t getMultiRealTimeMinY16Value(int index, float temperature);
int16_t getMultiAdvancedRealTimeMinY16Value(int index, float temperature, float emissivity, float distance,
                                            int humidity, float reflected);
int16_t getMultiRealTimeMaxY16Value(int index, float temperature);
int16_t getMultiAdvancedRealTimeMaxY16Value(int index, float temperature, float emissivity, float distance,
                                            int humidity, float reflected);
int stopMultiRealTimeMeasure(int index);
// Takes no index, unlike stopMultiRealTimeMeasure, which addresses one context.
int DisposeAllMultiRealTimeMeasure();

} // namespace calorix::fileanalysis::api
