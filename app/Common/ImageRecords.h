#pragma once

#include <QPoint>
#include <QtGlobal>

// Value records that pictures, pages and reports exchange. Plain copyable values.

// One sample of a temperature list (an object's pixels, a line profile): the pixel and its
// temperature in degrees Celsius.
struct AnalysePointTemp {
    QPoint point;
    float temperature = 0.0f;
};

// One key colour of a custom palette: the palette entry 0..255 it sits at and its colour.
struct sRGB {
    quint8 index = 0;
    quint8 r = 0;
    quint8 g = 0;
    quint8 b = 0;
};
static_assert(sizeof(sRGB) == 4, "sRGB is four bytes");
