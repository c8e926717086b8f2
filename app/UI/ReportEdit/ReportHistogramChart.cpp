/*
 * Lays out and paints a histogram in two separate passes. layOut tries font sizes from large to
 * small; for each, layOutAt places the header from the top and the axis texts from the bottom,
 * gives the plot what is left, and refuses if something does not fit. If every size is refused,
 * only bars and axis lines remain. draw then paints from the finished ChartLayout, so positions
 * and scale are decided in one place, and the bars use the same temperature unit as the axis.
 */
#include "UI/ReportEdit/ReportHistogramChart.h"

#include "Common/TranslateKey.h"
#include "UI/Common/ChartAppearance.h"
#include "UI/Common/HistogramBars.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace reporthistogram {

namespace {

// The charts' panel size when none is asked for.
constexpr int kDesignWidth = 400;
constexpr int kDesignHeight = 300;
// Text sizes tried, largest first.
constexpr int kLargestTextPixels = chartappearance::kFontPixelSize;
constexpr int kSmallestTextPixels = 8;
constexpr int kMargin = 4;
constexpr int kTickLength = 3;
// The plot must keep at least this much room for its bars.
constexpr int kSmallestPlotWidth = 40;
constexpr int kSmallestPlotHeight = 24;
constexpr int kMostLabels = 6;
// Both ends are whole multiples of step, and ticks runs from low to high inclusive, so it holds at
// least two values.
struct Axis {
    double low = 0.0;
    double high = 1.0;
    double step = 1.0;
    QVector<double> ticks;
};

// An axis over [low, high] with about count labels, its ends on whole steps.
Axis niceAxis(double low, double high, int count)
{
    Axis axis;
    // The count is a goal, not a limit, because the ends move outwards to whole steps. With a step
    // of 5, a range of 18.3 to 41.2 becomes 15 to 45 and gets seven ticks.
    axis.step = histogrambars::niceStep((high - low) / std::max(1, count - 1));
    // The small tolerance keeps an end that already lies on a step where it is: 0.3 / 0.1 comes
    // out just under 3 in floating point, and a bare floor would add a needless step.
    axis.low = std::floor(low / axis.step + 1e-9) * axis.step;
    axis.high = std::ceil(high / axis.step - 1e-9) * axis.step;
    // A range of no width on a step, such as 20 to 20, would leave both ends equal; one step more
    // keeps later divisions by high - low away from zero.
    if (axis.high <= axis.low)
        axis.high = axis.low + axis.step;
    const int steps = int(std::lround((axis.high - axis.low) / axis.step));
    // Ticks are multiplied out from low rather than summed up, so rounding errors do not build up
    // along the axis.
    for (int index = 0; index <= steps; ++index)
        axis.ticks.append(axis.low + index * axis.step);
    return axis;
}

struct Range {
    double low = 0.0;
    double high = 0.0;
};

// The temperatures the bars cover (display unit), widened to the object's measured extremes.
Range temperatureRange(const ReportChartDrawing& drawing)
{
    const int unit = drawing.temperatureUnit;
    const histogrambars::Span bars = histogrambars::spanOf(histogrambars::barsOf(drawing.points, unit));
    double low = bars.low;
    double high = bars.high;
    for (const float measured : {drawing.measured.minTemperature, drawing.measured.maxTemperature}) {
        if (std::isnan(measured))
            continue;
        // Each figure is held against both ends, so a maximum lying below the first bar widens the
        // range as well.
        low = std::min(low, double(chartappearance::toDisplayUnit(unit, measured)));
        high = std::max(high, double(chartappearance::toDisplayUnit(unit, measured)));
    }
    return {low, high};
}

double largestShare(const ReportChartDrawing& drawing)
{
    double largest = 0.0;
    for (const QPointF& point : drawing.points) {
        if (!std::isnan(point.y()))
            largest = std::max(largest, point.y());
    }
    // With no positive share the scale falls back to 1, since the result is used as a divisor and
    // as the end of an axis.
    return largest > 0.0 ? largest : 1.0;
}

QVector<QString> headerItems(const ReportChartDrawing& drawing)
{
    const int unit = drawing.temperatureUnit;
    const int precision = drawing.precision;
    const IMAGE_MEASURE_TEMP_PARAM& measured = drawing.measured;
    QVector<QString> items;
    if (!drawing.objectName.isEmpty())
        items << drawing.objectName + QLatin1Char(':');
    const std::pair<const char*, float> figures[] = {{"IMAGE_ANALYSE_SHOW_HIGH", measured.maxTemperature},
                                                     {"IMAGE_ANALYSE_SHOW_LOW", measured.minTemperature},
                                                     {"IMAGE_ANALYSE_SHOW_AVERAGE", measured.avgTemperature}};
    for (const auto& figure : figures)
        items << translateKey(figure.first) + QLatin1Char(':') +
                     chartappearance::temperatureText(unit, precision, figure.second);
    return items;
}

// Labels centred on their positions, kept inside [0, width); empty when two come closer than a
// character's width.
QVector<PlacedText> spreadHorizontally(const QVector<QString>& texts, const QVector<int>& centres, int top,
                                       const QFontMetrics& metrics, int width)
{
    QVector<PlacedText> placed;
    const int gap = metrics.averageCharWidth();
    for (int index = 0; index < texts.size(); ++index) {
        const int textWidth = metrics.horizontalAdvance(texts.at(index));
        // Must come before the clamp, whose upper bound would otherwise be negative and below its
        // lower one.
        if (textWidth > width)
            return {};
        // A label near an edge is pushed inwards: in a width of 400, a text 30 wide centred on 395
        // would start at 380 and is moved to 370.
        const int left = std::clamp(centres.at(index) - textWidth / 2, 0, width - textWidth);
        const QRect rect(left, top, textWidth, metrics.height());
        // rect.right() is the last pixel inside the label. If that is 119 and the gap is 7, the
        // next label has to start at 127 or later.
        if (!placed.isEmpty() && placed.constLast().rect.right() + gap >= rect.left())
            return {};
        placed.append({texts.at(index), rect});
    }
    return placed;
}

// Returns nullopt as soon as something does not fit at this text size, which tells layOut to try
// the next smaller one. The order matters: the header and bottom rows fix the plot's height, the
// height decides the share labels, and their widest text fixes the plot's left edge, which the
// temperature axis needs.
std::optional<ChartLayout> layOutAt(const ReportChartDrawing& drawing, const QSize& size, int textPixels)
{
    ChartLayout layout;
    layout.size = size;
    layout.font = QApplication::font();
    layout.font.setPixelSize(textPixels);
    const QFontMetrics metrics(layout.font);
    const int lineHeight = metrics.height();
    const int width = size.width();
    const int height = size.height();

    // The figures flow over as many lines as they need, none cut.
    int x = kMargin;
    int y = kMargin;
    for (const QString& item : headerItems(drawing)) {
        const int itemWidth = metrics.horizontalAdvance(item);
        if (itemWidth > width - 2 * kMargin)
            return std::nullopt;
        // The first item of a line never wraps, so no line stays empty; the check above has
        // already made sure that it fits alone.
        if (x > kMargin && x + itemWidth > width - kMargin) {
            x = kMargin;
            y += lineHeight;
        }
        layout.header.append({item, QRect(x, y, itemWidth, lineHeight)});
        x += itemWidth + metrics.horizontalAdvance(QStringLiteral("  "));
    }
    const int headerBottom = y + lineHeight;

    const QString title = chartappearance::temperatureAxisTitle(drawing.temperatureUnit);
    const int titleWidth = metrics.horizontalAdvance(title);
    if (titleWidth > width - 2 * kMargin)
        return std::nullopt;
    // The bottom rows are stacked upwards. With a height of 300 and lines of 15, the title starts
    // at 281, the temperature labels at 266, and the plot ends at 262, leaving room for the ticks.
    const int titleTop = height - kMargin - lineHeight;
    layout.axisTitle = {title, QRect((width - titleWidth) / 2, titleTop, titleWidth, lineHeight)};
    const int labelTop = titleTop - lineHeight;
    const int plotBottom = labelTop - kTickLength - 1;
    // Half a line above the plot for its top label.
    const int plotTop = headerBottom + lineHeight / 2 + kMargin;
    if (plotBottom - plotTop < kSmallestPlotHeight)
        return std::nullopt;

    // Share axis: the most labels that stand a line apart.
    const double largest = largestShare(drawing);
    std::optional<Axis> shares;
    QVector<QString> shareTexts;
    for (int count = kMostLabels; count >= 2 && !shares; --count) {
        Axis axis = niceAxis(0.0, largest, count);
        // Spacing follows the ticks really made, not the count asked for: seven ticks over 232
        // pixels stand about 38.7 apart.
        const double spacing = double(plotBottom - plotTop) / (axis.ticks.size() - 1);
        if (spacing < lineHeight && count > 2)
            continue;
        // Reached only with a count of 2. The loop therefore either sets shares or leaves the
        // function, and shares can be dereferenced below.
        if (spacing < lineHeight)
            return std::nullopt;
        shares = axis;
    }
    const int shareDecimals = histogrambars::decimalsOf(shares->step);
    int widestShare = 0;
    for (const double tick : shares->ticks) {
        shareTexts << QString::number(tick, 'f', shareDecimals) + QLatin1Char('%');
        widestShare = std::max(widestShare, metrics.horizontalAdvance(shareTexts.constLast()));
    }
    // The left margin grows with the widest share text: one of 25 pixels puts the plot's edge at 4
    // + 25 + 3 + 2 = 34.
    const int plotLeft = kMargin + widestShare + kTickLength + 2;
    const int plotRight = width - kMargin - 1;
    if (plotRight - plotLeft < kSmallestPlotWidth)
        return std::nullopt;
    // A QRect built from two corners includes both, so its width and height are one more than the
    // differences used for the ticks.
    layout.plot = QRect(QPoint(plotLeft, plotTop), QPoint(plotRight, plotBottom));
    layout.topShare = shares->high;
    for (int index = 0; index < shares->ticks.size(); ++index) {
        const double fraction = (shares->ticks.at(index) - shares->low) / (shares->high - shares->low);
        // Pixel rows count downwards, hence the subtraction. A share of 5 on an axis to 20, with
        // the plot from 30 to 262, lands 58 pixels up at row 204.
        const int centre = plotBottom - int(std::lround(fraction * (plotBottom - plotTop)));
        const int textWidth = metrics.horizontalAdvance(shareTexts.at(index));
        layout.shareLabels.append({shareTexts.at(index), QRect(plotLeft - kTickLength - 2 - textWidth,
                                                               centre - lineHeight / 2, textWidth, lineHeight)});
    }

    // Temperature axis: the most labels that stand apart.
    const Range range = temperatureRange(drawing);
    for (int count = kMostLabels; count >= 2; --count) {
        const Axis axis = niceAxis(range.low, range.high, count);
        const int decimals = histogrambars::decimalsOf(axis.step);
        QVector<QString> texts;
        QVector<int> centres;
        for (const double tick : axis.ticks) {
            texts << QString::number(tick, 'f', decimals);
            const double fraction = (tick - axis.low) / (axis.high - axis.low);
            centres << plotLeft + int(std::lround(fraction * (plotRight - plotLeft)));
        }
        const QVector<PlacedText> placed = spreadHorizontally(texts, centres, labelTop, metrics, width);
        // An empty result means that labels came too close or were too wide, so a coarser axis is
        // tried over the same range.
        if (placed.isEmpty())
            continue;
        layout.temperatureLabels = placed;
        // The ticks keep the unshifted centres, so they mark the true temperature even where a
        // label was pushed inwards.
        layout.temperatureTicks = centres;
        layout.lowTemperature = axis.low;
        layout.highTemperature = axis.high;
        return layout;
    }
    return std::nullopt;
}

} // namespace

ChartLayout layOut(const ReportChartDrawing& drawing)
{
    const QSize size =
        drawing.size.isValid() && !drawing.size.isEmpty() ? drawing.size : QSize(kDesignWidth, kDesignHeight);
    if (drawing.points.isEmpty()) {
        ChartLayout empty;
        // Only the size is set; draw returns a null image without points and never asks for this
        // layout.
        empty.size = size;
        return empty;
    }
    for (int pixels = kLargestTextPixels; pixels >= kSmallestTextPixels; --pixels) {
        if (const std::optional<ChartLayout> layout = layOutAt(drawing, size, pixels))
            return *layout;
    }
    // Too small for any whole text: the bars alone.
    ChartLayout bars;
    bars.size = size;
    bars.font = QApplication::font();
    bars.font.setPixelSize(kSmallestTextPixels);
    // The label lists, the header and the title stay empty in this layout, so the plot can take
    // the whole picture but for the margin.
    bars.plot = QRect(QPoint(kMargin, kMargin), QPoint(size.width() - kMargin - 1, size.height() - kMargin - 1));
    const Range range = temperatureRange(drawing);
    bars.lowTemperature = range.low;
    // draw divides by the temperature span, so a range of no width is stretched by one degree.
    bars.highTemperature = range.high > range.low ? range.high : range.low + 1.0;
    bars.topShare = largestShare(drawing);
    return bars;
}

QImage draw(const ReportChartDrawing& drawing)
{
    if (drawing.points.isEmpty())
        return QImage();
    const ChartLayout layout = layOut(drawing);
    QImage image(layout.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(chartappearance::viewBackground());
    QPainter painter(&image);
    // Without smoothing, the bars and one-pixel axis lines keep hard edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(layout.font);

    const QRect& plot = layout.plot;
    const double temperatureSpan = layout.highTemperature - layout.lowTemperature;
    // Maps a display temperature to a pixel column. On an axis from 15 to 45 with the plot
    // starting at 34 and 362 wide, 30 lies at 34 + 181 = 215.
    const auto xOf = [&](double displayTemperature) {
        return plot.left() + (displayTemperature - layout.lowTemperature) / temperatureSpan * plot.width();
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(histogrambars::barColour());
    for (const histogrambars::Bar& bar : histogrambars::barsOf(drawing.points, drawing.temperatureUnit)) {
        // Empty bars have to be skipped here, because the one-pixel minimum below would make them
        // visible.
        if (bar.share <= 0.0)
            continue;
        const double left = xOf(bar.lowTemperature);
        const double right = xOf(bar.highTemperature);
        const double barHeight = bar.share / layout.topShare * plot.height();
        // A bar of a few pixels still shows as one.
        const double shownWidth = std::max(1.0, right - left);
        const double shownHeight = std::max(1.0, barHeight);
        // plot.bottom() is the last row inside the plot, so the bar's lower edge is one further
        // down and bars of every height stand on the same line.
        painter.drawRect(QRectF(left, plot.bottom() + 1 - shownHeight, shownWidth, shownHeight));
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(chartappearance::textColour());
    // The axes are drawn after the bars, which would otherwise cover the line along the plot's
    // bottom row.
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (const PlacedText& label : layout.temperatureLabels)
        painter.drawText(label.rect, Qt::AlignCenter, label.text);
    for (const int x : layout.temperatureTicks)
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + kTickLength);
    for (const PlacedText& label : layout.shareLabels) {
        painter.drawText(label.rect, Qt::AlignRight | Qt::AlignVCenter, label.text);
        // The layout keeps no tick list for shares; their labels are never shifted, so the middle
        // of each rect gives the tick's row.
        const int y = label.rect.center().y();
        painter.drawLine(plot.left() - kTickLength, y, plot.left(), y);
    }
    for (const PlacedText& item : layout.header)
        painter.drawText(item.rect, Qt::AlignLeft | Qt::AlignVCenter, item.text);
    if (!layout.axisTitle.text.isEmpty())
        painter.drawText(layout.axisTitle.rect, Qt::AlignCenter, layout.axisTitle.text);
    return image;
}

} // namespace reporthistogram
