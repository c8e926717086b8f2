#pragma once

#include "OrvelInfraredVideoRecords.h"
#include "calorix_videorecorder_export.h"

#include <vector>

class InfraredVideoRecorderPrivate;

// Writes one infrared MP4 file at a time: H.264 video (stream 0, encoded from pictures or passed
// through as access units), optional AAC sound (encoded from PCM or passed through) and an
// optional IR data stream with raw frames, device information, stream parameters, curve values,
// analysis objects and user bytes.
//
// Use: set path, options, device information and (optionally) IR stream parameters and analysis
// objects; initRecorderContext(); write frames; finishRecord(). The same object may then start
// the next file; path, options, device information, parameters and objects are kept.
//
// The file starts with the first picture (or, passing H.264 through, the first unit that is not a
// plain slice): audio blocks and IR frames handed over before it are dropped with a true result.
// Every IR frame takes the time of the last video packet written before it.
//
// The file is a fragmented MP4 (calorix/common/FragmentedMp4.h): an index without samples, then
// fragments of about one picture each, written as they complete. A recording cut short by a write
// failure (a write then answers false) or by the process dying plays up to its last whole
// fragment; finishRecord() adds the fragments' own index.
//
// Threads: writeVideoFrame, writeAudioFrame and writeIrDataFrame may run on three different threads
// at once (each of them on one thread at a time); the set... calls may come from any thread. No
// write may be running when finishRecord() or the destructor runs. Diagnostics go to the debug
// sink (calorix::setDebugSink).
class ORVEL_VIDEO_RECORDER_EXPORT OrvelInfraredVideoRecorder {
public:
    OrvelInfraredVideoRecorder();
    // Finishes a file still being recorded.
    ~OrvelInfraredVideoRecorder();
    OrvelInfraredVideoRecorder(const OrvelInfraredVideoRecorder&) = delete;
    OrvelInfraredVideoRecorder& operator=(const OrvelInfraredVideoRecorder&) = delete;

    // Initialises FFmpeg's network layer; nothing else is needed before using the recorder.
    static void GlobalInit();

    // The output file, copied; null empties it. Ignored while recording.
    void setVideoFilePath(const char* path);
    // Copied; ignored while recording (the next file uses them).
    void setRecordOptions(const OrvelVideoRecordOptions& options);
    // Copied in any state. A non-empty device_name gives the file the "Orvel Device Type" tag and,
    // with an IR stream, the device and metadata documents; both are written at the start only.
    void setDeviceInfo(const OrvelDeviceInfo& info);
    // Copied with its curve_data pointer: the recorder reads the caller's curve values at the next
    // initRecorderContext and, during a recording, within this call, so they must stay valid
    // until then. During a recording with an IR stream this writes the metadata document (with a
    // device name) and the curve values (when curve_data is set); the IR codec of a file already
    // started keeps the frame layout it was made with.
    void setIrStreamParams(const OrvelIrStreamAllParams& params);
    // Every later IR frame carries these objects as its JSON tail (none when the list is empty).
    void setAnalysisObjects(std::vector<AnalysisObjectInfo> objects);
    // Writes the bytes as a user-data packet of the IR stream; only while recording with an IR
    // stream, with data not null and length above 0.
    void setIrUserCustomParams(const char* data, int length);

    // Starts the file at the stored path. False when a file is already open or anything fails
    // (the muxer, an encoder, the output file); the recorder is then idle with nothing allocated.
    bool initRecorderContext();

    // One picture of the options' format and size, or (videoFormat 40) one H.264 access unit;
    // timestamp (pictures) or pts (units) in microseconds, increasing. False when not recording,
    // when format, width or height differ from the options, when the data is shorter than the
    // picture needs (a unit: under 5 bytes), or when encoding or writing fails. A passed-through
    // unit reaches the file when the next one arrives (its duration is the distance to it) or at
    // finishRecord().
    // A camera clock that breaks the rule is logged and never stops the process: when the first
    // picture's time lies below zero (or more than six hours after it) the file starts at it
    // (every picture's time moves by as much); a picture more than six hours after the last one
    // (more than an MP4 sample holds) comes six hours after it, and the ones after it keep their
    // distances; a picture whose time is not after the last one's is left out (false), and one
    // after it by less than the file's 1/90000 s clock tells apart is written a tick after it; a
    // unit whose time is not after the last one's is written right after it (units that follow
    // refer to it). The first unit always starts the file.
    bool writeVideoFrame(const OrvelVideoFrameData& frame);
    // One AAC unit (audioFormat 0; sampleCount samples per channel) or one block of PCM in the
    // options' sampleFormat (audioFormat 10; sampleCount samples per channel, interleaved or,
    // for planar codes, the planes one after another; the channel count is the stream's: 1 when
    // the options say 1, else 2). False when not recording, the file has no audio, the block is
    // short, or encoding or writing fails.
    bool writeAudioFrame(const OrvelAudioFrameData& frame);
    // One IR frame of count values in the current stream parameters' data_format, stored as their
    // compress_format says. False when not recording, the file has no IR stream, the frame cannot
    // be encoded (formats 2 and 3 need a device name and a width that is a multiple of 8, format 3
    // also a picture height that is a multiple of 4), or writing fails.
    bool writeIrDataFrame(const OrvelIrFrameData& frame);
    // Sets the video stream's codec extra data (the H.264 parameter sets) of a pass-through
    // recording. False unless recording with videoFormat 40 and data not null.
    bool writeVideoH264Header(const char* data, int length);

    // Flushes the encoders (the last sound is padded with silence to a whole AAC frame), writes
    // the trailer and closes the file. Nothing when not recording.
    void finishRecord();

private:
    InfraredVideoRecorderPrivate* d;
};
