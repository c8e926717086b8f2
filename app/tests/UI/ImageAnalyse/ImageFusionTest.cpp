#include "AnalyseWidgetTestSupport.h"
#include "AppTestSupport.h"
#include "InfraredImageTestAccess.h"

#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ImageAnalyse/ImageAnalyseViewDialogs.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageFusion.h"
#include "UI/ImageAnalyse/RegistrationPointDrawer.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using analysewidgettest::AnalyseWidgetTest;
using analysewidgettest::GridSetup;
using calorix::testsupport::DialogAnswerer;

namespace {

// A picture whose every pixel differs from its neighbours.
QImage patternPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    }
    return picture;
}

FusionPointSet pointSet(std::initializer_list<QPointF> points)
{
    FusionPointSet set{};
    set.pointCount = int(points.size());
    int i = 0;
    for (const QPointF& point : points)
        set.points[i++] = FusionPoint{point.x(), point.y()};
    return set;
}

QString shownKey(const DialogAnswerer& answerer, int index)
{
    return answerer.seen().at(index).text(QStringLiteral("labelCWBText"));
}

// --- The drawer ---

class RegistrationPointDrawerTest : public testing::Test {
protected:
    void SetUp() override
    {
        drawer.resize(448, 336);
        drawer.setImage(patternPicture(640, 480));
    }
    void press(Qt::MouseButton button, QPoint at) { QTest::mousePress(&drawer, button, {}, at); }

    RegistrationPointDrawer drawer;
};

TEST_F(RegistrationPointDrawerTest, ALeftClickPlacesTheCurrentPointInPicturePixels)
{
    QSignalSpy placed(&drawer, &RegistrationPointDrawer::sigPointChanged);
    press(Qt::LeftButton, QPoint(224, 168));
    EXPECT_EQ(placed.count(), 0); // no current point yet
    drawer.startSetPoint(2);
    press(Qt::LeftButton, QPoint(224, 168));
    ASSERT_EQ(placed.count(), 1);
    EXPECT_EQ(placed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(placed.at(0).at(1).toPoint(), QPoint(320, 240));
    // Further clicks move the same point; other buttons place nothing.
    press(Qt::LeftButton, QPoint(0, 335));
    press(Qt::RightButton, QPoint(100, 100));
    EXPECT_EQ(drawer.points(), (QMap<int, QPoint>{{2, QPoint(0, 479)}}));
    EXPECT_EQ(drawer.currentPointId(), 2);

    drawer.startSetPoint(-5);
    EXPECT_EQ(drawer.currentPointId(), -1);
    press(Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(placed.count(), 2);

    RegistrationPointDrawer empty;
    empty.resize(448, 336);
    QSignalSpy none(&empty, &RegistrationPointDrawer::sigPointChanged);
    empty.startSetPoint(1);
    QTest::mousePress(&empty, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(none.count(), 0);
    EXPECT_TRUE(empty.points().isEmpty());
}

TEST_F(RegistrationPointDrawerTest, SetPointKeepsPointsInsideThePictureOnly)
{
    drawer.setPoint(1, QPoint(0, 0));
    drawer.setPoint(2, QPoint(639, 479));
    drawer.setPoint(3, QPoint(5, 5));
    drawer.setPoint(3, QPoint(640, 0));
    EXPECT_EQ(drawer.points(), (QMap<int, QPoint>{{1, QPoint(0, 0)}, {2, QPoint(639, 479)}}));
    drawer.clearPoint(1);
    EXPECT_EQ(drawer.points().keys(), QList<int>{2});
    EXPECT_TRUE(drawer.getPointImage(1).isNull());
    drawer.resetPoints();
    EXPECT_TRUE(drawer.points().isEmpty());
    EXPECT_EQ(drawer.currentPointId(), -1);
}

TEST_F(RegistrationPointDrawerTest, TheMagnifiedViewStaysInsideTheWidgetAndMarksThePoint)
{
    // A picture of the widget's own size, so widget and picture pixels agree.
    const QImage picture = patternPicture(448, 336);
    drawer.setImage(picture);
    drawer.setPoint(1, QPoint(0, 0));
    drawer.setPoint(2, QPoint(200, 150));
    const QImage corner = drawer.getPointImage(1);
    ASSERT_EQ(corner.size(), QSize(100, 100));
    // The square starts at (0, 0): away from the marker the view is the picture itself.
    EXPECT_EQ(corner.pixel(60, 70), picture.pixel(60, 70));
    // The marker stands at the point's own position: its lower right bracket.
    EXPECT_EQ(QColor(corner.pixel(14, 18)), QColor(Qt::green));

    const QImage middle = drawer.getPointImage(2);
    EXPECT_EQ(middle.pixel(90, 5), picture.pixel(150 + 90, 100 + 5));
    EXPECT_EQ(QColor(middle.pixel(50 - 18, 50)), QColor(Qt::green));
}

TEST_F(RegistrationPointDrawerTest, MarkersStayVisibleOnAGreenPicture)
{
    QImage green(448, 336, QImage::Format_RGB32);
    green.fill(QColor(Qt::green));
    drawer.setImage(green);
    drawer.setPoint(1, QPoint(200, 150));
    QMouseEvent move(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&drawer, &move);
    const QImage shown = drawer.grab().toImage();
    // Beside each marker's strokes an outline that no green picture shares.
    for (const QPoint& centre : {QPoint(200, 150), QPoint(300, 200)}) {
        int dark = 0;
        for (int y = centre.y() - 24; y <= centre.y() + 24; ++y)
            for (int x = centre.x() - 24; x <= centre.x() + 24; ++x)
                dark += qGreen(shown.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GT(dark, 40) << centre.x();
    }
}

TEST_F(RegistrationPointDrawerTest, PaintShowsPlacedPointsAndThePointerOnlyWhileItIsIn)
{
    drawer.setImage(patternPicture(448, 336));
    drawer.setPoint(1, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&drawer, &move);
    QImage shown = drawer.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(100 - 18, 100)), QColor(Qt::green));
    EXPECT_EQ(QColor(shown.pixel(300, 200 - 18)), QColor(Qt::darkGreen)); // the pointer's upper tick

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&drawer, &leave);
    shown = drawer.grab().toImage();
    EXPECT_NE(QColor(shown.pixel(300, 200 - 18)), QColor(Qt::darkGreen));
    EXPECT_EQ(drawer.mousePosition(), QPoint(-1, -1));
}

// --- The dialog ---

TEST(ImageFusionPointsTest, ThreeWellSpreadPointsInsideThePicturePassAndTheOthersSayWhy)
{
    using Problem = ImageFusion::PointProblem;
    struct Case {
        const char* name;
        FusionPointSet points;
        Problem problem;
        int first;
        int second;
    };
    const Case cases[] = {
        {"a difference of 1 is enough", pointSet({{10, 10}, {11, 50}, {60, 11}}), Problem::None, 0, 0},
        {"x equal to the width", pointSet({{100, 10}, {11, 50}, {60, 11}}), Problem::None, 0, 0},
        {"a shared x", pointSet({{10, 10}, {10, 50}, {60, 20}}), Problem::SharedRowOrColumn, 1, 2},
        {"a shared y", pointSet({{10, 10}, {50, 40}, {60, 40.5}}), Problem::SharedRowOrColumn, 2, 3},
        {"untouched origins", pointSet({{0, 0}, {0, 0}, {0, 0}}), Problem::SharedRowOrColumn, 1, 2},
        {"on one line", pointSet({{0, 0}, {5, 5}, {10, 10}}), Problem::OnOneLine, 0, 0},
        {"nearly on one line", pointSet({{0, 0}, {40, 42}, {80, 80}}), Problem::OnOneLine, 0, 0},
        {"beyond the width", pointSet({{101, 10}, {11, 50}, {60, 11}}), Problem::Outside, 0, 0},
        {"negative", pointSet({{-1, 10}, {11, 50}, {60, 11}}), Problem::Outside, 0, 0},
        {"two points", pointSet({{10, 10}, {11, 50}}), Problem::Outside, 0, 0},
    };
    for (const Case& c : cases) {
        int first = 0;
        int second = 0;
        EXPECT_EQ(ImageFusion::pointSetProblem(c.points, 100, 80, &first, &second), c.problem) << c.name;
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(second, c.second) << c.name;
        EXPECT_EQ(ImageFusion::isPointSetValid(c.points, 100, 80), c.problem == Problem::None) << c.name;
    }
}

TEST(ImageFusionPointsTest, RowsReachTheLibraryWithoutPadding)
{
    // 63 and 127 pixels: rows of 189 and 381 bytes, neither a multiple of 4.
    const QImage infrared = patternPicture(63, 47);
    const QImage visible = patternPicture(127, 95);
    const FusionPointSet infraredPoints = pointSet({{5, 5}, {55, 8}, {30, 40}});
    const FusionPointSet visiblePoints = pointSet({{10, 10}, {112, 16}, {60, 82}});
    const QImage fused = ImageFusion::fusePictures(visible, infrared, visiblePoints, infraredPoints, 3);
    ASSERT_EQ(fused.size(), QSize(63, 47));

    auto packed = [](const QImage& picture) {
        std::vector<uint8_t> bytes;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                bytes.insert(bytes.end(), {uint8_t(qRed(pixel)), uint8_t(qGreen(pixel)), uint8_t(qBlue(pixel))});
            }
        }
        return bytes;
    };
    const std::vector<uint8_t> visibleBytes = packed(visible);
    const std::vector<uint8_t> infraredBytes = packed(infrared);
    std::vector<uint8_t> expected(infraredBytes.size());
    Fusiq(expected.data(), visibleBytes.data(), 95, 127, infraredBytes.data(), 47, 63, &visiblePoints, &infraredPoints,
          3);
    EXPECT_EQ(packed(fused), expected);
}

class ImageFusionTest : public AnalyseWidgetTest {
protected:
    void SetUp() override
    {
        AnalyseWidgetTest::SetUp();
        dialog = std::make_unique<ImageFusion>();
    }

    QString folder() const { return QString::fromStdString(m_dir.path()); }
    QString inDir(const char* name) const { return QString::fromStdString(m_dir.filePath(name)); }

    // An open picture of the kind, with its visible companion.
    std::unique_ptr<InfraredImage> openPicture(bool radiometricJpeg, const char* name)
    {
        QString path;
        if (radiometricJpeg) {
            path = analysewidgettest::writeRadiometricJpeg(m_dir, name, 64, 48);
            analysewidgettest::writeVisibleCompanion(path);
        } else {
            GridSetup setup;
            setup.withVisible = true;
            path = analysewidgettest::writeGrid(m_dir, name, setup);
        }
        auto picture = std::make_unique<InfraredImage>();
        EXPECT_TRUE(picture->setFilePath(path));
        EXPECT_TRUE(picture->openImage());
        return picture;
    }

    void feed(InfraredImage* picture)
    {
        dialog->setSourceImage(picture);
        dialog->setVisibleImage(picture->getVisibleImage());
        dialog->setInfraredImage(picture->getIrImage(), picture->getWidth(), picture->getHeight());
    }

    // The wizard shown over a 128 x 96 visible and a 64 x 48 infrared picture (handed with the size
    // given), its three point pairs placed.
    void showWithPointsPlaced(int handedWidth = 64, int handedHeight = 48)
    {
        dialog->setVisibleImage(patternPicture(128, 96));
        dialog->setInfraredImage(patternPicture(64, 48), handedWidth, handedHeight);
        dialog->show();
        placeGoodPoints();
    }

    void placeGoodPoints()
    {
        const QPoint visible[] = {{10, 10}, {100, 20}, {50, 80}};
        const QPoint infrared[] = {{5, 5}, {50, 10}, {25, 40}};
        for (int id = 1; id <= 3; ++id) {
            dialog->onRegistrationPointChanged(id, visible[id - 1], 0);
            dialog->onRegistrationPointChanged(id, infrared[id - 1], 1);
        }
    }

    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(QLatin1String(name)); }
    int page() const
    {
        return dialog->findChild<QStackedWidget*>(QStringLiteral("stackedFuctionWidget"))->currentIndex();
    }

    std::unique_ptr<ImageFusion> dialog;
};

TEST_F(ImageFusionTest, EachShowStartsAtTheOriginAndPointsAreTakenByTag)
{
    showWithPointsPlaced();
    EXPECT_EQ(dialog->visiblePoints().points[1].x, 100.0);
    EXPECT_EQ(dialog->infraredPoints().points[2].y, 40.0);
    // Unknown ids and tags change nothing.
    dialog->onRegistrationPointChanged(4, QPoint(1, 1), 0);
    dialog->onRegistrationPointChanged(1, QPoint(1, 1), 2);
    EXPECT_EQ(dialog->visiblePoints().points[0].x, 10.0);
    EXPECT_EQ(dialog->infraredPoints().points[0].x, 5.0);

    // The point buttons check themselves alone and aim both drawers.
    button("btnPoint2")->click();
    button("btnPoint3")->click();
    EXPECT_FALSE(button("btnPoint2")->isChecked());
    EXPECT_TRUE(button("btnPoint3")->isChecked());
    auto* visibleDrawer = dialog->findChild<RegistrationPointDrawer*>(QStringLiteral("registrationDrawerVL"));
    auto* infraredDrawer = dialog->findChild<RegistrationPointDrawer*>(QStringLiteral("registrationDrawerIR"));
    EXPECT_EQ(visibleDrawer->currentPointId(), 3);
    EXPECT_EQ(infraredDrawer->currentPointId(), 3);

    dialog->hide();
    dialog->show();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog->visiblePoints().points[i].x, 0.0);
        EXPECT_EQ(dialog->infraredPoints().points[i].y, 0.0);
    }
    EXPECT_EQ(visibleDrawer->points(), (QMap<int, QPoint>{{1, {}}, {2, {}}, {3, {}}}));
    EXPECT_EQ(infraredDrawer->currentPointId(), -1);
    EXPECT_FALSE(button("btnPoint3")->isChecked());
    EXPECT_EQ(visibleDrawer->image().size(), QSize(128, 96));

    // Untouched origins are refused.
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    button("btnNextStep")->click();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(shownKey(answerer, 0), translateKey("IMAGE_FUSION_POINT_TIP"));
    EXPECT_EQ(page(), 0);
}

TEST_F(ImageFusionTest, RefusedPointsSayWhy)
{
    struct Case {
        const char* name;
        QPoint infraredPoint2;
        QString text;
    } cases[] = {
        {"same column as point 1", {5, 30}, translateKey("IMAGE_FUSION_POINT_SHARED_LINE").arg(1).arg(2)},
        {"same row as point 3", {50, 40}, translateKey("IMAGE_FUSION_POINT_SHARED_LINE").arg(2).arg(3)},
        {"on the line through the others", {15, 22}, translateKey("IMAGE_FUSION_POINT_ONE_LINE")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->hide();
        showWithPointsPlaced();
        dialog->onRegistrationPointChanged(2, c.infraredPoint2, 1);
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        button("btnNextStep")->click();
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(shownKey(answerer, 0), c.text);
        EXPECT_EQ(page(), 0);
    }

    // A point not placed yet: the general request, whatever the origins share.
    dialog->hide();
    dialog->show();
    for (int id = 1; id <= 3; ++id)
        dialog->onRegistrationPointChanged(id, QPoint(10 * id, 7 * id * id), 0);
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    button("btnNextStep")->click();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(shownKey(answerer, 0), translateKey("IMAGE_FUSION_POINT_TIP"));
}

TEST_F(ImageFusionTest, NextFusesAtLevelFourAndTheSliderChoosesTheLevel)
{
    showWithPointsPlaced();
    button("btnNextStep")->click();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(dialog->level(), 4);
    EXPECT_EQ(dialog->fusedImage().size(), QSize(64, 48));

    auto* slider = dialog->findChild<QSlider*>(QStringLiteral("SliderFusion"));
    ASSERT_EQ(slider->height(), 300);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, 0));
    EXPECT_EQ(dialog->level(), 5);
    EXPECT_EQ(slider->value(), 5);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, 0));
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, 299));
    EXPECT_EQ(dialog->level(), 1);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, 299));
    const QImage atOne = dialog->fusedImage();

    // "Previous" keeps everything; "Next" starts again at 4.
    button("btnFirstStep")->click();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(dialog->level(), 1);
    EXPECT_EQ(dialog->fusedImage(), atOne);
    button("btnNextStep")->click();
    EXPECT_EQ(dialog->level(), 4);
    EXPECT_EQ(slider->value(), 4);
}

// Without its library the fusion would show the infrared picture unchanged: "Next" says so instead
// and stays on the first step; once the library loads, it fuses and says nothing.
TEST_F(ImageFusionTest, WithoutTheFusionModuleNextSaysSoAndStaysOnTheFirstStep)
{
    showWithPointsPlaced();
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    {
        const calorix::apptest::PluginModuleFailure missing(kFusiqModule, "Fusiq");
        button("btnNextStep")->click();
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(shownKey(answerer, 0), pluginModuleMissingText("IMAGE_FUSION_MODULE_MISSING", kFusiqModule));
        EXPECT_EQ(page(), 0);
        EXPECT_TRUE(dialog->fusedImage().isNull());
    }

    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    button("btnNextStep")->click();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(dialog->fusedImage().size(), QSize(64, 48));
    EXPECT_EQ(answerer.seen().size(), 1);
}

TEST_F(ImageFusionTest, AnInfraredPictureOfAnotherSizeThanHandedIsRefused)
{
    showWithPointsPlaced(80, 60);
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    button("btnNextStep")->click();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(shownKey(answerer, 0), translateKey("IMAGE_FUSION_IMAGE_TIP"));
    EXPECT_TRUE(dialog->fusedImage().isNull());
}

TEST_F(ImageFusionTest, SavingWritesANewFusedPictureAndNeverOverwrites)
{
    for (const bool radiometricJpeg : {false, true}) {
        SCOPED_TRACE(radiometricJpeg ? "radiometric JPEG" : "grid picture");
        dialog = std::make_unique<ImageFusion>();
        const char* name = radiometricJpeg ? "IRI_jpeg.jpg" : "IRI_grid.jpg";
        std::unique_ptr<InfraredImage> picture = openPicture(radiometricJpeg, name);
        const QByteArray original = [&] {
            QFile file(picture->getFilePath());
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        feed(picture.get());
        dialog->show();
        placeGoodPoints();
        button("btnNextStep")->click();
        ASSERT_EQ(page(), 1);

        FileDialogAnswers answers;
        const QString target = inDir(radiometricJpeg ? "fused_jpeg" : "fused_grid");
        answers.answer(target);
        button("btnSaveFusionImage")->click();
        EXPECT_EQ(answers.requests().at(0).startFolder, folder());
        EXPECT_EQ(answers.requests().at(0).filter, QStringLiteral("(*.jpg)"));
        EXPECT_EQ(dialog->lastSaveFolder(), folder());
        InfraredImage reopened;
        ASSERT_TRUE(reopened.setFilePath(target + ".jpg"));
        ASSERT_TRUE(reopened.openImage());
        EXPECT_EQ(reopened.getImageParameters().mark.fusionType, 9);
        EXPECT_TRUE(picture->isOpened());
        QFile file(picture->getFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), original);

        // An existing target, typed with or without its suffix, and the picture's own file.
        const QByteArray written = [&] {
            QFile fused(target + ".jpg");
            fused.open(QIODevice::ReadOnly);
            return fused.readAll();
        }();
        DialogAnswerer answerer;
        for (int i = 0; i < 3; ++i)
            answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        answers.answer(target).answer(target + ".jpg").answer(picture->getFilePath());
        for (int i = 0; i < 3; ++i)
            button("btnSaveFusionImage")->click();
        ASSERT_EQ(answerer.seen().size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shownKey(answerer, i), translateKey("IMAGE_FUSION_WARDNING_TIP"));
        QFile fused(target + ".jpg");
        ASSERT_TRUE(fused.open(QIODevice::ReadOnly));
        EXPECT_EQ(fused.readAll(), written);
    }
}

TEST_F(ImageFusionTest, AFailedSaveWarnsAndKeepsTheFolder)
{
    std::unique_ptr<InfraredImage> picture = openPicture(false, "IRI_fail.jpg");
    feed(picture.get());
    dialog->show();
    placeGoodPoints();
    button("btnNextStep")->click();
    FileDialogAnswers answers;
    const QString other = inDir("other");
    QDir().mkpath(other);
    answers.answer(inDir("first"));
    button("btnSaveFusionImage")->click();
    ASSERT_EQ(dialog->lastSaveFolder(), folder());

    // The temporary file cannot be written to.
    InfraredImageTestAccess::fileWriter(*picture).setTemporaryCreator(
        [](const std::string& temporary) { return ::open(temporary.c_str(), O_CREAT | O_EXCL | O_RDONLY, 0600); });
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    answers.answer(other + "/second.jpg");
    button("btnSaveFusionImage")->click();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(shownKey(answerer, 0), translateKey("IMAGE_ANALYSE_SAVE_FAIL"));
    EXPECT_FALSE(QFile::exists(other + "/second.jpg"));
    EXPECT_EQ(dialog->lastSaveFolder(), folder());

    // The source deleted elsewhere: nothing to save through.
    picture.reset();
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    answers.answer(other + "/third.jpg");
    button("btnSaveFusionImage")->click();
    ASSERT_EQ(answerer.seen().size(), 2);
    EXPECT_EQ(shownKey(answerer, 1), translateKey("IMAGE_ANALYSE_SAVE_FAIL"));
    EXPECT_EQ(answers.requests().at(2).startFolder, folder());
}

// --- The widget's hand-off ---

TEST_F(ImageFusionTest, TheWidgetRefusesPicturesWithoutAVisiblePictureOrAlreadyFused)
{
    struct Case {
        const char* name;
        bool withVisible;
        int fusionType;
    };
    const Case cases[] = {{"no visible picture", false, 0}, {"fusion type 2", true, 2}, {"fusion type 9", true, 9}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageAnalyseWidget widget;
        GridSetup setup;
        setup.withVisible = c.withVisible;
        setup.fusionType = c.fusionType;
        widget.openImageByPath(
            analysewidgettest::writeGrid(m_dir, "IRI_refused" + std::to_string(index++) + ".jpg", setup));
        ASSERT_TRUE(widget.isPictureOpen());
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        widget.onImageFusion();
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(shownKey(answerer, 0), translateKey("IMAGE_FUSION_IMAGE_TIP"));
        EXPECT_EQ(widget.viewDialogs().fusionDialog(), nullptr);
    }
    ImageAnalyseWidget closed;
    closed.onImageFusion();
    EXPECT_EQ(closed.viewDialogs().fusionDialog(), nullptr);
}

TEST_F(ImageFusionTest, TheWidgetKeepsOneDialogFedForEachRunAndDeletesItWhenItGoes)
{
    auto widget = std::make_unique<ImageAnalyseWidget>();
    GridSetup setup;
    setup.withVisible = true;
    widget->openImageByPath(analysewidgettest::writeGrid(m_dir, "IRI_first.jpg", setup));
    ASSERT_TRUE(widget->isPictureOpen());
    QPointer<ImageFusion> seen;
    int runs = 0;
    auto inspectAndClose = [&] {
        ImageFusion* fusion = widget->viewDialogs().fusionDialog();
        ASSERT_NE(fusion, nullptr);
        EXPECT_TRUE(fusion->isVisible());
        if (seen) {
            EXPECT_EQ(fusion, seen.data());
        }
        seen = fusion;
        ++runs;
        auto* drawer = fusion->findChild<RegistrationPointDrawer*>(QStringLiteral("registrationDrawerIR"));
        EXPECT_EQ(drawer->image().size(), QSize(widget->picture()->getWidth(), widget->picture()->getHeight()));
        fusion->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    };
    QTimer::singleShot(0, widget.get(), inspectAndClose);
    widget->onImageFusion();
    setup.width = 80;
    setup.height = 60;
    widget->openImageByPath(analysewidgettest::writeGrid(m_dir, "IRI_second.jpg", setup));
    QTimer::singleShot(0, widget.get(), inspectAndClose);
    widget->onImageFusion();
    EXPECT_EQ(runs, 2);
    ASSERT_FALSE(seen.isNull());
    EXPECT_FALSE(seen->isVisible());

    widget.reset();
    EXPECT_TRUE(seen.isNull());
}

} // namespace
