#pragma once

#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <limits>
#include <memory>
#include <vector>

// One picture of the temperature trend, kept by the trend page per path (the first entry of a path
// is the one used). Values are degrees Celsius; NaN means "no value": the picture did not open, had
// no temperatures or the contour library outlined nothing in it. A picture without values is never
// charted as 0.
struct ImageTrendData {
    static constexpr float noValue = std::numeric_limits<float>::quiet_NaN();

    QString path;
    // 0 until the picture was read.
    int width = 0;
    int height = 0;
    // Milliseconds since 1970-01-01 00:00 UTC of the picture's local capture date and time; ordered
    // as an unsigned value.
    qint64 captureTime = 0;
    // width x height degrees Celsius row by row, shared with the workers that measure it; null until
    // the picture was read.
    std::shared_ptr<const std::vector<float>> temperatures;
    // The whole picture was measured (with or without a result).
    bool calculated = false;
    // A rectangle drawn on the canvas gave the region values.
    bool regionMeasured = false;
    float regionMaxT = noValue;
    float regionMinT = noValue;
    float regionAvgT = noValue;
    float imageMaxT = noValue;
    float imageMinT = noValue;
    float imageAvgT = noValue;
    // 1-based position among the occupied tiles at the last generate; 0 before.
    int index = 0;

    bool isRead() const { return temperatures != nullptr; }
};

// One chart point of a line with its picture's capture time.
struct TrendPoint {
    qint64 captureTime = 0;
    QPointF point;
};

// A picture's maximum, minimum and average, degrees Celsius; NaN each when there is none.
struct TrendValues {
    float maximum = ImageTrendData::noValue;
    float minimum = ImageTrendData::noValue;
    float average = ImageTrendData::noValue;

    bool hasValue() const { return maximum == maximum; }
};
