/*
 * Forwards playback control, options and queries to the private decoder object held in d, which
 * does the work. The constructor allocates that object and the destructor deletes it. GlobalInit()
 * is the exception: it sets up FFmpeg's networking and uses no instance state.
 */
#include "OrvelInfraredVideoDecoder.h"

#include "InfraredVideoDecoderPrivate.h"

OrvelInfraredVideoDecoder::OrvelInfraredVideoDecoder() : d(new InfraredVideoDecoderPrivate) {}

OrvelInfraredVideoDecoder::~OrvelInfraredVideoDecoder()
{
    // Deleting needs the complete type, which the private header included above provides.
    delete d;
}

void OrvelInfraredVideoDecoder::GlobalInit()
{
    avformat_network_init();
}

void OrvelInfraredVideoDecoder::setVideoFilePath(const char* path)
{
    d->setVideoFilePath(path);
}

void OrvelInfraredVideoDecoder::setDecodeOptions(const OrvelVideoDecodeOptions& options)
{
    d->setDecodeOptions(options);
}

// user comes back as the last argument of the callbacks. Video and audio records are reused by the
// next delivery, so a callback copies what it keeps.
void OrvelInfraredVideoDecoder::setDecoderCallbacks(OrvelDecoderCallbacks callbacks, void* user)
{
    d->setDecoderCallbacks(callbacks, user);
}

bool OrvelInfraredVideoDecoder::startVideoDecode()
{
    return d->startVideoDecode();
}

bool OrvelInfraredVideoDecoder::stopVideoDecode()
{
    return d->stopVideoDecode();
}

void OrvelInfraredVideoDecoder::clear()
{
    d->clear();
}

bool OrvelInfraredVideoDecoder::pause()
{
    return d->pause();
}

bool OrvelInfraredVideoDecoder::resume()
{
    return d->resume();
}

void OrvelInfraredVideoDecoder::nextIrFrame()
{
    d->nextIrFrame();
}

void OrvelInfraredVideoDecoder::prevIrFrame()
{
    d->prevIrFrame();
}

bool OrvelInfraredVideoDecoder::seek(int64_t positionUs)
{
    return d->seek(positionUs);
}

// Pacing divides the gap between pictures by the rate: at 2.0, a gap of 40000 us is waited for
// 20000 us.
void OrvelInfraredVideoDecoder::setSpeedRate(double rate)
{
    d->setSpeedRate(rate);
}

double OrvelInfraredVideoDecoder::speedRate() const
{
    return d->speedRate();
}

int64_t OrvelInfraredVideoDecoder::getVideoDuration() const
{
    return d->getVideoDuration();
}

VideoStreamParams OrvelInfraredVideoDecoder::getVideoStreamParams() const
{
    return d->getVideoStreamParams();
}

AudioStreamParams OrvelInfraredVideoDecoder::getAudioStreamParams() const
{
    return d->getAudioStreamParams();
}

OrvelDeviceInfo OrvelInfraredVideoDecoder::getDeviceInfo() const
{
    return d->getDeviceInfo();
}

OrvelIrStreamAllParams OrvelInfraredVideoDecoder::getIrStreamParams() const
{
    return d->getIrStreamParams();
}

// Delivering an IR frame whose analysis differs replaces this list, then calls onStreamInfo with
// 4.
std::vector<AnalysisObjectInfo> OrvelInfraredVideoDecoder::getAnalysisObjects() const
{
    return d->getAnalysisObjects();
}

bool OrvelInfraredVideoDecoder::hasAudioStream() const
{
    return d->hasAudioStream();
}

bool OrvelInfraredVideoDecoder::hasIrDataStream() const
{
    return d->hasIrDataStream();
}
