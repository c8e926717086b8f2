/*
 * Passes the record calls on to global functions of the same names and makes the MP4 decoders. The
 * record calls carry no handle, so two objects of this class do not stand for two separate
 * records. Decoders differ: each one is an object of its own.
 */
#include "DeviceManage/OvFileRecordLibrary.h"

int OvFileRecordLibrary::openRecord(const char* path)
{
    // The leading :: is needed: without it the name would find this member first and the call
    // would recurse without end. The same holds for the other record calls.
    return ::openRecord(path);
}

int OvFileRecordLibrary::openRecordCancellable(const char* path, int (*isGivenUp)(void* user), void* user)
{
    return ::openRecordCancellable(path, isGivenUp, user);
}

int OvFileRecordLibrary::closeRecord()
{
    return ::closeRecord();
}

int OvFileRecordLibrary::getRecordHeaderInfo(RecordHeaderInfo* out)
{
    return ::getRecordHeaderInfo(out);
}

int OvFileRecordLibrary::setRecordIndex(int frameIndex)
{
    return ::setRecordIndex(frameIndex);
}

int OvFileRecordLibrary::getRecordCurrFrameParamData(RecordFrameParamData* out)
{
    return ::getRecordCurrFrameParamData(out);
}

const int16_t* OvFileRecordLibrary::getRecordCurrFrameY16Data(int* outCount)
{
    // No copy is made: the caller gets the export's own pointer, and the count through outCount.
    return ::getRecordCurrFrameY16Data(outCount);
}

int OvFileRecordLibrary::getRecordCurrFrameY8Data(uint8_t* out, int pixelCount, float* maxTemp, float* minTemp,
                                                  int autoRange)
{
    return ::getRecordCurrFrameY8Data(out, pixelCount, maxTemp, minTemp, autoRange);
}

int OvFileRecordLibrary::getRecordCurrFrameJPGData(const char* jpgPath, const RecordJpgExportInfo* info,
                                                   const FileAnalyserInfo* analysers, int count)
{
    return ::getRecordCurrFrameJPGData(jpgPath, info, analysers, count);
}

float OvFileRecordLibrary::getAdvancedRecordCurrFrameTemperatureWithY16(int16_t y16, float emissivity, float distance,
                                                                        int humidity, float reflected)
{
    return ::getAdvancedRecordCurrFrameTemperatureWithY16(y16, emissivity, distance, humidity, reflected);
}

float OvFileRecordLibrary::getAdvancedRecordCurrFramePointTemperature(int x, int y, float emissivity, float distance,
                                                                      int humidity, float reflected)
{
    return ::getAdvancedRecordCurrFramePointTemperature(x, y, emissivity, distance, humidity, reflected);
}

std::unique_ptr<Mp4Decoder> OvFileRecordLibrary::createDecoder()
{
    // Each call makes a new decoder that the caller owns; Mp4Video asks for one only while it
    // holds none.
    return std::make_unique<DecodrixMp4Decoder>();
}
