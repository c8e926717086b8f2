/*
 * Gives charts and their axes a common look and turns Celsius values into display numbers and
 * texts. The functions keep no state: callers apply the styling to each view and axis they create.
 */
#include "UI/Common/ChartAppearance.h"

#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"

#include <QApplication>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>

#include <cmath>

using namespace QtCharts;

namespace chartappearance {

QColor viewBackground()
{
    return QColor(83, 83, 83);
}

QColor textColour()
{
    return QColor(221, 221, 221);
}

QFont textFont()
{
    QFont font = QApplication::font();
    // Changes a copy, so the application font itself stays as it was.
    font.setPixelSize(kFontPixelSize);
    return font;
}

void applyViewAppearance(QChartView* view)
{
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setBackgroundBrush(QBrush(viewBackground(), Qt::SolidPattern));
    // These settings belong to the chart the view holds now; one set on the view later needs this
    // call again.
    QChart* chart = view->chart();
    // Lets the view's own background brush show through.
    chart->setBackgroundVisible(false);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->hide();
}

void applyAxisAppearance(QAbstractAxis* axis)
{
    axis->setLabelsFont(textFont());
    axis->setLabelsColor(textColour());
    axis->setTitleFont(textFont());
    axis->setTitleBrush(QBrush(textColour()));
    axis->setGridLineVisible(false);
    axis->setMinorGridLineVisible(false);
}

float toDisplayUnit(int tempUnit, float celsius)
{
    // convertTemperature leaves the converted value unrounded for a precision other than 0 and 1.
    constexpr int unroundedPrecision = -1;
    // For example, 25 in unit 1 gives about 298.15.
    return convertTemperature(tempUnit, unroundedPrecision, celsius);
}

QString temperatureText(int tempUnit, int precision, float celsius)
{
    // Tested before formatting, so a missing value never appears as a number with a unit.
    if (std::isnan(celsius))
        return QString();
    return formatTemperatureWithUnit(tempUnit, precision, celsius);
}

QString temperatureAxisTitle(int tempUnit)
{
    // An unknown unit yields no title at all rather than one with a doubtful unit in the brackets.
    if (tempUnit != TemperatureUnitCelsius && tempUnit != TemperatureUnitKelvin &&
        tempUnit != TemperatureUnitFahrenheit)
        return QString();
    return translateKey("PUBLIC_MODULE_Temp") + QLatin1Char('(') + temperatureUnitText(tempUnit) + QLatin1Char(')');
}

} // namespace chartappearance
