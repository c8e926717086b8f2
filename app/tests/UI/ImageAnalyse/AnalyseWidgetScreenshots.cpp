// Takes screenshots of the image analysis widget and the batch view as a user sees them, with the
// program's fonts, style sheet and English texts, on pictures of the three kinds made by
// testsupport's writers: the single widget with the temperature under the mouse, after a palette,
// mapping and isotherm change, after saving and reopening, with the visible picture on the main
// area; a 2 x 3 batch with one active tile and one closed tile. Run by hand under a display, for a
// person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_analyse_widget_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/ImageAnalyse/ImageAnalyseView.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include "AnalyseScenes.h"
#include "ScreenshotSupport.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <string>

using namespace analysescenes;

namespace {

const QRect kPage(40, 40, 1200, 800);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    calorix::testsupport::TempDir pictures;
    // The configuration the custom palettes live in goes to the scratch folder.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(pictures.filePath("data")));
    setUpProgramLook();
    TableCommonSetting::loadDefaultRows();
    LoadPaletteData::instance()->loadPalettes();
    ScreenshotBackdrop backdrop(kPage.adjusted(-40, -40, 40, 40), QStringLiteral("rgb(38, 38, 38)"));

    const QString grid = writeGridScene(pictures, "IRI_20240301_101500.jpg", 1);
    const QString gridTwo = writeGridScene(pictures, "IRI_20240301_101600.jpg", 4);
    const QString jpeg = writeRadiometricScene(pictures, "IRI_20240301_101700.jpg");
    const QString jpegTwo = writeRadiometricScene(pictures, "IRI_20240301_101800.jpg");
    const QString protobuf = writeProtobufScene(pictures, "IRI_20240301_101900.jpg");
    const QString protobufTwo = writeProtobufScene(pictures, "IRI_20240301_102000.jpg");
    bool ok = true;

    // The single widget as the page shows it.
    ImageAnalyseWidget single;
    single.setSingleMode();
    single.setGeometry(kPage);
    single.show();
    if (!QTest::qWaitForWindowExposed(&single))
        std::fprintf(stderr, "window not exposed in time\n");
    for (const auto& shot : {std::make_pair(grid, "single_grid.png"), std::make_pair(jpeg, "single_radiometric_jpeg.png"),
                             std::make_pair(protobuf, "single_protobuf.png")}) {
        single.openImageByPath(shot.first);
        const InfraredImage* picture = single.picture();
        hoverCanvas(single.infraredView(), QPoint(picture->getWidth() * 38 / 100, picture->getHeight() * 45 / 100));
        ok = saveScreen(kPage, folder.filePath(QString::fromLatin1(shot.second))) && ok;
    }

    single.openImageByPath(grid);
    single.onPaletteChanged(false, 5);
    single.onManualMapping(26.0f, 46.0f);
    single.onIsoChange(38.0f, 60.0f);
    hoverCanvas(single.infraredView(), QPoint(600, 20));
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("single_grid_recoloured.png"))) && ok;
    hoverCanvas(single.infraredView(), QPoint(250, 230));
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("single_grid_readout_in_object.png"))) && ok;
    single.onSavePic();
    single.onCloseWidget();
    single.enterPage();
    hoverCanvas(single.infraredView(), QPoint(250, 230));
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("single_grid_reopened.png"))) && ok;
    single.onThumbnailClicked();
    QTest::qWait(100);
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("single_grid_visible_on_main.png"))) && ok;
    single.leavePage();
    single.hide();

    // A batch of six in two rows of three, the second tile current.
    ImageAnalyseView view;
    view.setGeometry(kPage);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        std::fprintf(stderr, "window not exposed in time\n");
    const QStringList uids = {registeredUid(grid),     registeredUid(jpeg),        registeredUid(protobuf),
                              registeredUid(gridTwo), registeredUid(jpegTwo), registeredUid(protobufTwo)};
    view.batchAnalysisWithIds(uids);
    view.onSelectAnalyseWidget(uids.at(1));
    QTest::qWait(200);
    hoverCanvas(view.currentTile()->infraredView(), QPoint(120, 110));
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("batch_2x3_second_active.png"))) && ok;
    view.onSelectAnalyseWidget(uids.at(3));
    view.onPaletteChanged(false, 8);
    view.tile(5)->onCloseWidget();
    QTest::qWait(200);
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("batch_2x3_fourth_active_one_closed.png"))) && ok;
    view.leavePage();
    return ok ? 0 : 1;
}
