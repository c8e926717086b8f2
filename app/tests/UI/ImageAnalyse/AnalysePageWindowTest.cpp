/*
 * Drives the image page from outside, through the main window that holds it: tab changes, analysis
 * requests sent by the image management, dropped files and closing the window. Pictures are
 * registered by the fixture and reach the page by id or by path, and a palette change makes them
 * modified, so that leaving or closing has something to save or ask about. Answers to dialogs are
 * queued before the step that raises them. Tests that end with a picture open call leavePage while
 * the window still exists.
 */
#include "AnalysePageTestSupport.h"

#include "AppTestSupport.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using analysepagetest::AnalysePageTest;
using calorix::apptest::readFile;
using calorix::testsupport::DialogAnswerer;

class AnalysePageWindowTest : public AnalysePageTest {
protected:
    static CoreWindow* stackOf(MainWindow& window) { return window.findChild<CoreWindow*>(); }
    static ImageAnalysePage* pageOf(MainWindow& window) { return window.findChild<ImageAnalysePage*>(); }
};

TEST_F(AnalysePageWindowTest, TheMainWindowHoldsThePageAtIndexOne)
{
    MainWindow window;
    window.show();
    EXPECT_EQ(GlobalAttribute::instance()->getMainWindow(), &window);
    ASSERT_NE(pageOf(window), nullptr);
    EXPECT_EQ(stackOf(window)->workWindow()->widget(1), pageOf(window));
    EXPECT_EQ(pageOf(window)->objectName(), QStringLiteral("imageAnalysePage"));
}

TEST_F(AnalysePageWindowTest, LeavingTheTabSavesAndAFailedSaveKeepsTheTabAndThePicture)
{
    MainWindow window;
    window.show();
    CoreWindow* stack = stackOf(window);
    stack->onCurrentIndexChanged(1);
    ImageAnalysePage* page = pageOf(window);
    const QString uid = gridPicture("IRI_20240301_100000.jpg");
    InfraredImage* picture = ImageManagement::instance()->findImage(uid);
    // The flag false asks only for the picture to be opened; true, used in a later test, also
    // starts the analysis.
    emit ImageManagement::instance()->sigImageSingleAnalysis(uid, false);
    ASSERT_TRUE(page->singleWidget()->isPictureOpen());
    page->singleWidget()->onPaletteChanged(false, 5);

    // The largest int keeps writes failing however often leaving the page tries; the 0 further
    // down lifts this again.
    analysewidgettest::failWrites(*picture, std::numeric_limits<int>::max());
    DialogAnswerer answerer;
    // Answers are given in the order queued: the first box is confirmed, then the question that
    // follows it is cancelled, which stops the change of tab.
    answerer.clickButton("btnCWBConfirm").clickButton("btnCTBCancel");
    stack->onCurrentIndexChanged(0);
    EXPECT_EQ(stack->workWindow()->currentWidget(), page) << "the page kept its picture: so did the window";
    EXPECT_TRUE(page->singleWidget()->isModified());

    analysewidgettest::failWrites(*picture, 0);
    // Read after the failed attempt and just before the second one, so a difference can only come
    // from the save made on leaving. The picture pointer stays usable after the page closes it,
    // because the page was handed only its id.
    const QByteArray before = readFile(picture->getFilePath());
    stack->onCurrentIndexChanged(0);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_NE(readFile(picture->getFilePath()), before) << "saved on leaving";
    EXPECT_FALSE(page->singleWidget()->isPictureOpen());

    stack->onCurrentIndexChanged(1);
    ASSERT_TRUE(page->singleWidget()->isPictureOpen()) << "coming back opens it again";
    EXPECT_EQ(page->singleWidget()->picture()->getPaletteIndex(), 5);
    // Nothing has changed since the reopening, so leaving needs no queued answer.
    EXPECT_TRUE(page->leavePage());
}

TEST_F(AnalysePageWindowTest, ARequestShowsThePageAndStartsOnlyARequestedAnalysis)
{
    MainWindow window;
    window.show();
    CoreWindow* stack = stackOf(window);
    ImageAnalysePage* page = pageOf(window);
    // The spy must be connected before the request is emitted, since the trigger fires while the
    // request is being handled.
    QSignalSpy triggers(page, &ImageAnalysePage::sglSingleAnalysis);
    DialogAnswerer analysis;
    // The open's busy box shows only when the machine is slow: it is no answer's business.
    analysis.ignore("CustomLoadBox").pressEscape().pressEscape();
    emit ImageManagement::instance()->sigImageSingleAnalysis(gridPicture("IRI_20240302_100000.jpg"), true);
    EXPECT_EQ(stack->workWindow()->currentWidget(), page);
    EXPECT_EQ(triggers.count(), 1);
    // The busy box shows while the analysis dialog measures.
    EXPECT_EQ(std::count_if(analysis.seen().cbegin(), analysis.seen().cend(),
                            [](const auto& seen) { return seen.dialogObjectName == QLatin1String("FaultAnalysisDlg"); }),
              1);
    EXPECT_FALSE(page->pendingSmartAnalysis()) << "taken by the trigger";
    EXPECT_TRUE(page->singleWidget()->isPictureOpen());
    EXPECT_TRUE(page->leavePage());
}

TEST_F(AnalysePageWindowTest, OneDroppedPictureOpensAndOtherDropsAreRefused)
{
    MainWindow window;
    window.show();
    ImageAnalysePage* page = pageOf(window);
    const QString path = ImageManagement::instance()->findImage(gridPicture("IRI_20240303_100000.jpg"))->getFilePath();
    // The event is delivered synchronously, so the mime data may live on the stack for the length
    // of the call. The cast is needed because event() is protected in QWidget but public in
    // QObject; being virtual, it still reaches the window's own override.
    const auto drop = [&window](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window's handler: the application routes drops only to a target that a
        // real drag entered.
        static_cast<QObject&>(window).event(&event);
    };
    // Each of these drops breaks one condition: two files at once, a suffix other than .jpg, a URL
    // that is not a local file. The single drop of the same path afterwards shows that the file
    // itself was acceptable.
    drop({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    drop({QUrl::fromLocalFile(QString(path).replace(".jpg", ".png"))});
    drop({QUrl(QStringLiteral("http://127.0.0.1/IRI.jpg"))});
    EXPECT_FALSE(page->singleWidget()->isPictureOpen());
    drop({QUrl::fromLocalFile(path)});
    EXPECT_TRUE(page->singleWidget()->isPictureOpen());
    EXPECT_TRUE(page->leavePage());
}

TEST_F(AnalysePageWindowTest, ClosingOverAModifiedPictureAnsweredCancelKeepsTheWindowAndThePicture)
{
    MainWindow window;
    window.show();
    ImageAnalysePage* page = pageOf(window);
    emit ImageManagement::instance()->sigImageSingleAnalysis(gridPicture("IRI_20240304_100000.jpg"), false);
    page->singleWidget()->onPaletteChanged(false, 4);
    DialogAnswerer answerer;
    answerer.clickButton("btnCTBCancel");
    EXPECT_FALSE(window.close());
    // No answer left over proves that the question really came up, so the refused close was the
    // result of Cancel.
    EXPECT_EQ(answerer.pendingCount(), 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(page->singleWidget()->isModified());

    // The picture is still modified after the cancelled close, so closing again asks again; this
    // answer lets the window go and the picture with it.
    answerer.clickButton("btnCTBUnSave");
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(page->singleWidget()->isPictureOpen());
}
