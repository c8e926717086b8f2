/*
 * Checks the histogram and profile panels by rendering them off screen and by reading their
 * labels. The rendering tests fill a panel with a series, made-up points and one measured object,
 * grab it without showing it, and count pixels in the chart's and the name label's rectangles.
 * Counts are compared with generous lower bounds, so small shifts in layout or font do not matter.
 * The last test skips drawing and compares label texts for several units and precisions on both
 * panels.
 */
#include "UI/Common/CustomChartWidget.h"
#include "UI/Common/DiagramImage.h"
#include "UI/Common/HistogramBars.h"
#include "UI/Common/HistogramImage.h"
#include "UI/Common/HistogramWidget.h"

#include "AnalyseTestRecords.h"
#include "AppTestSupport.h"
#include "Common/TranslateKey.h"

#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <limits>

using namespace QtCharts;

namespace {

// How many pixels of the area have exactly the colour.
int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
    // QRect's bottom and right are inclusive, so the loops use <= to cover the whole area; an
    // empty rectangle counts 0.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // QColor::rgb() always reports full opacity, so alpha plays no part in the comparison.
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
        }
    }
    return count;
}

// How many pixels of the area differ from the colour of its top left pixel.
int countInk(const QImage& image, const QRect& area)
{
    // The area must lie inside the image and its top left pixel must be background. If text
    // covered that corner, the count would be of the background instead.
    const QRgb ground = image.pixel(area.topLeft());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != ground)
                ++count;
        }
    }
    return count;
}

// Forty points from 20.0 to 29.75 in steps of 0.25 with heights 1 to 10, so all of them fall
// inside the 20 to 30 range the histogram test sets.
QList<QPointF> histogramPoints()
{
    QList<QPointF> points;
    for (int i = 0; i < 40; ++i)
        points.append(QPointF(20.0 + i * 0.25, 1.0 + (i % 10)));
    return points;
}

// Thirty points at x 0 to 29 with values 22 to 28, matching the axis range and the extremes the
// profile test passes along with them.
QList<QPointF> profilePoints()
{
    QList<QPointF> points;
    for (int i = 0; i < 30; ++i)
        points.append(QPointF(i, 22.0 + (i % 7)));
    return points;
}

} // namespace

TEST(PanelsTest, AHistogramPanelGrabbedWithoutShowingHasItsLabelsAndBars)
{
    HistogramImage panel;
    const int index = panel.addSeries(QColor(255, 0, 0));
    // The first added series gets index 1, not 0, and the data must be set under the index
    // returned.
    EXPECT_EQ(index, 1);
    panel.setTempRange(20.0f, 30.0f);
    panel.setPrecisionLevel(1);
    panel.setPrecisionUnit(1);
    panel.setTempUnit(0);
    panel.setHistogramData(index, histogramPoints());
    panel.setObjectTemp("R1", measureTempRecord(29.8f, 20.1f, 24.3f), 0, 1);

    // Grabbing renders the panel and its children without a window, so anything laid out only on
    // showing would be missing from the picture.
    const QImage picture = panel.grab().toImage();
    EXPECT_FALSE(panel.isVisible());
    ASSERT_EQ(picture.size(), QSize(400, 300));

    auto* chart = panel.findChild<HistogramWidget*>("histogramWidget");
    ASSERT_NE(chart, nullptr);
    // The chart sits inside a container, so its geometry is relative to that parent and has to be
    // moved into the panel's coordinates, which are the picture's.
    const QRect chartArea = chart->geometry().translated(chart->parentWidget()->mapTo(&panel, QPoint(0, 0)));
    EXPECT_GT(chartArea.height(), 150);
    EXPECT_GT(countColour(picture, chartArea, QColor(83, 83, 83)), chartArea.width() * chartArea.height() / 4);
    EXPECT_GT(countColour(picture, chartArea, histogrambars::barColour()), 200) << "the bars are drawn";

    auto* name = panel.findChild<QLabel*>("labelHObject");
    EXPECT_GT(countInk(picture, name->geometry()), 10) << "the name is drawn";
    EXPECT_EQ(name->text(), "R1:");
}

TEST(PanelsTest, AProfilePanelGrabbedWithoutShowingHasItsLabelsAndLine)
{
    DiagramImage panel;
    const int index = panel.addSeries(QColor(255, 0, 0));
    panel.setSeriesPointsVisible(index, false);
    panel.setAxisXRange(CustomChartWidget::AxisXValue, 0, 29);
    // Thirty ticks make 29 intervals over 0 to 29, one tick for each whole x.
    panel.setAxisXTickCount(30);
    panel.setTempUnit(0);
    panel.setDiagramData(index, 0, 28.0f, 22.0f, profilePoints());
    panel.setObjectTemp("L1", measureTempRecord(28.0f, 22.0f, 25.0f), 0, 1);

    const QImage picture = panel.grab().toImage();
    ASSERT_EQ(picture.size(), QSize(368, 274));
    auto* chart = panel.findChild<CustomChartWidget*>("graphicsViewDiagram");
    ASSERT_NE(chart, nullptr);
    const QRect chartArea = chart->geometry();
    EXPECT_GT(chartArea.height(), 150);
    EXPECT_GT(countColour(picture, chartArea, QColor(83, 83, 83)), chartArea.width() * chartArea.height() / 4);
    // Only exact red counts, so blended pixels at the line's edges are left out.
    EXPECT_GT(countColour(picture, chartArea, QColor(255, 0, 0)), 100) << "the profile is drawn";
    EXPECT_GT(countInk(picture, panel.findChild<QLabel*>("labelDObject")->geometry()), 10);
}

TEST(PanelsTest, TheLabelsShowNamePlainlyAndTemperaturesInUnitAndPrecision)
{
    const QString celsius = translateKey("PUBLIC_TEMP_UNIT_CELSIUS");
    const QString fahrenheit = translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT");
    struct Case {
        int unit;
        int precision;
        float maxT;
        QStringList values; // maximum, minimum, average
    };
    const float noValue = std::numeric_limits<float>::quiet_NaN();
    // Halves round up here: 24.5 shows as 25 without decimals. In Fahrenheit 31.6 is 88.88 and
    // shows as 88.9. A NaN maximum gives an empty text without a unit, while the other two values
    // still show.
    const Case cases[] = {
        {0, 0, 31.6f, {"32" + celsius, "20" + celsius, "25" + celsius}},
        {0, 1, 31.6f, {"31.6" + celsius, "20.2" + celsius, "24.5" + celsius}},
        {2, 1, 31.6f, {"88.9" + fahrenheit, "68.4" + fahrenheit, "76.1" + fahrenheit}},
        {0, 1, noValue, {"", "20.2" + celsius, "24.5" + celsius}},
    };
    for (const Case& c : cases) {
        HistogramImage histogram;
        DiagramImage profile;
        histogram.setObjectTemp("<b>x</b>", measureTempRecord(c.maxT, 20.2f, 24.5f), c.unit, c.precision);
        profile.setObjectTemp("<b>x</b>", measureTempRecord(c.maxT, 20.2f, 24.5f), c.unit, c.precision);
        for (QWidget* panel : {static_cast<QWidget*>(&histogram), static_cast<QWidget*>(&profile)}) {
            // Both panels name their labels alike except for this prefix, which lets one loop body
            // check them both.
            const QString prefix = panel == &histogram ? "labelH" : "labelD";
            auto* name = panel->findChild<QLabel*>(prefix + "Object");
            EXPECT_EQ(name->text(), "<b>x</b>:");
            EXPECT_EQ(name->textFormat(), Qt::PlainText) << "names from files are never rich text";
            EXPECT_EQ(panel->findChild<QLabel*>(prefix + "MaxValue")->text(), c.values.at(0)) << c.unit << c.precision;
            EXPECT_EQ(panel->findChild<QLabel*>(prefix + "MinValue")->text(), c.values.at(1)) << c.unit << c.precision;
            EXPECT_EQ(panel->findChild<QLabel*>(prefix + "AvgValue")->text(), c.values.at(2)) << c.unit << c.precision;
            EXPECT_EQ(panel->findChild<QLabel*>(prefix + "TempMax")->text(),
                      translateKey("IMAGE_ANALYSE_SHOW_HIGH") + ":");
            EXPECT_EQ(panel->findChild<QLabel*>(prefix + "TempAvg")->text(),
                      translateKey("IMAGE_ANALYSE_SHOW_AVERAGE") + ":");
        }
    }
}
