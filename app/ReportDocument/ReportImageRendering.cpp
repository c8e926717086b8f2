#include "ReportDocument/ReportImageRendering.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/ImageAnalyse/CustomChartWidget.h"
#include "UI/ImageAnalyse/DiagramImage.h"
#include "UI/ImageAnalyse/HistogramImage.h"

#include <QDateTime>
#include <QLayout>

#include <limits>

namespace reportrendering {

namespace {

int commonSetting(const char* name)
{
    return TableCommonSetting::getSettingValue(QString::fromLatin1(name)).toInt();
}

// Grabs a panel that was never shown, its layout settled at its current size first.
QImage grabPanel(QWidget& panel)
{
    if (panel.layout() != nullptr)
        panel.layout()->activate();
    return panel.grab().toImage();
}

} // namespace

QImage renderInfraredPicture(InfraredImage& picture, ReportIrImageInfo* info)
{
    const int scaleType = TableReportSetting::getSettingValue(QStringLiteral("reports_thermo_scale_type")).toInt();
    const QMap<qint64, Analyser_T> objects = picture.getAnalysers();
    const IMAGE_MEASURE_TEMP_PARAM whole = picture.getMeasureTempParam();
    const IMAGE_BASE_PARAM base = picture.getImageBaseParam();
    const QImage rendered = picture.getIrImage();

    GraphicsView view;
    view.setImage(rendered);
    view.setTemperScaleType(scaleType);
    view.setMeasureEnabled(true);
    view.setShowMaxMinCursor(true);
    view.setMeasureRange(base.rangeMaximum, base.rangeMinimum);
    view.setMaxMinTempPos(QPointF(whole.maxPosition), QPointF(whole.minPosition));
    for (auto object = objects.constBegin(); object != objects.constEnd(); ++object) {
        IMAGE_MEASURE_TEMP_PARAM measured;
        if (!picture.getAnalyserTemperature(object.key(), measured)) {
            // No value: the label shows none rather than a made-up 0.
            const float noValue = std::numeric_limits<float>::quiet_NaN();
            measured.maxTemperature = noValue;
            measured.minTemperature = noValue;
            measured.avgTemperature = noValue;
        }
        const Analyser_T& record = object.value();
        view.addGraphicsItemWithId(object.key(), analyserTypeToGraphicsType(record.analyserType), record.name,
                                   record.points);
        view.setGraphicsItemLabelPos(object.key(), record.labelPosition);
        view.setGraphicsItemTemperature(object.key(), measured.maxTemperature, QPointF(measured.maxPosition),
                                        measured.minTemperature, QPointF(measured.minPosition),
                                        measured.avgTemperature);
    }
    view.setScaleFontSize(commonSetting("thermo_scale_font_size"));
    QImage result = view.getImageWithItems();
    if (result.isNull())
        result = rendered;
    view.clearScene();

    if (info != nullptr) {
        const IMAGE_PARAMETERS parameters = picture.getImageParameters();
        const IMAGE_MAPPING_PARAM mapping = picture.getMappingParam();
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
    return result;
}

QImage renderHistogram(InfraredImage& picture, qint64 objectId, const QString& name, const QSize& size)
{
    IMAGE_MEASURE_TEMP_PARAM measured;
    if (!picture.getAnalyserTemperature(objectId, measured))
        return QImage();
    QList<QPointF> points;
    if (!picture.getHistogram(objectId, false, points))
        return QImage();
    const int precision = commonSetting("precision_level");
    const int unit = commonSetting("temperature_unit");

    HistogramImage panel;
    // The panel takes the element's size (page points as pixels) instead of its own fixed one.
    panel.setFixedSize(size);
    panel.setGeometry(QRect(QPoint(0, 0), size));
    const int series = panel.addSeries(QColor(Qt::red));
    panel.setTempRange(measured.minTemperature, measured.maxTemperature);
    panel.setPrecisionLevel(precision);
    panel.setPrecisionUnit(precision);
    panel.setTempUnit(unit);
    panel.setHistogramData(series, points);
    panel.setObjectTemp(name, measured, unit, precision);
    return grabPanel(panel);
}

QImage renderDiagram(InfraredImage& picture, qint64 objectId, const QString& name)
{
    IMAGE_MEASURE_TEMP_PARAM measured;
    if (!picture.getAnalyserTemperature(objectId, measured))
        return QImage();
    QList<QPointF> points;
    if (!picture.getDiagram(objectId, false, points) || points.isEmpty())
        return QImage();
    const int unit = commonSetting("temperature_unit");

    DiagramImage panel;
    const int series = panel.addSeries(QColor(Qt::red));
    panel.setAxisXRange(CustomChartWidget::AxisXValue, 0, quint64(points.size() - 1));
    panel.setAxisXTickCount(points.size());
    panel.setTempUnit(unit);
    panel.setDiagramData(series, unit, measured.maxTemperature, measured.minTemperature, points);
    panel.setObjectTemp(name, measured, unit, 1);
    panel.setSeriesPointsVisible(series, false);
    return grabPanel(panel);
}

} // namespace reportrendering
