/*
 * Renders a small canvas scene into images and probes single pixels to check which markers,
 * labels, corner information and read-outs appear, then paints the same objects onto JPEG files
 * and compares their bytes. Objects are pasted into the view, given temperatures with their
 * positions, and exported through the view's picture call or rendered directly from the scene.
 * Marker and position settings arrive as signals from one shared hub, so the base fixture sends
 * them back to 0 after each test. The expected colours rest on the flat picture underneath: grey
 * 90 unless a test sets a white one.
 */
#include "CanvasTestSupport.h"

#include "UI/Common/Canvas/GraphicsItem.h"

#include "Common/GlobalAttribute.h"
#include "Common/JpegSegmentSplice.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

using canvastest::CanvasHarness;
using namespace calorix::testsupport;

namespace {

// A file that cannot be opened reads as an empty array, so the result alone does not tell a
// missing file from an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The limits leave room for smoothed edges while rejecting both grounds used here: grey 90 fails
// the red limit, and white fails because its green and blue are 255.
bool reddish(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

bool bluish(const QColor& colour)
{
    return colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
}

class ScenePaintingTest : public testing::Test {
protected:
    ScenePaintingTest() { canvastest::loadDefaultSettings(); }
    // The test's canvas is already gone when this runs, whether it was a local of the test body or
    // a member of a derived fixture. The resets are therefore for whatever outlives the canvas and
    // still listens to the hub.
    ~ScenePaintingTest() override
    {
        GlobalAttribute* hub = GlobalAttribute::instance();
        emit hub->sglUpdateGlobalCurousType(0);
        emit hub->sglUpdatePicCurousType(0);
        emit hub->sglUpdateAnalyzeObjPosShow(0);
    }
};

// Both positions are set before the marker flag, so the first check proves that the flag alone
// holds the markers back. The probes lie six pixels to the right of the marked positions: 66 for
// 60 and 206 for 200.
TEST_F(ScenePaintingTest, PictureMarkersFollowTheMarkerType)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    view.setMaxMinTempPos({60, 60}, {200, 150});
    const QColor grey(90, 90, 90);
    EXPECT_EQ(view.getImageWithItems().pixelColor(66, 60), grey) << "the marker flag is off";
    view.setShowMaxMinCursor(true);
    // The setting is a selector and not a bit mask: 0 shows both markers, 1 only the maximum, 2
    // only the minimum and 3 neither.
    const struct {
        int setting;
        bool maximum, minimum;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const auto& c : cases) {
        emit GlobalAttribute::instance()->sglUpdateGlobalCurousType(c.setting);
        const QImage picture = view.getImageWithItems();
        // Comparing the colour test with the expected flag checks absence as well as presence, so
        // a marker left over from the previous setting fails too.
        EXPECT_EQ(reddish(picture.pixelColor(66, 60)), c.maximum) << c.setting;
        EXPECT_EQ(bluish(picture.pixelColor(206, 150)), c.minimum) << c.setting;
    }
}

TEST_F(ScenePaintingTest, ObjectsCarryMarkersAndLabelsButPointsNoMarkers)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    emit GlobalAttribute::instance()->sglUpdatePicCurousType(0);
    const qint64 point = view.pasteGraphicsItem(1, "P1", {{100, 100}});
    const qint64 box = view.pasteGraphicsItem(4, "R1", {{150, 40}, {300, 120}});
    // The point's extremes are put far away from the point itself, on open grey, so a marker drawn
    // there by mistake could not hide under its circle or label.
    view.setGraphicsItemTemperature(point, 40.0f, {250, 200}, 30.0f, {280, 200}, 35.0f);
    view.setGraphicsItemTemperature(box, 40.0f, {200, 80}, 30.0f, {260, 80}, 35.0f);
    const QImage picture = view.getImageWithItems();
    const QColor grey(90, 90, 90);
    EXPECT_EQ(picture.pixelColor(256, 200), grey) << "no maximum marker for a point";
    EXPECT_EQ(picture.pixelColor(286, 200), grey) << "no minimum marker for a point";
    EXPECT_TRUE(reddish(picture.pixelColor(206, 80)));
    EXPECT_TRUE(bluish(picture.pixelColor(266, 80)));
    EXPECT_NE(picture.pixelColor(106, 100), grey) << "the point's circle";

    // Where it was placed: off the rectangle's maximum marker, which its first place covered.
    const QRectF label = view.graphicsScene()->placedLabelBoxes().value(0);
    // value(0) gives a null rectangle when no label was placed, and this stops the test before the
    // probe position is worked out from it.
    ASSERT_TRUE(label.isValid());
    EXPECT_FALSE(label.intersects(ObjectLabelLayout::markerArea({200, 80})));
    // Two pixels in from the left edge at half height is taken as background without text. Black
    // at alpha 155 leaves 90 * 100 / 255 = 35.3 of the grey, hence 35 with a tolerance of 1.
    EXPECT_NEAR(picture.pixelColor(int(label.left()) + 2, int(label.center().y())).green(), 35, 1)
        << "the label background: black at alpha 155 over grey 90";
}

TEST_F(ScenePaintingTest, NeighbouringLabelsAndTheReadoutKeepApartInsideThePicture)
{
    // Room for labels whose unit is an untranslated key.
    CanvasHarness canvas(QSize(900, 500));
    GraphicsView& view = canvas.view();
    GraphicsScene* scene = canvas.scene();
    // Three points a few pixels apart, one alone, one at the bottom edge.
    const QList<QPoint> points = {{300, 200}, {306, 203}, {311, 198}, {700, 60}, {450, 496}};
    QList<qint64> ids;
    // Names run from P1 to P5 because the size is read before the new id is appended. Both
    // extremes are put on the point itself, so the area to keep free is the point's own.
    for (const QPoint& point : points) {
        ids << view.pasteGraphicsItem(1, QStringLiteral("P%1").arg(ids.size() + 1), {point});
        view.setGraphicsItemTemperature(ids.last(), 40.0f, point, 30.0f, point, 35.0f);
    }
    const QVector<QRectF> boxes = scene->placedLabelBoxes();
    ASSERT_EQ(boxes.size(), points.size());
    // Starting the inner loop at i + 1 compares each pair once, ten pairs for five labels, and
    // never a box with itself.
    for (int i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(scene->sceneRect().contains(boxes.at(i))) << i;
        for (int j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes.at(i).intersects(boxes.at(j))) << i << " and " << j;
    }
    for (const QRectF& box : boxes)
        for (const QPoint& point : points)
            EXPECT_FALSE(box.intersects(ObjectLabelLayout::markerArea(point))) << "no label covers a point";
    // The item's own box is the place it would like, while the scene's list holds the places after
    // labels were moved apart. The two agree for the fourth point because nothing is near it.
    // Using index 3 on both sides also relies on the list following the order of pasting.
    EXPECT_EQ(boxes.at(3), scene->findItem(ids.at(3))->getLabelInfo().box) << "a lone label keeps its place";

    // The exported picture draws each label where it was placed: its background over the grey.
    const QImage picture = view.getImageWithItems();
    const QColor grey(90, 90, 90);
    for (const QRectF& box : boxes)
        EXPECT_NE(picture.pixelColor(int(box.left()) + 2, int(box.center().y())), grey);

    // The read-out beside a pointer over the cluster moves off the labels; in open space it stays.
    view.setMeasureEnabled(true);
    view.setMouseTemperature(33.0f);
    // This is ten pixels left of the first point and twenty above it, so a read-out beside the
    // pointer competes with the cluster's labels.
    canvas.move({290, 180});
    const QRectF readout = scene->placedReadoutBox(boxes);
    for (const QRectF& box : boxes)
        EXPECT_FALSE(readout.intersects(box));
    EXPECT_TRUE(scene->sceneRect().contains(readout));
    canvas.move({100, 300});
    // readoutBox() is the place before any moving, so equality means that the read-out was not
    // shifted without need.
    EXPECT_EQ(scene->placedReadoutBox(boxes), scene->readoutBox());
}

TEST_F(ScenePaintingTest, LabelBackgroundIsTranslucentBlack)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    // On white the blend is easy to read: black at alpha 155 leaves 100 of 255 in each channel.
    view.setImage(canvastest::filledPicture({320, 240}, Qt::white));
    const qint64 id = view.pasteGraphicsItem(5, "C1", {{100, 100}, {200, 160}});
    view.setGraphicsItemTemperature(id, 40.0f, {150, 130}, 30.0f, {160, 130}, 35.0f);
    // The item's preferred box can stand for the placed one here, because no other object or label
    // is in the scene to push it away.
    const QRectF box = view.graphicsScene()->findItem(id)->getLabelInfo().box;
    const QColor background = view.getImageWithItems().pixelColor(int(box.left()) + 2, int(box.center().y()));
    EXPECT_NEAR(background.red(), 100, 1) << "255 * (255 - 155) / 255";
    EXPECT_EQ(background.red(), background.blue());
    view.setTemperScaleType(7);
    EXPECT_EQ(view.getImageWithItems().pixelColor(int(box.left()) + 2, int(box.center().y())), QColor(Qt::white))
        << "label type 7 draws none";
}

TEST_F(ScenePaintingTest, RectangleInformationOnlyForPositionShowOneAndFour)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    view.setImage(canvastest::filledPicture({320, 240}, Qt::white));
    const qint64 id = view.pasteGraphicsItem(4, "R1", {{60, 60}, {200, 160}});
    const QRectF corner = view.graphicsScene()->findItem(id)->getRectInfo().cornerBox;
    // The probe is worked out once, before the loop, so all five settings are judged at the same
    // pixel.
    const QPoint probe(int(corner.left()) + 2, int(corner.center().y()));
    for (int setting = 0; setting <= 4; ++setting) {
        emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(setting);
        const bool shown = setting == 1 || setting == 4;
        EXPECT_EQ(view.getImageWithItems().pixelColor(probe) != QColor(Qt::white), shown) << setting;
    }
}

// The same point is looked at in two ways: a direct render of the scene, which stands for the
// screen, and the exported picture, which must leave it out.
TEST_F(ScenePaintingTest, TheProfilePointIsADiscOnScreenOnly)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    view.setPointShow({150, 100});
    view.setPointShowVisible(true);
    // The image starts with undefined contents. The render covers it completely, and equal source
    // and target rectangles make scene coordinates and pixels the same.
    QImage screen(320, 240, QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the pixels are read and before another painter
        // is opened on the image.
        QPainter painter(&screen);
        view.graphicsScene()->render(&painter, QRectF(0, 0, 320, 240), QRectF(0, 0, 320, 240));
    }
    EXPECT_TRUE(bluish(screen.pixelColor(150, 100)));
    // Six pixels above the centre lies the rim. Red above 150 excludes both the grey picture (90)
    // and the blue disc.
    EXPECT_GT(screen.pixelColor(150, 94).red(), 150) << "the white rim";
    EXPECT_EQ(view.getImageWithItems().pixelColor(150, 100), QColor(90, 90, 90)) << "never exported";
    view.setPointShowVisible(false);
    // Clearing to black removes the first render, so grey 90 at the point can only come from the
    // second one.
    screen.fill(Qt::black);
    {
        QPainter painter(&screen);
        view.graphicsScene()->render(&painter, QRectF(0, 0, 320, 240), QRectF(0, 0, 320, 240));
    }
    EXPECT_EQ(screen.pixelColor(150, 100), QColor(90, 90, 90));
}

class PaintOnJpegTest : public ScenePaintingTest {
protected:
    QString radiometricPicture(const std::string& name)
    {
        RadiometricJpegRecipe recipe = radiometricJpegRecipe(64, 48);
        recipe.frontJpeg = makeBaselineJpeg(64, 48, 0, JpegStart::Jfif);
        return writeRadiometricJpeg(m_folder, name, recipe);
    }
    qint64 addRectangle() { return m_canvas.view().pasteGraphicsItem(4, "R1", {{10, 10}, {50, 38}}); }

    // The canvas is declared last and so destroyed first. The clock handed to its scene's file
    // writer therefore outlives that writer.
    calorix::ManualClock m_clock;
    TempDir m_folder;
    CanvasHarness m_canvas{QSize(64, 48)};
};

TEST_F(PaintOnJpegTest, KeepsEveryHeaderByteAndStillOpens)
{
    const QString path = radiometricPicture("IRI_paint.jpg");
    const QByteArray before = fileBytes(path);
    uint64_t header = 0;
    ASSERT_TRUE(
        jpegHeaderLength(reinterpret_cast<const uint8_t*>(before.constData()), uint64_t(before.size()), &header));
    // Without a long header the byte comparison below would prove little.
    ASSERT_GT(header, 1000u) << "the parameters and the raw frame live in the header";
    addRectangle();
    ASSERT_TRUE(m_canvas.view().paintItemsOnJpgFile(path));

    const QByteArray after = fileBytes(path);
    EXPECT_EQ(after.left(int(header)), before.left(int(header)));
    EXPECT_NE(after, before);
    int kind = -1;
    ASSERT_TRUE(detectPictureFileKind(path, &kind));
    EXPECT_EQ(kind, PictureFileKindRadiometricJpeg);
    InfraredImage picture;
    ASSERT_TRUE(picture.setFilePath(path));
    EXPECT_TRUE(picture.openImage());
    EXPECT_EQ(picture.getWidth(), 64);

    const QImage shown(path);
    ASSERT_EQ(shown.size(), QSize(64, 48));
    // JPEG is lossy, so the outline is judged against a pixel inside the rectangle and not against
    // an exact colour. The left edge lies at x = 10, and (30, 24) is in the middle.
    const int grey = shown.pixelColor(30, 24).red();
    EXPECT_GT(std::abs(shown.pixelColor(10, 24).red() - grey), 30) << "the outline is painted";
}

TEST_F(PaintOnJpegTest, RefusesWhatItCannotSpliceAndLeavesTheFile)
{
    addRectangle();
    const QString truncated = radiometricPicture("IRI_truncated.jpg");
    {
        QByteArray bytes = fileBytes(truncated);
        uint64_t header = 0;
        ASSERT_TRUE(
            jpegHeaderLength(reinterpret_cast<const uint8_t*>(bytes.constData()), uint64_t(bytes.size()), &header));
        QFile file(truncated);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file now ends 100 bytes before its header does, so there is no picture data left to
        // replace.
        file.write(bytes.left(int(header) - 100));
    }
    const QString grid = writeGridPicture(m_folder, "IRI_grid.jpg", GridPictureRecipe{});
    const QString png = QString::fromStdString(m_folder.filePath("IRI_png.jpg"));
    // The format is given explicitly because the name ends in .jpg. Only the contents show that
    // this is a PNG.
    ASSERT_TRUE(canvastest::filledPicture({64, 48}).save(png, "PNG"));
    for (const QString& path : {truncated, grid, png}) {
        const QByteArray before = fileBytes(path);
        EXPECT_FALSE(m_canvas.view().paintItemsOnJpgFile(path)) << path.toStdString();
        EXPECT_EQ(fileBytes(path), before) << path.toStdString();
    }
    EXPECT_FALSE(m_canvas.view().paintItemsOnJpgFile(QString::fromStdString(m_folder.filePath("missing.jpg"))));

    const QString refused = radiometricPicture("IRI_readonly.jpg");
    const QByteArray before = fileBytes(refused);
    calorix::AtomicFileWriter& writer = m_canvas.scene()->jpegFileWriter();
    writer.setClock(m_clock);
    // Failing the creation of the temporary file in code gives the same refusal on any machine,
    // whereas file permissions would not stop a test run as root.
    writer.setTemporaryCreator([](const std::string&) {
        errno = EACCES;
        return -1;
    });
    EXPECT_FALSE(m_canvas.view().paintItemsOnJpgFile(refused));
    EXPECT_EQ(fileBytes(refused), before);
}

TEST_F(PaintOnJpegTest, SavesThePaintedPictureAsAJpeg)
{
    addRectangle();
    const QString path = QString::fromStdString(m_folder.filePath("saved.jpg"));
    EXPECT_FALSE(m_canvas.view().saveImageWithItems(QString()));
    // Success is checked between two refusals, an empty path before it and a folder that does not
    // exist after it.
    ASSERT_TRUE(m_canvas.view().saveImageWithItems(path));
    const QImage saved(path, "JPEG");
    ASSERT_EQ(saved.size(), QSize(64, 48));
    EXPECT_FALSE(m_canvas.view().saveImageWithItems(QString::fromStdString(m_folder.filePath("no/such/dir.jpg"))));
}

} // namespace
