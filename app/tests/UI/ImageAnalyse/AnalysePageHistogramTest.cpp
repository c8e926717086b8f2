// The image page's histogram in the main window: a line, an ellipse and a rectangle drawn on a
// radiometric JPEG, and the rectangle again after an emissivity change. Each drawn bar stands on the
// chart's temperature scale over the tenths of a degree whose pixels it holds, as the still-image
// library reads the pixels' temperatures from the file, its height their share; a click on it names
// the temperature its left edge stands at. The report's histogram of the object has the same bars.

#include "AnalysePageInWindow.h"

#include "Common/UnitFormat.h"
#include "HistogramChartReading.h"
#include "ReportDocument/ReportImageRendering.h"
#include "UI/Common/HistogramWidget.h"

#include "OrvelImageAnalysis.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using analysepageinwindow::writeWidePicture;

namespace analysepagehistogramtest {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// The page's reduced histogram.
constexpr int kMostBars = 50;

// The picture's temperatures as the still-image library reads them from its file, row by row, at
// the file's own parameters but for the emissivity given (hundredths; 0 keeps the file's).
std::vector<float> libraryTemperatures(const QString& path, int emissivityHundredths = 0)
{
    std::vector<float> temperatures(size_t(kWidth) * size_t(kHeight), 0.0f);
    const QByteArray name = QFile::encodeName(path);
    void* opened = OpenInfraredImage(name.constData());
    EXPECT_NE(opened, nullptr) << path.toStdString();
    if (opened == nullptr)
        return {};
    const auto handle = reinterpret_cast<uint64_t>(opened);
    if (emissivityHundredths == 0) {
        EXPECT_EQ(GetImageTemperature(handle, temperatures.data()), 0);
    } else {
        calorix::ImageMeasureParam measure{};
        EXPECT_EQ(GetImageMeasureParam(handle, &measure), 0);
        EXPECT_EQ(GetAdvancedImageTemperature(handle, temperatures.data(), float(emissivityHundredths) / 100.0f,
                                              float(measure.distanceTenths) / 10.0f, measure.humidityPercent,
                                              float(measure.reflectedTenths) / 10.0f),
                  0);
    }
    CloseInfraredImage(handle);
    return temperatures;
}

// A pixel's tenth of a degree, as a histogram keys it.
int tenthsOf(float celsius)
{
    return int(roundToOneDecimal(celsius) * 10.0f);
}

// The tenths [first, end) whose pixels one bar holds, and their share in percent.
struct Group {
    int first = 0;
    int end = 0;
    double share = 0.0;
};

// The histogram of the keys from the lowest to the highest, reduced to at most kMostBars groups: one
// starting at the lowest tenth, one at every step-th after it, and the highest tenth alone, the step
// being the smallest from 2 that leaves at most kMostBars - 2 steps.
std::vector<Group> groupsOf(const std::vector<int>& keys)
{
    const auto [lowest, highest] = std::minmax_element(keys.begin(), keys.end());
    const int tenths = *highest - *lowest + 1;
    int step = 1;
    if (tenths > kMostBars) {
        step = 2;
        while (tenths / step > kMostBars - 2)
            ++step;
    }
    std::vector<int> starts;
    for (int offset = 0; offset < tenths - 1; offset += step)
        starts.push_back(*lowest + offset);
    starts.push_back(*highest);
    std::vector<Group> groups;
    for (size_t index = 0; index < starts.size(); ++index) {
        const int end = index + 1 < starts.size() ? starts[index + 1] : *highest + 1;
        const auto pixels =
            std::count_if(keys.begin(), keys.end(), [&](int key) { return key >= starts[index] && key < end; });
        groups.push_back({starts[index], end, double(pixels) * 100.0 / double(keys.size())});
    }
    return groups;
}

// The temperature and the share a bar's tooltip names.
bool readTooltip(const QString& text, double* celsius, double* share, int* shareDecimals)
{
    static const QRegularExpression pattern(QStringLiteral(":\\s*(-?\\d+\\.\\d)[^(]*\\((\\d+(?:\\.(\\d+))?)%\\)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    *celsius = match.captured(1).toDouble();
    *share = match.captured(2).toDouble();
    *shareDecimals = match.captured(3).size();
    return true;
}

} // namespace analysepagehistogramtest

class AnalysePageHistogramTest : public AnalysePageInWindowFixture {
protected:
    // Draws an object with the tool and shows its histogram; the new object's name.
    QString drawAndShow(const char* tool, const QPoint& from, const QPoint& to)
    {
        std::set<QString> before;
        for (GraphicsItem* object : canvas()->graphicsScene()->graphicsItems())
            before.insert(object->getName());
        chooseTool(tool);
        dragOnCanvas(from, to);
        settle();
        QString added;
        for (GraphicsItem* object : canvas()->graphicsScene()->graphicsItems()) {
            if (before.count(object->getName()) == 0)
                added = object->getName();
        }
        if (!find<QWidget>("histogramFrame")->isVisible()) {
            QTest::mouseClick(find<QPushButton>("btnHistogram"), Qt::LeftButton);
            settle();
        }
        return added;
    }

    // The shown histogram is the object's, every pixel of it in its bars, each bar over its tenths.
    void expectBarsOverTheirPixels(const QString& name, const std::vector<float>& library)
    {
        using namespace analysepagehistogramtest;
        using namespace calorix::apptest;
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(find<QLabel>("labelHObject")->text(), name + QLatin1Char(':'));
        const qint64 id = idOf(name);
        QList<AnalysePointTemp> shape;
        ASSERT_TRUE(picture()->getAnalyserTempMatrix(id, shape));
        ASSERT_GT(shape.size(), 100);
        std::vector<int> keys;
        for (const AnalysePointTemp& pixel : shape)
            keys.push_back(tenthsOf(library.at(size_t(pixel.point.y()) * kWidth + size_t(pixel.point.x()))));
        const Analyser_T record = picture()->getAnalysers().value(id);
        EXPECT_EQ(*std::min_element(keys.begin(), keys.end()), record.minTenths);
        EXPECT_EQ(*std::max_element(keys.begin(), keys.end()), record.maxTenths);
        const std::vector<Group> groups = groupsOf(keys);
        ASSERT_GT(groups.size(), 40u) << "wide enough to be grouped";

        // The report's histogram holds the same groups.
        ReportChartDrawing report;
        ASSERT_TRUE(reportrendering::histogramDrawing(*picture(), id, name, &report));
        ASSERT_EQ(size_t(report.points.size()), groups.size());
        for (size_t index = 0; index < groups.size(); ++index) {
            EXPECT_NEAR(report.points.at(int(index)).x(), groups[index].first / 10.0, 1e-6) << index;
            EXPECT_NEAR(report.points.at(int(index)).y(), groups[index].share, 1e-9) << index;
        }

        // The page's bars, read off the chart.
        auto* chart = find<HistogramWidget>("histogramWidget");
        ASSERT_NE(chart, nullptr);
        layOutChart(*chart);
        const AxisReading temperatures = readTemperatureAxis(*chart);
        const AxisReading shares = readShareAxis(*chart);
        ASSERT_TRUE(temperatures.isRead && shares.isRead);
        std::vector<Group> shown;
        double largestShare = 0.0;
        for (const Group& group : groups) {
            if (group.share > 0.0)
                shown.push_back(group);
            largestShare = std::max(largestShare, group.share);
        }
        const QVector<QRectF> bars = drawnBars(*chart);
        ASSERT_EQ(size_t(bars.size()), shown.size());
        const double tallest = std::max_element(bars.begin(), bars.end(), [](const QRectF& a, const QRectF& b) {
                                   return a.height() < b.height();
                               })->height();
        for (size_t index = 0; index < shown.size(); ++index) {
            const QRectF& bar = bars.at(int(index));
            const Group& group = shown[index];
            SCOPED_TRACE(group.first);
            EXPECT_NEAR(bar.left(), temperatures.positionOf(group.first / 10.0), 1.0);
            // A bar narrower than a pixel is drawn one pixel wide.
            EXPECT_NEAR(bar.right(), std::max(temperatures.positionOf(group.end / 10.0), bar.left() + 1.0), 1.0);
            EXPECT_NEAR(bar.bottom(), shares.positionOf(0.0), 1.0);
            EXPECT_NEAR(bar.height(), std::max(1.0, tallest * group.share / largestShare), 1.0);

            // A click on it names the tenth its left edge stands at, and the share it holds.
            QTest::mousePress(chart->viewport(), Qt::LeftButton, Qt::NoModifier, chart->mapFromScene(bar.center()));
            QTest::mouseRelease(chart->viewport(), Qt::LeftButton, Qt::NoModifier, chart->mapFromScene(bar.center()));
            EXPECT_TRUE(QToolTip::isVisible());
            double celsius = 0.0;
            double share = 0.0;
            int decimals = 0;
            ASSERT_TRUE(readTooltip(QToolTip::text(), &celsius, &share, &decimals)) << QToolTip::text().toStdString();
            EXPECT_NEAR(celsius, group.first / 10.0, 1e-9);
            EXPECT_NEAR(share, group.share, 0.5 * std::pow(10.0, -decimals) + 1e-9);
            QToolTip::hideText();
        }
    }
};

TEST_F(AnalysePageHistogramTest, EachBarStandsOverTheTemperaturesOfThePixelsItHolds)
{
    using namespace analysepagehistogramtest;
    const QString path = writeWidePicture(m_dir, "IRI_20240705_100000.jpg");
    openThroughThePage(path);
    const std::vector<float> library = libraryTemperatures(picture()->getFilePath());
    ASSERT_EQ(library.size(), size_t(kWidth) * size_t(kHeight));

    const struct {
        const char* tool;
        QPoint from;
        QPoint to;
    } objects[] = {
        {"btnToolSLine", {100, 84}, {250, 84}},
        {"btnToolEllipse", {150, 40}, {300, 130}},
        {"btnToolRect", {180, 50}, {270, 120}},
    };
    QString last;
    for (const auto& object : objects) {
        last = drawAndShow(object.tool, object.from, object.to);
        ASSERT_FALSE(last.isEmpty()) << object.tool;
        expectBarsOverTheirPixels(last, library);
    }

    chooseEmissivity(70);
    const std::vector<float> changed = libraryTemperatures(path, 70);
    ASSERT_EQ(changed.size(), library.size());
    ASSERT_GT(changed.at(size_t(84) * kWidth + 224), library.at(size_t(84) * kWidth + 224) + 5.0f);
    expectBarsOverTheirPixels(last, changed);
}
