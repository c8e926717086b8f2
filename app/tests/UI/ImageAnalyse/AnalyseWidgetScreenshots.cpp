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

#include "ScreenshotSupport.h"
#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/OrvelPictureFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const QRect kPage(40, 40, 1200, 800);

// Degrees of a scene: a warm valve left of centre, a cooler pipe, a gentle floor gradient.
float sceneTemperature(int x, int y, int width, int height)
{
    const double u = double(x) / width;
    const double v = double(y) / height;
    const double valve = 24.0 * std::exp(-(std::pow((u - 0.38) / 0.12, 2) + std::pow((v - 0.45) / 0.16, 2)));
    const double pipe = std::abs(v - 0.75) < 0.05 ? -4.0 : 0.0;
    return float(21.0 + 6.0 * u + 3.0 * v + valve + pipe);
}

QJsonObject storedObject(const char* name, int type, const QList<QPoint>& points)
{
    QJsonArray stored;
    for (const QPoint& point : points)
        stored.append(QJsonObject{{"x", point.x()}, {"y", point.y()}});
    return QJsonObject{{"name", name}, {"analyser_type", type}, {"show_type", 1}, {"emiss", 95},
                       {"distance", 20}, {"humidity", 60},      {"reflect_temp", 250}, {"point", stored}};
}

QString writeGridScene(const calorix::testsupport::TempDir& dir, const std::string& name, int isoType)
{
    calorix::testsupport::GridPictureRecipe recipe;
    recipe.width = 640;
    recipe.height = 512;
    recipe.temperatures.resize(size_t(recipe.width) * recipe.height);
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x)
            recipe.temperatures[size_t(y) * recipe.width + x] = sceneTemperature(x, y, recipe.width, recipe.height);
    }
    QImage front(recipe.width, recipe.height, QImage::Format_RGB32);
    front.fill(QColor(60, 60, 60));
    recipe.picture = front;
    recipe.document = QJsonObject{
        {"iso_param", QJsonObject{{"iso_type", isoType},
                                  {"iso_hightemperature", 420},
                                  {"iso_lowtemperature", 250},
                                  {"iso_color", int(0xFFFF2020u)},
                                  {"iso_othercolor", int(0xFF2060FFu)}}},
        {"palette_param", QJsonObject{{"palette_index", 2}}},
        {"analyser_param", QJsonArray{storedObject("R1", 2, {{160, 130}, {330, 330}}),
                                      storedObject("L1", 4, {{60, 400}, {580, 360}}),
                                      storedObject("P1", 1, {{480, 120}})}},
    };
    const QString path = calorix::testsupport::writeGridPicture(dir, name, recipe);
    // The visible companion: a plain daylight picture of the same scene.
    QImage visible(1280, 1024, QImage::Format_RGB32);
    for (int y = 0; y < visible.height(); ++y) {
        for (int x = 0; x < visible.width(); ++x) {
            const bool valve = std::pow((x - 490.0) / 150, 2) + std::pow((y - 460.0) / 160, 2) < 1.0;
            const bool pipe = std::abs(y - 768) < 50;
            visible.setPixel(x, y, valve ? qRgb(150, 120, 90) : pipe ? qRgb(110, 110, 120) : qRgb(190, 200, 205));
        }
    }
    QString visiblePath = path;
    visiblePath.replace(QStringLiteral("/IRI_"), QStringLiteral("/VIS_"));
    visible.save(visiblePath, "jpeg");
    return path;
}

QString writeRadiometricScene(const calorix::testsupport::TempDir& dir, const std::string& name)
{
    const int width = 320;
    const int height = 240;
    calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            recipe.y16[size_t(y) * width + x] = int16_t(900 + 10 * sceneTemperature(x, y, width, height));
    }
    return calorix::testsupport::writeRadiometricJpeg(dir, name, recipe);
}

QString writeProtobufScene(const calorix::testsupport::TempDir& dir, const std::string& name)
{
    calorix::testsupport::OrvelPictureRecipe recipe;
    recipe.segmentLength = 1000;
    recipe.frame.resize(size_t(recipe.width) * recipe.height);
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            const float degrees = sceneTemperature(recipe.width - 1 - x, y, recipe.width, recipe.height);
            const int entry = int((degrees - calorix::testsupport::kOrvelTableStartTemp) * 10.0f);
            recipe.frame[size_t(y) * recipe.width + x] = uint16_t(calorix::testsupport::kOrvelCurveFirstRaw +
                                                                  calorix::testsupport::kOrvelCurveRawStep * entry);
        }
    }
    const QByteArray bytes = calorix::testsupport::makeOrvelPictureFile(recipe);
    return QString::fromStdString(dir.writeFile(name, bytes.toStdString()));
}

// A pointer move over the canvas at a picture pixel, as the mouse gives it.
void hover(GraphicsView* view, const QPoint& pixel)
{
    const QPoint at = view->mapFromScene(QPointF(pixel) + QPointF(0.5, 0.5));
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::qWait(100);
}

QString uidOf(const QString& path)
{
    return ImageManagement::instance()->getImage(path)->getImageId();
}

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
        hover(single.infraredView(), QPoint(picture->getWidth() * 38 / 100, picture->getHeight() * 45 / 100));
        ok = saveScreen(kPage, folder.filePath(QString::fromLatin1(shot.second))) && ok;
    }

    single.openImageByPath(grid);
    single.onPaletteChanged(false, 5);
    single.onManualMapping(26.0f, 46.0f);
    single.onIsoChange(38.0f, 60.0f);
    hover(single.infraredView(), QPoint(600, 20));
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("single_grid_recoloured.png"))) && ok;
    hover(single.infraredView(), QPoint(250, 230));
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("single_grid_readout_in_object.png"))) && ok;
    single.onSavePic();
    single.onCloseWidget();
    single.enterPage();
    hover(single.infraredView(), QPoint(250, 230));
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
    const QStringList uids = {uidOf(grid),     uidOf(jpeg),        uidOf(protobuf),
                              uidOf(gridTwo), uidOf(jpegTwo), uidOf(protobufTwo)};
    view.batchAnalysisWithIds(uids);
    view.onSelectAnalyseWidget(uids.at(1));
    QTest::qWait(200);
    hover(view.currentTile()->infraredView(), QPoint(120, 110));
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("batch_2x3_second_active.png"))) && ok;
    view.onSelectAnalyseWidget(uids.at(3));
    view.slotPaletteChanged(false, 8);
    view.tile(5)->onCloseWidget();
    QTest::qWait(200);
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("batch_2x3_fourth_active_one_closed.png"))) && ok;
    view.leavePage();
    return ok ? 0 : 1;
}
