/*
 * Collects measurements, settings and object outlines from an infrared picture into plain drawing
 * records and passes those to the registered ReportPictureDrawer. Without a drawer the results are
 * null images, though picture information is still filled in. Histograms go in two steps:
 * histogramDrawing gathers the data, and drawHistogram sizes and draws it for a given rectangle.
 * Line profiles are gathered and drawn in one call.
 */
#include "ReportDocument/ReportImageRendering.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/ReportExport.h"
#include "ReportDocument/ReportPictureDrawer.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace reportrendering {

namespace {

// The histogram curve's most points.
constexpr int kHistogramPoints = 50;
// The picture frame's title row under a chart at export size (its 12-pixel text).
constexpr int kChartTitleRowPixels = 17;

int commonSetting(const char* name)
{
    // A stored value that is not a number reads as 0.
    return TableCommonSetting::getSettingValue(QString::fromLatin1(name)).toInt();
}

ReportInfraredDrawing infraredDrawing(InfraredImage& picture)
{
    ReportInfraredDrawing drawing;
    drawing.scaleType = TableReportSetting::getSettingValue(QStringLiteral("reports_thermo_scale_type")).toInt();
    const QMap<qint64, Analyser_T> objects = picture.getAnalysers();
    const IMAGE_MEASURE_TEMP_PARAM whole = picture.getMeasureTempParam();
    const IMAGE_BASE_PARAM base = picture.getImageBaseParam();
    drawing.picture = picture.getIrImage();
    drawing.rangeHigh = base.rangeMaximum;
    drawing.rangeLow = base.rangeMinimum;
    drawing.maxPosition = whole.maxPosition;
    drawing.minPosition = whole.minPosition;
    // QMap iterates by ascending key, so the objects enter the drawing in ascending id order.
    for (auto object = objects.constBegin(); object != objects.constEnd(); ++object) {
        ReportDrawnObject drawn;
        if (!picture.getAnalyserTemperature(object.key(), drawn.measured)) {
            // No value: the label shows none rather than a made-up 0.
            const float noValue = std::numeric_limits<float>::quiet_NaN();
            // Set after the failed call, so whatever it may have left in these three fields is
            // overwritten.
            drawn.measured.maxTemperature = noValue;
            drawn.measured.minTemperature = noValue;
            drawn.measured.avgTemperature = noValue;
        }
        const Analyser_T& record = object.value();
        drawn.id = object.key();
        drawn.graphicsKind = analyserTypeToGraphicsType(record.analyserType);
        drawn.name = record.name;
        drawn.points = record.points;
        drawn.labelPosition = record.labelPosition;
        drawing.objects.append(drawn);
    }
    drawing.scaleFontSize = commonSetting("thermo_scale_font_size");
    return drawing;
}

void fillPictureInfo(InfraredImage& picture, ReportIrImageInfo* info)
{
    const IMAGE_MEASURE_TEMP_PARAM whole = picture.getMeasureTempParam();
    const IMAGE_PARAMETERS parameters = picture.getImageParameters();
    const IMAGE_MAPPING_PARAM mapping = picture.getMappingParam();
    // The record keeps separate numbers. An impossible date such as month 0 makes the QDateTime
    // invalid, and its text is then empty.
    const QDateTime captured(QDate(parameters.base.year, parameters.base.month, parameters.base.day),
                             QTime(parameters.base.hour, parameters.base.minute, parameters.base.second));
    info->cameraName = parameters.base.deviceTypeName;
    info->captureTime = captured.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    info->paletteIndex = parameters.mark.paletteIndex;
    info->maxTemperature = whole.maxTemperature;
    info->minTemperature = whole.minTemperature;
    info->avgTemperature = whole.avgTemperature;
    info->measureRangeHigh = parameters.base.rangeMaximum;
    info->measureRangeLow = parameters.base.rangeMinimum;
    info->mappingHigh = mapping.upperTemperature;
    info->mappingLow = mapping.lowerTemperature;
}

} // namespace

QImage renderInfraredPicture(InfraredImage& picture, ReportIrImageInfo* info, const QSize& framePixels)
{
    QImage result;
    // A null result here means there is no drawer, or that both the drawing and the picture itself
    // are null.
    if (ReportPictureDrawer* drawer = ReportPictureDrawer::drawerForDrawing()) {
        ReportInfraredDrawing drawing = infraredDrawing(picture);
        drawing.framePixels = framePixels;
        result = drawer->drawInfraredPicture(drawing);
        // A failed drawing falls back to the bare infrared picture, without scale or object marks.
        if (result.isNull())
            result = drawing.picture;
    }
    // Independent of the drawing above, so a caller gets the figures even when the image is null;
    // passing null skips them.
    if (info != nullptr)
        fillPictureInfo(picture, info);
    return result;
}

bool histogramDrawing(InfraredImage& picture, qint64 objectId, const QString& name, ReportChartDrawing* drawing)
{
    // On false the drawing may already be partly changed, so its contents count only after true.
    if (!picture.getAnalyserTemperature(objectId, drawing->measured))
        return false;
    // The caller may pass a drawing used before; its old points must not mix with the new curve.
    drawing->points.clear();
    if (!picture.getHistogramCurve(objectId, kHistogramPoints, drawing->points))
        return false;
    drawing->objectName = name;
    drawing->precision = commonSetting("precision_level");
    drawing->temperatureUnit = commonSetting("temperature_unit");
    return true;
}

QSize chartRoom(const QRectF& elementRect)
{
    const QSize frame = reportexport::framePixelSize(elementRect);
    // An element of 300 by 200 points has a frame of 400 by 266 pixels, which leaves 400 by 249
    // for the chart. At 12 points high the frame is 16 pixels and 16 - 17 would be negative, so
    // each side is held at 1 or more.
    return QSize(std::max(1, frame.width()), std::max(1, frame.height() - kChartTitleRowPixels));
}

// The drawing is taken by value, so setting the size leaves the caller's copy unchanged and the
// same data can be drawn again for another rectangle.
QImage drawHistogram(ReportChartDrawing drawing, const QRectF& elementRect)
{
    // Drawn for the pixels it is shown and printed at, not stretched from another size.
    drawing.size = chartRoom(elementRect);
    ReportPictureDrawer* drawer = ReportPictureDrawer::drawerForDrawing();
    return drawer != nullptr ? drawer->drawHistogram(drawing) : QImage();
}

QImage renderDiagram(InfraredImage& picture, qint64 objectId, const QString& name)
{
    ReportChartDrawing drawing;
    // An object without a temperature result gets no chart, the same rule as for the histogram.
    if (!picture.getAnalyserTemperature(objectId, drawing.measured))
        return QImage();
    // Success with no points is treated like failure, so the drawer is not asked for an empty
    // chart.
    if (!picture.getDiagram(objectId, false, drawing.points) || drawing.points.isEmpty())
        return QImage();
    drawing.objectName = name;
    drawing.temperatureUnit = commonSetting("temperature_unit");
    // The profile's figures always carry one decimal; the chart keeps its own size.
    drawing.precision = 1;
    ReportPictureDrawer* drawer = ReportPictureDrawer::drawerForDrawing();
    return drawer != nullptr ? drawer->drawLineChart(drawing) : QImage();
}

} // namespace reportrendering
