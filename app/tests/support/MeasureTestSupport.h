#pragma once

#include "Common/InfraredImage.h"
#include "Common/PictureFileKind.h"

#include "InfraredImageTestAccess.h"

#include <QList>
#include <QPoint>

#include <cmath>
#include <limits>
#include <vector>

namespace calorix::picturetest {

inline constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

// An open grid picture of width x height whose file and working temperatures both are temperatures
// (row-major), with the given primary measurement parameters.
inline void openGridPicture(InfraredImage& image, int width, int height, const std::vector<float>& temperatures,
                            int emissivityPercent = 95, int distanceDecimetres = 20, int humidityPercent = 60,
                            int reflectedTenths = 250)
{
    InfraredImageTestAccess::open(image, PictureFileKindGrid, width, height);
    InfraredImageTestAccess::temperatures(image).assign(temperatures.data(), qint64(temperatures.size()));
    InfraredImageTestAccess::fileTemperatures(image).assign(temperatures.data(), qint64(temperatures.size()));
    IMAGE_MEASURE_PARAM& measure = InfraredImageTestAccess::parameters(image).measure;
    measure.emissivityPercent = emissivityPercent;
    measure.distanceDecimetres = distanceDecimetres;
    measure.humidityPercent = humidityPercent;
    measure.reflectedTenths = reflectedTenths;
}

// An object of a stored type (1 point, 2 rectangle, 3 ellipse, 4 line, ...) with its own
// parameters left 0 (the picture's).
inline Analyser_T makeObject(int type, const QList<QPoint>& points)
{
    Analyser_T analyser;
    analyser.analyserType = type;
    analyser.points = points;
    return analyser;
}

// Files the object in the picture under id and returns id.
inline qint64 addObject(InfraredImage& image, qint64 id, const Analyser_T& analyser)
{
    InfraredImageTestAccess::analysers(image).insert(id, analyser);
    return id;
}

// NaN-aware equality for temperatures.
inline bool sameTemperature(float first, float second)
{
    return (std::isnan(first) && std::isnan(second)) || first == second;
}

} // namespace calorix::picturetest
