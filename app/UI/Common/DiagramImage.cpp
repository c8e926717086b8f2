/*
 * Fills a panel made to be rendered as a picture: setObjectTemp writes the name and temperature
 * labels, and the remaining methods pass their arguments straight to the chart widget inside.
 */
#include "UI/Common/DiagramImage.h"

#include "Common/TranslateKey.h"
#include "UI/Common/ChartAppearance.h"
#include "ui_DiagramImage.h"

DiagramImage::DiagramImage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::DiagramImage>())
{
    ui->setupUi(this);
    // The style sheet's panel background reaches the PNG only when the widget paints it.
    setAttribute(Qt::WA_StyledBackground, true);
    // These captions are translated once, at construction; a panel kept through a language change
    // keeps the old ones.
    ui->labelDTempMax->setText(translateKey("IMAGE_ANALYSE_SHOW_HIGH") + QLatin1Char(':'));
    ui->labelDTempMin->setText(translateKey("IMAGE_ANALYSE_SHOW_LOW") + QLatin1Char(':'));
    ui->labelDTempAvg->setText(translateKey("IMAGE_ANALYSE_SHOW_AVERAGE") + QLatin1Char(':'));
}

DiagramImage::~DiagramImage() = default;

// Formats the labels only. The chart gets its unit separately through setTempUnit and
// setDiagramData, so the caller has to pass the same unit to all of them for labels and chart to
// agree.
void DiagramImage::setObjectTemp(const QString& name, const IMAGE_MEASURE_TEMP_PARAM& temps, int unit, int precision)
{
    ui->labelDObject->setText(name + QLatin1Char(':'));
    ui->labelDMaxValue->setText(chartappearance::temperatureText(unit, precision, temps.maxTemperature));
    ui->labelDMinValue->setText(chartappearance::temperatureText(unit, precision, temps.minTemperature));
    ui->labelDAvgValue->setText(chartappearance::temperatureText(unit, precision, temps.avgTemperature));
}

int DiagramImage::addSeries(const QColor& colour)
{
    return ui->graphicsViewDiagram->addLineSeries(colour);
}

void DiagramImage::setAxisXRange(int type, quint64 min, quint64 max)
{
    ui->graphicsViewDiagram->setAxisXRange(type, min, max);
}

void DiagramImage::setAxisXTickCount(int count)
{
    ui->graphicsViewDiagram->setAxisXTickCount(count);
}

void DiagramImage::setTempUnit(int unit)
{
    ui->graphicsViewDiagram->setTempUnit(unit);
}

void DiagramImage::setSeriesPointsVisible(int index, bool visible)
{
    ui->graphicsViewDiagram->setSeriesPointsVisible(index, visible);
}

void DiagramImage::setDiagramData(int index, int unit, float maxT, float minT, const QList<QPointF>& points)
{
    ui->graphicsViewDiagram->setDiagramData(index, unit, maxT, minT, points);
}
