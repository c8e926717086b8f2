/*
 * Two adapters: one puts a decodrix::Decodrix behind the Mp4Decoder interface, the other puts the
 * record functions behind RecordPlaybackLibrary and creates decoders of the first kind. Mp4Video
 * uses the decoder half, calling createDecoder, initDecoder and start in that order and stop when
 * it closes. Neither adapter locks; Mp4Video guards its shared decoder with its own mutex.
 */
#pragma once

#include "DeviceManage/RecordPlaybackLibrary.h"

// Mp4Decoder over decodrix::Decodrix.
class DecodrixMp4Decoder final : public Mp4Decoder {
public:
    bool initDecoder(decodrix::DecoderSettingsBase& settings) override { return m_decoder.initDecoder(settings); }
    bool start() override { return m_decoder.start(); }
    // Mp4Video moves the decoder out of its member before calling this, so joining the decode
    // thread does not happen under its decoder mutex.
    bool stop() override { return m_decoder.stop(); }
    decodrix::VideoProperty videoProperty() override { return m_decoder.videoProperty(); }
    decodrix::DecodeState state() override { return m_decoder.state(); }
    bool nextFrameReady() override { return m_decoder.nextFrameReady(); }
    // The frame passes to the caller, who owns it from then on.
    std::unique_ptr<decodrix::VideoFrame> nextFrame() override { return m_decoder.nextFrame(); }
    bool pause() override { return m_decoder.pause(); }
    bool resume() override { return m_decoder.resume(); }
    // In microseconds: Mp4Video turns frame 50 at 25 frames a second into 50 / 25 * 1000000 =
    // 2000000.
    bool seek(int64_t positionUs) override { return m_decoder.seek(positionUs); }
    // Steps one frame back, as Mp4Video::previousFrame uses it; it does not jump to the end of the
    // file.
    bool getLastFrame() override { return m_decoder.getLastFrame(); }
    bool getNextFrame() override { return m_decoder.getNextFrame(); }
    bool hasOpenStalled() override { return m_decoder.hasOpenStalled(); }
    bool hasReadStalled() override { return m_decoder.hasReadStalled(); }
    // Mp4Video waits in slices of 50 ms, so it can check between them whether the open was given
    // up.
    bool waitForNextFrame(std::chrono::milliseconds timeout) override { return m_decoder.waitForNextFrame(timeout); }

    // The decoder itself, for callers that wait on it (tests).
    decodrix::Decodrix& decoder() { return m_decoder; }

private:
    // Held by value, so a reference from decoder() is valid only while this adapter lives.
    decodrix::Decodrix m_decoder;
};

// RecordPlaybackLibrary over libOvFileAnalysis.so and Decodrix: each record call forwards to the
// export of the same name.
class OvFileRecordLibrary : public RecordPlaybackLibrary {
public:
    int openRecord(const char* path) override;
    int openRecordCancellable(const char* path, int (*isGivenUp)(void* user), void* user) override;
    int closeRecord() override;
    int getRecordHeaderInfo(RecordHeaderInfo* out) override;
    int setRecordIndex(int frameIndex) override;
    int getRecordCurrFrameParamData(RecordFrameParamData* out) override;
    const int16_t* getRecordCurrFrameY16Data(int* outCount) override;
    int getRecordCurrFrameY8Data(uint8_t* out, int pixelCount, float* maxTemp, float* minTemp, int autoRange) override;
    int getRecordCurrFrameJPGData(const char* jpgPath, const RecordJpgExportInfo* info,
                                  const FileAnalyserInfo* analysers, int count) override;
    float getAdvancedRecordCurrFrameTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity,
                                                       float reflected) override;
    float getAdvancedRecordCurrFramePointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                                     float reflected) override;
    std::unique_ptr<Mp4Decoder> createDecoder() override;
};
