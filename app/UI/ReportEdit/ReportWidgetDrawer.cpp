#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomChartWidget.h"
#include "UI/Common/DiagramImage.h"
#include "UI/ReportEdit/ReportFrameSupport.h"
#include "UI/ReportEdit/ReportHistogramChart.h"

#include <QColor>
#include <QLayout>
#include <QRect>

namespace {

// A panel takes the size asked for instead of its own fixed one; an invalid size keeps its own.
void sizePanel(QWidget& panel, const QSize& size)
{
    if (!size.isValid())
        return;
    panel.setFixedSize(size);
    panel.setGeometry(QRect(QPoint(0, 0), size));
}

// Grabs a panel that was never shown, its layout settled at its current size first.
QImage grabPanel(QWidget& panel)
{
    if (panel.layout() != nullptr)
        panel.layout()->activate();
    return panel.grab().toImage();
}

} // namespace

QImage ReportWidgetDrawer::drawInfraredPicture(const ReportInfraredDrawing& drawing)
{
    GraphicsView view;
    view.setImage(drawing.picture);
    view.setTemperScaleType(drawing.scaleType);
    view.setMeasureEnabled(true);
    view.setShowMaxMinCursor(true);
    view.setMeasureRange(drawing.rangeHigh, drawing.rangeLow);
    view.setMaxMinTempPos(QPointF(drawing.maxPosition), QPointF(drawing.minPosition));
    for (const ReportDrawnObject& object : drawing.objects) {
        const IMAGE_MEASURE_TEMP_PARAM& measured = object.measured;
        view.addGraphicsItemWithId(object.id, object.graphicsKind, object.name, object.points);
        view.setGraphicsItemLabelPos(object.id, object.labelPosition);
        view.setGraphicsItemTemperature(object.id, measured.maxTemperature, QPointF(measured.maxPosition),
                                        measured.minTemperature, QPointF(measured.minPosition),
                                        measured.avgTemperature);
    }
    view.setScaleFontSize(drawing.scaleFontSize);
    // Labels sized for the frame the picture is printed in, as the canvas sizes them for the screen.
    const QSizeF shown = drawing.framePixels.isValid()
                             ? QSizeF(reportframe::fitPicture(drawing.picture.size(),
                                                              reportframe::infraredPictureRoom(drawing.framePixels)))
                             : QSizeF();
    const QImage result = view.getPrintedImageWithItems(shown);
    view.clearScene();
    return result;
}

QImage ReportWidgetDrawer::drawHistogram(const ReportChartDrawing& drawing)
{
    // Painted for its size rather than a panel grabbed: the panel elides its axis texts when small.
    return reporthistogram::draw(drawing);
}

QImage ReportWidgetDrawer::drawLineChart(const ReportChartDrawing& drawing)
{
    // The axis runs from the first to the last point.
    if (drawing.points.isEmpty())
        return QImage();
    DiagramImage panel;
    sizePanel(panel, drawing.size);
    const int series = panel.addSeries(QColor(Qt::red));
    panel.setAxisXRange(CustomChartWidget::AxisXValue, 0, quint64(drawing.points.size() - 1));
    panel.setAxisXTickCount(drawing.points.size());
    panel.setTempUnit(drawing.temperatureUnit);
    panel.setDiagramData(series, drawing.temperatureUnit, drawing.measured.maxTemperature,
                         drawing.measured.minTemperature, drawing.points);
    panel.setObjectTemp(drawing.objectName, drawing.measured, drawing.temperatureUnit, drawing.precision);
    panel.setSeriesPointsVisible(series, false);
    return grabPanel(panel);
}

void registerReportWidgetDrawer()
{
    static ReportWidgetDrawer drawer;
    ReportPictureDrawer::setDrawer(&drawer);
}
