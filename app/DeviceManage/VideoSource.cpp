/*
 * Gives every kind of source its default answers and passes the display and measurement setters on
 * to the source's settings object. Each setter asks the virtual settings() anew and drops the
 * value when that is null, so a caller need not check the kind first. Nothing is remembered here
 * for later.
 */
#include "DeviceManage/VideoSource.h"

#include "DeviceManage/VideoSourceSettings.h"

VideoSource::VideoSource(QObject* parent) : QObject(parent) {}

VideoSource::~VideoSource() = default;

QTime VideoSource::playTime(qint64, qint64) const
{
    return QTime(0, 0);
}

void VideoSource::setAutoMapping(bool automatic)
{
    if (VideoSourceSettings* values = settings())
        values->setAutoMapping(automatic);
}

void VideoSource::setManualMapping(float low, float high)
{
    if (VideoSourceSettings* values = settings())
        values->setManualMapping(low, high);
}

// Forwards to setMappingRange rather than setManualMapping, so the new range leaves
// isMappingChosen as it was.
void VideoSource::onUpdateManualMapping(float lowT, float highT)
{
    if (VideoSourceSettings* values = settings())
        values->setMappingRange(lowT, highT);
}

void VideoSource::setUseCustomPalette(bool useCustom)
{
    if (VideoSourceSettings* values = settings())
        values->setUseCustomPalette(useCustom);
}

void VideoSource::setPaletteIndex(int index)
{
    if (VideoSourceSettings* values = settings())
        values->setPaletteIndex(index);
}

void VideoSource::setEmissivity(int emissivity)
{
    if (VideoSourceSettings* values = settings())
        values->setEmissivity(emissivity);
}

void VideoSource::setDistance(int distance)
{
    if (VideoSourceSettings* values = settings())
        values->setDistance(distance);
}

bool VideoSource::writeScreenshot(const QString&, const QImage&, const QVector<Analyser_T>&)
{
    return false;
}
