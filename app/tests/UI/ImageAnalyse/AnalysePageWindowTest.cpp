#include "AnalysePageTestSupport.h"

#include "AppTestSupport.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Startup/PlaceholderWindow.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using analysepagetest::AnalysePageTest;
using calorix::apptest::readFile;
using calorix::testsupport::DialogAnswerer;

class AnalysePageWindowTest : public AnalysePageTest {};

TEST_F(AnalysePageWindowTest, TheStartUpWindowHoldsThePageAsTheMainWindowWithoutATabBarForOnePage)
{
    PlaceholderWindow window;
    window.show();
    EXPECT_EQ(GlobalAttribute::instance()->getMainWindow(), &window);
    EXPECT_EQ(window.pages()->currentWidget(), window.imageAnalysePage());
    EXPECT_FALSE(window.pages()->tabBar()->isVisible());
    QWidget second;
    window.addPage(&second, QStringLiteral("second"));
    EXPECT_TRUE(window.pages()->tabBar()->isVisible());
    window.pages()->removeTab(1);
}

TEST_F(AnalysePageWindowTest, LeavingTheTabSavesAndAFailedSaveKeepsTheTabAndThePicture)
{
    PlaceholderWindow window;
    window.show();
    QWidget other;
    window.addPage(&other, QStringLiteral("other"));
    ImageAnalysePage* page = window.imageAnalysePage();
    const QString uid = gridPicture("IRI_20240301_100000.jpg");
    InfraredImage* picture = ImageManagement::instance()->findImage(uid);
    emit ImageManagement::instance()->sigImageSingleAnalysis(uid, false);
    ASSERT_TRUE(page->singleWidget()->isPictureOpen());
    page->singleWidget()->onPaletteChanged(false, 5);

    analysewidgettest::failWrites(*picture, std::numeric_limits<int>::max());
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm").clickButton("btnCTBCancel");
    window.pages()->setCurrentIndex(1);
    EXPECT_EQ(window.pages()->currentWidget(), page) << "the page kept its picture: so did the window";
    EXPECT_TRUE(page->singleWidget()->isModified());

    analysewidgettest::failWrites(*picture, 0);
    const QByteArray before = readFile(picture->getFilePath());
    window.pages()->setCurrentIndex(1);
    EXPECT_EQ(window.pages()->currentWidget(), &other);
    EXPECT_NE(readFile(picture->getFilePath()), before) << "saved on leaving";
    EXPECT_FALSE(page->singleWidget()->isPictureOpen());

    window.pages()->setCurrentIndex(0);
    ASSERT_TRUE(page->singleWidget()->isPictureOpen()) << "coming back opens it again";
    EXPECT_EQ(page->singleWidget()->picture()->getPaletteIndex(), 5);
    EXPECT_TRUE(page->leavePage());
    window.pages()->removeTab(1);
}

TEST_F(AnalysePageWindowTest, ARequestShowsThePageAndStartsOnlyARequestedAnalysis)
{
    PlaceholderWindow window;
    window.show();
    QWidget other;
    window.addPage(&other, QStringLiteral("other"));
    window.pages()->setCurrentIndex(1);
    ImageAnalysePage* page = window.imageAnalysePage();
    QSignalSpy triggers(page, &ImageAnalysePage::sglSingleAnalysis);
    DialogAnswerer analysis;
    analysis.pressEscape().pressEscape();
    emit ImageManagement::instance()->sigImageSingleAnalysis(gridPicture("IRI_20240302_100000.jpg"), true);
    EXPECT_EQ(window.pages()->currentWidget(), page);
    EXPECT_EQ(triggers.count(), 1);
    // The busy box shows while the analysis dialog measures.
    EXPECT_EQ(std::count_if(analysis.seen().cbegin(), analysis.seen().cend(),
                            [](const auto& seen) { return seen.dialogObjectName == QLatin1String("FaultAnalysisDlg"); }),
              1);
    EXPECT_FALSE(page->pendingSmartAnalysis()) << "taken by the trigger";
    EXPECT_TRUE(page->singleWidget()->isPictureOpen());
    EXPECT_TRUE(page->leavePage());
    window.pages()->removeTab(1);
}

TEST_F(AnalysePageWindowTest, OneDroppedPictureOpensAndOtherDropsAreRefused)
{
    PlaceholderWindow window;
    window.show();
    ImageAnalysePage* page = window.imageAnalysePage();
    const QString path = ImageManagement::instance()->findImage(gridPicture("IRI_20240303_100000.jpg"))->getFilePath();
    const auto drop = [&window](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window's handler: the application routes drops only to a target that a
        // real drag entered.
        static_cast<QObject&>(window).event(&event);
    };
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
    PlaceholderWindow window;
    window.show();
    ImageAnalysePage* page = window.imageAnalysePage();
    emit ImageManagement::instance()->sigImageSingleAnalysis(gridPicture("IRI_20240304_100000.jpg"), false);
    page->singleWidget()->onPaletteChanged(false, 4);
    DialogAnswerer answerer;
    answerer.clickButton("btnCTBCancel");
    EXPECT_FALSE(window.close());
    EXPECT_EQ(answerer.pendingCount(), 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(page->singleWidget()->isModified());

    answerer.clickButton("btnCTBUnSave");
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(page->singleWidget()->isPictureOpen());
}
