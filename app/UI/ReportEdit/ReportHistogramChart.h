#pragma once

#include "ReportDocument/ReportPictureDrawer.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// The histogram of one analysis object as reports print it, drawn for the pixel size it is shown at:
// the object's name and figures, then one bar per point over the temperatures it stands for, with a
// temperature axis below and a share axis at the left. Every text stays whole: texts take the charts'
// 12-pixel size where there is room and smaller ones (not under 8 pixels) where there is not, the
// figures wrap onto further lines, and each axis carries only as many labels as fit apart. GUI thread
// only (fonts).
namespace reporthistogram {

struct PlacedText {
    QString text;
    QRect rect;
};

struct ChartLayout {
    QSize size;
    QFont font;
    // The object's name and its maximum, minimum and average, in reading order.
    QVector<PlacedText> header;
    // The bars' area.
    QRect plot;
    QVector<PlacedText> temperatureLabels;
    // Where the temperature labels' ticks stand (a label near an edge is moved inside the picture).
    QVector<int> temperatureTicks;
    QVector<PlacedText> shareLabels;
    PlacedText axisTitle;
    // The scale: temperatures in the display unit at the plot's left and right edges, the share (percent)
    // at its top edge (0 at the bottom).
    double lowTemperature = 0.0;
    double highTemperature = 1.0;
    double topShare = 1.0;
};

// Where everything of the chart goes for drawing.size (400 x 300 when invalid).
ChartLayout layOut(const ReportChartDrawing& drawing);
// The chart at the layout's size; null without points.
QImage draw(const ReportChartDrawing& drawing);

} // namespace reporthistogram
