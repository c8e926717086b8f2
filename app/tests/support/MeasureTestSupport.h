#pragma once

#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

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

// Makes image a protobuf-kind picture of a module with the emissivity and shutter corrections on:
// four curve segments of segmentLength entries rising by one from a table start of -20 degrees,
// calibration at 20 and 40 degrees and 1 and 3 metres, module emissivity 0.9 and reflected
// temperature 22 degrees, family 0, low range. The raw frame and the rest stay as they are.
inline void installModuleState(InfraredImage& image, int segmentLength)
{
    PictureModuleState& state = InfraredImageTestAccess::moduleState(image);
    state.curves.allocate(4 * qint64(segmentLength));
    for (qint64 entry = 0; entry < 4 * qint64(segmentLength); ++entry)
        state.curves.data()[entry] = quint16(entry % segmentLength);
    state.segmentLength = segmentLength;
    state.curveCount = 4;
    state.calibrationTemperatures[0] = 20.0f;
    state.calibrationTemperatures[1] = 40.0f;
    state.calibrationCount = 2;
    state.farDistance = 3.0f;
    state.nearDistance = 1.0f;
    state.tableStartTemperature = -20.0f;
    state.upperTemperature = 380.0f;
    state.emissivity = 0.9f;
    state.reflectedTemperature = 22.0f;
    state.transmittance = 1.0f;
    state.family = 0;
    state.highRange = 0;
    state.contrast = 128;
    state.brightness = 100;
    ModuleEnvParams& environment = state.environment;
    environment = ModuleEnvParams{};
    environment.fNearKf = environment.fFarKf = 1.0f;
    environment.bEmissCorrection = 1;
    environment.bDistanceCompensate = 1;
    environment.bShutterCorrection = 1;
    environment.fOrinalShutterTemp = 20.0f;
    environment.fRealTimeShutterTemp = 24.0f;
    environment.fHighShutterCorrCoff = 3.0f;
    environment.fLowShutterCorrCoff = -5.0f;
    environment.fRealTimeFocusTemp = 30.0f;
    environment.ucFocusGear = 1;
    environment.fRealDistance = 2.0f;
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
