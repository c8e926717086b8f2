/*
 * Carries a recording from its settings through opening the file to closing it.
 * initRecorderContext builds the muxer and its streams, opens the file, writes the header and only
 * then sets m_recordState to 1, which is what isRecording tests. finishRecord drains the encoders,
 * writes the trailer and returns to idle through release, which failed starts use as well. m_lock
 * guards the stored records and the packets written from here.
 */
#include "InfraredVideoRecorderPrivate.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/FragmentedMp4.h"
#include "calorix/common/FrameRate.h"

#include <cmath>

using namespace calorix::irvideo;
using calorix::debugOutput;

InfraredVideoRecorderPrivate::InfraredVideoRecorderPrivate() = default;

InfraredVideoRecorderPrivate::~InfraredVideoRecorderPrivate()
{
    // Does nothing unless a file is being recorded; release can follow in either case, because
    // resetting empty handles has no effect.
    finishRecord();
    release();
}

void InfraredVideoRecorderPrivate::setVideoFilePath(const char* path)
{
    if (isRecording())
        return;
    // A std::string must not be assigned a null pointer.
    m_path = path ? path : "";
}

void InfraredVideoRecorderPrivate::setRecordOptions(const OrvelVideoRecordOptions& options)
{
    if (isRecording())
        return;
    m_options = options;
}

void InfraredVideoRecorderPrivate::setDeviceInfo(const OrvelDeviceInfo& info)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_deviceInfo = info;
}

void InfraredVideoRecorderPrivate::setIrStreamParams(const OrvelIrStreamAllParams& params)
{
    // Held over the copy and both packets, so they describe the same parameters. The packet
    // writers expect the lock to be held already and must not take it again.
    std::lock_guard<std::mutex> lock(m_lock);
    m_irParams = params;
    if (isRecording() && m_irStream >= 0) {
        writeMetadataPacket();
        writeCurvePacket();
    }
}

void InfraredVideoRecorderPrivate::setAnalysisObjects(std::vector<AnalysisObjectInfo> objects)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_analysisObjects = std::move(objects);
}

void InfraredVideoRecorderPrivate::setIrUserCustomParams(const char* data, int length)
{
    // Taken before the state is tested: finishRecord closes the muxer under the same lock, so it
    // cannot do so between the test and the write.
    std::lock_guard<std::mutex> lock(m_lock);
    if (!data || length <= 0 || !isRecording() || m_irStream < 0)
        return;
    writeIrPacket(IrPacketUserData, 0, length, reinterpret_cast<const uint8_t*>(data), length, std::string(), false);
}

bool InfraredVideoRecorderPrivate::initRecorderContext()
{
    // A muxer exists exactly as long as a file is being set up or recorded.
    if (m_muxer)
        return false;
    AVFormatContext* muxer = nullptr;
    // Naming the format keeps the path's extension from choosing it.
    const int allocated = avformat_alloc_output_context2(&muxer, nullptr, "mp4", m_path.c_str());
    if (allocated < 0 || !muxer) {
        debugOutput("avformat_alloc_output_context2 error: " + ffmpegErrorText(allocated));
        release();
        return false;
    }
    // From here the member owns the muxer, so release() frees it on each later failure.
    m_muxer.reset(muxer);
    if (!setUpVideoStream()) {
        debugOutput("video stream init error.");
        release();
        return false;
    }
    if (m_options.hasAudio && !setUpAudioStream()) {
        debugOutput("audio stream init error.");
        release();
        return false;
    }
    if (m_options.hasIrData && !setUpIrStream()) {
        debugOutput("ir data stream init error.");
        release();
        return false;
    }
    // Opened only after the streams are set up, so a failed encoder does not create or truncate
    // the file. The header needs both the streams and the open output.
    const int opened = avio_open(&m_muxer->pb, m_path.c_str(), AVIO_FLAG_WRITE);
    if (opened < 0) {
        debugOutput("open output file error: " + ffmpegErrorText(opened));
        release();
        return false;
    }
    std::string deviceName;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        deviceName = m_deviceInfo.device_name;
    }
    // Written in fragments, so that a recording cut by a full disk or a dying process still plays
    // up to its last whole fragment (calorix/common/FragmentedMp4.h).
    std::string movFlags;
    if (!deviceName.empty()) {
        av_dict_set(&m_muxer->metadata, "Orvel Device Type", deviceName.c_str(), 0);
        // Without this flag FFmpeg's MP4 muxer leaves out tags whose names it does not know, such
        // as the one set above.
        movFlags = "+use_metadata_tags";
    }
    AVDictionary* muxerOptions = nullptr;
    calorix::setFragmentedMp4Options(m_muxer.get(), &muxerOptions, m_options.frameRate, movFlags);
    const int headerWritten = avformat_write_header(m_muxer.get(), &muxerOptions);
    // avformat_write_header leaves the options it did not use in the dictionary, so it is freed
    // before the result is tested.
    av_dict_free(&muxerOptions);
    if (headerWritten < 0) {
        debugOutput("write header error: " + ffmpegErrorText(headerWritten));
        release();
        return false;
    }
    m_recordState = 1;
    if (m_irStream >= 0) {
        std::lock_guard<std::mutex> lock(m_lock);
        writeStartPackets();
    }
    return true;
}

void InfraredVideoRecorderPrivate::finishRecord()
{
    if (!isRecording())
        return;
    // The encoders' last packets have to reach the muxer before the trailer. This runs before
    // m_lock is taken, since the encoders work outside it.
    finishVideo();
    finishAudio();
    std::lock_guard<std::mutex> lock(m_lock);
    // A null packet flushes what the muxer still holds back for interleaving.
    av_interleaved_write_frame(m_muxer.get(), nullptr);
    const int trailer = av_write_trailer(m_muxer.get());
    if (trailer < 0)
        debugOutput("write trailer error: " + ffmpegErrorText(trailer));
    // Reached even if the trailer failed, so the recorder can start another file.
    m_recordState = 0;
    release();
}

// Also called on a half-built recorder, where some handles are still empty. The stream indexes
// return to -1, which the setters read as no such stream.
void InfraredVideoRecorderPrivate::release()
{
    m_annexBFilter.reset();
    m_videoEncoder.reset();
    m_audioEncoder.reset();
    m_muxer.reset();
    m_pictureConverter.reset();
    m_packedPicture.reset();
    m_audioResampler.reset();
    m_audioFifo.reset();
    m_videoFrame.reset();
    m_heldVideoPacket.reset();
    m_heldIrPackets.clear();
    m_deltaEncoder.reset();
    m_offsetEncoder.reset();
    m_videoStream = m_audioStream = m_irStream = -1;
    m_recordState = 0;
}

int64_t InfraredVideoRecorderPrivate::framePeriod() const
{
    // Rounded to a whole tick: a rate of 25 gives 3600, and 29.97 gives 3003.
    return std::llround(90000.0 / calorix::usableFrameRate(m_options.frameRate));
}
