#include "UI/Common/HistogramWidget.h"

#include "Common/TranslateKey.h"
#include "UI/Common/ChartAppearance.h"

#include <QMouseEvent>
#include <QToolTip>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

namespace {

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
    m_points = points;

    auto* shares = new QBarSet(QString());
    double largestShare = 0.0;
    for (const QPointF& point : points) {
        const double share = std::isnan(point.y()) ? 0.0 : point.y();
        shares->append(share);
        largestShare = std::max(largestShare, share);
    }

    float minT = chartappearance::toDisplayUnit(m_tempUnit, m_minTemperature);
    float maxT = chartappearance::toDisplayUnit(m_tempUnit, m_maxTemperature);
    if (points.size() == 1)
        minT = maxT = chartappearance::toDisplayUnit(m_tempUnit, float(points.first().x()));

    auto* series = new QBarSeries;
    series->append(shares);
    connect(series, &QBarSeries::clicked, this, [this](int barIndex, QBarSet*) { onTooltip(barIndex); });
    series->setLabelsVisible(false);
    chart()->addSeries(series);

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
    // Set once the axis is in the chart, which would reset a range of one point. No value (NaN)
    // leaves the axis at its own range: the chart library never gets NaN.
    if (!std::isnan(minT) && !std::isnan(maxT))
        axisX->setRange(double(minT), double(maxT));
    // The bars stand by their place in the set; the temperature scale beneath is not bound to them.
    series->attachAxis(axisY);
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
