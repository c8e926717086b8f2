/*
 * Puts pictures on the rebuild page's tile, presses rebuild and checks the twofold enlargement,
 * the view shown, the saved files and the warnings. The fixture fixes the local time, because the
 * names of saved results are built from it, and confirms the warnings a test announces beforehand.
 * The number of worker runs tells a fresh computation from a held result or a refusal. Two tests
 * outside the fixture build their own page, to stall the file read and to destroy the page during
 * a rebuild.
 */
#include "UI/ImageAlgorithm/ImageResolutionRebuildPage.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UserFiles/ReadThrough.h"
#include "UI/Common/DragPayloads.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"
#include "UI/ImageAlgorithm/imageAlogorithmPaintWidget.h"

#include "AlgorithmTestSupport.h"
#include "AppTestSupport.h"
#include "StallingFileReads.h"

#include "calorix/common/LocalTime.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include "Scalvo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include <cmath>

using namespace calorix::algorithmtest;
using calorix::apptest::MarkingTranslator;
using calorix::apptest::StallingFileReads;
using calorix::testsupport::DialogAnswerer;
using calorix::testsupport::TempDir;

namespace {

// A radiometric picture whose fusion type marks it as a fused one.
QString writeFusedPicture(const TempDir& dir, const std::string& name, int fusionType)
{
    // Only the fusion type differs from the plain recipe, so a refusal of this picture can be put
    // down to that field.
    auto recipe = calorix::testsupport::radiometricJpegRecipe(16, 12);
    recipe.image.fields.fusionType = fusionType;
    return calorix::testsupport::writeRadiometricJpeg(dir, name, recipe);
}

class RebuildPageTest : public testing::Test {
protected:
    RebuildPageTest()
    {
        // Results are coloured and saved with the picture's palette.
        LoadPaletteData::instance()->loadPalettes();
        m_answerer.ignore(QStringLiteral("CustomLoadBox"));
        m_page.resize(800, 600);
        m_page.show();
        // Saved results carry this time in their name, here SRIR_20241114_090507.jpg.
        calorix::setLocalTimeSource([] { return calorix::LocalDateTime{2024, 11, 14, 9, 5, 7}; });
    }
    // The time source is shared by the whole process, so it is reset here, or later tests would go
    // on seeing the fixed time.
    ~RebuildPageTest() override { calorix::setLocalTimeSource(nullptr); }

    // The preview is the same 16 by 12 pattern for every file. The rebuild reads the file at the
    // path, so the size of the result follows the file and not this preview.
    void putOnTile(const QString& path)
    {
        const QPixmap picture = QPixmap::fromImage(patternImage(16, 12));
        m_page.tile()->setImage(path, picture, picture, {});
    }

    // Presses rebuild and waits for the worker it starts.
    void rebuild()
    {
        // Listens before the click, so that a worker that ends quickly is not missed.
        QSignalSpy finished(&m_page, &ImageResolutionRebuildPage::sigRebuildFinished);
        m_page.findChild<QPushButton*>(QStringLiteral("btnRebuild"))->click();
        // After a refusal, or when the held result is shown, no worker runs and no signal would
        // come, so waiting would only time out. A failed assertion here leaves this helper, not
        // the calling test.
        if (m_page.isRebuilding()) {
            ASSERT_TRUE(finished.wait(20000));
        }
        QCoreApplication::processEvents();
    }

    void expectWarning(const char* key) { expectWarningText(QLatin1String(key)); }
    // A text the page composed (shown through the same translation as a key).
    void expectWarningText(const QString& text)
    {
        // One click is planned per call, so every expected warning needs its own, made before the
        // press that raises it.
        m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        m_expected << MarkingTranslator::marked(text);
    }

    QStringList warnings() const
    {
        QStringList keys;
        for (const auto& seen : m_answerer.seen())
            keys << seen.text(QStringLiteral("labelCWBText"));
        return keys;
    }

    // Index 0 is the view with the tile, index 1 the one with the result.
    int shownView() const
    {
        return m_page.findChild<QStackedWidget*>(QStringLiteral("rebuildStackedWidget"))->currentIndex();
    }

    MarkingTranslator m_language;
    DialogAnswerer m_answerer;
    ImageResolutionRebuildPage m_page;
    QStringList m_expected;
};

TEST_F(RebuildPageTest, RefusesResultsAndUnreadablePicturesAndTriesAgainNextTime)
{
    TempDir dir;
    // The file put in this folder has an ordinary name, so only the folder part of its path sets
    // it apart from an accepted picture.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.path()) + QStringLiteral("/SPIR_folder")));
    struct Case {
        QString path;
        const char* warning;
    };
    const Case cases[] = {
        {QString(), "IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR"}, // no picture on the tile
        {writeAlgorithmPicture(dir, "SRIR_20240101_120000.jpg"), "IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR"},
        {writeAlgorithmPicture(dir, "SPIR_folder/IRI_1.jpg"), "IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR"},
        {QString::fromStdString(dir.writeFile("IRI_broken.jpg", "no picture")),
         "IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR"},
        // Fused pictures are refused once opened.
        {writeFusedPicture(dir, "IRI_fused2.jpg", 2), "IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR"},
        {writeFusedPicture(dir, "IRI_fused9.jpg", 9), "IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR"},
    };
    for (const Case& c : cases) {
        if (c.path.isEmpty())
            m_page.tile()->setImage(QString(), QPixmap(), QPixmap(), {});
        else
            putOnTile(c.path);
        // Each case is pressed twice and must warn twice: a refusal is not remembered for the
        // picture.
        expectWarning(c.warning);
        rebuild();
        expectWarning(c.warning);
        rebuild();
        // No run is counted, so all of these pictures are turned away before a worker starts.
        EXPECT_EQ(m_page.rebuildRuns(), 0) << c.path.toStdString();
        EXPECT_TRUE(m_page.resultPixmap().isNull());
        EXPECT_EQ(shownView(), 0);
    }
    EXPECT_EQ(warnings(), m_expected) << "each press tries again";

    // A picture the library refuses (wider than it takes): the picture is named the cause, unless
    // the library could not be loaded at all.
    const QString tooWide = writeAlgorithmPicture(dir, "IRI_wide.jpg", SCALVO_MAX_SIDE + 8, 2);
    for (const bool libraryMissing : {false, true}) {
        // Holds the simulated loading failure in the second pass only and ends it with that pass.
        std::optional<calorix::apptest::PluginModuleFailure> missing;
        if (libraryMissing)
            missing.emplace(kScalvoModule, "ArithProcessFuncY8");
        // The same picture is used in both passes, so the different warning comes from the library
        // alone: a missing library is reported ahead of a picture it would refuse.
        putOnTile(tooWide);
        if (libraryMissing)
            expectWarningText(pluginModuleMissingText("IMAGE_ALGORITHM_TIPS_REBUILD_MODULE_MISSING", kScalvoModule));
        else
            expectWarning("IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR");
        rebuild();
        EXPECT_TRUE(m_page.resultPixmap().isNull());
        EXPECT_EQ(shownView(), 0);
    }
    EXPECT_EQ(warnings(), m_expected);
}

TEST_F(RebuildPageTest, EnlargesTwofoldKeepsTheResultPerPictureAndDropsItWhenTheTileChanges)
{
    TempDir dir;
    const QString path = writeAlgorithmPicture(dir, "IRI_big.jpg", 320, 240);
    const QString other = writeAlgorithmPicture(dir, "IRI_other.jpg", 32, 24, 5);
    // A picture open on the image page is enlarged from its file and stays open.
    InfraredImage* onPage = ImageManagement::instance()->getImage(path);
    ASSERT_TRUE(onPage->openImage());

    putOnTile(path);
    rebuild();
    EXPECT_TRUE(onPage->isOpened());
    ASSERT_EQ(m_page.rebuildRuns(), 1);
    EXPECT_EQ(m_page.resultPixmap().size(), QSize(640, 480));
    // 640 * 480 = 307200, one value for each pixel of the enlarged picture.
    EXPECT_EQ(m_page.rebuildData().values.size(), 307200u);
    EXPECT_TRUE(m_page.rebuildData().hasY16);
    EXPECT_EQ(shownView(), 1);
    EXPECT_EQ(m_page.canvas()->paintMode(), imageAlogorithmPaintWidget::ShowOnlyMode);
    EXPECT_EQ(m_page.canvas()->image().size(), QSize(640, 480));

    // Back, then rebuild on the same picture: the held result, no second run.
    m_page.findChild<QPushButton*>(QStringLiteral("btnReturn"))->click();
    EXPECT_EQ(shownView(), 0);
    rebuild();
    EXPECT_EQ(m_page.rebuildRuns(), 1);
    EXPECT_EQ(shownView(), 1);

    // Delete clears it; the picture dropped again computes anew.
    m_page.findChild<QPushButton*>(QStringLiteral("btnReturn"))->click();
    m_page.tile()->setChecked(true);
    QTest::keyClick(m_page.tile(), Qt::Key_Delete);
    EXPECT_TRUE(m_page.resultPixmap().isNull());
    putOnTile(path);
    rebuild();
    // The path is the same as before, so the second run shows that Delete dropped the held result
    // and not just the view.
    EXPECT_EQ(m_page.rebuildRuns(), 2);

    // A listed picture dropped on the occupied tile discards the result: nothing to save.
    QWidget list;
    const QPixmap picture = QPixmap::fromImage(patternImage(16, 12));
    // A plain widget stands in as the source of the drag. The payload carries the path and both
    // pictures, as a row of the list would.
    EXPECT_EQ(dropFromProgram(&list, encodeFileItemDragData({other, picture, picture}), m_page.tile(), QPoint(5, 5)),
              Qt::MoveAction);
    EXPECT_TRUE(m_page.resultPixmap().isNull());
    // With the result gone, saving has nothing to write and warns instead.
    expectWarning("IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR");
    m_page.savePicture();
    EXPECT_EQ(warnings(), m_expected);
    // The image belongs to the shared image store and would outlast this test, while its file goes
    // with the temporary folder.
    onPage->closeImage();
    ImageManagement::instance()->removeImage(path);
}

TEST_F(RebuildPageTest, SavesAGridPictureAsTemperaturesUnderAFreeResultName)
{
    TempDir dir;
    TempDir out;
    calorix::testsupport::GridPictureRecipe recipe;
    recipe.width = 6;
    recipe.height = 4;
    // 6 * 4 = 24 cells, all at 12.34 degrees.
    recipe.temperatures.assign(24, 12.34f);
    const QString path = calorix::testsupport::writeGridPicture(dir, "IRI_grid.jpg", recipe);
    putOnTile(path);
    rebuild();
    ASSERT_FALSE(m_page.resultPixmap().isNull());
    EXPECT_FALSE(m_page.rebuildData().hasY16) << "a grid picture is enlarged from its temperatures";
    // The values are whole hundredths of a degree: 12.34 becomes 1234.
    EXPECT_EQ(m_page.rebuildData().values.front(), 1234);

    // The save writes through what the rebuild read: the source's file is not read again.
    ASSERT_TRUE(QFile::remove(path));
    const QString folder = QString::fromStdString(out.path());
    FileDialogAnswers answers;
    // The answers are used up in order, one per save: the same folder twice, then a cancel, then a
    // folder that does not exist.
    answers.answer(folder).answer(folder).cancel().answer(folder + QStringLiteral("/missing"));
    // The first save takes the plain name. The clock stands still, so the second finds that name
    // in use and gets the suffix _2. The third is cancelled and neither writes nor warns.
    m_page.savePicture();
    m_page.savePicture();
    m_page.savePicture();
    expectWarning("IMAGE_ANALYSE_SAVE_FAIL");
    m_page.savePicture();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/missing"))) << "a failed save leaves nothing";
    EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::Folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({"SRIR_20241114_090507.jpg", "SRIR_20241114_090507_2.jpg"}));

    InfraredImage saved;
    ASSERT_TRUE(saved.setFilePath(folder + QStringLiteral("/SRIR_20241114_090507.jpg")) && saved.openImage());
    EXPECT_EQ(saved.getWidth(), 12);
    EXPECT_EQ(saved.getHeight(), 8);
    // The saved picture is twice as wide and high as the grid: 12 * 8 = 96 temperatures.
    std::vector<float> temperatures(96);
    ASSERT_TRUE(saved.getTemperatureMatrix(temperatures.data()));
    // The saved file keeps tenths of a degree, so 12.34 is read back as 12.3.
    EXPECT_NEAR(temperatures[50], 12.3f, 1e-4f);
    EXPECT_EQ(warnings(), m_expected);
}

TEST(RebuildPageDisk, AStalledReadWarnsACancelledOneSaysNothingAndNeitherRuns)
{
    TempDir dir;
    const QString path = writeAlgorithmPicture(dir, "IRI_stalled.jpg", 32, 24);
    MarkingTranslator language;
    ImageResolutionRebuildPage page;
    const QPixmap picture = QPixmap::fromImage(patternImage(16, 12));
    page.tile()->setImage(path, picture, picture, {});
    auto* rebuildButton = page.findChild<QPushButton*>(QStringLiteral("btnRebuild"));
    {
        // The clock runs past the time limit while the read hangs, so the page gives up by itself
        // and warns. The block ends the stall before the next one sets up its own.
        StallingFileReads disk(StallingFileReads::StallClock::PassesTheLimit, false, 0);
        DialogAnswerer answerer;
        answerer.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
        rebuildButton->click();
        // Confirms that the read really hung, without which the warning would prove nothing about
        // stalls. The wait takes place inside the click, so the outcome can be checked right after
        // it.
        EXPECT_TRUE(disk.isBlocked());
        // The busy box, which may show first, is left to the page.
        ASSERT_FALSE(answerer.seen().isEmpty());
        EXPECT_EQ(answerer.seen().last().text(QStringLiteral("labelCWBText")),
                  MarkingTranslator::marked(QStringLiteral("IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR")));
    }
    {
        // A limit that never passes: the user's Cancel ends the wait, and nothing more is said.
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, 0);
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCLBCancel"));
        rebuildButton->click();
        EXPECT_TRUE(disk.isBlocked());
        // The busy box is the only dialog seen, so the cancel led to no warning.
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).dialogObjectName, QStringLiteral("CustomLoadBox"));
    }
    // Both attempts ended while the file was being read, before a worker was started.
    EXPECT_EQ(page.rebuildRuns(), 0);
    EXPECT_FALSE(page.isRebuilding());
    EXPECT_TRUE(page.resultPixmap().isNull());
}

TEST(RebuildPageLifetime, DestroyingThePageDuringARebuildWaitsForItsWorker)
{
    TempDir dir;
    // A large picture gives the worker enough to do that it should still be busy when the page is
    // destroyed.
    const QString path = writeAlgorithmPicture(dir, "IRI_large.jpg", 640, 480);
    DialogAnswerer answerer;
    answerer.ignore(QStringLiteral("CustomLoadBox"));
    auto page = std::make_unique<ImageResolutionRebuildPage>();
    const QPixmap picture = QPixmap::fromImage(patternImage(16, 12));
    page->tile()->setImage(path, picture, picture, {});
    page->findChild<QPushButton*>(QStringLiteral("btnRebuild"))->click();
    // No events are handled between the click and this line, so the page goes before a result
    // could be delivered to it.
    page.reset();
    // Runs what the worker may have left in the event queue. Getting past this line without a
    // crash or a hang is the whole check.
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
