/*
 * Public face of the recorder: it owns one InfraredVideoRecorderPrivate for its whole life and
 * passes arguments and results straight through to it, so checks, locking and stream state sit
 * behind that pointer. The setters hand over options, device data and IR parameters,
 * initRecorderContext prepares the recording, the write calls feed pictures, sound and IR data,
 * and finishRecord ends it. The write calls return false while no recording runs, so their order
 * matters.
 */
#include "OrvelInfraredVideoRecorder.h"

#include "InfraredVideoRecorderPrivate.h"

OrvelInfraredVideoRecorder::OrvelInfraredVideoRecorder() : d(new InfraredVideoRecorderPrivate) {}

OrvelInfraredVideoRecorder::~OrvelInfraredVideoRecorder()
{
    delete d;
}

void OrvelInfraredVideoRecorder::GlobalInit()
{
    // Touches no member: FFmpeg's network set-up counts for the whole process.
    avformat_network_init();
}

void OrvelInfraredVideoRecorder::setVideoFilePath(const char* path)
{
    d->setVideoFilePath(path);
}

void OrvelInfraredVideoRecorder::setRecordOptions(const OrvelVideoRecordOptions& options)
{
    d->setRecordOptions(options);
}

void OrvelInfraredVideoRecorder::setDeviceInfo(const OrvelDeviceInfo& info)
{
    d->setDeviceInfo(info);
}

void OrvelInfraredVideoRecorder::setIrStreamParams(const OrvelIrStreamAllParams& params)
{
    d->setIrStreamParams(params);
}

void OrvelInfraredVideoRecorder::setAnalysisObjects(std::vector<AnalysisObjectInfo> objects)
{
    // The list came by value, so moving it on spares a second copy.
    d->setAnalysisObjects(std::move(objects));
}

void OrvelInfraredVideoRecorder::setIrUserCustomParams(const char* data, int length)
{
    d->setIrUserCustomParams(data, length);
}

bool OrvelInfraredVideoRecorder::initRecorderContext()
{
    return d->initRecorderContext();
}

bool OrvelInfraredVideoRecorder::writeVideoFrame(const OrvelVideoFrameData& frame)
{
    return d->writeVideoFrame(frame);
}

bool OrvelInfraredVideoRecorder::writeAudioFrame(const OrvelAudioFrameData& frame)
{
    return d->writeAudioFrame(frame);
}

bool OrvelInfraredVideoRecorder::writeIrDataFrame(const OrvelIrFrameData& frame)
{
    return d->writeIrDataFrame(frame);
}

bool OrvelInfraredVideoRecorder::writeVideoH264Header(const char* data, int length)
{
    return d->writeVideoH264Header(data, length);
}

void OrvelInfraredVideoRecorder::finishRecord()
{
    d->finishRecord();
}
