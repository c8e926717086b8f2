/*
 * Drives ImageAnalyseWidget through the slots behind its tools, strokes, report and smart
 * analysis, then checks the picture, the stored objects, the canvas items and the signals sent. A
 * test writes a grid picture, opens it with openGrid, calls a slot and reads the result, with
 * settle in between after turns and strokes. Where a dialog is expected, its answer is queued on a
 * DialogAnswerer before the call that opens it. The answerer's seen() list grows through a test,
 * so the counts checked are running totals. The modified flag is cleared just before a step whose
 * effect on it matters.
 */
#include "AnalyseToolsTestSupport.h"
#include "ImageAnalyseTestSupport.h"

#include "AppTestSupport.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/ImageAnalyse/FaultAnalysisDlg.h"
#include "UI/ImageAnalyse/ImageAnalyseToolActions.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using analysetoolstest::AnalyseToolsTest;
using analysetoolstest::idOf;
using analysewidgettest::GridSetup;
using calorix::testsupport::DialogAnswerer;

namespace analysetoolstestcases {

// A 64 x 48 picture with a rectangle, a line and a point off the centre.
GridSetup shapesPicture()
{
    GridSetup setup;
    // The second argument is the object type: 2 is the rectangle, 4 the line and 1 the point. P1
    // sits at x = 60, which does not fit a picture turned to a width of 48, so its coordinates
    // have to change in a turn.
    setup.analysers = {analysewidgettest::gridObject("R1", 2, {QPoint(4, 6), QPoint(20, 16)}),
                       analysewidgettest::gridObject("L1", 4, {QPoint(10, 30), QPoint(50, 40)}),
                       analysewidgettest::gridObject("P1", 1, {QPoint(60, 2)})};
    return setup;
}

// A disk of warm pixels on a flat background, degrees: warm at the centre, a tenth less per pixel
// outwards.
std::vector<float> warmDisk(int width, int height, int centreX, int centreY, int radius, float warm)
{
    // The width is widened to size_t first, so the product is not computed in int. Pixels outside
    // the disk keep these 25 degrees.
    std::vector<float> values(size_t(width) * height, 25.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With a radius of 80 and warm = 40.0, the centre stays at 40.0 and a pixel 80 to its
            // right gets 40.0 - 8.0 = 32.0. The rim is therefore still 7 degrees above the
            // background, which gives a clear edge.
            const double distance = std::hypot(x - centreX, y - centreY);
            if (distance <= radius)
                values[size_t(y) * width + x] = warm - 0.1f * float(distance);
        }
    }
    return values;
}

// Selects the object on the canvas without telling the widget (no charts start).
void selectQuietly(ImageAnalyseWidget& widget, qint64 id)
{
    // Every item is set, not just the wanted one, so an earlier selection is dropped. An id that
    // is not on the canvas leaves nothing selected.
    for (GraphicsItem* item : widget.infraredView()->graphicsScene()->graphicsItems())
        item->setSelected(item->getId() == id);
}

} // namespace analysetoolstestcases

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class AnalyseWidgetToolsTest : public AnalyseToolsTest {};

TEST_F(AnalyseWidgetToolsTest, RotatingAndBackRestoresTheShapesAndSetsModified)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240840_000000.jpg", analysetoolstestcases::shapesPicture());
    // A copy, taken before the first turn, so the records can be compared after the widget has
    // changed its own.
    const QMap<qint64, Analyser_T> before = widget.analysers();
    // Cleared so that the flag checked after the turn can only have been set by the turn, not by
    // opening the picture.
    widget.setModified(false);

    widget.onGraphicsToolChanged(ImageAnalyseToolActions::ToolRotateClockwise);
    analysetoolstest::settle(widget);
    // A quarter turn swaps the sides: 64 x 48 becomes 48 x 64.
    EXPECT_EQ(widget.picture()->getWidth(), 48);
    EXPECT_EQ(widget.picture()->getHeight(), 64);
    EXPECT_NE(widget.analysers().value(idOf(widget, "P1")).points, before.value(idOf(widget, "P1")).points);
    EXPECT_TRUE(widget.isModified());

    widget.onGraphicsToolChanged(ImageAnalyseToolActions::ToolRotateCounterClockwise);
    analysetoolstest::settle(widget);
    EXPECT_EQ(widget.picture()->getWidth(), 64);
    // Objects are matched by name on both sides here, so this comparison does not depend on their
    // ids surviving the two turns.
    for (const QString& name : {QStringLiteral("R1"), QStringLiteral("L1"), QStringLiteral("P1")}) {
        SCOPED_TRACE(name.toStdString());
        QList<QPoint> original;
        for (const Analyser_T& record : before) {
            if (record.name == name)
                original = record.points;
        }
        EXPECT_EQ(widget.analysers().value(idOf(widget, name)).points, original);
    }
    // One canvas item for each object: the turns must neither leave old items behind nor add
    // doubles.
    EXPECT_EQ(widget.infraredView()->graphicsScene()->graphicsItems().size(), 3);
}

TEST_F(AnalyseWidgetToolsTest, AFullPictureRefusesDrawingToolsButNotDeleteAll)
{
    const GridSetup setup = analysetoolstest::fullPicture();
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240840_000001.jpg", setup);
    // Created after the picture is open, so that only the refused tool is counted and not anything
    // sent while opening.
    QSignalSpy reset(&widget, &ImageAnalyseWidget::sglResetGraphicsTool);
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    widget.onGraphicsToolChanged(ImageAnalyseToolActions::ToolPoint);
    // Read straight after the call without settling: the warning opens and is answered while the
    // slot runs.
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().first().text(QStringLiteral("labelCWBText")),
              QStringLiteral("VIDEO_ANALYSE_OBJECT_FULL"));
    EXPECT_EQ(reset.count(), 1);

    widget.setModified(false);
    widget.onGraphicsToolChanged(ImageAnalyseToolActions::ToolDeleteAll);
    // The widget's map and the picture's own list are separate views of the objects, and deleting
    // has to empty both.
    EXPECT_TRUE(widget.analysers().isEmpty());
    EXPECT_TRUE(widget.picture()->getAnalysers().isEmpty());
    EXPECT_TRUE(widget.isModified());
    EXPECT_EQ(answerer.seen().size(), 1) << "no second warning";
}

TEST_F(AnalyseWidgetToolsTest, CollectionMarksAndAnyLevelUnmarks)
{
    GridSetup setup;
    // Any level above zero counts as marked, so the first use of the tool takes 5 down to 0 and
    // the second marks the picture again.
    setup.importantLevel = 5;
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240840_000002.jpg", setup);
    QSignalSpy level(&widget, &ImageAnalyseWidget::sglSetImportantLevel);

    widget.onGraphicsToolChanged(ImageAnalyseToolActions::ToolCollection);
    EXPECT_EQ(widget.picture()->getImageParameters().mark.importantLevel, 0);
    widget.onGraphicsToolChanged(ImageAnalyseToolActions::ToolCollection);
    // Only "above zero" is required; which level a fresh mark gets is left open.
    EXPECT_GT(widget.picture()->getImageParameters().mark.importantLevel, 0);
    ASSERT_EQ(level.count(), 2);
    // The signal carries whether the picture is now marked: false for the first use, true for the
    // second.
    EXPECT_FALSE(level.at(0).at(0).toBool());
    EXPECT_TRUE(level.at(1).at(0).toBool());
    EXPECT_TRUE(widget.isModified());
}

TEST_F(AnalyseWidgetToolsTest, MappingToAnObjectUsesItsMeasuredLimits)
{
    GridSetup setup;
    setup.width = 4;
    setup.height = 2;
    // Row 0 is 20.3, 27.0, 35.7, 30.0 and row 1 is 25.0 throughout. L1 covers the first three
    // pixels of row 0, so its limits are 20.3 and 35.7; L2 covers all of row 1 and has no span at
    // all.
    setup.temperatures = {20.3f, 27.0f, 35.7f, 30.0f, 25.0f, 25.0f, 25.0f, 25.0f};
    setup.analysers = {analysewidgettest::gridObject("L1", 4, {QPoint(0, 0), QPoint(2, 0)}),
                       analysewidgettest::gridObject("L2", 4, {QPoint(0, 1), QPoint(3, 1)})};
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240840_000003.jpg", setup);

    struct Case {
        const char* object;
        float low;
        float high;
    };
    // L2 measures 25.0 to 25.0, which would give an empty range. The expected range is widened by
    // half a degree each way, to 24.5 and 25.5.
    const Case cases[] = {{"L1", 20.3f, 35.7f}, {"L2", 24.5f, 25.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        const qint64 id = idOf(widget, QString::fromLatin1(c.object));
        analysetoolstestcases::selectQuietly(widget, id);
        // Temperatures never measured must not map the palette to 0..0.
        Analyser_T unmeasured = widget.analysers().value(id);
        unmeasured.minTenths = unmeasured.maxTenths = 0;
        // With both stored limits now 0, the values expected below can only come from measuring
        // the object again when the tool is used.
        widget.analysers().insert(id, unmeasured);
        // A new spy for each object keeps the expected count at one. Its arguments are the low
        // limit, then the high one.
        QSignalSpy mapping(&widget, &ImageAnalyseWidget::sglUpdateMappingSliderValue);
        widget.onGraphicsToolChanged(ImageAnalyseToolActions::ToolMapToObject);
        ASSERT_EQ(mapping.count(), 1);
        EXPECT_NEAR(mapping.at(0).at(0).toFloat(), c.low, 0.01f);
        EXPECT_NEAR(mapping.at(0).at(1).toFloat(), c.high, 0.01f);
    }

    // Nothing selected: the user is told to select one.
    widget.infraredView()->unselectAllItems();
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    widget.onGraphicsToolChanged(ImageAnalyseToolActions::ToolMapToObject);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().first().text(QStringLiteral("labelCWBText")),
              QStringLiteral("VIDEO_ANALYSE_SELECT_OBJECT"));
}

TEST_F(AnalyseWidgetToolsTest, HandOffsTakeTheOnePictureAndNeedItOpen)
{
    // The report request is sent by the shared ImageManagement instance and not by the widget, so
    // the spy listens there.
    QSignalSpy report(ImageManagement::instance(), &ImageManagement::sigImageReport);
    ImageAnalyseWidget widget;
    // No picture: nothing.
    widget.onExportReport();
    widget.onSmartAnalyse();
    widget.onGraphicsToolChanged(ImageAnalyseToolActions::ToolPoint);
    EXPECT_EQ(report.count(), 0);

    openGrid(widget, "IRI_20240840_000004.jpg", GridSetup());
    widget.onExportReport();
    ASSERT_EQ(report.count(), 1);
    // The report is asked for by image id, whereas the smart analysis below gets the file path.
    EXPECT_EQ(report.at(0).at(0).toStringList(), QStringList{widget.picture()->getImageId()});

    QStringList paths;
    DialogAnswerer answerer;
    // The load box is ignored so that seen() counts only the analysis dialog. The paths are copied
    // out while the dialog is running, because it no longer exists once onSmartAnalyse returns;
    // reject() is what ends its run.
    answerer.ignore(QStringLiteral("CustomLoadBox")).act([&paths](QDialog* dialog) {
        if (auto* fault = qobject_cast<FaultAnalysisDlg*>(dialog))
            paths = fault->paths();
        dialog->reject();
    });
    widget.onSmartAnalyse();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(paths, QStringList{widget.picture()->getFilePath()});
    EXPECT_TRUE(widget.findChildren<FaultAnalysisDlg*>().isEmpty()) << "destroyed after its run";

    // Saving to the cloud does nothing.
    widget.setModified(false);
    widget.onCloudSavePic();
    EXPECT_FALSE(widget.isModified());
}

// A stroke that finds nothing, and the smart analysis whose automatic temperatures find nothing,
// say that the outline module could not be loaded when that is why; with the library loaded a
// uniform area stays silent, and a stroke that finds its outline says nothing either way.
TEST_F(AnalyseWidgetToolsTest, WithoutTheOutlineModuleAStrokeAndTheSmartAnalysisSaySo)
{
    GridSetup setup;
    setup.width = 640;
    setup.height = 512;
    setup.temperatures = analysetoolstestcases::warmDisk(640, 512, 320, 256, 80, 40.0f);
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240840_000006.jpg", setup);
    // Covers x 10 to 109 and y 300 to 399. The disk begins at x = 320 - 80 = 240, so the area
    // holds nothing but the 25 degree background.
    const QRect uniformArea(10, 300, 100, 100);
    DialogAnswerer answerer;
    answerer.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));

    widget.onGraphicsSceneStroke(uniformArea);
    analysetoolstest::settle(widget);
    EXPECT_TRUE(answerer.seen().isEmpty()) << "the library is loaded: nothing to say";

    // Declared only after the first stroke, which had to run with the library loaded, and in scope
    // until the end of the test, so the smart analysis below runs under it too.
    const calorix::apptest::PluginModuleFailure missing(kContouraModule, "GetContour");
    widget.onGraphicsSceneStroke(uniformArea);
    analysetoolstest::settle(widget);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
              pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule));
    EXPECT_TRUE(widget.analysers().isEmpty());

    // The test's own library still finds the disk: an outline, and nothing said.
    widget.onGraphicsSceneStroke(QRect(200, 140, 240, 230));
    analysetoolstest::settle(widget);
    EXPECT_EQ(widget.analysers().size(), 1);
    // Still the one warning from the stroke before: a found outline adds none, even with the
    // module reported as missing.
    EXPECT_EQ(answerer.seen().size(), 1);

    // Smart analysis of a picture below freezing, where no region is found: the warning before the
    // dialog, then the dialog.
    GridSetup uniform;
    // Every pixel is at -5.0 degrees, so there is no warm region to find.
    uniform.flat = true;
    uniform.minimum = -5.0f;
    ImageAnalyseWidget flat;
    openGrid(flat, "IRI_20240840_000007.jpg", uniform);
    bool isDialogShown = false;
    // Two answers in the order the dialogs come: the button for the warning, then the action that
    // notes the type of the second dialog and closes it.
    answerer.clickButton(QStringLiteral("btnCWBConfirm")).act([&isDialogShown](QDialog* dialog) {
        isDialogShown = qobject_cast<FaultAnalysisDlg*>(dialog) != nullptr;
        dialog->reject();
    });
    flat.onSmartAnalyse();
    // A running total: one warning from the stroke on the first widget, then the warning and the
    // dialog of this analysis.
    ASSERT_EQ(answerer.seen().size(), 3);
    EXPECT_EQ(answerer.seen().at(1).text(QStringLiteral("labelCWBText")),
              pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule));
    EXPECT_TRUE(isDialogShown);
}

TEST_F(AnalyseWidgetToolsTest, AStrokeOverAWarmRegionAddsTheNextFreeOutline)
{
    GridSetup setup;
    setup.width = 640;
    setup.height = 512;
    setup.temperatures = analysetoolstestcases::warmDisk(640, 512, 320, 256, 80, 40.0f);
    // O1 and O3 are taken, which leaves O2 as the lowest free outline name. P2 has the same number
    // but is a point, so it must not block O2.
    setup.analysers = {analysewidgettest::gridObject("O1", 7, {QPoint(2, 2), QPoint(8, 2), QPoint(8, 8)}),
                       analysewidgettest::gridObject("O3", 7, {QPoint(20, 2), QPoint(28, 2), QPoint(28, 8)}),
                       analysewidgettest::gridObject("P2", 1, {QPoint(600, 500)})};
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240840_000005.jpg", setup);
    // Only a visible load box counts as busy; one that exists but is hidden does not.
    auto isBusy = [&widget] {
        for (const CustomLoadBox* box : widget.findChildren<CustomLoadBox*>()) {
            if (box->isVisible())
                return true;
        }
        return false;
    };
    widget.setModified(false);

    // Spans x 200 to 439 and y 140 to 369, so it encloses the whole disk, which reaches from 240
    // to 400 and from 176 to 336.
    widget.onGraphicsSceneStroke(QRect(200, 140, 240, 230));
    analysetoolstest::settle(widget);
    EXPECT_FALSE(isBusy());
    const qint64 id = idOf(widget, "O2");
    // An assertion that stops the test, since the record read next means nothing if O2 was not
    // added.
    ASSERT_NE(id, 0);
    const Analyser_T record = widget.analysers().value(id);
    EXPECT_EQ(record.analyserType, 7);
    // The hottest pixel is the disk's centre at 40.0 degrees, which is 400 tenths. The value shows
    // that the new object was measured as well as stored.
    EXPECT_EQ(record.maxTenths, 400) << "measured inside the outline";
    EXPECT_TRUE(widget.isModified());

    // A uniform area, a stroke along one pixel and one outside the picture add nothing.
    for (const QRect& stroke : {QRect(10, 300, 100, 100), QRect(320, 100, 1, 300), QRect(700, 600, 20, 20)}) {
        SCOPED_TRACE(stroke.x());
        // Taken anew for each stroke, so one that wrongly adds an object does not make the later
        // ones fail too. The second stroke runs down column 320 through the middle of the disk, so
        // it is refused for its width of one pixel and not for lack of warmth.
        const int count = widget.analysers().size();
        widget.onGraphicsSceneStroke(stroke);
        analysetoolstest::settle(widget);
        EXPECT_EQ(widget.analysers().size(), count);
        // The busy display has to go away after a stroke without a result as well.
        EXPECT_FALSE(isBusy());
    }
}
