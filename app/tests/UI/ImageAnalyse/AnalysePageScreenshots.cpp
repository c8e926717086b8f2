// Takes screenshots of the image analysis page in the window the program starts with, as a user
// works with it: the empty page; a grid picture opened through an analysis request; a rectangle and
// a line drawn with the mouse; the palette chooser open and another palette picked; the chart panel
// with histogram, profile and object table; a picture with an isotherm; the two other file kinds; a
// batch of four in the grid, one of them shown alone and the grid again (both by double-clicks on
// the canvases); the page in the smallest window; the side panels folded into their strips; the
// picture saved, left and entered again. Run by hand under a display, for a person to look at
// (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_analyse_page_screenshots <folder>
// With --grab-root <file> it only saves the whole screen (for a look at the real program running on
// the same display).

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseView.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageChart.h"
#include "UI/ImageAnalyse/PaletteCheckWidget.h"
#include "UI/ImageAnalyse/PalettePreviewWidget.h"

#include "AnalyseScenes.h"
#include "ScreenshotSupport.h"
#include "calorix/testsupport/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <string>

using namespace analysescenes;

namespace {

void click(QWidget* root, const char* objectName)
{
    if (auto* button = root->findChild<QAbstractButton*>(QString::fromLatin1(objectName)))
        QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(100);
}

bool shoot(QWidget* window, const QDir& folder, const char* name)
{
    QTest::qWait(250);
    return saveScreen(window->frameGeometry(), folder.filePath(QString::fromLatin1(name)));
}

// The chart panel filled as the picture widget's workers fill it, from the stored objects.
void showCharts(ImageAnalysePage* page, InfraredImage* picture)
{
    ImageChart* chart = page->chart();
    const QMap<qint64, Analyser_T> objects = picture->getAnalysers();
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        IMAGE_MEASURE_TEMP_PARAM temps;
        picture->getAnalyserTemperature(it.key(), temps);
        QList<QPointF> points;
        if (it.value().analyserType == 2 && picture->getHistogram(it.key(), false, points))
            chart->setHistogramInfo(it.value().name, temps.minTemperature, temps.maxTemperature,
                                    temps.avgTemperature, points);
        if (it.value().analyserType == 4 && picture->getDiagram(it.key(), false, points)) {
            chart->setDiagramInfo(it.value().name, temps.minTemperature, temps.maxTemperature, temps.avgTemperature,
                                  points);
            QList<AnalysePointTemp> temperatures;
            if (picture->getDiagramPointTemps(temperatures))
                chart->onSetTempArray(temperatures);
        }
    }
    const IMAGE_MEASURE_TEMP_PARAM whole = picture->getMeasureTempParam();
    page->onSetTempRange(whole.maxTemperature, whole.minTemperature);
    page->onSetTableItem(picture->getAnalysers());
    page->onUpdateImageChart(true, true, true);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--grab-root") {
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        return screen.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder> | --grab-root <file>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    calorix::testsupport::TempDir pictures;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(pictures.filePath("data")));
    setUpProgramLook();
    TableCommonSetting::loadDefaultRows();
    LoadPaletteData::instance()->loadPalettes();

    const QString grid = writeGridScene(pictures, "IRI_20240301_101500.jpg", 0);
    const QString isotherm = writeGridScene(pictures, "IRI_20240301_101600.jpg", 3);
    const QString jpeg = writeRadiometricScene(pictures, "IRI_20240301_101700.jpg");
    const QString protobuf = writeProtobufScene(pictures, "IRI_20240301_101900.jpg");
    bool ok = true;

    MainWindow window;
    window.move(40, 40);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "window not exposed in time\n");
    ImageAnalysePage* page = window.findChild<ImageAnalysePage*>();
    ImageAnalyseWidget* single = page->singleWidget();
    ok = shoot(&window, folder, "page_empty.png") && ok;

    emit ImageManagement::instance()->sigImageSingleAnalysis(registeredUid(grid), false);
    hoverCanvas(single->infraredView(), QPoint(245, 230));
    ok = shoot(&window, folder, "page_grid_opened.png") && ok;

    click(page, "btnToolRect");
    dragOnCanvas(single->infraredView(), QPoint(400, 60), QPoint(560, 200));
    click(page, "btnToolSLine");
    dragOnCanvas(single->infraredView(), QPoint(40, 470), QPoint(600, 440));
    click(page, "btnToolSelect");
    ok = shoot(&window, folder, "page_objects_drawn.png") && ok;

    // The chooser is a pop-up: shot while it is open, then a tile picked in it.
    auto* palette = page->findChild<QToolButton*>(QStringLiteral("toolFakeColor"));
    QTimer::singleShot(400, [&] {
        ok = saveScreen(window.frameGeometry().united(page->paletteMenu()->geometry()),
                        folder.filePath(QStringLiteral("page_palette_popup.png"))) &&
             ok;
        const QList<PaletteCheckWidget*> tiles = page->palettePreview()->tiles();
        if (tiles.size() > 7)
            QTest::mouseClick(tiles.at(7), Qt::LeftButton);
        page->paletteMenu()->close();
    });
    palette->showMenu();
    ok = shoot(&window, folder, "page_palette_changed.png") && ok;

    showCharts(page, single->picture());
    ok = shoot(&window, folder, "page_charts.png") && ok;

    single->onSavePic();
    page->leavePage();
    page->enterPage();
    ok = shoot(&window, folder, "page_saved_left_entered.png") && ok;

    emit ImageManagement::instance()->sigImageSingleAnalysis(registeredUid(isotherm), false);
    ok = shoot(&window, folder, "page_isotherm.png") && ok;
    emit ImageManagement::instance()->sigImageSingleAnalysis(registeredUid(jpeg), false);
    ok = shoot(&window, folder, "page_radiometric_jpeg.png") && ok;
    emit ImageManagement::instance()->sigImageSingleAnalysis(registeredUid(protobuf), false);
    ok = shoot(&window, folder, "page_protobuf.png") && ok;

    page->leavePage();
    emit ImageManagement::instance()->sigImageBatchAnalysis(
        {registeredUid(grid), registeredUid(isotherm), registeredUid(jpeg), registeredUid(protobuf)});
    ok = shoot(&window, folder, "page_batch_grid.png") && ok;
    QWidget* tileCanvas = page->gridView()->tile(2)->infraredView()->viewport();
    QTest::mouseClick(tileCanvas, Qt::LeftButton, Qt::NoModifier, tileCanvas->rect().center());
    QTest::qWait(100);
    QTest::mouseDClick(tileCanvas, Qt::LeftButton, Qt::NoModifier, tileCanvas->rect().center());
    ok = shoot(&window, folder, "page_batch_picture_alone.png") && ok;
    QWidget* singleCanvas = single->infraredView()->viewport();
    QTest::mouseDClick(singleCanvas, Qt::LeftButton, Qt::NoModifier, singleCanvas->rect().center());
    ok = shoot(&window, folder, "page_batch_back_to_grid.png") && ok;

    // The smallest window the program allows, grabbed whole even where it is larger than the screen.
    page->leavePage();
    emit ImageManagement::instance()->sigImageSingleAnalysis(registeredUid(grid), false);
    const QRect usual = window.geometry();
    window.setGeometry(QRect(QPoint(0, 0), window.minimumSize()));
    QTest::qWait(250);
    ok = window.grab().save(folder.filePath(QStringLiteral("page_smallest_window.png"))) && ok;
    window.setGeometry(usual);

    page->leavePage();
    emit ImageManagement::instance()->sigImageSingleAnalysis(registeredUid(grid), false);
    click(page, "btnLeftHide");
    click(page, "btnRightHide");
    ok = shoot(&window, folder, "page_panels_folded.png") && ok;
    page->leavePage();
    return ok ? 0 : 1;
}
