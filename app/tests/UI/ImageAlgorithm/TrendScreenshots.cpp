// Takes screenshots of the temperature trend page as a user sees it, with the program's fonts,
// style sheet and English texts, on grid pictures made by testsupport's writer: the tiles with six
// pictures, a rectangle drawn on the canvas with the outline found in it, and the chart in capture
// time order with the value panel under the mouse. Without a size the algorithm page stands alone at
// 1200 x 800; with one (the program's default and smallest is 1280x720) it is shown in the main
// window of that size, on a settings database in a temporary home. Run by hand under a display
// (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_trend_screenshots <folder> [WxH]

#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/CustomChartWidget.h"
#include "UI/ImageAlgorithm/ImageAlgorithmPage.h"
#include "UI/ImageAlgorithm/ImageTrendAnalyzePage.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"
#include "UI/ImageAlgorithm/imageAlogorithmPaintWidget.h"
#include "UI/MainWindow/MainWindow.h"

#include "ScreenshotSupport.h"
#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QtCharts/QChart>

#include <cmath>
#include <cstdio>
#include <memory>

namespace trendscreenshots {

const QRect kAlonePage(40, 40, 1200, 800);
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// A joint that warms up over the weeks, on a gentle gradient; one picture a week.
QString writePicture(const calorix::testsupport::TempDir& folder, int week)
{
    calorix::testsupport::GridPictureRecipe recipe;
    recipe.width = kWidth;
    recipe.height = kHeight;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double joint =
                (30.0 + 6.0 * week) * std::exp(-(std::pow((x - 150.0) / 30.0, 2) + std::pow((y - 110.0) / 24.0, 2)));
            recipe.temperatures.push_back(float(18.0 + 0.02 * x + 0.01 * y + joint));
        }
    }
    recipe.captureTime = QStringLiteral("202405%1").arg(1 + 5 * week, 2, 10, QLatin1Char('0')).toLatin1() + "093000";
    return calorix::testsupport::writeGridPicture(folder, "IRI_week" + std::to_string(week) + ".jpg", recipe);
}

QPixmap rendering(const QString& path)
{
    InfraredImage picture;
    picture.setFilePath(path);
    if (!picture.openImage())
        return QPixmap();
    const QPixmap shown = QPixmap::fromImage(picture.getIrImage());
    picture.closeImage();
    return shown;
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& position)
{
    QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace trendscreenshots

int main(int argc, char** argv)
{
    using namespace trendscreenshots;
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> [WxH]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    const QStringList size = argc == 3 ? QString::fromLatin1(argv[2]).split(QLatin1Char('x')) : QStringList();
    calorix::testsupport::TempDir pictures;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(pictures.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(pictures.filePath("config")));
    setUpProgramLook();
    LoadPaletteData::instance()->loadPalettes();
    bool ok = true;

    // The trend tool inside the image algorithm page, alone or in the main window.
    std::unique_ptr<ScreenshotBackdrop> backdrop;
    std::unique_ptr<ImageAlgorithmPage> alone;
    std::unique_ptr<MainWindow> window;
    ImageAlgorithmPage* algorithms = nullptr;
    QRect shotArea = kAlonePage;
    if (size.size() == 2) {
        if (!SettingsDatabase::openDatabase() || !SettingsDatabase::initAllTables())
            return 1;
        ConfigInfo::instance().setGeometry(QSize(size.at(0).toInt(), size.at(1).toInt()));
        window = std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return 1;
        window->findChild<QPushButton*>(QStringLiteral("btnImageAlgorithm"))->click();
        algorithms = window->findChild<ImageAlgorithmPage*>();
        shotArea = window->geometry();
    } else {
        TableCommonSetting::loadDefaultRows();
        backdrop = std::make_unique<ScreenshotBackdrop>(shotArea.adjusted(-40, -40, 40, 40),
                                                        QStringLiteral("rgb(51, 51, 51)"));
        alone = std::make_unique<ImageAlgorithmPage>();
        alone->setGeometry(shotArea);
        alone->show();
        if (!QTest::qWaitForWindowExposed(alone.get()))
            return 1;
        algorithms = alone.get();
    }
    if (!algorithms)
        return 1;
    algorithms->findChild<QPushButton*>(QStringLiteral("btnTrendAnalyse"))->click();
    auto& page = *qobject_cast<ImageTrendAnalyzePage*>(algorithms->toolStack()->widget(2));
    for (int week = 0; week < 6; ++week) {
        const QString path = writePicture(pictures, week);
        bool enabled = true;
        page.onJudgeDropEnable(path, enabled);
        auto* tile = page.findChild<MyDragFrame*>(QStringLiteral("imageFrame%1").arg(week + 1));
        const QPixmap shown = rendering(path);
        tile->setImage(path, shown, shown, {});
    }
    page.findChild<QRadioButton*>(QStringLiteral("radioBPreciseMode"))->click();
    QTest::qWait(200);
    ok = saveScreen(shotArea, folder.filePath(QStringLiteral("trend_tiles.png"))) && ok;

    // The third picture on the canvas with a rectangle around the joint.
    auto* third = page.findChild<MyDragFrame*>(QStringLiteral("imageFrame3"));
    page.onDoubleClickPaintWidget(third, third->getOriginalImage(), {});
    auto* canvas = page.findChild<imageAlogorithmPaintWidget*>(QStringLiteral("imagePaintWidget"));
    QSignalSpy region(&page, &ImageTrendAnalyzePage::sigCalRegionTempFinished);
    sendMouse(canvas, QEvent::MouseButtonPress, QPoint(90, 60));
    sendMouse(canvas, QEvent::MouseMove, QPoint(150, 110));
    sendMouse(canvas, QEvent::MouseMove, QPoint(215, 165));
    sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(215, 165));
    if (region.isEmpty() && !region.wait(20000))
        return 1;
    QTest::qWait(200);
    ok = saveScreen(shotArea, folder.filePath(QStringLiteral("trend_canvas_outlines.png"))) && ok;
    page.onReturnImage();
    QTest::qWait(200);
    ok = saveScreen(shotArea, folder.filePath(QStringLiteral("trend_tile_outline.png"))) && ok;

    // The chart in capture-time order with the value panel over the fourth week.
    page.findChild<QCheckBox*>(QStringLiteral("checkBDateSore"))->click();
    QSignalSpy generated(&page, &ImageTrendAnalyzePage::sigImageTrendCalFinished);
    page.onGenerateTrend();
    if (generated.isEmpty() && !generated.wait(60000))
        return 1;
    QTest::qWait(300);
    auto* chart = page.findChild<CustomChartWidget*>(QStringLiteral("tempChartView"));
    const QPointF point = page.trendPoints(0).value(3).point;
    const QPointF inChart = chart->chart()->mapToPosition(point, chart->chart()->series().first());
    chart->updateDataWatch(chart->mapFromScene(chart->chart()->mapToScene(inChart)));
    QTest::qWait(200);
    ok = saveScreen(shotArea, folder.filePath(QStringLiteral("trend_chart_panel.png"))) && ok;
    return ok ? 0 : 1;
}
