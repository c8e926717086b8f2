#pragma once

#include <QLinearGradient>
#include <QString>
#include <QtDataVisualization/QSurfaceDataProxy>

// What the 3D temperature view shows, computed without a graph: the temperature axis in the
// display unit, the vertex array of a temperature matrix and the colour gradient of a palette.
// No shared state and no OpenGL: any thread may call these.
class ThreeDimenSurfaceData {
public:
    // The temperature axis: its range in the display unit and its label format.
    struct TemperatureAxis {
        float minimum = 0.0f;
        float maximum = 0.0f;
        QString labelFormat;
    };

    // celsius in the unit: 1 Kelvin, 2 Fahrenheit, any other code Celsius.
    static float toUnit(float celsius, int unit);
    // The axis over minimum .. maximum degrees Celsius in the unit. One decimal ("%0.1f") unless
    // precision is 0, which labels whole numbers ("%d") over floor(minimum) .. ceil(maximum), so
    // the hottest and coldest parts stay on the axis. The unit text follows a space. An empty
    // range is widened upward by one, which the graph needs.
    static TemperatureAxis temperatureAxis(float minimum, float maximum, int unit, int precision,
                                           const QString& unitText);
    // minimum and maximum when both are numbers; otherwise the range of the matrix's numbers
    // (0 .. 0 when it has none).
    static void effectiveRange(const float* matrix, qint64 count, float* minimum, float* maximum);
    // One row per picture column i, each with one vertex per picture row j at (x = j, y = the
    // temperature of pixel (i, j) in the unit, z = i): every pixel, nothing sampled. Cells without a
    // number sit at bottom. The caller owns the array (a proxy takes it).
    static QtDataVisualization::QSurfaceDataArray* buildArray(const float* matrix, int width, int height, int unit,
                                                              float bottom);
    // One stop per palette entry k (256 entries of blue, green, red and an ignored byte) at k / 256,
    // entry 0 at the cold end; no stops without a palette.
    static QLinearGradient paletteGradient(const uchar* palette);
};
