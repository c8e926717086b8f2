/*
 * Checks the image algorithm page as a frame around its tools: the tool stack, the tool buttons,
 * saving, the collapsible browser and the picture import. Each test builds its own page, drives it
 * by button clicks or slots, and reads the outcome from child widgets found by object name.
 * Answers to message boxes and file dialogs are queued before the click that opens them. The
 * translator and the edition are process-wide settings, so they are put in place before the page
 * is built.
 */
#include "UI/ImageAlgorithm/ImageAlgorithmPage.h"
#include "Common/ConfigInfo.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ImageAlgorithm/ImageManageWidget.h"

#include "AlgorithmTestSupport.h"
#include "AppTestSupport.h"
#include "MadeUpFileKinds.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace calorix::algorithmtest;
using calorix::apptest::MarkingTranslator;
using calorix::testsupport::DialogAnswerer;
using calorix::testsupport::TempDir;

namespace {

// Sets the program's edition for one block. The end of the block goes back to edition 0 whatever
// was set before, so scopes are meant to follow one another, not to nest.
class EditionScope {
public:
    explicit EditionScope(int edition) { ConfigInfo::setVersionTypeForTesting(edition); }
    ~EditionScope() { ConfigInfo::setVersionTypeForTesting(0); }
};

// Searches all descendants of the page, not just its direct children, so the object names used
// here must stay in step with the page's.
QPushButton* pageButton(const QWidget& page, const char* name)
{
    return page.findChild<QPushButton*>(QLatin1String(name));
}

// Which of the three tool buttons are checked, as "S R T" letters.
QString checkedTools(const QWidget& page)
{
    // One string shows all three states at once: only the trend tool checked gives "--T", while a
    // splicing button left checked beside it would give "S-T" and fail the comparison.
    QString letters;
    letters += pageButton(page, "btnImageSplicing")->isChecked() ? 'S' : '-';
    letters += pageButton(page, "btnSuperRebuild")->isChecked() ? 'R' : '-';
    letters += pageButton(page, "btnTrendAnalyse")->isChecked() ? 'T' : '-';
    return letters;
}

TEST(ImageAlgorithmPage, BuildsTheShellWithItsTextsAndToolPagesInOrder)
{
    // Made before the page, so that texts set while the page is built are already marked.
    MarkingTranslator language;
    ImageAlgorithmPage page;
    EXPECT_EQ(page.size(), QSize(1073, 612));
    QStackedWidget* stack = page.toolStack();
    ASSERT_EQ(stack->count(), 3);
    // The tool shown is made with the page, the others in their places when first needed.
    const char* const tools[] = {"imageSplicePage", "imageRebuildpage", "imageTrendPage"};
    // Kept to show further down that building the other tools does not replace or switch away from
    // the shown one.
    QWidget* const shown = stack->currentWidget();
    EXPECT_EQ(shown->objectName(), QString::fromLatin1(tools[stack->currentIndex()]));
    for (int index = 0; index < 3; ++index) {
        if (index != stack->currentIndex()) {
            // A place whose tool is not built yet holds a widget without an object name.
            EXPECT_TRUE(stack->widget(index)->objectName().isEmpty()) << index;
        }
    }
    // Each call builds one of the two tools still to be made; the third finds nothing left and
    // returns false.
    EXPECT_TRUE(page.buildNextPart());
    EXPECT_TRUE(page.buildNextPart());
    EXPECT_FALSE(page.buildNextPart());
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(stack->widget(index)->objectName(), QString::fromLatin1(tools[index])) << index;
        // Asking for a tool by its index must give the very widget that sits in the stack at that
        // place.
        EXPECT_EQ(page.tool(ImageAlgorithmPage::ToolIndex(index)), stack->widget(index)) << index;
    }
    EXPECT_EQ(stack->count(), 3);
    EXPECT_EQ(stack->currentWidget(), shown);
    EXPECT_EQ(page.imageManageWidget()->objectName(), QStringLiteral("fileInfoWidget"));
    EXPECT_EQ(pageButton(page, "btnFileInput")->text(), MarkingTranslator::marked("IMAGE_ANALYSE_IMAGE_INPUT"));
    EXPECT_EQ(pageButton(page, "btnTrendAnalyse")->toolTip(),
              MarkingTranslator::marked("IMAGE_ALGORITHM_TREND_ANALYSE"));
    EXPECT_TRUE(pageButton(page, "btnSavePic")->text().isEmpty());
    EXPECT_EQ(pageButton(page, "btnSavePic")->toolTip(), MarkingTranslator::marked("IMAGE_ANALYSE_IMAGE_SAVEAS"));
}

TEST(ImageAlgorithmPage, ToolSwitchesSetStackCheckedButtonsAndSaveInBothEditions)
{
    // One switch of tool: the slot and the button that both lead to it, then the stack index, the
    // checked letters and the state of the save button expected afterwards.
    struct Case {
        void (ImageAlgorithmPage::*slot)();
        const char* button;
        int index;
        const char* checked;
        bool saveEnabled;
    };
    // The order matters: the trend tool, which disables saving, comes before each of the others,
    // so that both have to enable it again. The last row picks the tool already shown, whose
    // button must stay checked instead of toggling off.
    const Case switches[] = {
        {&ImageAlgorithmPage::onTrendAnalyse, "btnTrendAnalyse", 2, "--T", false},
        {&ImageAlgorithmPage::onImageRebuild, "btnSuperRebuild", 1, "-R-", true},
        {&ImageAlgorithmPage::onTrendAnalyse, "btnTrendAnalyse", 2, "--T", false},
        {&ImageAlgorithmPage::onImageSplice, "btnImageSplicing", 0, "S--", true},
        {&ImageAlgorithmPage::onImageSplice, "btnImageSplicing", 0, "S--", true}, // the checked one again
    };
    for (int edition : {0, 15}) {
        SCOPED_TRACE(edition);
        // Declared before the page, so the page is built under this edition and is destroyed
        // before the edition is reset.
        EditionScope scope(edition);
        ImageAlgorithmPage page;
        // Without a shown window isVisible() is false for every child, and the checks on
        // visibility below would mean nothing.
        page.show();
        // Edition 15 hides the stitching entry and starts on the super-resolution tool at index 1.
        const bool stitching = edition != 15;
        EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("imageSplicingWidget"))->isVisible(), stitching);
        EXPECT_EQ(page.toolStack()->currentIndex(), stitching ? 0 : 1);
        EXPECT_EQ(checkedTools(page), stitching ? QStringLiteral("S--") : QStringLiteral("-R-"));
        EXPECT_TRUE(pageButton(page, "btnSavePic")->isEnabled());
        for (const Case& c : switches) {
            // By the button where a person can reach it, by the slot otherwise.
            QPushButton* button = pageButton(page, c.button);
            if (button->isVisible())
                button->click();
            else
                (page.*c.slot)();
            EXPECT_EQ(page.toolStack()->currentIndex(), c.index) << c.button;
            EXPECT_EQ(checkedTools(page), QString::fromLatin1(c.checked)) << c.button;
            EXPECT_EQ(pageButton(page, "btnSavePic")->isEnabled(), c.saveEnabled) << c.button;
        }
    }
}

TEST(ImageAlgorithmPage, SaveReachesTheShownToolAndTheStitchingGridIsRecentred)
{
    MarkingTranslator language;
    DialogAnswerer answerer;
    ImageAlgorithmPage page;
    page.resize(1300, 800);
    page.show();
    QCoreApplication::processEvents();
    // Neither tool has a result yet: each one says so in its own words.
    answerer.clickButton(QStringLiteral("btnCWBConfirm")).clickButton(QStringLiteral("btnCWBConfirm"));
    pageButton(page, "btnImageSplicing")->click();
    pageButton(page, "btnSavePic")->click();
    pageButton(page, "btnSuperRebuild")->click();
    pageButton(page, "btnSavePic")->click();
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(answerer.seen().size(), 2);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
              MarkingTranslator::marked("IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR"));
    EXPECT_EQ(answerer.seen().at(1).text(QStringLiteral("labelCWBText")),
              MarkingTranslator::marked("IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR"));

    QWidget* tiles = page.toolStack()->widget(0)->findChild<QWidget*>(QStringLiteral("imageSpliceWidget"));
    // With the margins cleared first, the values checked below can only come from the call that
    // follows.
    tiles->layout()->setContentsMargins(0, 0, 0, 0);
    page.onSpliceWidgetSizeChange();
    EXPECT_GT(tiles->layout()->contentsMargins().left(), 0);
    EXPECT_EQ(tiles->layout()->contentsMargins().top(), 40);
}

TEST(ImageAlgorithmPage, TheBrowserCollapsesIntoAStripAndComesBack)
{
    ImageAlgorithmPage page;
    page.show();
    // Layouts follow a hide or show from the event loop.
    QCoreApplication::processEvents();
    QWidget* browser = page.imageManageWidget();
    QWidget* strip = page.findChild<QWidget*>(QStringLiteral("leftShowFrame"));
    QWidget* work = page.findChild<QWidget*>(QStringLiteral("algorithmWorkArea"));
    EXPECT_TRUE(browser->isVisible());
    EXPECT_FALSE(strip->isVisible());
    // Taken after the layout has settled; the collapsed width must exceed it and the restored
    // width must equal it exactly.
    const int workWidth = work->width();

    browser->findChild<QPushButton*>(QStringLiteral("btnLeftHide"))->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(browser->isVisible());
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->width(), 14);
    EXPECT_GT(work->width(), workWidth) << "the freed width goes to the work area";

    pageButton(page, "btnLeftShow")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(browser->isVisible());
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(work->width(), workWidth);
}

TEST(ImageAlgorithmPage, ImportAsksForJpegPicturesAndACancelChangesNothing)
{
    TempDir dir;
    const QStringList pictures = writeAlgorithmPictures(dir, 2, "p");
    DialogAnswerer answerer;
    // The busy box may come up while pictures are scanned and is not a question to be answered.
    answerer.ignore(QStringLiteral("CustomLoadBox"));
    ImageAlgorithmPage page;
    page.show();
    // The trend tool is not the one the page starts with, so an import that reset the stack would
    // show up in the index checks.
    page.onTrendAnalyse();
    ImageManageWidget* browser = page.imageManageWidget();

    FileDialogAnswers answers;
    // Answers are used up in order: the first click is cancelled, the second gets the pictures.
    answers.cancel();
    answers.answer(pictures);
    pageButton(page, "btnFileInput")->click();
    ASSERT_EQ(answers.requests().size(), 1);
    EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::OpenFiles);
    EXPECT_EQ(answers.requests().at(0).filter, QStringLiteral("(*.jpg)"));
    EXPECT_EQ(answers.requests().at(0).parent.data(), &page);
    EXPECT_TRUE(answers.requests().at(0).startFolder.isEmpty());
    // A cancelled dialog must neither start a scan nor leave a folder among the recent ones.
    EXPECT_FALSE(browser->isScanning());
    EXPECT_TRUE(browser->recentFolders().isEmpty());
    EXPECT_EQ(page.toolStack()->currentIndex(), 2) << "the shown tool stays";

    // The spy exists before the click, so the end of a quick scan cannot be missed.
    QSignalSpy finished(browser, &ImageManageWidget::sigUpdateFileThreadFinished);
    pageButton(page, "btnFileInput")->click();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(browser->folderPictures(QFileInfo(pictures.first()).absolutePath()), pictures);
    EXPECT_EQ(page.toolStack()->currentIndex(), 2);

    // A picture kind of another suffix is offered too.
    const calorix::apptest::ScopedOpenableKind madeUp(calorix::apptest::madeUpPictureKind());
    // Only the filter matters this time, so the dialog is cancelled.
    answers.cancel();
    pageButton(page, "btnFileInput")->click();
    ASSERT_EQ(answers.requests().size(), 3);
    // The page was built before the extra kind was added, so the filter has to be put together at
    // each click; ";;" is Qt's separator between filters.
    EXPECT_EQ(answers.requests().at(2).filter, QStringLiteral("(*.jpg);;(*.thz)"));
}

} // namespace
