// The image page's histogram in the main window: a rectangle and a line drawn on a radiometric JPEG
// show bars that hold every pixel of the object, each bar the pixels of its tenths of a degree up to
// the next bar's as the still-image library reads them from the file, and the same bars as the
// report's histogram of the same object.

#include "AnalysePageInWindow.h"

#include "Common/UnitFormat.h"
#include "ReportDocument/ReportImageRendering.h"
#include "UI/Common/HistogramWidget.h"

#include "OrvelImageAnalysis.h"

#include <QFile>
#include <QLabel>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>

#include <algorithm>
#include <cmath>
#include <vector>

using analysepageinwindow::writeWidePicture;

namespace analysepagehistogramtest {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The picture's temperatures as the still-image library reads them from its file, row by row.
std::vector<float> libraryTemperatures(const QString& path)
{
    std::vector<float> temperatures(size_t(kWidth) * size_t(kHeight), 0.0f);
    const QByteArray name = QFile::encodeName(path);
    void* opened = OpenInfraredImage(name.constData());
    EXPECT_NE(opened, nullptr) << path.toStdString();
    if (opened == nullptr)
        return {};
    const auto handle = reinterpret_cast<uint64_t>(opened);
    EXPECT_EQ(GetImageTemperature(handle, temperatures.data()), 0);
    CloseInfraredImage(handle);
    return temperatures;
}

// The heights of the bars the chart draws, in percent.
std::vector<double> shownBars(QtCharts::QChartView* chart)
{
    std::vector<double> bars;
    const QList<QtCharts::QAbstractSeries*> series = chart->chart()->series();
    EXPECT_EQ(series.size(), 1);
    if (series.size() != 1)
        return bars;
    const auto* barSeries = qobject_cast<QtCharts::QBarSeries*>(series.first());
    EXPECT_NE(barSeries, nullptr);
    if (barSeries == nullptr || barSeries->count() != 1)
        return bars;
    const QtCharts::QBarSet* set = barSeries->barSets().first();
    for (int index = 0; index < set->count(); ++index)
        bars.push_back(set->at(index));
    return bars;
}

} // namespace analysepagehistogramtest

class AnalysePageHistogramTest : public AnalysePageInWindowFixture {};

TEST_F(AnalysePageHistogramTest, TheBarsHoldEveryPixelAndEqualTheReportsHistogram)
{
    using namespace analysepagehistogramtest;
    openThroughThePage(writeWidePicture(m_dir, "IRI_20240705_100000.jpg"));
    const std::vector<float> library = libraryTemperatures(picture()->getFilePath());
    ASSERT_EQ(library.size(), size_t(kWidth) * size_t(kHeight));

    const struct {
        const char* tool;
        const char* name;
        QPoint from;
        QPoint to;
        QRect pixels; // what the object covers
    } objects[] = {
        {"btnToolRect", "R1", {180, 50}, {270, 120}, QRect(QPoint(180, 50), QPoint(270, 120))},
        {"btnToolSLine", "L1", {100, 84}, {250, 84}, QRect(QPoint(100, 84), QPoint(250, 84))},
    };
    auto* chart = find<HistogramWidget>("histogramWidget");
    ASSERT_NE(chart, nullptr);
    for (const auto& object : objects) {
        SCOPED_TRACE(object.name);
        chooseTool(object.tool);
        dragOnCanvas(object.from, object.to);
        settle();
        ASSERT_NE(item(object.name), nullptr);
        if (!find<QWidget>("histogramFrame")->isVisible()) {
            QTest::mouseClick(find<QPushButton>("btnHistogram"), Qt::LeftButton);
            settle();
        }
        ASSERT_EQ(find<QLabel>("labelHObject")->text(), QString::fromLatin1(object.name) + QLatin1Char(':'));
        const std::vector<double> bars = shownBars(chart);

        // The report's histogram of the same object.
        const qint64 id = idOf(object.name);
        ReportChartDrawing report;
        ASSERT_TRUE(reportrendering::histogramDrawing(*picture(), id, QString::fromLatin1(object.name), &report));
        ASSERT_EQ(bars.size(), size_t(report.points.size()));
        ASSERT_GT(bars.size(), 40u) << "wide enough to be grouped";
        ASSERT_LE(bars.size(), 50u);

        // Each bar from the library's temperatures: the pixels whose tenth lies from its own
        // temperature up to the next bar's.
        std::vector<int> keys;
        for (int y = object.pixels.top(); y <= object.pixels.bottom(); ++y)
            for (int x = object.pixels.left(); x <= object.pixels.right(); ++x)
                keys.push_back(int(roundToOneDecimal(library.at(size_t(y) * kWidth + size_t(x))) * 10.0f));
        ASSERT_EQ(keys.size(), size_t(object.pixels.width()) * size_t(object.pixels.height()));
        double total = 0.0;
        for (size_t bar = 0; bar < bars.size(); ++bar) {
            const int from = int(std::lround(report.points.at(int(bar)).x() * 10.0));
            const int to =
                bar + 1 < bars.size() ? int(std::lround(report.points.at(int(bar) + 1).x() * 10.0)) : from + 1;
            const auto pixels =
                std::count_if(keys.begin(), keys.end(), [&](int key) { return key >= from && key < to; });
            EXPECT_NEAR(bars[bar], double(pixels) * 100.0 / double(keys.size()), 1e-9) << bar;
            EXPECT_DOUBLE_EQ(bars[bar], report.points.at(int(bar)).y()) << bar;
            total += bars[bar];
        }
        EXPECT_NEAR(total, 100.0, 1e-9) << "every pixel counted";
    }
}
