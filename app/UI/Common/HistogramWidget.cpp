#include "UI/Common/HistogramWidget.h"

#include "Common/TranslateKey.h"
#include "UI/Common/ChartAppearance.h"

#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QToolTip>
#include <QtCharts/QBarSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

namespace {

// Above the plot area and the axis lines, where the chart library puts its own bars.
constexpr qreal kBarsZValue = 7.0;
// About this many intervals between the temperature labels, and at least this many labels where
// they fit.
constexpr int kTemperatureIntervals = 6;
constexpr int kFewestTemperatureLabels = 4;

// A round step (HistogramBars.h) giving about kTemperatureIntervals intervals over low..high, or the
// next smaller one where that leaves fewer than kFewestTemperatureLabels labels inside.
double temperatureLabelStep(double low, double high)
{
    const double step = histogrambars::niceStep((high - low) / kTemperatureIntervals);
    const double labels = std::floor(high / step + 1e-9) - std::ceil(low / step - 1e-9) + 1.0;
    if (labels >= kFewestTemperatureLabels)
        return step;
    const double magnitude = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double factor = step / magnitude;
    // 1 -> 0.5, 2 -> 1, 2.5 -> 2, 5 -> 2.5.
    const double smaller = factor < 1.5 ? 0.5 : factor < 2.25 ? 1.0 : factor < 3.75 ? 2.0 : 2.5;
    return smaller * magnitude;
}

// Temperature labels with the decimals their step needs, at least one.
QString temperatureLabelFormat(double step)
{
    return QStringLiteral("%.") + QString::number(std::max(1, histogrambars::decimalsOf(step))) + QStringLiteral("f");
}

QValueAxis* firstValueAxis(QChart* chart, Qt::Orientation orientation)
{
    return qobject_cast<QValueAxis*>(chart->axes(orientation).value(0));
}

void removeFirstAxis(QChart* chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    if (axes.isEmpty())
        return;
    QAbstractAxis* axis = axes.first();
    chart->removeAxis(axis);
    delete axis;
}

// The share axis's decimals: enough that its labels, one tick interval apart, all differ (an axis up
// to 0.4 % read "0.2%" twice at one decimal), and at least one.
int shareAxisDecimals(double largestShare, int tickCount)
{
    const double interval = tickCount > 1 ? largestShare / (tickCount - 1) : largestShare;
    if (!(interval > 0.0) || !std::isfinite(interval))
        return 1;
    return std::clamp(int(std::ceil(-std::log10(interval) - 1e-9)), 1, 6);
}

// A share in percent at the precision asked (0 whole numbers, else one decimal), with as many more
// decimals as it takes for a share above 0 not to read as 0: one pixel among thousands is not none.
QString shareText(int precision, double share)
{
    int decimals = precision == 0 ? 0 : 1;
    while (share > 0.0 && decimals < 6 && std::round(share * std::pow(10.0, decimals)) == 0.0)
        ++decimals;
    // Halves away from zero, as the other texts round.
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::round(share * scale) / scale, 'f', decimals);
}

} // namespace

HistogramWidget::HistogramWidget(QWidget* parent) : QChartView(parent)
{
    chartappearance::applyViewAppearance(this);

    auto* axisX = new QValueAxis;
    axisX->setLabelsAngle(0);
    axisX->setLabelsFont(chartappearance::textFont());
    axisX->setLabelsColor(chartappearance::textColour());
    axisX->setGridLineVisible(false);
    axisX->setMinorGridLineVisible(false);
    chart()->addAxis(axisX, Qt::AlignBottom);

    auto* axisY = new QValueAxis;
    axisY->setTickCount(m_axisYTickCount);
    axisY->setLabelFormat(QStringLiteral("%d"));
    axisY->setLabelsFont(chartappearance::textFont());
    axisY->setLabelsColor(chartappearance::textColour());
    axisY->setGridLineVisible(false);
    axisY->setMinorGridLineVisible(false);
    chart()->addAxis(axisY, Qt::AlignLeft);

    m_barArea = new QGraphicsRectItem(chart());
    m_barArea->setPen(Qt::NoPen);
    m_barArea->setBrush(Qt::NoBrush);
    m_barArea->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    m_barArea->setZValue(kBarsZValue);
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        placeTemperatureLabels();
        layOutBars();
    });
}

HistogramWidget::~HistogramWidget() = default;

int HistogramWidget::addBarSeries()
{
    auto* series = new QBarSeries;
    chart()->addSeries(series);
    const QList<QAbstractAxis*> verticalAxes = chart()->axes(Qt::Vertical);
    if (!verticalAxes.isEmpty())
        series->attachAxis(verticalAxes.first());
    return ++m_seriesCount;
}

void HistogramWidget::setTempRange(float minT, float maxT)
{
    m_minTemperature = minT;
    m_maxTemperature = maxT;
}

void HistogramWidget::setTempUnit(int unit)
{
    m_tempUnit = unit;
}

void HistogramWidget::setAxisTitleUnit(int unit)
{
    const QString title = chartappearance::temperatureAxisTitle(unit);
    const QList<QAbstractAxis*> horizontalAxes = chart()->axes(Qt::Horizontal);
    if (title.isEmpty() || horizontalAxes.isEmpty())
        return;
    horizontalAxes.first()->setTitleText(title);
}

void HistogramWidget::setPrecisionUnit(int precision)
{
    m_tooltipPrecision = precision;
}

void HistogramWidget::setPrecisionLevel(int precision)
{
    Q_UNUSED(precision)
}

void HistogramWidget::setHistogramData(int index, const QList<QPointF>& points)
{
    if (index <= 0 || points.isEmpty())
        return;
    removeFirstAxis(chart(), Qt::Horizontal);
    removeFirstAxis(chart(), Qt::Vertical);
    chart()->removeAllSeries();
    removeBars();
    m_points = points;
    m_bars = histogrambars::barsOf(points, m_tempUnit);

    double largestShare = 0.0;
    for (const histogrambars::Bar& bar : m_bars)
        largestShare = std::max(largestShare, bar.share);

    // The scale holds every bar and, but for a single bar, the object's range; a range end without
    // a value (NaN) is left out.
    const histogrambars::Span covered = histogrambars::spanOf(m_bars);
    double lowTemperature = covered.low;
    double highTemperature = covered.high;
    if (points.size() > 1) {
        for (const float end : {m_minTemperature, m_maxTemperature}) {
            const double shown = chartappearance::toDisplayUnit(m_tempUnit, end);
            if (std::isnan(shown))
                continue;
            lowTemperature = std::min(lowTemperature, shown);
            highTemperature = std::max(highTemperature, shown);
        }
    }

    auto* axisY = new QValueAxis;
    axisY->setTickCount(m_axisYTickCount);
    axisY->setLabelsFont(chartappearance::textFont());
    axisY->setLabelsColor(chartappearance::textColour());
    axisY->setLabelFormat(QStringLiteral("%.") + QString::number(shareAxisDecimals(largestShare, m_axisYTickCount)) +
                          QStringLiteral("f%"));
    axisY->setLabelsVisible(true);
    axisY->setGridLineVisible(false);
    axisY->setMinorGridLineVisible(false);

    auto* axisX = new QValueAxis;
    axisX->setLabelFormat(QStringLiteral("%.1f"));
    axisX->setVisible(true);
    chartappearance::applyAxisAppearance(axisX);
    axisX->setTitleVisible(true);
    axisX->setTitleText(chartappearance::temperatureAxisTitle(m_tempUnit));

    chart()->addAxis(axisX, Qt::AlignBottom);
    chart()->addAxis(axisY, Qt::AlignLeft);
    // Set once the axes are in the chart. The chart library never gets NaN or an empty range.
    axisY->setRange(0.0, largestShare > 0.0 && std::isfinite(largestShare) ? largestShare : 1.0);
    if (std::isfinite(lowTemperature) && std::isfinite(highTemperature) && highTemperature > lowTemperature) {
        axisX->setRange(lowTemperature, highTemperature);
        // Labels on round values, so that a bar's edges read off the scale as its tooltip says.
        axisX->setTickType(QValueAxis::TicksDynamic);
        axisX->setTickAnchor(0.0);
        placeTemperatureLabels();
    }
    connect(axisX, &QValueAxis::rangeChanged, this, [this] { layOutBars(); });
    connect(axisY, &QValueAxis::rangeChanged, this, [this] { layOutBars(); });

    m_barItems.fill(nullptr, m_bars.size());
    for (int bar = 0; bar < m_bars.size(); ++bar) {
        if (!(m_bars.at(bar).share > 0.0))
            continue;
        auto* item = new QGraphicsRectItem(m_barArea);
        item->setPen(Qt::NoPen);
        item->setBrush(histogrambars::barColour());
        m_barItems[bar] = item;
    }
    layOutBars();
}

void HistogramWidget::placeTemperatureLabels()
{
    QValueAxis* axisX = firstValueAxis(chart(), Qt::Horizontal);
    if (axisX == nullptr || axisX->tickType() != QValueAxis::TicksDynamic || !(axisX->max() > axisX->min()))
        return;
    const double low = axisX->min();
    const double high = axisX->max();
    double step = temperatureLabelStep(low, high);
    // The chart library cuts a label longer than the room between two ticks: larger steps until
    // the widest label fits with a gap. Bounded, as a step at least doubles every two rounds.
    const double plotWidth = chart()->plotArea().width();
    const QFontMetricsF metrics(axisX->labelsFont());
    for (int round = 0; round < 32 && plotWidth > 0.0; ++round) {
        const QByteArray format = temperatureLabelFormat(step).toLatin1();
        const double widest = std::max(metrics.horizontalAdvance(QString::asprintf(format.constData(), low)),
                                       metrics.horizontalAdvance(QString::asprintf(format.constData(), high)));
        if (step / (high - low) * plotWidth >= widest + 2.0 * metrics.averageCharWidth())
            break;
        step = histogrambars::niceStep(step * 1.001);
    }
    axisX->setTickInterval(step);
    axisX->setLabelFormat(temperatureLabelFormat(step));
}

void HistogramWidget::layOutBars()
{
    const QRectF plot = chart()->plotArea();
    m_barArea->setRect(plot);
    const QValueAxis* axisX = firstValueAxis(chart(), Qt::Horizontal);
    const QValueAxis* axisY = firstValueAxis(chart(), Qt::Vertical);
    const bool isScaled = axisX != nullptr && axisY != nullptr && axisX->max() > axisX->min() &&
                          axisY->max() > axisY->min() && !plot.isEmpty();
    m_barArea->setVisible(isScaled);
    if (!isScaled)
        return;
    // A value axis maps its range linearly onto the plot area's width or height.
    const double xScale = plot.width() / (axisX->max() - axisX->min());
    const double yScale = plot.height() / (axisY->max() - axisY->min());
    for (int bar = 0; bar < m_barItems.size(); ++bar) {
        QGraphicsRectItem* item = m_barItems.at(bar);
        if (item == nullptr)
            continue;
        const histogrambars::Bar& shown = m_bars.at(bar);
        const double left = plot.left() + (shown.lowTemperature - axisX->min()) * xScale;
        const double right = plot.left() + (shown.highTemperature - axisX->min()) * xScale;
        const double height = (shown.share - axisY->min()) * yScale;
        // A bar of a few pixels still shows as one, as the report draws it, inside the plot area.
        const double shownWidth = std::max(1.0, right - left);
        const double shownHeight = std::max(1.0, height);
        const double shownLeft = std::max(plot.left(), std::min(left, plot.right() - shownWidth));
        item->setRect(QRectF(shownLeft, plot.bottom() - shownHeight, shownWidth, shownHeight));
    }
}

void HistogramWidget::removeBars()
{
    qDeleteAll(m_barItems);
    m_barItems.clear();
    m_bars.clear();
}

QRectF HistogramWidget::barRect(int index) const
{
    if (index < 0 || index >= m_barItems.size() || m_barItems.at(index) == nullptr || !m_barArea->isVisible())
        return QRectF();
    return m_barItems.at(index)->sceneBoundingRect() & m_barArea->sceneBoundingRect();
}

QString HistogramWidget::tooltipText(int index) const
{
    if (index < 0 || index >= m_points.size())
        return QString();
    const QPointF& point = m_points.at(index);
    return translateKey("PUBLIC_MODULE_Temp") + QLatin1Char(':') +
           chartappearance::temperatureText(m_tempUnit, 1, float(point.x())) + QStringLiteral(" (") +
           shareText(m_tooltipPrecision, point.y()) + QStringLiteral("%)");
}

void HistogramWidget::onTooltip(int index)
{
    if (index < 0 || index >= m_points.size())
        return;
    m_tooltipIndex = index;
    QToolTip::showText(m_mousePosition, tooltipText(index), this);
}

void HistogramWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_mousePosition = event->globalPos();
}

int HistogramWidget::barAt(const QPoint& viewportPosition) const
{
    const QPointF scenePosition = mapToScene(viewportPosition);
    for (int bar = 0; bar < m_barItems.size(); ++bar) {
        if (barRect(bar).contains(scenePosition))
            return bar;
    }
    return -1;
}

void HistogramWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressedBar = barAt(event->pos());
    QChartView::mousePressEvent(event);
}

void HistogramWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Shown once the button is up: a tooltip hides at any press or release after it.
    const int pressedBar = m_pressedBar;
    m_pressedBar = -1;
    QChartView::mouseReleaseEvent(event);
    if (pressedBar >= 0 && barAt(event->pos()) == pressedBar) {
        m_mousePosition = event->globalPos();
        onTooltip(pressedBar);
    }
}
