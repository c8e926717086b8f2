/*
 * Shows line series on a Qt chart and finds the data point nearest in x to the mouse. Mouse events
 * and replaced data both lead to updateDataWatch, which stores the index and the cursor's viewport
 * position, emits the signal of the current mode and requests a repaint; paintEvent draws the line
 * from that stored state. The last mouse position is kept, so new points can be looked up without
 * a new mouse event. Series join the two current axes when added, and changing the X axis type
 * attaches them again.
 */
#include "UI/Common/CustomChartWidget.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UnitFormat.h"
#include "UI/Common/ChartAppearance.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

using namespace QtCharts;

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// The cursor line runs from this row down to the viewport's height minus the room of the X labels.
constexpr int kCursorLineTop = 20;
constexpr int kCursorLineBottomRoom = 40;
constexpr int kCursorLineBottomRoomAngled = 140;
// Label, fill and outline fade together. The getters return copies, so each changed brush or pen
// has to be set back on the marker.
void setMarkerAlpha(QLegendMarker* marker, qreal alpha)
{
    QBrush labelBrush = marker->labelBrush();
    QColor colour = labelBrush.color();
    colour.setAlphaF(alpha);
    labelBrush.setColor(colour);
    marker->setLabelBrush(labelBrush);

    QBrush brush = marker->brush();
    colour = brush.color();
    colour.setAlphaF(alpha);
    brush.setColor(colour);
    marker->setBrush(brush);

    QPen pen = marker->pen();
    colour = pen.color();
    colour.setAlphaF(alpha);
    pen.setColor(colour);
    marker->setPen(pen);
}

} // namespace

CustomChartWidget::CustomChartWidget(QWidget* parent) : QChartView(parent)
{
    chartappearance::applyViewAppearance(this);

    const QDateTime now = QDateTime::currentDateTime();
    m_axisX = makeAxisX(AxisXDateTime, quint64(now.toMSecsSinceEpoch()), quint64(now.addSecs(100).toMSecsSinceEpoch()));
    m_axisX->setTitleVisible(false);
    chart()->addAxis(m_axisX, Qt::AlignBottom);

    m_axisY = new QValueAxis;
    m_axisY->setRange(0, 10);
    m_axisY->setTickCount(m_axisYTickCount);
    m_axisY->setLabelFormat(QStringLiteral("%.1f"));
    chartappearance::applyAxisAppearance(m_axisY);
    m_axisY->setTitleText(QStringLiteral("Temp(") + temperatureUnitText(TemperatureUnitCelsius) + QLatin1Char(')'));
    chart()->addAxis(m_axisY, Qt::AlignLeft);

    const QList<QLegendMarker*> markers = chart()->legend()->markers();
    for (QLegendMarker* marker : markers)
        connect(marker, &QLegendMarker::clicked, this, &CustomChartWidget::onLegendMarkerClicked);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &CustomChartWidget::onLanguageChanged);
}

CustomChartWidget::~CustomChartWidget() = default;

int CustomChartWidget::addLineSeries(const QColor& colour)
{
    auto* series = new QLineSeries;
    QPen pen(colour);
    pen.setWidth(2);
    pen.setStyle(Qt::SolidLine);
    series->setPen(pen);
    // Before attachAxis, which fails for a series that is not yet in a chart. The chart also takes
    // ownership of the series.
    chart()->addSeries(series);
    series->attachAxis(m_axisX);
    series->attachAxis(m_axisY);
    series->setPointsVisible(true);
    ++m_seriesCount;
    m_seriesMap.insert(m_seriesCount, series);
    return m_seriesCount;
}

void CustomChartWidget::replaceSeriesData(int index, const QList<QPointF>& points)
{
    QLineSeries* series = m_seriesMap.value(index);
    // replacePoints uses the looked-up series unchecked, so an unknown index has to stop here.
    if (!series)
        return;
    m_profileSeries.remove(series);
    replacePoints(index, points);
}

void CustomChartWidget::clearSeries(int index)
{
    if (QLineSeries* series = m_seriesMap.value(index))
        series->clear();
}

void CustomChartWidget::setSeriesVisible(int index, bool visible)
{
    if (QLineSeries* series = m_seriesMap.value(index))
        series->setVisible(visible);
}

void CustomChartWidget::setSeriesPointsVisible(int index, bool visible)
{
    if (QLineSeries* series = m_seriesMap.value(index))
        series->setPointsVisible(visible);
}

void CustomChartWidget::setDiagramData(int index, int unit, float maxT, float minT, const QList<QPointF>& points)
{
    maxT = chartappearance::toDisplayUnit(unit, maxT);
    minT = chartappearance::toDisplayUnit(unit, minT);
    QList<QPointF> profile;
    profile.reserve(points.size());
    // x is the place in the incoming list, not in the filtered one: three points with NaN in the
    // middle become x 0 and 2, so a reported index still fits the caller's list.
    for (int i = 0; i < points.size(); ++i) {
        const float celsius = float(points.at(i).y());
        if (!std::isnan(celsius))
            profile.append(QPointF(i, double(chartappearance::toDisplayUnit(unit, celsius))));
    }
    // A range without value falls back on the profile's own, so the axis never gets NaN.
    if ((std::isnan(maxT) || std::isnan(minT)) && !profile.isEmpty()) {
        maxT = minT = float(profile.first().y());
        for (const QPointF& point : profile) {
            maxT = std::max(maxT, float(point.y()));
            minT = std::min(minT, float(point.y()));
        }
    }
    // If the range is still NaN because no point had a value, the axis keeps its previous range.
    if (!std::isnan(maxT) && !std::isnan(minT)) {
        // A flat profile would give an axis without height. At 30 throughout, the range becomes
        // 29.5 to 30.5, a quarter of it is 0.25, and the axis runs from 29.25 to 30.75.
        if (std::fabs(maxT - minT) < 0.5f) {
            minT -= 0.5f;
            maxT += 0.5f;
        }
        const float span = (maxT - minT) * 0.25f;
        m_axisY->setRange(double(minT - span), double(maxT + span));
    }
    // The X range is not touched here; it has to be set separately to cover the profile indexes.
    m_axisX->setLabelsVisible(false);

    QLineSeries* series = m_seriesMap.value(index);
    if (!series)
        return;
    // Before replacePoints, because that reruns the data watch, which already asks whether this
    // series reports profile indexes.
    m_profileSeries.insert(series);
    replacePoints(index, profile);
}

void CustomChartWidget::setAxisXRange(int type, quint64 min, quint64 max)
{
    if (type == m_axisXType) {
        m_axisX->setTitleFont(chartappearance::textFont());
        m_axisX->setTitleBrush(QBrush(chartappearance::textColour()));
        setAxisXRangeOf(m_axisX, type, min, max);
        return;
    }
    // Stored before the check, so after an unknown type even the previous one counts as a change:
    // 0, then 5, then 0 builds a new date-time axis.
    m_axisXType = type;
    if (type != AxisXDateTime && type != AxisXValue)
        return;
    QAbstractAxis* axis = makeAxisX(type, min, max);
    // removeAxis hands ownership back, so the old axis is deleted here. It also detaches the
    // series, which is why each of them gets the new axis below.
    chart()->removeAxis(m_axisX);
    delete m_axisX;
    m_axisX = axis;
    chart()->addAxis(m_axisX, Qt::AlignBottom);
    for (QLineSeries* series : qAsConst(m_seriesMap))
        series->attachAxis(m_axisX);
    // Adding and attaching reset a range of one point (min equal to max).
    setAxisXRangeOf(m_axisX, type, min, max);
}

void CustomChartWidget::setAxisXLabelsAngle(int degrees)
{
    m_axisX->setLabelsAngle(degrees);
}

void CustomChartWidget::setAxisXLabelsVisible(bool visible)
{
    m_axisX->setLabelsVisible(visible);
}

void CustomChartWidget::setAxisXTickCount(int count)
{
    m_axisXTickCount = count;
    if (auto* valueAxis = qobject_cast<QValueAxis*>(m_axisX))
        valueAxis->setTickCount(count);
    else if (auto* dateTimeAxis = qobject_cast<QDateTimeAxis*>(m_axisX))
        dateTimeAxis->setTickCount(count);
}

void CustomChartWidget::setAxisXTitleVisible(bool visible)
{
    m_isAxisXTitleVisible = visible;
    m_axisX->setTitleVisible(visible);
    if (visible)
        m_axisX->setTitleText(translateKey("PUBLIC_MODULE_Time"));
}

void CustomChartWidget::setAxisYRange(float min, float max)
{
    m_axisY->setRange(double(min), double(max));
}

void CustomChartWidget::setAxisYTickCount(int count)
{
    m_axisYTickCount = count;
    m_axisY->setTickCount(count);
}

// Points already converted by setDiagramData stay in their old unit, so a shown profile has to be
// set again after a change of unit.
void CustomChartWidget::setTempUnit(int unit)
{
    m_tempUnit = unit;
    const QString title = chartappearance::temperatureAxisTitle(unit);
    if (!title.isEmpty())
        m_axisY->setTitleText(title);
}

void CustomChartWidget::setPrecisionUnit(int precision)
{
    Q_UNUSED(precision)
}

void CustomChartWidget::setBackgroundColor(const QColor& colour)
{
    setBackgroundBrush(QBrush(colour, Qt::SolidPattern));
}

void CustomChartWidget::setDataWatchMode(int mode)
{
    m_dataWatchMode = mode;
}

// Read by m_currentIndex, so entry i has to belong to profile point i, counting the points without
// value.
void CustomChartWidget::setTempArray(const QList<AnalysePointTemp>& temps)
{
    m_tempArray = temps;
}

void CustomChartWidget::setCursorLineEnabled(bool enabled)
{
    m_isCursorLineEnabled = enabled;
}

void CustomChartWidget::setCursorShow(bool shown)
{
    m_isCursorShown = shown;
}

// Watches a single series, the first visible one with points in the chart's order; hiding that one
// moves the watch to the next.
void CustomChartWidget::updateDataWatch(QPoint position)
{
    // The series first: mapping a position on a chart without series only yields a Qt warning.
    QLineSeries* watched = nullptr;
    const QList<QAbstractSeries*> allSeries = chart()->series();
    for (QAbstractSeries* candidate : allSeries) {
        auto* line = qobject_cast<QLineSeries*>(candidate);
        // Passing over empty series also keeps first() and last() below valid.
        if (line && line->isVisible() && line->count() > 0) {
            watched = line;
            break;
        }
    }
    if (!watched)
        return;

    const QPointF value = chart()->mapToValue(chart()->mapFromScene(mapToScene(position)), watched);
    const QVector<QPointF> points = watched->pointsVector();
    // Relies on points sorted by ascending x, since the first and last are taken as the bounds.
    if (value.x() < points.first().x() || value.x() > points.last().x())
        return;
    int nearest = 0;
    double nearestDistance = std::fabs(points.first().x() - value.x());
    for (int i = 1; i < points.size(); ++i) {
        const double distance = std::fabs(points.at(i).x() - value.x());
        // Strictly less, so a tie keeps the earlier point: with points at x 0, 10 and 20 and the
        // mouse at 15, the distances are 15, 5 and 5, and index 1 stays.
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }

    // Mapped back from the data point to viewport pixels, so the line stands on the point and not
    // under the mouse.
    const QPointF chartPosition = chart()->mapToPosition(points.at(nearest), watched);
    m_cursorPosition = viewportTransform().map(chart()->mapToScene(chartPosition));
    m_isCursorActive = true;
    // With a NaN left out at profile index 1, the second remaining point is at list place 1 but
    // has x 2, and 2 is reported.
    m_currentIndex = m_profileSeries.contains(watched) ? int(points.at(nearest).x()) : nearest;

    switch (m_dataWatchMode) {
    case DataWatchFollow:
        emit sigUpdateDataWatch(m_currentIndex, position);
        break;
    case DataWatchPressAndDrag:
        emit sigPressUpdateDataWatch(m_currentIndex, position);
        break;
    case DataWatchClick:
        // The temperatures are set apart from the points and may be fewer, hence the bounds test
        // before at().
        if (m_isCursorShown && m_currentIndex >= 0 && m_currentIndex < m_tempArray.size()) {
            const AnalysePointTemp& temp = m_tempArray.at(m_currentIndex);
            const QString text = chartappearance::temperatureText(m_tempUnit, 1, temp.temperature) +
                                 QStringLiteral(" (") + QString::number(temp.point.x()) + QLatin1Char(',') +
                                 QString::number(temp.point.y()) + QLatin1Char(')');
            // Shown where the button was last released, in screen coordinates; a rerun after new
            // data uses the same place.
            QToolTip::showText(m_tooltipPosition, text, this);
            emit sigUpdatePointShow(m_currentIndex);
        }
        break;
    default:
        break;
    }
    viewport()->update();
}

// In press and drag the line needs the button held down as well; in the other modes
// m_isCursorActive decides. A coordinate of -1 means that no point has been found yet.
bool CustomChartWidget::isCursorLineDrawn() const
{
    return m_isCursorLineEnabled && m_isCursorActive && (m_dataWatchMode != DataWatchPressAndDrag || m_isPressed) &&
           m_cursorPosition.x() != -1.0 && m_cursorPosition.y() != -1.0 && m_isCursorShown;
}

void CustomChartWidget::onChartDataUpdated()
{
    // Cleared first, because the rerun may find no point; the index then stays -1 instead of
    // referring to the old data.
    m_currentIndex = -1;
    rerunDataWatch();
}

void CustomChartWidget::reset()
{
    m_isCursorActive = false;
    viewport()->update();
}

void CustomChartWidget::onLegendMarkerClicked()
{
    auto* marker = qobject_cast<QLegendMarker*>(sender());
    if (!marker)
        return;
    auto* series = qobject_cast<QLineSeries*>(marker->series());
    if (!series)
        return;
    series->setVisible(!series->isVisible());
    // Hiding a series also hides its legend marker, which would leave nothing to click to bring
    // the series back.
    marker->setVisible(true);
    setMarkerAlpha(marker, series->isVisible() ? 1.0 : 0.5);
}

void CustomChartWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_dataWatchMode != DataWatchPressAndDrag)
        return;
    m_isPressed = true;
    m_lastMousePosition = event->pos();
    updateDataWatch(event->pos());
}

void CustomChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dataWatchMode == DataWatchClick) {
        m_lastMousePosition = event->pos();
        // Set before the lookup, which places the tooltip here.
        m_tooltipPosition = event->globalPos();
        updateDataWatch(event->pos());
    } else if (m_dataWatchMode == DataWatchPressAndDrag) {
        // Enough to hide the line in this mode, as isCursorLineDrawn asks for it; m_isCursorActive
        // stays set.
        m_isPressed = false;
        emit sigStopDataWatch();
        viewport()->update();
    }
}

void CustomChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Press and drag does not follow moves either: its line stays at the point found by the press.
    if (m_dataWatchMode != DataWatchFollow)
        return;
    m_lastMousePosition = event->pos();
    updateDataWatch(event->pos());
}

void CustomChartWidget::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (m_dataWatchMode != DataWatchFollow && m_dataWatchMode != DataWatchPressAndDrag)
        return;
    // Forgets where the mouse left, so data replaced meanwhile is not looked up at that place.
    // Click mode returns above and keeps its point.
    m_lastMousePosition = QPoint(-1, -1);
    m_isCursorActive = false;
    emit sigStopDataWatch();
    viewport()->update();
}

void CustomChartWidget::paintEvent(QPaintEvent* event)
{
    QChartView::paintEvent(event);
    if (!isCursorLineDrawn())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(Qt::white, 2));
    const int x = int(m_cursorPosition.x());
    // Angled labels reach further down, so the line ends earlier: in a viewport 400 high it runs
    // from 20 to 360, or to 260 with angled labels.
    const int room = m_axisX->labelsAngle() != 0 ? kCursorLineBottomRoomAngled : kCursorLineBottomRoom;
    painter.drawLine(x, kCursorLineTop, x, viewport()->height() - room);
}

void CustomChartWidget::replacePoints(int index, const QList<QPointF>& points)
{
    m_seriesMap.value(index)->replace(points);
    m_currentIndex = -1;
    rerunDataWatch();
}

void CustomChartWidget::rerunDataWatch()
{
    // With the button up, a lookup would emit sigPressUpdateDataWatch without a press.
    if (m_dataWatchMode == DataWatchPressAndDrag && !m_isPressed)
        return;
    updateDataWatch(m_lastMousePosition);
}

// The caller owns the new axis until it is added to the chart.
QAbstractAxis* CustomChartWidget::makeAxisX(int type, quint64 min, quint64 max) const
{
    QAbstractAxis* axis = nullptr;
    if (type == AxisXValue) {
        auto* valueAxis = new QValueAxis;
        valueAxis->setLabelFormat(QStringLiteral("%d"));
        valueAxis->setTickCount(m_axisXTickCount);
        axis = valueAxis;
    } else {
        auto* dateTimeAxis = new QDateTimeAxis;
        dateTimeAxis->setFormat(kDateTimeFormat);
        dateTimeAxis->setTickCount(m_axisXTickCount);
        axis = dateTimeAxis;
    }
    axis->setLabelsAngle(0);
    chartappearance::applyAxisAppearance(axis);
    setAxisXRangeOf(axis, type, min, max);
    return axis;
}

void CustomChartWidget::setAxisXRangeOf(QAbstractAxis* axis, int type, quint64 min, quint64 max) const
{
    if (type == AxisXDateTime) {
        axis->setRange(QDateTime::fromMSecsSinceEpoch(qint64(min)), QDateTime::fromMSecsSinceEpoch(qint64(max)));
        return;
    }
    if (auto* valueAxis = qobject_cast<QValueAxis*>(axis))
        valueAxis->setRange(double(min), double(max));
    else
        axis->setRange(QVariant(min), QVariant(max));
}

void CustomChartWidget::onLanguageChanged()
{
    // The unit stays the same; setting it again fetches the title in the new language.
    setTempUnit(m_tempUnit);
    if (m_isAxisXTitleVisible)
        m_axisX->setTitleText(translateKey("PUBLIC_MODULE_Time"));
}
