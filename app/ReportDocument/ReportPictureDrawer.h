#pragma once

#include "Common/ImageRecords.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

// One analysis object drawn over an infrared picture, with the temperatures measured inside it
// (NaN where it could not be measured, so its label shows no value rather than a made-up 0).
struct ReportDrawnObject {
    qint64 id = 0;
    // The canvas kind (analyserTypeToGraphicsType of the stored kind).
    int graphicsKind = 0;
    QString name;
    // Picture pixels.
    QList<QPoint> points;
    // 0 centre, 1 top, 2 bottom, 3 left, 4 right.
    int labelPosition = 0;
    IMAGE_MEASURE_TEMP_PARAM measured;
};

// An infrared picture with its analysis objects, their labels and the temperature scale, drawn for the
// frame it is shown in (at the picture's own size when that is not known).
struct ReportInfraredDrawing {
    // The picture rendered through its palette.
    QImage picture;
    // The element's frame as drawn for the export, in pixels (96 to the inch); invalid when unknown.
    QSize framePixels;
    // How the temperature scale is shown, and its font size index.
    int scaleType = 0;
    int scaleFontSize = 0;
    // The measurable range, degrees Celsius.
    float rangeHigh = 0.0f;
    float rangeLow = 0.0f;
    // Where the whole picture's maximum and minimum lie.
    QPoint maxPosition;
    QPoint minPosition;
    // In ascending id order.
    QList<ReportDrawnObject> objects;
};

// The chart of one analysis object: its histogram (temperature, percentage) or the temperature
// profile along a line (index, temperature in the display unit).
struct ReportChartDrawing {
    QString objectName;
    IMAGE_MEASURE_TEMP_PARAM measured;
    QList<QPointF> points;
    int temperatureUnit = 0;
    // Decimals of the figures: 0 whole numbers, otherwise one decimal.
    int precision = 0;
    // Pixels; an invalid size (the default) means the chart's own design size.
    QSize size;
};

// What the report model needs drawn for its picture elements. The canvas and the chart panels that
// draw them live above the model, so the program registers its drawer at start-up; until one is
// registered the model's pictures and charts stay empty. Each call returns the drawing, or a null
// picture when it cannot be drawn. GUI thread only.
class ReportPictureDrawer {
public:
    virtual ~ReportPictureDrawer() = default;
    virtual QImage drawInfraredPicture(const ReportInfraredDrawing& drawing) = 0;
    virtual QImage drawHistogram(const ReportChartDrawing& drawing) = 0;
    virtual QImage drawLineChart(const ReportChartDrawing& drawing) = 0;

    // The program-wide drawer (not owned; null unregisters). It must outlive its registration.
    static void setDrawer(ReportPictureDrawer* drawer);
    static ReportPictureDrawer* drawer();
    // The drawer for a drawing about to be asked for; while none is registered the first such call
    // says so in the log, once until the registration changes.
    static ReportPictureDrawer* drawerForDrawing();
};
