#pragma once

#include "OrvelInfraredVideoRecords.h"
#include "calorix/common/FragmentedMp4.h"
#include "calorix/irvideo/FfmpegHandles.h"
#include "calorix/irvideo/IrDeltaBlockCodec.h"
#include "calorix/irvideo/IrOffsetBlockCodec.h"
#include "calorix/irvideo/IrPacket.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The whole state of one OrvelInfraredVideoRecorder. One mutex serialises everything that reaches
// the muxer and the stored records; the video and audio encoders run outside it, each on its
// writer's thread.
class InfraredVideoRecorderPrivate {
public:
    InfraredVideoRecorderPrivate();
    ~InfraredVideoRecorderPrivate();
    InfraredVideoRecorderPrivate(const InfraredVideoRecorderPrivate&) = delete;
    InfraredVideoRecorderPrivate& operator=(const InfraredVideoRecorderPrivate&) = delete;

    void setVideoFilePath(const char* path);
    void setRecordOptions(const OrvelVideoRecordOptions& options);
    void setDeviceInfo(const OrvelDeviceInfo& info);
    void setIrStreamParams(const OrvelIrStreamAllParams& params);
    void setAnalysisObjects(std::vector<AnalysisObjectInfo> objects);
    void setIrUserCustomParams(const char* data, int length);
    bool initRecorderContext();
    bool writeVideoFrame(const OrvelVideoFrameData& frame);
    bool writeAudioFrame(const OrvelAudioFrameData& frame);
    bool writeIrDataFrame(const OrvelIrFrameData& frame);
    bool writeVideoH264Header(const char* data, int length);
    void finishRecord();

private:
    bool isRecording() const { return m_recordState.load() == 1; }

    // Stream set-up (RecorderStreams.cpp); each prints its own failure.
    bool setUpVideoStream();
    bool setUpAudioStream();
    bool setUpIrStream();
    // Frees everything a file holds; keeps path, options and the stored records.
    void release();

    // Video (RecorderVideo.cpp).
    bool writePassThroughUnit(const OrvelVideoFrameData& frame);
    bool encodePicture(const OrvelVideoFrameData& frame);
    // Sends a frame (null drains) and holds every packet the encoder gives.
    bool encodeVideo(const AVFrame* frame);
    // Under m_lock from here. A picture is held until the next one gives its duration, and the IR
    // packets of one time until the time moves on (takeVideoTime): lengths the muxer has to guess
    // move the samples after them off their times.
    bool holdVideoPacket(calorix::irvideo::PacketPtr packet);
    bool writeHeldPicture(int64_t duration);
    // The held picture's duration when no picture follows it: the one before it, else framePeriod.
    int64_t lastPictureDuration() const;
    // The time IR packets take from here on, and the key request of the next IR frame.
    bool takeVideoTime(const AVPacket& packet);
    // A picture's (unit's) camera time in the file's time, 1/90000: the first at zero when
    // isFirstAtZero or when it lies below zero or more than six hours after it, and none more than
    // six hours after the one before (later times move back with it). Logs what it moves.
    int64_t fileTimeOf(int64_t time, int64_t cameraUs, bool isFirstAtZero);
    bool writeHeldIrPackets(int64_t duration);
    bool writeVideoPacket(AVPacket* packet);
    void finishVideo();

    // Audio (RecorderAudio.cpp).
    bool writeAacUnit(const OrvelAudioFrameData& frame);
    bool writePcm(const OrvelAudioFrameData& frame);
    // Sends a frame (null drains) and writes every packet with the running sample clock.
    bool encodeAudio(AVFrame* frame, int64_t packetDuration);
    bool encodeFromFifo(bool padLastFrame);
    bool writeAudioPacket(AVPacket* packet);
    void finishAudio();

    // IR stream (RecorderIrStream.cpp); all under m_lock.
    void writeStartPackets();
    void writeMetadataPacket();
    void writeCurvePacket();
    void createIrEncoders();
    // Makes the packet and holds it with the current picture.
    bool writeIrPacket(calorix::irvideo::IrPacketType type, int32_t dataFormat, int32_t rawLength,
                       const uint8_t* payload, int64_t storedLength, const std::string& jsonTail, bool isKey);
    bool writeHeldIrPacket(AVPacket* packet);

    // Length of one frame at the declared rate in 1/90000: the duration of a recording's only
    // picture.
    int64_t framePeriod() const;

    std::string m_path;
    OrvelVideoRecordOptions m_options;
    OrvelDeviceInfo m_deviceInfo;
    OrvelIrStreamAllParams m_irParams;
    std::vector<AnalysisObjectInfo> m_analysisObjects;

    calorix::irvideo::OutputContextPtr m_muxer;
    calorix::irvideo::CodecContextPtr m_videoEncoder;
    calorix::irvideo::CodecContextPtr m_audioEncoder;
    calorix::irvideo::AudioFifoPtr m_audioFifo;
    calorix::irvideo::ScaleContextPtr m_pictureConverter;
    // The caller's picture copied into a frame of FFmpeg's, past whose rows the converter may read.
    calorix::irvideo::FramePtr m_packedPicture;
    calorix::irvideo::ResampleContextPtr m_audioResampler;
    calorix::irvideo::BitstreamFilterPtr m_annexBFilter;
    calorix::irvideo::FramePtr m_videoFrame;
    calorix::irvideo::PacketPtr m_heldVideoPacket;            // under m_lock
    std::vector<calorix::irvideo::PacketPtr> m_heldIrPackets; // at m_lastVideoPts; under m_lock
    bool m_hasVideoPacket = false;                            // under m_lock
    int64_t m_heldDuration = 0; // duration given to the last picture written before the held one

    calorix::FragmentedMp4IndexWriter m_indexWriter;
    // The last picture (or unit) handed to the encoder (or the muxer), in 1/90000 of the file; the
    // writer's thread alone, a unit's under m_lock.
    int64_t m_lastPictureTime = 0;
    bool m_hasPictureTime = false;
    int64_t m_pictureTimeShift = 0; // camera time + shift = file time
    // The camera time of the last picture encoded.
    int64_t m_lastPictureCameraUs = 0;
    int64_t m_lastVideoPts = 0;     // 1/90000; under m_lock
    int64_t m_audioSampleClock = 0; // samples per channel written
    int64_t m_audioSamplesSent = 0; // samples per channel given to the encoder
    bool m_annexBFilterOn = true;   // once off, off for every later file of this recorder
    int m_videoStream = -1;
    int m_audioStream = -1;
    int m_irStream = -1;
    std::atomic<int> m_recordState{0};
    std::unique_ptr<calorix::irvideo::IrDeltaBlockEncoder> m_deltaEncoder;
    std::unique_ptr<calorix::irvideo::IrOffsetBlockEncoder> m_offsetEncoder;
    std::atomic<bool> m_firstKeyFrameSeen{false};
    bool m_irKeyFramePending = false; // under m_lock
    std::mutex m_lock;
};
