/*
 * Checks how a view that holds a grid of picture tiles runs a batch: which pictures it takes,
 * which tile is current, when it saves and which signals it passes on. Apart from the layout test,
 * each test writes small grid pictures, hands their ids to the view, then drives it through its
 * slots, mouse clicks or signals emitted on a tile by hand. The current tile holds its picture
 * open until it is handed to the single widget; the other filled tiles show theirs released. Saves
 * are judged by comparing a file's bytes before and after a step, so the first read must come
 * before that step.
 */
#include "AnalyseWidgetTestSupport.h"

#include "AppTestSupport.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/ImageAnalyse/ImageAnalyseView.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

using analysewidgettest::AnalyseWidgetTest;
using analysewidgettest::GridSetup;
using analysewidgettest::SignalRecorder;
using calorix::apptest::MarkingTranslator;
using calorix::apptest::readFile;
using calorix::testsupport::DialogAnswerer;

// Fixture that keeps the written paths beside the uids, so a test can name a picture to the view
// by uid and read its file by path. The frame and the close button are found by object name, as
// the tile has them in its widget tree.
class AnalyseViewTest : public AnalyseWidgetTest {
protected:
    // count small grid pictures; their uids in order.
    QStringList writeBatch(int count, const std::string& stamp)
    {
        // The file name is built from the stamp and the index: stamp 20240901 and index 3 give
        // IRI_20240901_000003.jpg. Two batches in one test need different stamps, or the second
        // would write to the names of the first.
        QStringList uids;
        GridSetup setup;
        setup.width = 16;
        setup.height = 12;
        for (int i = 0; i < count; ++i) {
            const QString path =
                analysewidgettest::writeGrid(m_dir, "IRI_" + stamp + "_00000" + std::to_string(i) + ".jpg", setup);
            // Paths pile up over the calls of one test while the returned uids cover this call
            // only. After a batch of 3, a further picture has its path at index 3 and its uid at
            // index 0 of the new list.
            m_paths.append(path);
            uids.append(analysewidgettest::registeredPicture(path)->getImageId());
        }
        return uids;
    }

    static QString frameStyle(const ImageAnalyseWidget* tile)
    {
        return tile->findChild<QFrame*>("ImageAnalyseFrame")->styleSheet();
    }

    static bool closeButtonShown(const ImageAnalyseWidget* tile)
    {
        // isHidden() tells whether the button itself was hidden; isVisible() would also be false
        // whenever the view around it is not on screen.
        return !tile->findChild<QPushButton*>("btnImageWidgetClose")->isHidden();
    }

    // Starts empty in each test, since GoogleTest makes a new fixture object for every one.
    QStringList m_paths;
};

namespace {

// Compared with the tile's style sheet as whole strings, so a changed space or colour in the
// widget's rule must be repeated here.
const QString kActiveFrame = QStringLiteral("QFrame#ImageAnalyseFrame{border: 1px solid rgba(0, 118, 255, 1);}");
const QString kInactiveFrame = QStringLiteral("QFrame#ImageAnalyseFrame{border: 1px solid rgba(153, 153, 153, 1);}");

void failAllWrites(InfraredImage& picture)
{
    // The largest int as the count keeps the failures from running out, however often a test tries
    // to save.
    analysewidgettest::failWrites(picture, std::numeric_limits<int>::max());
}

} // namespace

TEST_F(AnalyseViewTest, ABatchOfEightShowsSixAndSelectsTheFirst)
{
    const QStringList uids = writeBatch(8, "20240901");
    ImageAnalyseView view;
    analysewidgettest::showAtPageSize(view);
    // Made before the batch is handed over, as the first tile's opening already emits signals the
    // test counts.
    SignalRecorder recorder(&view);

    EXPECT_TRUE(view.batchAnalysisWithIds(uids));

    // Of the 8 uids the first 6 are kept, one for each tile; the last two are dropped without
    // making the call fail.
    EXPECT_EQ(view.uidList(), uids.mid(0, 6));
    EXPECT_EQ(view.tilesInUse(), 6);
    EXPECT_EQ(view.currentUid(), uids.at(0));
    EXPECT_EQ(view.currentTile(), view.tile(0));
    EXPECT_TRUE(view.tile(0)->isPictureOpen());
    EXPECT_EQ(frameStyle(view.tile(0)), kActiveFrame);
    EXPECT_TRUE(closeButtonShown(view.tile(0)));
    for (int k = 1; k < 6; ++k) {
        SCOPED_TRACE(k);
        ImageAnalyseWidget* tile = view.tile(k);
        // Only one tile keeps its picture open. The others still know their picture and show it,
        // which the next checks tell apart from an empty tile.
        EXPECT_FALSE(tile->isPictureOpen()) << "released";
        EXPECT_TRUE(tile->isPictureShown());
        EXPECT_EQ(tile->picture()->getFilePath(), m_paths.at(k));
        EXPECT_EQ(tile->stackPage(), ImageAnalyseWidget::InfraredPage);
        EXPECT_EQ(frameStyle(tile), kInactiveFrame);
        EXPECT_FALSE(closeButtonShown(tile));
    }
    // The page hears the first tile's opening through the view.
    EXPECT_EQ(recorder.count("sglImageOpenSuccess"), 1);
    EXPECT_EQ(recorder.only("sglUpdateImageInfo").at(0).toString(), m_paths.at(0));
}

TEST_F(AnalyseViewTest, TilesMadeLaterTakeTheirPlaceAndTheScaleChosenBefore)
{
    ImageAnalyseView view;
    // Set before the later tiles are asked for, so the view has to remember the scale and give it
    // to them when they are made.
    view.onShowScaleChanged(2);
    // One tile when idle, the rest when first asked for.
    EXPECT_TRUE(view.buildNextTile());
    // Asking for the last tile makes all that are still lacking, so buildNextTile() then has
    // nothing left to do and returns false.
    ImageAnalyseWidget* last = view.tile(ImageAnalyseView::kTileCount - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(view.buildNextTile());
    EXPECT_EQ(view.findChildren<ImageAnalyseWidget*>().size(), ImageAnalyseView::kTileCount);

    auto* grid = view.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(grid, nullptr);
    for (int k = 0; k < ImageAnalyseView::kTileCount; ++k) {
        SCOPED_TRACE(k);
        ImageAnalyseWidget* tile = view.tile(k);
        // getItemPosition() leaves these untouched for a tile that is not in the layout (indexOf()
        // gives -1), and then -1 matches no expected cell.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(tile), &row, &column, &rowSpan, &columnSpan);
        // Tiles fill rows of three: tile 4 belongs in row 4 / 3 = 1, column 4 % 3 = 1.
        EXPECT_EQ(row, k / 3);
        EXPECT_EQ(column, k % 3);
        EXPECT_EQ(tile->infraredView()->temperScaleType(), 2);
    }
}

TEST_F(AnalyseViewTest, ABatchOfTwoLeavesTheOtherTilesEmpty)
{
    const QStringList uids = writeBatch(2, "20240902");
    ImageAnalyseView view;
    EXPECT_TRUE(view.batchAnalysisWithIds(uids));

    EXPECT_EQ(view.uidList(), uids);
    EXPECT_EQ(view.currentTile(), view.tile(0));
    for (int k = 2; k < 6; ++k) {
        EXPECT_EQ(view.tile(k)->stackPage(), ImageAnalyseWidget::EmptyPage) << k;
        EXPECT_FALSE(view.tile(k)->isPictureShown()) << k;
    }
    // An empty list counts as success and leaves the running batch as it was, rather than clearing
    // it.
    EXPECT_TRUE(view.batchAnalysisWithIds({}));
    EXPECT_EQ(view.uidList(), uids);
}

TEST_F(AnalyseViewTest, SwitchingSavesTheLeftTileWithoutAskingAndMovesTheRelays)
{
    const QStringList uids = writeBatch(3, "20240903");
    ImageAnalyseView view;
    analysewidgettest::showAtPageSize(view);
    view.batchAnalysisWithIds(uids);
    // Gives the tile an unsaved change; without one the switch would have nothing to write and the
    // byte comparison would prove nothing.
    view.onPaletteChanged(false, 8);
    ASSERT_TRUE(view.tile(0)->isModified());
    const QByteArray before = readFile(m_paths.at(0));
    SignalRecorder recorder(&view);

    QTest::mouseClick(view.tile(0), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(recorder.names().isEmpty()) << "the current tile again changes nothing";

    QTest::mouseClick(view.tile(1), Qt::LeftButton, {}, QPoint(3, 3));

    EXPECT_NE(readFile(m_paths.at(0)), before);
    EXPECT_FALSE(view.tile(0)->isModified());
    EXPECT_FALSE(view.tile(0)->isPictureOpen());
    EXPECT_EQ(frameStyle(view.tile(0)), kInactiveFrame);
    EXPECT_EQ(view.currentUid(), uids.at(1));
    EXPECT_TRUE(view.tile(1)->isPictureOpen());
    EXPECT_EQ(frameStyle(view.tile(1)), kActiveFrame);
    EXPECT_EQ(recorder.only("sglUpdateImageInfo").at(0).toString(), m_paths.at(1));

    // Only the current tile reaches the page, once.
    recorder.clear();
    // Emitted by hand on the tile just left: its connections to the view must be gone, or the page
    // would act on a tile that is no longer current.
    emit view.tile(0)->sglCloseImage();
    emit view.tile(0)->sglWidgetDblClicked(uids.at(0));
    EXPECT_TRUE(recorder.names().isEmpty());
    emit view.tile(1)->sglCloseImage();
    EXPECT_EQ(recorder.names(), QList<QByteArray>{"sglCloseImage"});
}

TEST_F(AnalyseViewTest, TheChartPanelsSignalsStayWithTheSingleView)
{
    // The page hears both surfaces through the same connections: the grid must not pass on what
    // drives the chart panel, its buttons and the object table.
    const QStringList uids = writeBatch(2, "20240911");
    ImageAnalyseView view;
    view.batchAnalysisWithIds(uids);
    ImageAnalyseWidget* current = view.currentTile();
    ASSERT_NE(current, nullptr);
    SignalRecorder recorder(&view);

    emit current->sglUpdateImageChart(true, true, true);
    emit current->sglUpdateBtnHistogram(true);
    emit current->sglSetBtnHistogramEnabled(true);
    emit current->sglUpdateBtnDiagram(true);
    emit current->sglSetBtnDiagramEnabled(true);
    emit current->sglUpdateBtnObjectData(true);
    emit current->sglSetTableItem({});
    emit current->sglSetTempRange(40.0f, 20.0f);
    emit current->sglSetTempArray({});
    emit current->sglGraphicsToolSelect();
    emit current->sglImagePos(true);
    emit current->sglResetAnalyPage();
    EXPECT_TRUE(recorder.names().isEmpty()) << recorder.names().join(' ').toStdString();

    // These two do pass through, which shows that the silence above is a choice of signals and not
    // a missing connection.
    emit current->sglUpdateMappingSliderValue(21.0f, 30.0f);
    emit current->sglUpdateBtnVoiceNotes(false);
    EXPECT_EQ(recorder.names(), (QList<QByteArray>{"sglUpdateMappingSliderValue", "sglUpdateBtnVoiceNotes"}));
}

TEST_F(AnalyseViewTest, AFailedSaveKeepsTheTileCurrentUntilTheUserLetsGo)
{
    MarkingTranslator language;
    const QStringList uids = writeBatch(2, "20240904");
    ImageAnalyseView view;
    view.batchAnalysisWithIds(uids);
    view.onAutoMapping();
    // Must follow the change and come before the switch, so that the save the switch makes is the
    // one that fails.
    failAllWrites(*view.tile(0)->picture());
    const QByteArray before = readFile(m_paths.at(0));
    SignalRecorder recorder(&view);
    {
        DialogAnswerer answerer;
        // Each failed attempt brings two dialogs, answered in this order: a message to confirm,
        // then a question where Cancel means staying on the tile.
        answerer.clickButton("btnCWBConfirm").clickButton("btnCTBCancel");
        view.onSelectAnalyseWidget(uids.at(1));
        EXPECT_EQ(answerer.seen().size(), 2);
    }
    EXPECT_EQ(view.currentUid(), uids.at(0));
    EXPECT_TRUE(view.tile(0)->isPictureOpen());
    EXPECT_TRUE(view.tile(0)->isModified());
    EXPECT_FALSE(view.tile(1)->isPictureOpen());
    {
        DialogAnswerer answerer;
        answerer.clickButton("btnCWBConfirm").clickButton("btnCTBCancel");
        // Double click, leaving the page and a new batch each need the current tile saved first,
        // so each runs into the same two dialogs and has to give up.
        view.onWidgetDblClicked(uids.at(0));
        EXPECT_EQ(answerer.seen().size(), 2);
        answerer.clickButton("btnCWBConfirm").clickButton("btnCTBCancel");
        EXPECT_FALSE(view.leavePage());
        answerer.clickButton("btnCWBConfirm").clickButton("btnCTBCancel");
        EXPECT_FALSE(view.batchAnalysisWithIds(uids.mid(1)));
    }
    EXPECT_EQ(recorder.count("sglImageDblClicked"), 0);
    EXPECT_EQ(view.uidList(), uids);
    EXPECT_EQ(view.currentUid(), uids.at(0));
    // After four refused attempts the batch, the current tile and the file on disk are all as
    // before.
    EXPECT_EQ(readFile(m_paths.at(0)), before);

    // Don't save: the tile closes and the switch goes on.
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm").clickButton("btnCTBUnSave");
    view.onSelectAnalyseWidget(uids.at(1));
    EXPECT_EQ(view.currentUid(), uids.at(1));
    // The list skips the emptied tile, but pictures do not move up: the second one stays in tile 1
    // while tile 0 is empty.
    EXPECT_EQ(view.uidList(), uids.mid(1));
    EXPECT_EQ(view.tile(0)->stackPage(), ImageAnalyseWidget::EmptyPage);
    EXPECT_EQ(readFile(m_paths.at(0)), before);
}

TEST_F(AnalyseViewTest, DoubleClickHandsTheSavedPictureToTheSingleWidget)
{
    const QStringList uids = writeBatch(3, "20240905");
    ImageAnalyseView view;
    view.batchAnalysisWithIds(uids);
    view.onSelectAnalyseWidget(uids.at(1));
    view.onManualMapping(21.0f, 30.0f);
    const QByteArray before = readFile(m_paths.at(1));
    SignalRecorder recorder(&view);

    emit view.tile(1)->sglWidgetDblClicked(uids.at(1));

    // The signal carries the clicked uid and then the whole batch, not just the one picture.
    EXPECT_EQ(recorder.only("sglImageDblClicked"), (QVariantList{uids.at(1), uids}));
    EXPECT_NE(readFile(m_paths.at(1)), before);
    EXPECT_FALSE(view.tile(1)->isPictureOpen());
    EXPECT_EQ(frameStyle(view.tile(1)), kInactiveFrame);

    // Back from the single widget with the same picture, then with another one.
    view.backFromSingle(uids.at(1));
    EXPECT_TRUE(view.tile(1)->isPictureOpen());
    EXPECT_EQ(frameStyle(view.tile(1)), kActiveFrame);
    const QString outsider = writeBatch(1, "20240906").first();
    // A picture from outside the batch takes over the place of the one handed out: uids 0, 1, 2
    // become 0, outsider, 2, and the tile count stays the same.
    view.backFromSingle(outsider);
    EXPECT_EQ(view.currentUid(), outsider);
    EXPECT_EQ(view.uidList(), (QStringList{uids.at(0), outsider, uids.at(2)}));
    EXPECT_EQ(view.tile(1)->picture()->getImageId(), outsider);
}

TEST_F(AnalyseViewTest, DoubleClickOnADeletedFileClosesTheTile)
{
    MarkingTranslator language;
    const QStringList uids = writeBatch(2, "20240907");
    ImageAnalyseView view;
    view.batchAnalysisWithIds(uids);
    // Removed only after the batch has opened it, so the tile still shows a picture whose file is
    // gone when the double click comes.
    ASSERT_TRUE(QFile::remove(m_paths.at(0)));
    SignalRecorder recorder(&view);
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");

    emit view.tile(0)->sglWidgetDblClicked(uids.at(0));

    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), MarkingTranslator::marked("IMAGE_CANNOT_FIND_SAVE_FILE"));
    EXPECT_EQ(recorder.count("sglImageDblClicked"), 0);
    // No other tile is made current in its place; the user has to pick one.
    EXPECT_EQ(view.currentUid(), QString());
    EXPECT_EQ(view.uidList(), uids.mid(1));
    EXPECT_EQ(view.tile(0)->stackPage(), ImageAnalyseWidget::EmptyPage);
}

TEST_F(AnalyseViewTest, TheReportCoversTheWholeBatchInTileOrder)
{
    const QStringList uids = writeBatch(4, "20240908");
    ImageAnalyseView view;
    view.batchAnalysisWithIds(uids);
    // Selecting the third tile shows that the report neither starts at the current tile nor is
    // limited to it.
    view.onSelectAnalyseWidget(uids.at(2));
    // The report request is emitted by the ImageManagement singleton, not by the view, so a
    // recorder on the view would not hear it.
    QSignalSpy reports(ImageManagement::instance(), &ImageManagement::sigImageReport);

    view.onExportReport();

    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).toStringList(), uids);
}

TEST_F(AnalyseViewTest, AfterLeavingThePageNothingIsForwarded)
{
    const QStringList uids = writeBatch(3, "20240909");
    ImageAnalyseView view;
    view.batchAnalysisWithIds(uids);
    view.onPaletteChanged(false, 3);
    const QByteArray before = readFile(m_paths.at(0));

    EXPECT_TRUE(view.leavePage());

    EXPECT_NE(readFile(m_paths.at(0)), before) << "leaving saves without a question";
    EXPECT_TRUE(view.uidList().isEmpty());
    EXPECT_EQ(view.currentTile(), nullptr);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(view.tile(k)->stackPage(), ImageAnalyseWidget::EmptyPage) << k;
        EXPECT_FALSE(view.tile(k)->isPictureOpen()) << k;
    }
    EXPECT_TRUE(view.checkSaveBeforeClose());
    // Made after leavePage(), so whatever leaving itself emits is not counted.
    SignalRecorder recorder(&view);
    QSignalSpy reports(ImageManagement::instance(), &ImageManagement::sigImageReport);
    // With no current tile these slots have nothing to act on; each must return without a signal,
    // a report or a change to a tile.
    view.onPaletteChanged(false, 1);
    view.onAutoMapping();
    view.onThumbnailClicked();
    view.onSavePic();
    view.onExportReport();
    EXPECT_TRUE(recorder.names().isEmpty());
    EXPECT_EQ(reports.count(), 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(view.tile(k)->isModified()) << k;
}

TEST_F(AnalyseViewTest, ClosingTheCurrentTileAfterTheSingleWidgetDiscardsIt)
{
    const QStringList uids = writeBatch(3, "20240910");
    ImageAnalyseView view;
    view.batchAnalysisWithIds(uids);
    view.onSelectAnalyseWidget(uids.at(1));
    // The double click has already closed the picture in the tile, yet the tile stays current
    // until closeCurrent() empties it.
    emit view.tile(1)->sglWidgetDblClicked(uids.at(1));

    view.closeCurrent();

    EXPECT_EQ(view.currentUid(), QString());
    EXPECT_EQ(view.uidList(), (QStringList{uids.at(0), uids.at(2)}));
    EXPECT_EQ(view.tile(1)->stackPage(), ImageAnalyseWidget::EmptyPage);
    // The next click makes a remaining tile current again.
    view.onSelectAnalyseWidget(uids.at(2));
    // Tile 2 keeps its picture and position although the list now has two entries, so index 1 in
    // the list is tile 2 in the grid.
    EXPECT_EQ(view.currentTile(), view.tile(2));
    EXPECT_TRUE(view.tile(2)->isPictureOpen());
}

TEST_F(AnalyseViewTest, ANewBatchSavesTheCurrentTileFirst)
{
    const QStringList first = writeBatch(2, "20240911");
    const QStringList second = writeBatch(2, "20240912");
    ImageAnalyseView view;
    view.batchAnalysisWithIds(first);
    view.onSelectAnalyseWidget(first.at(1));
    view.onPaletteChanged(false, 6);
    // Index 1 is the second picture of the first batch, the current one; the second batch's paths
    // follow at 2 and 3.
    const QByteArray before = readFile(m_paths.at(1));

    // The new batch starts with the picture that was current: it is still selected and active.
    EXPECT_TRUE(view.batchAnalysisWithIds({first.at(1), second.at(0)}));

    EXPECT_NE(readFile(m_paths.at(1)), before);
    EXPECT_EQ(view.uidList(), (QStringList{first.at(1), second.at(0)}));
    EXPECT_EQ(view.currentTile(), view.tile(0));
    EXPECT_TRUE(view.tile(0)->isPictureOpen());
    EXPECT_EQ(frameStyle(view.tile(0)), kActiveFrame);
    // The palette chosen in tile 1 is still there after the picture has moved to tile 0.
    EXPECT_EQ(view.tile(0)->picture()->getPaletteIndex(), 6);
}
