#pragma once

#include "Decodrix.h"
#include "OvFileAnalysis.h"

#include <chrono>
#include <cstdint>
#include <memory>

// The MP4 decoder as the record player drives it: the operations of decodrix::Decodrix it uses
// (Decodrix.h holds their contract). One decoder plays one file; any thread may call it.
class Mp4Decoder {
public:
    virtual ~Mp4Decoder() = default;
    virtual bool initDecoder(decodrix::DecoderSettingsBase& settings) = 0;
    virtual bool start() = 0;
    virtual bool stop() = 0;
    virtual decodrix::VideoProperty videoProperty() = 0;
    virtual decodrix::DecodeState state() = 0;
    virtual bool nextFrameReady() = 0;
    virtual std::unique_ptr<decodrix::VideoFrame> nextFrame() = 0;
    virtual bool pause() = 0;
    virtual bool resume() = 0;
    virtual bool seek(int64_t positionUs) = 0;
    virtual bool getLastFrame() = 0;
    virtual bool getNextFrame() = 0;
    // Whether the last initDecoder failed because the file stopped answering (a stalled disk).
    virtual bool hasOpenStalled() { return false; }
    // Whether the error state came from a read that waited the stall limit: the file's disk stopped
    // answering while it played.
    virtual bool hasReadStalled() { return false; }
    // Waits at most timeout until a frame can be taken or none will come without a further call;
    // nextFrameReady(). This default does not wait.
    virtual bool waitForNextFrame(std::chrono::milliseconds timeout)
    {
        (void)timeout;
        return nextFrameReady();
    }
};

// The calls the record player makes into the measurement file library's raw record replay
// (OvFileAnalysis.h holds the contract of each) and the MP4 decoder it makes. The program uses
// production(), which forwards to libOvFileAnalysis.so and makes Decodrix decoders; tests put
// other records or decoders in their place. Implementations may be called from any thread.
// Exceptions are not part of the libraries' contracts, but a caller guards every call as if one
// could come.
class RecordPlaybackLibrary {
public:
    virtual ~RecordPlaybackLibrary() = default;

    virtual int openRecord(const char* path) = 0;
    // openRecordCancellable: the reads of the record (while it opens and until closeRecord) end at
    // the stall limit or when isGivenUp(user) says so. This default, for libraries that cannot give
    // a read up, opens with openRecord.
    virtual int openRecordCancellable(const char* path, int (*isGivenUp)(void* user), void* user)
    {
        (void)isGivenUp;
        (void)user;
        return openRecord(path);
    }
    virtual int closeRecord() = 0;
    virtual int getRecordHeaderInfo(RecordHeaderInfo* out) = 0;
    virtual int setRecordIndex(int frameIndex) = 0;
    virtual int getRecordCurrFrameParamData(RecordFrameParamData* out) = 0;
    virtual const int16_t* getRecordCurrFrameY16Data(int* outCount) = 0;
    virtual int getRecordCurrFrameY8Data(uint8_t* out, int pixelCount, float* maxTemp, float* minTemp,
                                         int autoRange) = 0;
    virtual int getRecordCurrFrameJPGData(const char* jpgPath, const RecordJpgExportInfo* info,
                                          const FileAnalyserInfo* analysers, int count) = 0;
    virtual float getAdvancedRecordCurrFrameTemperatureWithY16(int16_t y16, float emissivity, float distance,
                                                               int humidity, float reflected) = 0;
    virtual float getAdvancedRecordCurrFramePointTemperature(int x, int y, float emissivity, float distance,
                                                             int humidity, float reflected) = 0;

    // A new decoder for one MP4 file; null when none can be made.
    virtual std::unique_ptr<Mp4Decoder> createDecoder() = 0;

    // The libraries themselves.
    static RecordPlaybackLibrary& production();
};
