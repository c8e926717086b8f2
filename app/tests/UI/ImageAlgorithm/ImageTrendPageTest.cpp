/*
 * Drives a live ImageTrendAnalyzePage through its slots, signals and child widgets, and checks
 * what the tiles, the canvas, the chart and the bottom bar show after each step. The fixture
 * builds a fresh page per test; pictures are written into its temporary directory, put on tiles by
 * drop() and measured by generate(), which blocks until the page reports that it has finished.
 * Many tests install a CannedContour first, so that the outline is fixed and the expected
 * temperatures follow from the picture's ground value alone; the others run the real outline
 * library. Answers for message boxes and file choosers must be set up before the step that opens
 * them, because that step only returns once they are closed.
 */
#include "UI/ImageAlgorithm/ImageTrendAnalyzePage.h"

#include "UI/Common/CustomChartWidget.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"
#include "UI/ImageAlgorithm/TempChartValueLabel.h"
#include "UI/ImageAlgorithm/TrendValuePanel.h"
#include "UI/ImageAlgorithm/imageAlogorithmPaintWidget.h"

#include "AppTestSupport.h"
#include "Common/GlobalAttribute.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/TranslateKey.h"
#include "TrendTestSupport.h"

#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

using calorix::apptest::CannedContour;
using calorix::apptest::rectangleOutline;
using calorix::apptest::TrendSpot;
using calorix::apptest::writeBrokenPicture;
using calorix::apptest::writeTrendPicture;
using calorix::testsupport::DialogAnswerer;
using calorix::testsupport::TempDir;

namespace {

// Upper limit for waiting on the worker, in milliseconds. The waits end as soon as the signal
// arrives, so the full time is spent only when a test fails.
constexpr int kWaitMs = 20000;

// The child of parent with that object name, failing the test when there is none.
template <typename Widget> Widget* child(const QWidget& parent, const char* name)
{
    // The search is recursive, so widgets nested in the bar or in a stack page are found too. A
    // missing child is recorded with EXPECT, since ASSERT can't be used in a function that returns
    // a value; null is then returned, and a caller that dereferences it ends the whole run.
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Owns the page under test and the directory its pictures lie in, and wraps the steps a user would
// take. The page is not shown here, so tests that need real geometry or painting call show()
// themselves.
class ImageTrendPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        page = std::make_unique<ImageTrendAnalyzePage>();
        // MarginsKeepACentredFourToThreeArea computes its expected margins from this same 1090 x
        // 675.
        page->resize(1090, 675);
        // Celsius with one decimal, as the settings would give them.
        page->onUpdateTempUnit(0);
        // The precision matters where texts are compared: the value panel's "30.0" relies on it.
        page->onUpdatePrecisionUnit(1);
    }

    // Tiles are found by object name, imageFrame1 to imageFrame25. The temporary string lives
    // until the call returns, so the pointer from qPrintable stays valid during the search.
    MyDragFrame* tile(int id) const { return child<MyDragFrame>(*page, qPrintable(QString("imageFrame%1").arg(id))); }

    // A picture dropped on tile id from the picture list: judged by the page, then shown.
    bool drop(int id, const QString& path)
    {
        // The page answers through this reference. It starts as true, so a judge that leaves it
        // alone accepts the picture, and false means the page refused it and the tile stays as it
        // was.
        bool enabled = true;
        page->onJudgeDropEnable(path, enabled);
        if (enabled) {
            QPixmap pixmap(64, 48);
            pixmap.fill(Qt::darkGray);
            tile(id)->setImage(path, pixmap, pixmap, {});
        }
        // Lets a test tell a refused drop, such as a path that already lies on another tile, from
        // an accepted one.
        return enabled;
    }

    // Generates and waits for the worker; the answerer takes the warnings that follow.
    void generate()
    {
        // The spy has to exist before the call, because the signal can already have been emitted
        // when onGenerateTrend() returns.
        QSignalSpy finished(page.get(), &ImageTrendAnalyzePage::sigImageTrendCalFinished);
        page->onGenerateTrend();
        // wait() looks for a further emission and ignores those already recorded, so calling it
        // after an early signal would run into the time limit. A failed ASSERT leaves only this
        // helper; the test itself goes on.
        if (finished.isEmpty()) {
            ASSERT_TRUE(finished.wait(kWaitMs));
        }
    }

    // Index of the visible stack page: 0 for the tiles, 1 for the canvas, 2 for the chart.
    int stackPage() const { return child<QStackedWidget>(*page, "trendStackedWidget")->currentIndex(); }

    template <typename Widget> Widget* widget(const char* name) const { return child<Widget>(*page, name); }

    // Declared before the page, so it is destroyed after it: members go in reverse order, and the
    // page and its worker are finished before the directory object goes.
    TempDir dir;
    std::unique_ptr<ImageTrendAnalyzePage> page;
};

TEST_F(ImageTrendPageTest, StartsOnTheTilesWithEveryLineCheckedAndNumberedTiles)
{
    // Ids start at 1 and match the number in the object name; the page's slots take the same ids.
    for (int id = 1; id <= 25; ++id) {
        EXPECT_EQ(tile(id)->getId(), id);
        EXPECT_FALSE(tile(id)->isContourMode());
    }
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::TilePage);
    EXPECT_TRUE(widget<QRadioButton>("radioBCustomMode")->isChecked());
    EXPECT_EQ(widget<QCheckBox>("cbAllSelectLineType")->checkState(), Qt::Checked);
    // Line type 0 belongs to checkBMaxT, 1 to checkBMinT and 2 to checkBAvgT, as the steps in
    // LineTypesDriveTheChartAndTheAllBoxShowsAThirdState show.
    EXPECT_EQ(page->lineTypes(), QList<int>({0, 1, 2}));
    EXPECT_EQ(page->measureType(), 0);
    EXPECT_EQ(widget<QPushButton>("btnGenetateTrend")->toolTip(), translateKey("IMAGE_ALGORITHM_GENERATE_IMAGE_TREND"));
    EXPECT_TRUE(page->valuePanel()->isHidden());
}

// In English at the size the page has in the smallest main window, every text of the bar shows
// whole, and each line's check box carries its line's colour as a key.
TEST_F(ImageTrendPageTest, TextsShowWholeAndEachLineBoxShowsItsColour)
{
    // Must exist before the page is built again below: the page made in SetUp() was constructed
    // without this look. It stays in scope until the end of the test, so the checks run under it
    // as well.
    const calorix::apptest::ProgramLookInEnglish look;
    page = std::make_unique<ImageTrendAnalyzePage>();
    page->resize(970, 630);
    page->show();
    // Lets the pending show and layout events run, so that the widths compared below are those of
    // the finished layout.
    QApplication::processEvents();
    const std::pair<const char*, const char*> texts[] = {
        {"radioBCustomMode", "IMAGE_ALGORITHM_CUSTOM_MODE"},
        {"radioBPreciseMode", "IMAGE_ALGORITHM_PRECISE_MODE"},
        {"checkBDateSore", "IMAGE_ALGORITHM_TREND_DATE_SORE"},
        {"btnGenetateTrend", "IMAGE_ALGORITHM_GENERATE_IMAGE_TREND"},
        {"btnReturn", "PUBLIC_MODULE_APP_LAST_PROCESS"},
        {"btnExportTrend", "IMAGE_ANALYSE_EXPORT_DATA"},
    };
    for (const auto& [name, key] : texts) {
        auto* button = widget<QAbstractButton>(name);
        EXPECT_EQ(button->text(), translateKey(key)) << name;
        EXPECT_EQ(button->accessibleName(), translateKey(key)) << name;
        // A button narrower than its size hint would cut its text, so the hint is the lower limit.
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
    EXPECT_EQ(widget<QLabel>("lbMode")->text(), translateKey("IMAGE_ALGORITHM_MODE"));

    const std::pair<const char*, QColor> keys[] = {
        {"checkBMaxT", QColor(255, 0, 0)}, {"checkBMinT", QColor(0, 0, 255)}, {"checkBAvgT", QColor(255, 255, 0)}};
    for (const auto& [name, colour] : keys) {
        // The icon is rendered at 12 x 12 and read at (6, 6), in its middle, where a frame or a
        // smoothed edge doesn't change the colour.
        const QImage key = widget<QCheckBox>(name)->icon().pixmap(12, 12).toImage();
        ASSERT_FALSE(key.isNull()) << name;
        EXPECT_EQ(key.pixelColor(6, 6), colour) << name;
    }
    // Light text on the page's dark ground.
    EXPECT_GT(widget<QCheckBox>("checkBMaxT")->palette().color(QPalette::WindowText).lightness(), 200);
}

// Measure type 1 puts every tile in contour mode, in which a double click on a picture opens the
// canvas; measure type 0 takes the mode away again. The tile filters double clicks first and the
// page checks once more, so both guards are exercised.
TEST_F(ImageTrendPageTest, MeasureTypesSwitchTheTilesContourModeAndOnlyThoseReportDoubleClicks)
{
    const QString path = writeTrendPicture(dir, "a.jpg", 64, 48, 20.0f, {});
    drop(3, path);
    widget<QRadioButton>("radioBPreciseMode")->click();
    EXPECT_EQ(page->measureType(), 1);
    for (int id = 1; id <= 25; ++id)
        EXPECT_TRUE(tile(id)->isContourMode()) << id;

    QTest::mouseDClick(tile(3), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::CanvasPage);
    EXPECT_EQ(widget<imageAlogorithmPaintWidget>("imagePaintWidget")->path(), path);
    EXPECT_EQ(widget<imageAlogorithmPaintWidget>("imagePaintWidget")->paintMode(), 2);
    // The entry appears without any generate: opening the canvas is enough to create it.
    EXPECT_NE(page->trendEntries().find(path), nullptr) << "the visit makes the picture's entry";
    widget<QPushButton>("btnReturn")->click();
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::TilePage);

    DialogAnswerer answerer;
    // Set up once for both double-click attempts. The first must not open a message, so this
    // answer is still there for the second.
    answerer.clickButton("btnCWBConfirm");
    QTest::mouseDClick(tile(4), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(answerer.seen().size(), 0) << "an empty tile reports nothing";
    // Calls the slot directly, past the tile's own guard, to reach the page's check for a missing
    // picture.
    page->onDoubleClickPaintWidget(tile(4), QPixmap(), {});
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1"));

    widget<QRadioButton>("radioBCustomMode")->click();
    EXPECT_FALSE(tile(3)->isContourMode());
    // Tile 3 still holds its picture, so it is the mode alone that keeps the canvas closed.
    QTest::mouseDClick(tile(3), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::TilePage) << "measure type 0 opens no canvas";
}

TEST_F(ImageTrendPageTest, TheBottomBarFollowsTheStackPage)
{
    // Two good pictures are needed, and a fixed outline, for generate() to reach the chart page
    // without a message that nobody would answer.
    CannedContour canned({rectangleOutline(QRect(2, 2, 40, 30))});
    const QString first = writeTrendPicture(dir, "a.jpg", 64, 48, 20.0f, {});
    const QString second = writeTrendPicture(dir, "b.jpg", 64, 48, 25.0f, {});
    drop(1, first);
    drop(2, second);
    // What the bar should look like on one stack page. The generate button has no "shown" field
    // because it stays in place and is only disabled, while the return button and the mode
    // controls come and go.
    struct State {
        int page;
        bool generateEnabled;
        bool returnShown;
        bool exportEnabled;
        bool modeShown;
    };
    // Uses isHidden() and not isVisible(): the page is never shown in this test, and a child of a
    // window that isn't shown counts as invisible whatever its own flag says.
    const auto expectState = [this](const State& state, const char* situation) {
        EXPECT_EQ(stackPage(), state.page) << situation;
        EXPECT_FALSE(widget<QPushButton>("btnGenetateTrend")->isHidden()) << situation;
        EXPECT_EQ(widget<QPushButton>("btnGenetateTrend")->isEnabled(), state.generateEnabled) << situation;
        EXPECT_EQ(!widget<QPushButton>("btnReturn")->isHidden(), state.returnShown) << situation;
        EXPECT_EQ(widget<QPushButton>("btnExportTrend")->isEnabled(), state.exportEnabled) << situation;
        for (const char* name : {"lbMode", "radioBCustomMode", "radioBPreciseMode", "checkBDateSore"})
            EXPECT_EQ(!widget<QWidget>(name)->isHidden(), state.modeShown) << situation << ": " << name;
    };
    expectState({0, true, false, false, true}, "start");
    // The slot opens the canvas even in measure type 0; it is the tile that keeps double clicks
    // back in that mode, and the tile is passed by here.
    page->onDoubleClickPaintWidget(tile(1), tile(1)->getOriginalImage(), {});
    expectState({1, false, true, false, false}, "canvas");
    page->onReturnImage();
    expectState({0, true, false, false, true}, "back from the canvas");
    generate();
    expectState({2, false, true, true, false}, "trend drawn");
    // The same slot leads back from the canvas and from the chart, and both ways must restore the
    // full bar of the tile page.
    page->onReturnImage();
    expectState({0, true, false, false, true}, "back from the chart");
}

// Plays the page's side of drops, swaps and deletes by calling its slots with the arguments a tile
// would send. The rule checked is that the path list and the measured entries change together: a
// picture that leaves the page loses both, and one that only moves keeps both.
TEST_F(ImageTrendPageTest, DropsDeletesDisplacementsAndSwapsKeepPathsAndEntriesRight)
{
    const QString a = writeTrendPicture(dir, "a.jpg", 64, 48, 20.0f, {});
    const QString b = writeTrendPicture(dir, "b.jpg", 64, 48, 21.0f, {});
    const QString c = writeTrendPicture(dir, "c.jpg", 64, 48, 22.0f, {});
    EXPECT_TRUE(drop(1, a));
    EXPECT_TRUE(drop(2, b));
    EXPECT_FALSE(drop(3, a)) << "a picture lies on one tile at most";
    EXPECT_EQ(page->imagePaths(), QStringList({a, b}));
    // The outline makes both pictures measurable, so that there are entries whose fate can be
    // followed.
    CannedContour canned({rectangleOutline(QRect(2, 2, 40, 30))});
    generate();
    ASSERT_EQ(page->trendEntries().entries().size(), 2);

    // Tile 2 swaps with tile 1: both stay, and so do their entries.
    const QPixmap aPicture = tile(1)->getOriginalImage();
    // The 1 means that the displaced picture moves to tile 2, the tile the drag came from. Only
    // this half of the swap is played, so tile 1 isn't given b; the lists must stay complete all
    // the same.
    page->onReplaceImage(2, 1, a, aPicture, aPicture, {});
    EXPECT_EQ(tile(2)->getPath(), a);
    EXPECT_EQ(page->imagePaths(), QStringList({a, b}));
    EXPECT_EQ(page->trendEntries().entries().size(), 2);

    // c dropped onto the tile of b displaces it: its path and entry go.
    page->onReplaceImage(1, 0, b, QPixmap(), QPixmap(), {});
    // The 0 in the call above means that b was displaced for good, so it has left the list before
    // c is judged. The new path goes to the end, which gives a, c.
    EXPECT_TRUE(drop(1, c));
    EXPECT_EQ(page->imagePaths(), QStringList({a, c}));
    EXPECT_EQ(page->trendEntries().find(b), nullptr);
    EXPECT_NE(page->trendEntries().find(a), nullptr);

    // Removes the path and the entry together. If the path stayed behind, the drop on tile 5 below
    // would be refused as a duplicate.
    page->onDeleteImage(a);
    EXPECT_EQ(page->imagePaths(), QStringList({c}));
    EXPECT_EQ(page->trendEntries().find(a), nullptr);
    EXPECT_TRUE(drop(5, a)) << "a deleted picture may come again";

    // Exactly the reporting tile is selected.
    page->onSetCheckState(5, false);
    // Goes over all the tiles, because selecting one must also clear the others. The report comes
    // with false, and tile 5 ends up selected nevertheless.
    for (int id = 1; id <= 25; ++id)
        EXPECT_EQ(tile(id)->isChecked(), id == 5) << id;
}

// The same side margins are applied to the tile page, the chart page and the bottom bar, so that
// the three line up; only their top and bottom margins differ.
TEST_F(ImageTrendPageTest, MarginsKeepACentredFourToThreeArea)
{
    page->resize(1090, 675);
    page->updateWidgetMargins();
    const int title = widget<QLabel>("lbTrendAnalyzeTitle")->height();
    const int button = widget<QPushButton>("btnGenetateTrend")->height();
    // The division comes first, so the remainder is dropped before multiplying, and the order
    // matters for an exact match. With a title and a button of 40 each, 675 - 40 - 40 - 80 = 515,
    // 515 / 3 = 171 and 171 * 4 = 684, which gives margins of (1090 - 684) / 2 = 203.
    const int side = ((675 - title - button - 80) / 3) * 4;
    const int margin = (1090 - side) / 2;
    EXPECT_EQ(widget<QWidget>("imageManagePage")->layout()->contentsMargins(), QMargins(margin, 40, margin, 0));
    EXPECT_EQ(widget<QWidget>("imageTrendPage")->layout()->contentsMargins(), QMargins(margin, 40, margin, 0));
    EXPECT_EQ(widget<QWidget>("imageTrendBottom")->layout()->contentsMargins(), QMargins(margin, 12, margin, 12));

    // At a width of 400 the formula would give a negative margin, (400 - 684) / 2 = -142 in the
    // example above, so the page keeps the margins it had.
    page->resize(400, 675);
    page->updateWidgetMargins();
    EXPECT_EQ(widget<QWidget>("imageManagePage")->layout()->contentsMargins(), QMargins(margin, 40, margin, 0))
        << "narrower than the area: unchanged";
}

TEST_F(ImageTrendPageTest, GeneratingNeedsTwoPicturesAndWarnsAboutPicturesWithoutData)
{
    DialogAnswerer answerer;
    // Generating may also bring up a CustomLoadBox; ignoring it keeps the counts of seen() below
    // to the message boxes.
    answerer.ignore("CustomLoadBox");
    answerer.clickButton("btnCWBConfirm");
    // A refused generate must still emit the finished signal, or generate() would wait until its
    // time limit and fail here.
    drop(1, writeTrendPicture(dir, "only.jpg", 64, 48, 20.0f, {}));
    generate();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2"));
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::TilePage);

    // Two broken pictures: nothing to chart, the page stays on the tiles after the warning.
    page->onDeleteImage(tile(1)->getPath());
    // onDeleteImage() updates the page's lists. A tile empties itself when its Delete key is
    // handled, so this line does that part by hand.
    tile(1)->setImage(QString(), QPixmap(), QPixmap(), {});
    drop(1, writeBrokenPicture(dir, "broken1.jpg"));
    drop(2, writeBrokenPicture(dir, "broken2.jpg"));
    answerer.clickButton("btnCWBConfirm");
    generate();
    // seen() keeps growing over the whole test, so each stage checks the new total and then reads
    // the latest message.
    ASSERT_EQ(answerer.seen().size(), 2);
    // The message lists bare file names, one per line and in the order of the pictures, without
    // their directory.
    EXPECT_EQ(answerer.seen().at(1).text("labelCWBText"),
              translateKey("IMAGE_ALGORITHM_TIPS_TREND_NO_DATA") + "\nbroken1.jpg\nbroken2.jpg");
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::TilePage);

    // With a good picture beside them the chart shows, with the warning once.
    drop(3, writeTrendPicture(dir, "good.jpg", 64, 48, 20.0f, {{QRect(10, 10, 10, 10), 60.0f}}));
    answerer.clickButton("btnCWBConfirm");
    generate();
    ASSERT_EQ(answerer.seen().size(), 3);
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::ChartPage);
    // The broken pictures add no points of their own, so the single point belongs to good.jpg.
    ASSERT_EQ(page->trendPoints(0).size(), 1);
    // The x value is the picture's place in the list, not the index of the point: good.jpg comes
    // third and gets 3.0 although it is the only point. The y value is its 60.0 spot, not the 20.0
    // of the ground.
    EXPECT_EQ(page->trendPoints(0).at(0).point, QPointF(3.0, 60.0)) << "the real library on the good picture";
    EXPECT_EQ(answerer.errors(), QStringList());
}

// Pictures without an outline give no values: when that is because the outline module could not be
// loaded, generating and a rectangle on the canvas say so; with the library loaded the same pictures
// (too small for an outline of 30 points) give the warning about pictures without data, and the
// rectangle says nothing.
TEST_F(ImageTrendPageTest, WithoutTheOutlineModuleGeneratingAndARectangleSaySo)
{
    // A picture of 8 x 6 has only 2 * (8 + 6) - 4 = 24 pixels along its border, fewer than the 30
    // points an outline needs.
    const QString first = writeTrendPicture(dir, "flat1.jpg", 8, 6, 20.0f, {});
    drop(1, first);
    drop(2, writeTrendPicture(dir, "flat2.jpg", 8, 6, 21.0f, {}));
    DialogAnswerer answerer;
    answerer.ignore("CustomLoadBox");
    // A region measurement reports through its own signal, so generate() can't be used to wait for
    // it. The spy is set up and checked first for the same reason as there.
    const auto measureRectangle = [this, &first] {
        QSignalSpy finished(page.get(), &ImageTrendAnalyzePage::sigCalRegionTempFinished);
        // The rectangle runs from corner to corner of the 8 x 6 picture.
        page->onCalRegionTemp(true, QImage(), first, QPoint(0, 0), QPoint(8, 6));
        if (finished.isEmpty()) {
            ASSERT_TRUE(finished.wait(kWaitMs));
        }
    };
    {
        // Makes the module fail only while this object lives. The closing brace ends that, and the
        // checks after it depend on the library being available again.
        const calorix::apptest::PluginModuleFailure missing(kContouraModule, "GetContour");
        answerer.clickButton("btnCWBConfirm");
        generate();
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"),
                  pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule));
        EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::TilePage);

        answerer.clickButton("btnCWBConfirm");
        measureRectangle();
        ASSERT_EQ(answerer.seen().size(), 2);
        EXPECT_EQ(answerer.seen().at(1).text("labelCWBText"),
                  pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule));
    }

    // The same rectangle as before, now with the library loaded: the total stays at 2, so it
    // finished without a message.
    measureRectangle();
    EXPECT_EQ(answerer.seen().size(), 2);
    answerer.clickButton("btnCWBConfirm");
    generate();
    // The failed run must not have settled the matter for these pictures: generating again now
    // names them as pictures without data instead of reporting the module.
    ASSERT_EQ(answerer.seen().size(), 3);
    EXPECT_EQ(answerer.seen().at(2).text("labelCWBText"),
              translateKey("IMAGE_ALGORITHM_TIPS_TREND_NO_DATA") + "\nflat1.jpg\nflat2.jpg");
    EXPECT_EQ(answerer.errors(), QStringList());
}

// Values measured before a cancel stay in the entries, so the next generate continues with the
// pictures that are still open.
TEST_F(ImageTrendPageTest, ACancelledGenerateDrawsNothingAndKeepsWhatItMeasured)
{
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths.append(writeTrendPicture(dir, "p" + std::to_string(i) + ".jpg", 64, 48, 20.0f + float(i), {}));
        drop(i + 1, paths.last());
    }
    CannedContour canned({rectangleOutline(QRect(2, 2, 40, 30))});
    ImageTrendAnalyzePage* target = page.get();
    // The hook runs inside the outline call, which puts the cancel at an exact point, during the
    // third picture, without relying on timing. It captures a plain pointer, which is valid
    // because generate() waits while the page still exists.
    canned.setOnCall([target](int call) {
        if (call == 3)
            target->cancelComputation();
    });
    DialogAnswerer answerer;
    answerer.ignore("CustomLoadBox");
    generate();
    // The third call is completed, and the worker stops before it starts a fourth.
    EXPECT_EQ(canned.callCount(), 3);
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::TilePage);
    EXPECT_EQ(answerer.seen().size(), 0) << "no message";
    EXPECT_TRUE(page->trendPoints(0).isEmpty());

    canned.setOnCall(nullptr);
    generate();
    // The counter runs on over both runs: 3 from the cancelled one and 7 from this one. Measuring
    // everything again would give 13.
    EXPECT_EQ(canned.callCount(), 10) << "only the other 7 are measured";
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::ChartPage);
    // All ten pictures are charted, including the three whose values date from the cancelled run.
    EXPECT_EQ(page->trendPoints(0).size(), 10);
}

// No canned outline here: the larger pictures and the real library give the worker enough to do to
// be still busy when the page goes.
TEST_F(ImageTrendPageTest, DestroyingThePageDuringAGenerateWaitsForItsWorker)
{
    for (int i = 0; i < 6; ++i)
        drop(i + 1, writeTrendPicture(dir, "d" + std::to_string(i) + ".jpg", 320, 240, 20.0f,
                                      {{QRect(40, 40, 30, 30), 50.0f + float(i)}}));
    page->onGenerateTrend();
    // Guards the test itself: with the worker already done, destroying the page would prove
    // nothing.
    EXPECT_TRUE(page->isComputing());
    // The page pointer is null from here on, so no fixture helper may be called after this line.
    page.reset();
    SUCCEED() << "no crash, no result delivered to a page that is gone";
}

TEST_F(ImageTrendPageTest, LineTypesDriveTheChartAndTheAllBoxShowsAThirdState)
{
    CannedContour canned({rectangleOutline(QRect(2, 2, 40, 30))});
    drop(1, writeTrendPicture(dir, "a.jpg", 64, 48, 20.0f, {}));
    drop(2, writeTrendPicture(dir, "b.jpg", 64, 48, 30.0f, {}));
    generate();
    auto* chart = widget<CustomChartWidget>("tempChartView");
    // One click and the state expected after it: the line types still selected and the state of
    // the box for all of them.
    struct Step {
        const char* box;
        QList<int> lineTypes;
        Qt::CheckState all;
    };
    // The steps build on each other, so their order matters. Starting from {0, 1, 2}, the first
    // three clicks take away 0, then 1, then 2; the box for all then selects everything, clears
    // everything, and in the last step goes from partly checked to checked. Clicking that box
    // never leaves it in the third state; only the single boxes do.
    const Step steps[] = {
        {"checkBMaxT", {1, 2}, Qt::PartiallyChecked},
        {"checkBMinT", {2}, Qt::PartiallyChecked},
        {"checkBAvgT", {}, Qt::Unchecked},
        {"cbAllSelectLineType", {0, 1, 2}, Qt::Checked},
        {"cbAllSelectLineType", {}, Qt::Unchecked},
        {"checkBMinT", {1}, Qt::PartiallyChecked},
        {"cbAllSelectLineType", {0, 1, 2}, Qt::Checked},
    };
    for (const Step& step : steps) {
        widget<QCheckBox>(step.box)->click();
        EXPECT_EQ(page->lineTypes(), step.lineTypes) << step.box;
        EXPECT_EQ(widget<QCheckBox>("cbAllSelectLineType")->checkState(), step.all) << step.box;
        // A line that is switched off stays in the chart as a hidden series, so its index can
        // still be looked up.
        for (int line = 0; line < 3; ++line)
            EXPECT_EQ(chart->series(page->trendSeries().value(line).seriesIndex)->isVisible(),
                      step.lineTypes.contains(line))
                << step.box << " line " << line;
    }

    // No line: the export refuses before any chooser.
    widget<QCheckBox>("cbAllSelectLineType")->click();
    // Has no answers prepared; it is there to record whether a file chooser was requested at all.
    FileDialogAnswers chooser;
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");
    widget<QPushButton>("btnExportTrend")->click();
    EXPECT_TRUE(chooser.requests().isEmpty());
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR"));
}

TEST_F(ImageTrendPageTest, AUnitChangeRedrawsOnTheChartPageAndIsOnlyStoredElsewhere)
{
    CannedContour canned({rectangleOutline(QRect(2, 2, 40, 30))});
    drop(1, writeTrendPicture(dir, "a.jpg", 64, 48, 20.0f, {}));
    drop(2, writeTrendPicture(dir, "b.jpg", 64, 48, 30.0f, {}));
    // Sent through the global object, so the page's own connection is tested and not just its
    // slot.
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    EXPECT_TRUE(page->trendPoints(0).isEmpty()) << "nothing drawn on the tile page";
    generate();
    // Point 1 is the picture of 30.0 degrees: 30 * 9 / 5 + 32 = 86.0 in unit 2.
    EXPECT_EQ(page->trendPoints(0).at(1).point.y(), 86.0) << "the stored unit is used";
    emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    EXPECT_EQ(page->trendPoints(0).at(1).point.y(), 30.0) << "redrawn at once";
    // A change of precision must leave the point's value and the chart page as they are.
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0);
    EXPECT_EQ(page->trendPoints(0).at(1).point.y(), 30.0);
    EXPECT_EQ(stackPage(), ImageTrendAnalyzePage::ChartPage);
}

TEST_F(ImageTrendPageTest, TheValuePanelFollowsTheChartsDataWatch)
{
    CannedContour canned({rectangleOutline(QRect(2, 2, 40, 30))});
    drop(1, writeTrendPicture(dir, "a.jpg", 64, 48, 20.0f, {}));
    // A picture without data in the middle makes the index of a point differ from the place of its
    // picture.
    drop(2, writeBrokenPicture(dir, "gap.jpg"));
    drop(3, writeTrendPicture(dir, "c.jpg", 64, 48, 30.0f, {}));
    DialogAnswerer answerer;
    answerer.ignore("CustomLoadBox");
    answerer.clickButton("btnCWBConfirm");
    generate();
    page->show();
    auto* chart = widget<CustomChartWidget>("tempChartView");
    // The 1 counts points, not tiles. gap.jpg has no point, so index 1 is c.jpg with 30.0, while a
    // lookup by tile would end at the gap.
    emit chart->sigUpdateDataWatch(1, QPoint(50, 200));
    EXPECT_FALSE(page->valuePanel()->isHidden());
    EXPECT_EQ(page->valuePanel()->valueLabel(0)->rowText(0),
              translateKey("IMAGE_ANALYSE_SHOW_HIGH") + ":30.0" + translateKey("PUBLIC_TEMP_UNIT_CELSIUS"))
        << "the picture after the gap";
    emit chart->sigStopDataWatch();
    EXPECT_TRUE(page->valuePanel()->isHidden());
}

// Three exports in a row cover a suffix typed by the user, a name without a suffix, and a target
// that can't be written.
TEST_F(ImageTrendPageTest, ExportsWriteTheChosenFormatAndReportFailures)
{
    CannedContour canned({rectangleOutline(QRect(2, 2, 40, 30))});
    drop(1, writeTrendPicture(dir, "a.jpg", 64, 48, 20.0f, {}));
    drop(2, writeTrendPicture(dir, "b.jpg", 64, 48, 30.0f, {}));
    generate();
    page->show();

    FileDialogAnswers chooser;
    // The typed suffix wins over the filter chosen in the dialog, and its case doesn't matter: a
    // table is written although (*.png) is selected.
    const QString upper = QString::fromStdString(dir.filePath("trend.CSV"));
    // Without a suffix the chosen filter decides, and the file becomes chart.png.
    const QString bare = QString::fromStdString(dir.filePath("chart"));
    const QString folder = QString::fromStdString(dir.filePath("taken.png"));
    // A directory already has this name, so writing a picture to it has to fail on any system.
    ASSERT_TRUE(QDir().mkdir(folder));
    // The answers are used up in this order, one for each click on the export button.
    chooser.answer(upper, "(*.png)").answer(bare, "(*.png)").answer(folder, "(*.png)");
    widget<QPushButton>("btnExportTrend")->click();
    EXPECT_TRUE(calorix::apptest::readFile(upper).startsWith(translateKey("PUBLIC_MODULE_SERIAL_NUMBER").toUtf8()))
        << "\".CSV\" writes a table";
    // Counting line ends also shows that the last row is closed with one: three lines, three ends.
    EXPECT_EQ(calorix::apptest::readFile(upper).count('\n'), 3) << "header and two rows";
    widget<QPushButton>("btnExportTrend")->click();
    const QImage written(bare + ".png");
    EXPECT_EQ(written.size(), widget<QWidget>("imageTrendCenterWidget")->size()) << "the chart area";

    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");
    widget<QPushButton>("btnExportTrend")->click();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(answerer.seen().at(0).text("labelCWBText").startsWith(translateKey("IMAGE_ANALYSE_EXPORT_FAIL")));
    // The failed export must not have removed or replaced what was there.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(chooser.requests().at(0).filter, "(*.png);;(*.csv)");
}

} // namespace
