// The C interface of libOvFileAnalysis.so: each export forwards to the function of the same name
// in FileAnalysisApi.h, where its contract is kept.

#include "OvFileAnalysis.h"

#include "FileAnalysisApi.h"

namespace api = calorix::fileanalysis::api;

extern "C" {

OV_FILE_ANALYSIS_EXPORT int openFile(const char* path)
{
    return api::openFile(path);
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

OV_FILE_ANALYSIS_EXPORT const int16_t* getFileCurveInfo(int* outCount)
{
    return api::getFileCurveInfo(outCount);
}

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

OV_FILE_ANALYSIS_EXPORT const FileVLMarkInfo* getFileVLMarksInfo(int* outCount)
{
    return api::getFileVLMarksInfo(outCount);
}

OV_FILE_ANALYSIS_EXPORT int setFileVLMarksInfo(const FileVLMarkInfo* marks, int count)
{
    return api::setFileVLMarksInfo(marks, count);
}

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

OV_FILE_ANALYSIS_EXPORT int startMeasure(void)
{
    return api::startMeasure();
}

OV_FILE_ANALYSIS_EXPORT int stopMeasure(void)
{
    return api::stopMeasure();
}

OV_FILE_ANALYSIS_EXPORT float getTemperatureWithY16(int16_t y16)
{
    return api::getTemperatureWithY16(y16);
}

OV_FILE_ANALYSIS_EXPORT float getAdvancedTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity,
                                                            float reflected)
{
    return api::getAdvancedTemperatureWithY16(y16, emissivity, distance, humidity, reflected);
}

OV_FILE_ANALYSIS_EXPORT float getPointTemperature(int x, int y)
{
    return api::getPointTemperature(x, y);
}

OV_FILE_ANALYSIS_EXPORT float getAdvancedPointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                                          float reflected)
{
    return api::getAdvancedPointTemperature(x, y, emissivity, distance, humidity, reflected);
}

OV_FILE_ANALYSIS_EXPORT int getImageTemperature(float* out)
{
    return api::getImageTemperature(out);
}

OV_FILE_ANALYSIS_EXPORT int getAdvancedImageTemperature(float* out, float emissivity, float distance, int humidity,
                                                        float reflected)
{
    return api::getAdvancedImageTemperature(out, emissivity, distance, humidity, reflected);
}

OV_FILE_ANALYSIS_EXPORT int imageMapping(uint8_t* out, float* maxTemp, float* minTemp, int autoRange)
{
    return api::imageMapping(out, maxTemp, minTemp, autoRange);
}

OV_FILE_ANALYSIS_EXPORT int resizeMultiple(uint8_t* dst, const uint8_t* src, int width, int height)
{
    return api::resizeMultiple(dst, src, width, height);
}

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
    return api::saveFileWithExifAndMeasureInfo(path, exif, image, measure, curve, curveCount, y16, y16Count, marks,
                                               markCount, audio, audioLength, analysers, analyserCount, doodles,
                                               doodleCount, custom, customLength);
}

OV_FILE_ANALYSIS_EXPORT int HumanTempCorrection(float* temperature)
{
    return api::HumanTempCorrection(temperature);
}

} // extern "C"
