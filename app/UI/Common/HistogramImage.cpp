/*
 * Fills a panel of labels and a chart: the constructor sets the captions, setObjectTemp the name
 * and values, and the other methods pass on to the chart. Labels and chart take their unit
 * separately, so setObjectTemp and setTempUnit need the same one. Range and unit must be set
 * before setHistogramData, which builds the chart from them.
 */
#include "UI/Common/HistogramImage.h"

#include "Common/TranslateKey.h"
#include "UI/Common/ChartAppearance.h"
#include "ui_HistogramImage.h"

HistogramImage::HistogramImage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::HistogramImage>())
{
    ui->setupUi(this);
    // The style sheet's panel background reaches the PNG only when the widget paints it.
    setAttribute(Qt::WA_StyledBackground, true);
    ui->labelHTempMax->setText(translateKey("IMAGE_ANALYSE_SHOW_HIGH") + QLatin1Char(':'));
    ui->labelHTempMin->setText(translateKey("IMAGE_ANALYSE_SHOW_LOW") + QLatin1Char(':'));
    ui->labelHTempAvg->setText(translateKey("IMAGE_ANALYSE_SHOW_AVERAGE") + QLatin1Char(':'));
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
HistogramImage::~HistogramImage() = default;

void HistogramImage::setObjectTemp(const QString& name, const IMAGE_MEASURE_TEMP_PARAM& temps, int unit, int precision)
{
    ui->labelHObject->setText(name + QLatin1Char(':'));
    ui->labelHMaxValue->setText(chartappearance::temperatureText(unit, precision, temps.maxTemperature));
    ui->labelHMinValue->setText(chartappearance::temperatureText(unit, precision, temps.minTemperature));
    ui->labelHAvgValue->setText(chartappearance::temperatureText(unit, precision, temps.avgTemperature));
}

int HistogramImage::addSeries(const QColor& colour)
{
    Q_UNUSED(colour)
    return ui->histogramWidget->addBarSeries();
}

void HistogramImage::setTempRange(float minT, float maxT)
{
    ui->histogramWidget->setTempRange(minT, maxT);
}

void HistogramImage::setPrecisionLevel(int precision)
{
    ui->histogramWidget->setPrecisionLevel(precision);
}

void HistogramImage::setPrecisionUnit(int precision)
{
    // Only the chart's tooltip uses this, so a grabbed picture stays the same.
    ui->histogramWidget->setPrecisionUnit(precision);
}

void HistogramImage::setTempUnit(int unit)
{
    ui->histogramWidget->setTempUnit(unit);
}

void HistogramImage::setHistogramData(int index, const QList<QPointF>& points)
{
    // An index of 0 or less, or an empty list, leaves the previous chart standing.
    ui->histogramWidget->setHistogramData(index, points);
}
