/*
 * Coalesces pointer positions through a zero-interval, single-shot timer: a report overwrites the
 * stored position, and the timeout hands whichever one is stored by then to the measure callback.
 * The temperature lookup is static and shares no state with that path; it works only from the
 * picture, objects and position passed in.
 */
#include "UI/ImageAnalyse/ImageAnalyseMouseReadout.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"
#include "Common/PictureModel/InfraredImage.h"

#include <cmath>
#include <limits>
#include <utility>

ImageAnalyseMouseReadout::ImageAnalyseMouseReadout(std::function<void(const QPoint&)> measure)
    : m_measure(std::move(measure))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_measure(m_position); });
}

void ImageAnalyseMouseReadout::positionReported(const QPoint& pos)
{
    m_position = pos;
    // A running timer is left alone, because its timeout reads m_position when it fires, not when
    // it was started.
    if (!m_timer.isActive())
        m_timer.start();
}

void ImageAnalyseMouseReadout::cancel()
{
    m_timer.stop();
}

float ImageAnalyseMouseReadout::temperatureAt(const InfraredImage& picture, const QMap<qint64, Analyser_T>& analysers,
                                              const QPoint& pos)
{
    constexpr float noValue = std::numeric_limits<float>::quiet_NaN();
    const int width = picture.getWidth();
    const int height = picture.getHeight();
    if (!picture.isOpened() || pos.x() < 0 || pos.y() < 0 || pos.x() >= width || pos.y() >= height)
        return noValue;

    const Analyser_T* containing = nullptr;
    // The map iterates in ascending id and a later hit replaces an earlier one: if objects 3 and 7
    // both contain pos, 7 wins.
    for (auto it = analysers.cbegin(); it != analysers.cend(); ++it) {
        const int kind = analyserTypeToGraphicsType(it->analyserType);
        if (kind != 0 && AnalyseParam::fromPoints(kind, it->points).contains(pos))
            containing = &it.value();
    }
    // Pixels are indexed row by row: at width 640, position (5, 2) gives 5 + 2 * 640 = 1285. The
    // bounds check above matters here, since x = 640 would land on the next row.
    const int index = pos.x() + pos.y() * width;
    const float temperature = containing != nullptr ? picture.getPointTemperatureWithParam(index, *containing)
                                                    : picture.getPointTemperature(index);
    return std::isnan(temperature) ? noValue : temperature;
}
