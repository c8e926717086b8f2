/*
 * Follows the analysis page between its two views, a single picture and a grid of batch pictures,
 * and checks which controls and connections are active in each. The page is driven by shared
 * signals, by direct slot calls and by double-clicks that lead from a cell to its picture and
 * back. Further tests cover saving: what happens to a modified picture when the page is left,
 * another picture is requested or the window closes. Dialogs open inside the call under test, so
 * their answers are queued beforehand.
 */
#include "AnalysePageTestSupport.h"

#include "AppTestSupport.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/CustomBarRuler.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseView.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageDoubleSlider.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using analysepagetest::AnalysePageTest;
using analysepagetest::expectBoundOnce;
using analysewidgettest::GridSetup;
using calorix::apptest::readFile;
using calorix::testsupport::DialogAnswerer;

namespace {

// A double-click on a picture widget, as its canvas passes it on.
void doubleClick(QWidget* widget)
{
    // Qt delivers a double-click as press, release, double-click, release. Sending the whole
    // sequence also exercises the handlers for single clicks. On a release the button is no longer
    // held, hence NoButton in the state. sendEvent works synchronously, so the page has switched
    // its view when this returns.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

} // namespace

class AnalysePageFlowsTest : public AnalysePageTest {
protected:
    int stackIndex() { return child<QStackedWidget>("imageAnalyseStackedWidget")->currentIndex(); }
    bool groupsEnabled() { return child<QWidget>("imageInputWidget")->isEnabled(); }
};

// Runs each sequence of events on a page and compares only the final state. Stack index 0 is the
// single view and 1 the grid. Batch mode is separate from the view shown: a batch picture opened
// alone has index 0 but is still in batch mode, which is how a double-click finds its way back to
// the grid.
TEST_F(AnalysePageFlowsTest, EveryRoadBetweenSinglePictureGridAndBatchPictureAloneEndsInItsState)
{
    enum Event { Request, Drop, BatchOfEight, BatchOfTwo, GridDoubleClick, SingleDoubleClick, Leave, Enter };
    struct Row {
        const char* name;
        QList<Event> events;
        int stack;
        bool boundToSingle;
        bool batchMode;
        bool singleActive;
        bool groups;
        int tiles;       // -1: not checked
        bool singleOpen; // the single view is shown with an open picture
    };
    // A batch of eight fills six cells, the most the grid takes. Leaving, requesting or dropping a
    // picture ends the batch and empties the cells, while entering without having left changes
    // nothing.
    const QList<Row> rows = {
        {"request", {Request}, 0, true, false, true, true, -1, true},
        {"drop", {Drop}, 0, true, false, true, true, -1, true},
        {"batch of eight", {BatchOfEight}, 1, false, true, false, false, 6, false},
        {"batch of two", {BatchOfTwo}, 1, false, true, false, false, 2, false},
        {"grid cell double-clicked", {BatchOfEight, GridDoubleClick}, 0, true, true, true, true, 6, true},
        {"and back", {BatchOfEight, GridDoubleClick, SingleDoubleClick}, 1, false, true, false, false, 6, false},
        {"leave the grid", {BatchOfEight, Leave}, 0, true, false, true, true, 0, false},
        {"leave a batch picture alone", {BatchOfTwo, GridDoubleClick, Leave}, 0, true, false, true, true, 0, false},
        {"request over the grid", {BatchOfTwo, Request}, 0, true, false, true, true, 0, true},
        {"drop over a batch picture alone", {BatchOfTwo, GridDoubleClick, Drop}, 0, true, false, true, true, 0, true},
        {"request, leave, enter", {Request, Leave, Enter}, 0, true, false, true, true, -1, true},
        {"enter the grid", {BatchOfEight, Enter}, 1, false, true, false, false, 6, false},
        {"double-click on a single picture", {Request, SingleDoubleClick}, 0, true, false, true, true, -1, true},
        {"batch after a single picture", {Request, BatchOfTwo}, 1, false, true, false, false, 2, false},
    };
    // Prepared once and shared by the rows, since the pictures belong to the model and not to a
    // page.
    const QStringList eight = gridPictures(8, "20240201");
    const QStringList two = gridPictures(2, "20240202");
    const QString single = gridPicture("IRI_20240203_100000.jpg");
    const QString singlePath = ImageManagement::instance()->findImage(single)->getFilePath();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new page for each row, so no view, mode or connection carries over from the row
        // before.
        ImageAnalysePage page;
        page.resize(1280, 720);
        page.show();
        for (Event event : row.events) {
            switch (event) {
            case Request:
                emit ImageManagement::instance()->sigImageSingleAnalysis(single, false);
                break;
            case Drop:
                // A drop passes a file path, while a request passes the id of a picture the model
                // already knows.
                emit GlobalAttribute::instance()->sglPictureDropped(singlePath);
                break;
            case BatchOfEight:
                emit ImageManagement::instance()->sigImageBatchAnalysis(eight);
                break;
            case BatchOfTwo:
                emit ImageManagement::instance()->sigImageBatchAnalysis(two);
                break;
            case GridDoubleClick:
                doubleClick(page.gridView()->tile(0));
                break;
            case SingleDoubleClick:
                doubleClick(page.singleWidget());
                break;
            case Leave:
                EXPECT_TRUE(page.leavePage());
                break;
            case Enter:
                page.enterPage();
                break;
            }
        }
        EXPECT_EQ(page.findChild<QStackedWidget*>("imageAnalyseStackedWidget")->currentIndex(), row.stack);
        EXPECT_EQ(page.batchMode(), row.batchMode);
        EXPECT_EQ(page.singleWidgetActive(), row.singleActive);
        EXPECT_EQ(page.findChild<QWidget*>("imageInputWidget")->isEnabled(), row.groups);
        // The function buttons wait for a picture within their groups.
        EXPECT_EQ(page.findChild<QWidget*>("btnAnalyseBatch")->isEnabled(), row.groups && row.singleOpen);
        // Saving, reports and the show scale stay usable in every state.
        EXPECT_TRUE(page.findChild<QWidget*>("imageSaveWidget")->isEnabled());
        EXPECT_TRUE(page.findChild<QWidget*>("exportReportWidget")->isEnabled());
        EXPECT_TRUE(page.findChild<QWidget*>("showScaleWidget")->isEnabled());
        if (row.tiles >= 0) {
            EXPECT_EQ(page.gridView()->tilesInUse(), row.tiles);
        }
        // The grid's cells share the model's pictures: only the view shown counts.
        EXPECT_EQ(page.singleWidgetActive() && page.singleWidget()->isPictureOpen(), row.singleOpen);
        if (!row.singleActive && row.batchMode) {
            EXPECT_FALSE(page.findChild<QWidget*>("btnAnalyseObject")->isEnabled());
        }
        // The controls must be connected to the view shown and exactly once. A switch that forgot
        // to disconnect would let one click act twice after some way back and forth.
        expectBoundOnce(page, row.boundToSingle, row.name);
        // Pictures outlive the page in the model: leave so that the next row can open them again.
        EXPECT_TRUE(page.leavePage());
    }
}

// Opening cell 2 hands the ids of all six cells to the single view. Going back selects the same
// cell again and clears that list, so the single view no longer counts as part of a batch.
TEST_F(AnalysePageFlowsTest, ABatchShowsItsFirstSixAndABatchPictureGoesBackToItsCell)
{
    ImageAnalysePage& page = this->page();
    const QStringList eight = gridPictures(8, "20240204");
    page.onImageBatchAnalysisWithId(eight);
    EXPECT_EQ(page.gridView()->uidList(), eight.mid(0, 6));
    EXPECT_EQ(page.gridView()->currentUid(), eight.at(0));

    doubleClick(page.gridView()->tile(2));
    EXPECT_EQ(page.singleWidget()->picture()->getImageId(), eight.at(2));
    EXPECT_EQ(page.singleWidget()->batchUidList(), eight.mid(0, 6));
    doubleClick(page.singleWidget());
    EXPECT_EQ(page.gridView()->currentUid(), eight.at(2));
    EXPECT_TRUE(page.gridView()->tile(2)->isPictureOpen());
    EXPECT_FALSE(page.singleWidgetActive());
    EXPECT_TRUE(page.singleWidget()->batchUidList().isEmpty());
}

// The wish for a smart analysis is kept as a flag until the main window's signal arrives. The
// first signal uses it up, and the second one finds nothing to do.
TEST_F(AnalysePageFlowsTest, ARequestedSmartAnalysisIsDueOnceAndOnlyWhenAsked)
{
    ImageAnalysePage& page = this->page();
    const QString uid = gridPicture("IRI_20240205_100000.jpg");
    emit ImageManagement::instance()->sigImageSingleAnalysis(uid, true);
    EXPECT_TRUE(page.pendingSmartAnalysis());
    {
        DialogAnswerer analysis;
        // Queued before the signal is emitted, because the analysis dialog blocks inside that
        // emit.
        analysis.pressEscape().pressEscape();
        emit page.sglSingleAnalysis();
        EXPECT_FALSE(page.pendingSmartAnalysis());
        emit page.sglSingleAnalysis();
        EXPECT_FALSE(page.pendingSmartAnalysis());
        // The busy box shows while the analysis dialog measures.
        const auto analyses = std::count_if(analysis.seen().cbegin(), analysis.seen().cend(), [](const auto& seen) {
            return seen.dialogObjectName == QLatin1String("FaultAnalysisDlg");
        });
        EXPECT_EQ(analyses, 1) << "one smart analysis, for the first trigger only";
    }

    emit ImageManagement::instance()->sigImageSingleAnalysis(uid, false);
    EXPECT_FALSE(page.pendingSmartAnalysis());

    // A missing file opens nothing: nothing to analyse either.
    EXPECT_TRUE(QFile::remove(ImageManagement::instance()->findImage(uid)->getFilePath()));
    // The message about the missing file has to be confirmed within the emit below. A pending
    // count of 0 afterwards proves that it appeared.
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");
    emit ImageManagement::instance()->sigImageSingleAnalysis(uid, true);
    EXPECT_FALSE(page.pendingSmartAnalysis());
    EXPECT_EQ(answerer.pendingCount(), 0);

    // While the grid is shown the main window's trigger has no receiver.
    page.onImageBatchAnalysisWithId(gridPictures(2, "20240206"));
    EXPECT_EQ(analysepagetest::receiverCount(&page, SIGNAL(sglSingleAnalysis())), 0);
}

// Opening another picture first asks about the modified one. Cancel has to stop the whole request:
// the old picture stays open with its change, and the analysis asked for along with the new one is
// dropped too.
TEST_F(AnalysePageFlowsTest, ARequestOverAModifiedPictureThatTheUserKeepsChangesNothing)
{
    ImageAnalysePage& page = this->page();
    const QString first = gridPicture("IRI_20240207_100000.jpg");
    const QString second = gridPicture("IRI_20240207_100100.jpg");
    page.onImageSingleAnalysisWithId(first, false);
    page.singleWidget()->onPaletteChanged(false, 5);
    ASSERT_TRUE(page.singleWidget()->isModified());
    DialogAnswerer answerer;
    answerer.clickButton("btnCTBCancel");
    emit ImageManagement::instance()->sigImageSingleAnalysis(second, true);
    EXPECT_EQ(answerer.pendingCount(), 0);
    EXPECT_EQ(page.singleWidget()->picture()->getImageId(), first);
    EXPECT_TRUE(page.singleWidget()->isModified());
    EXPECT_FALSE(page.pendingSmartAnalysis());
    EXPECT_TRUE(page.findChild<QWidget*>("btnSavePic")->isEnabled()) << "the controls stay with the picture";
}

// The rows show three independent rules. Colouring needs a picture that is not fused, the fusion
// button follows canFusion alone, and btnCustomRuler needs a picture that is neither fused nor has
// an isotherm. In the fifth row, isotherm 3 therefore leaves colouring on and turns only
// btnCustomRuler off.
TEST_F(AnalysePageFlowsTest, AnOpenedPictureSetsTheControlsByItsFusedPictureIsothermAndAudio)
{
    struct Row {
        bool audio;
        bool fused;
        bool canFusion;
        int iso;
        bool colouring;
        bool fusionButton;
        bool autoMapping;
    };
    const QList<Row> rows = {
        {false, false, true, 0, true, true, true},    {true, false, false, 0, true, false, true},
        {false, true, true, 0, false, true, false},   {true, true, false, 0, false, false, false},
        {false, false, false, 3, true, false, false}, {false, true, false, 1, false, false, false},
    };
    ImageAnalysePage& page = this->page();
    page.onImageSingleAnalysisWithId(gridPicture("IRI_20240208_100000.jpg"), false);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.fused << " " << row.iso << " " << row.canFusion);
        // Called directly on the page with the same picture still open, so each row must switch
        // controls on as well as off. The fifth row, for example, has to bring back the colouring
        // that the fourth took away.
        page.onImageOpenSuccess(row.audio, row.fused, row.canFusion, row.iso);
        EXPECT_EQ(child<QWidget>("btnVoiceNotes")->isEnabled(), row.audio);
        for (const char* name :
             {"boxFakeColor", "btnFakeColor", "toolFakeColor", "customBarRuler", "customSlider", "isothermSetWidget"})
            EXPECT_EQ(child<QWidget>(name)->isEnabled(), row.colouring) << name;
        for (const char* name : {"btnLeftRotation", "btnToolHImage", "btnDimming"})
            EXPECT_EQ(child<QWidget>(name)->isEnabled(), row.colouring) << name;
        EXPECT_EQ(child<QWidget>("btnImageFusion")->isEnabled(), row.fusionButton);
        EXPECT_EQ(child<QWidget>("btnCustomRuler")->isEnabled(), row.autoMapping);
        // These two depend on none of the four inputs and stay enabled in every row.
        EXPECT_TRUE(child<QWidget>("btnToolRect")->isEnabled());
        EXPECT_TRUE(child<QWidget>("btnAnalyseObject")->isEnabled());
    }
    // In the grid the groups go off again after a picture opened.
    page.onImageBatchAnalysisWithId(gridPictures(2, "20240209"));
    page.onImageOpenSuccess(false, false, true, 0);
    EXPECT_FALSE(child<QWidget>("imageFusionWidget")->isEnabled());
    EXPECT_FALSE(child<QWidget>("threeDimenWidget")->isEnabled());
    EXPECT_FALSE(child<QWidget>("btnAnalyseObject")->isEnabled());
    EXPECT_TRUE(child<QWidget>("btnSavePic")->isEnabled());
}

// The range 20 to 36 spans 16, an eighth of which is 2, so the slider reaches from 18 to 38. The
// two handles stay at the values given and are not widened.
TEST_F(AnalysePageFlowsTest, TheMappingSliderSpansTheRangeWidenedByAnEighthAndTheRulerThePlainRange)
{
    ImageAnalysePage& page = this->page();
    page.onUpdateMappingSliderRange(20.0f, 36.0f);
    page.onUpdateMappingSliderValue(22.0f, 30.0f);
    auto* slider = child<ImageDoubleSlider>("customSlider");
    EXPECT_FLOAT_EQ(slider->rangeMinimum(), 18.0f);
    EXPECT_FLOAT_EQ(slider->rangeMaximum(), 38.0f);
    EXPECT_FLOAT_EQ(slider->lowValue(), 22.0f);
    EXPECT_FLOAT_EQ(slider->highValue(), 30.0f);
}

TEST_F(AnalysePageFlowsTest, LeavingSavesAModifiedPictureAndAFailedWriteKeepsThePage)
{
    ImageAnalysePage& page = this->page();
    const QString uid = gridPicture("IRI_20240210_100000.jpg");
    // The model owns the picture, so the pointer stays usable after the page has closed it.
    InfraredImage* picture = ImageManagement::instance()->findImage(uid);
    const QString path = picture->getFilePath();

    page.onImageSingleAnalysisWithId(uid, false);
    page.singleWidget()->onPaletteChanged(false, 5);
    // The largest int makes every write fail until the count is set back to 0 below.
    analysewidgettest::failWrites(*picture, std::numeric_limits<int>::max());
    const QByteArray before = readFile(path);
    DialogAnswerer answerer;
    // The first answer confirms the message about the failed write, the second cancels the
    // question after it. Cancelling makes leavePage return false, and the page keeps the picture
    // with its change.
    answerer.clickButton("btnCWBConfirm").clickButton("btnCTBCancel");
    EXPECT_FALSE(page.leavePage());
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(page.singleWidget()->isPictureOpen());
    EXPECT_TRUE(page.singleWidget()->isModified());
    EXPECT_TRUE(child<QWidget>("btnSavePic")->isEnabled()) << "the page kept its picture and controls";

    // With writing possible again, the same call saves the kept change and closes the picture.
    analysewidgettest::failWrites(*picture, 0);
    EXPECT_TRUE(page.leavePage());
    EXPECT_NE(readFile(path), before);
    EXPECT_FALSE(page.singleWidget()->isPictureOpen());
    EXPECT_FALSE(child<QWidget>("btnSavePic")->isEnabled());
    // Entering opens the picture that was left, and palette 5 shows that the change was not lost.
    page.enterPage();
    ASSERT_TRUE(page.singleWidget()->isPictureOpen());
    EXPECT_EQ(page.singleWidget()->picture()->getPaletteIndex(), 5);
}

TEST_F(AnalysePageFlowsTest, LeavingABatchPictureShownAloneSavesIt)
{
    ImageAnalysePage& page = this->page();
    const QStringList two = gridPictures(2, "20240211");
    const QString path = ImageManagement::instance()->findImage(two.at(1))->getFilePath();
    page.onImageBatchAnalysisWithId(two);
    doubleClick(page.gridView()->tile(1));
    ASSERT_EQ(page.singleWidget()->picture()->getImageId(), two.at(1));
    page.singleWidget()->onPaletteChanged(false, 6);
    // Read after the palette change and before leaving: until then the change exists only in
    // memory, so a difference afterwards comes from the save in leavePage.
    const QByteArray before = readFile(path);
    EXPECT_TRUE(page.leavePage());
    EXPECT_NE(readFile(path), before);
    EXPECT_FALSE(page.batchMode());
    EXPECT_TRUE(page.gridView()->uidList().isEmpty());
}

// Going back to the grid saves the picture, and the two failures end differently. When the write
// fails but the file exists, the picture stays alone with its change so the user can try again.
// When the file is gone, there is nothing to return to, so the picture and its cell are closed and
// the grid shows the rest.
TEST_F(AnalysePageFlowsTest, BackToTheGridAfterAFailedWriteKeepsThePictureAloneAndAVanishedFileClosesIt)
{
    ImageAnalysePage& page = this->page();
    const QStringList two = gridPictures(2, "20240212");
    InfraredImage* picture = ImageManagement::instance()->findImage(two.at(0));
    page.onImageBatchAnalysisWithId(two);
    doubleClick(page.gridView()->tile(0));
    page.singleWidget()->onPaletteChanged(false, 4);

    // Only one write fails, so the second attempt below meets the missing file and not this
    // failure.
    analysewidgettest::failWrites(*picture, 1);
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");
    doubleClick(page.singleWidget());
    EXPECT_EQ(answerer.pendingCount(), 0);
    EXPECT_TRUE(page.singleWidgetActive());
    EXPECT_TRUE(page.singleWidget()->isModified());
    expectBoundOnce(page, true, "kept alone");

    ASSERT_TRUE(QFile::remove(picture->getFilePath()));
    // The first answer is used up by now, and this one is for the message about the vanished file.
    answerer.clickButton("btnCWBConfirm");
    doubleClick(page.singleWidget());
    EXPECT_FALSE(page.singleWidgetActive());
    EXPECT_FALSE(page.singleWidget()->isPictureOpen());
    EXPECT_EQ(page.gridView()->uidList(), QStringList{two.at(1)}) << "its cell closed";
    expectBoundOnce(page, false, "back to the grid");
}

// Save writes and closes, and the second button closes without writing. Cancel and the dialog's
// own close button both keep the picture open and return false, which holds the window back.
TEST_F(AnalysePageFlowsTest, ClosingAsksAboutAModifiedPictureAndOnlySaveOrDontSaveLetTheWindowClose)
{
    struct Row {
        const char* button;
        bool result;
        bool written;
        bool openAfter;
    };
    const QList<Row> rows = {{"btnCTBSave", true, true, false},
                             {"btnCTBUnSave", true, false, false},
                             {"btnCTBCancel", false, false, true},
                             {"btnCTBClose", false, false, true}};
    ImageAnalysePage& page = this->page();
    int round = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // The round number gives each row a file of its own, so what one row saved cannot affect
        // the byte comparison of the next.
        const QString uid = gridPicture("IRI_20240213_10000" + std::to_string(round++) + ".jpg");
        const QString path = ImageManagement::instance()->findImage(uid)->getFilePath();
        page.onImageSingleAnalysisWithId(uid, false);
        page.singleWidget()->onPaletteChanged(false, 3);
        const QByteArray before = readFile(path);
        DialogAnswerer answerer;
        answerer.clickButton(row.button);
        EXPECT_EQ(page.checkSaveBeforeClose(), row.result);
        EXPECT_EQ(answerer.pendingCount(), 0);
        EXPECT_EQ(readFile(path) != before, row.written);
        EXPECT_EQ(page.singleWidget()->isPictureOpen(), row.openAfter);
        // After a refused close the modified picture is still open. Closing it here keeps the next
        // row from being asked about it when it opens its own picture.
        if (row.openAfter) {
            page.singleWidget()->closeWithoutSave();
        }
    }
    EXPECT_TRUE(page.checkSaveBeforeClose()) << "nothing open: nothing to ask";
}
