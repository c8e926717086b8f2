#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace QtCharts {
class QAbstractAxis;
class QChartView;
} // namespace QtCharts

// The look every chart widget of the program shares: a dark grey view, a transparent chart without
// margins or legend, light grey labels and titles at 12 pixels, no grid lines. GUI thread only.
namespace chartappearance {

constexpr int kFontPixelSize = 12;

// The view's background, RGB (83, 83, 83).
QColor viewBackground();
// Labels and titles, RGB (221, 221, 221).
QColor textColour();
// The labels' and titles' font: the application font at kFontPixelSize pixels.
QFont textFont();

// Antialiasing, the view's background, the chart's background hidden with roundness and margins 0,
// and the legend at the bottom, hidden.
void applyViewAppearance(QtCharts::QChartView* view);
// Labels and title in textFont and textColour, grid and minor grid lines off.
void applyAxisAppearance(QtCharts::QAbstractAxis* axis);

// celsius in the unit (1 Kelvin, 2 Fahrenheit, any other value Celsius), unrounded.
float toDisplayUnit(int tempUnit, float celsius);
// formatTemperatureWithUnit, except that NaN (no value) gives an empty text.
QString temperatureText(int tempUnit, int precision, float celsius);
// "Temp(" unit text ")" for unit 0, 1 or 2 in the current language; empty for another unit.
QString temperatureAxisTitle(int tempUnit);

} // namespace chartappearance
