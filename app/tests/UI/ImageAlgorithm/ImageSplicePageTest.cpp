/*
 * Exercises a page that stitches overlapping infrared shots into a panorama, together with the
 * worker routine runSplice() behind it. The fixture tests lay generated pictures on tiles, press
 * generate, wait for the worker, then check the result, the visible view, the warnings and the
 * saved file. Injected stitching calls either return a fixed record or hold the worker at a known
 * point, while a few tests stitch real scenes cut from one synthetic field. An expected warning
 * has to be announced before the action that raises it, and both the expected and the seen lists
 * grow through a whole test.
 */
#include "UI/ImageAlgorithm/ImageSplicePage.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/DragPayloads.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ImageAlgorithm/AlgorithmResultFile.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"
#include "UI/ImageAlgorithm/imageAlogorithmPaintWidget.h"

#include "AlgorithmTestSupport.h"
#include "AppTestSupport.h"
#include "StallingFileReads.h"

#include "calorix/common/LocalTime.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/SyntheticField.h"

#include "Seamora.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace calorix::algorithmtest;
using calorix::apptest::MarkingTranslator;
using calorix::apptest::StallingFileReads;
using calorix::testsupport::DialogAnswerer;
using calorix::testsupport::TempDir;

namespace {

constexpr int kShotWidth = 160;
constexpr int kShotHeight = 120;
// Three shots across a scene, neighbours overlapping by 40 %.
const int kShotColumns[] = {0, 96, 192};

// Built for warnings of several lines. Tests pass a single key to marked() directly, because this
// helper would mark it twice.
QString markedLines(const QStringList& keys)
{
    QStringList lines;
    for (const QString& key : keys)
        lines << MarkingTranslator::marked(key);
    // The page joins translated lines; the box translates the whole text once more.
    return MarkingTranslator::marked(lines.join(QLatin1Char('\n')));
}

std::vector<int16_t> sceneField(int16_t low, int16_t high, uint32_t seed = 3)
{
    // The field is 192 + 160 = 352 values wide, so the last shot ends exactly at its right edge.
    return calorix::testsupport::syntheticField(kShotColumns[2] + kShotWidth, kShotHeight, low, high, seed);
}

std::vector<int16_t> shotOf(const std::vector<int16_t>& field, int column)
{
    // The field is a flat vector without a stride of its own, so the row width given here has to
    // match the one in sceneField().
    return calorix::testsupport::cutWindow(field, kShotColumns[2] + kShotWidth, column, 0, kShotWidth, kShotHeight);
}

// Radiometric JPEG shots of one scene (raw values low .. high), named PIR_<prefix>_<n>.jpg.
QStringList writeJpegShots(const TempDir& dir, const std::string& prefix, int16_t low, int16_t high)
{
    // The three shots are cut from one field, so neighbours agree where they overlap: shot 0
    // covers columns 0 to 159 and shot 1 columns 96 to 255, which leaves 64 identical columns, 96
    // to 159.
    const std::vector<int16_t> field = sceneField(low, high);
    QStringList paths;
    for (int n = 0; n < 3; ++n) {
        auto recipe = calorix::testsupport::radiometricJpegRecipe(kShotWidth, kShotHeight);
        recipe.y16 = shotOf(field, kShotColumns[n]);
        paths << calorix::testsupport::writeRadiometricJpeg(dir, "PIR_" + prefix + "_" + std::to_string(n) + ".jpg",
                                                            recipe);
    }
    return paths;
}

// Grid shots of one scene whose temperatures, in tenths of a degree, run low .. high.
QStringList writeGridShots(const TempDir& dir, const std::string& prefix, int16_t lowTenths, int16_t highTenths)
{
    const std::vector<int16_t> field = sceneField(lowTenths, highTenths);
    QStringList paths;
    for (int n = 0; n < 3; ++n) {
        calorix::testsupport::GridPictureRecipe recipe;
        recipe.width = kShotWidth;
        recipe.height = kShotHeight;
        // The field is integer, so it carries tenths: -150 becomes -15.0 degrees and 450 becomes
        // 45.0.
        for (int16_t tenths : shotOf(field, kShotColumns[n]))
            recipe.temperatures.push_back(tenths / 10.0f);
        paths << calorix::testsupport::writeGridPicture(dir, "PIR_" + prefix + "_" + std::to_string(n) + ".jpg",
                                                        recipe);
    }
    return paths;
}

// Fills the picture with one raw value, so the first value of a frame is enough to tell which
// picture a stitching call received. The fusion type lets a test produce a picture that the page
// refuses.
QString writeSmallJpeg(const TempDir& dir, const std::string& name, int width = 16, int height = 12, int fusionType = 0,
                       int16_t value = 700)
{
    auto recipe = calorix::testsupport::radiometricJpegRecipe(width, height);
    recipe.image.fields.fusionType = fusionType;
    std::fill(recipe.y16.begin(), recipe.y16.end(), value);
    return calorix::testsupport::writeRadiometricJpeg(dir, name, recipe);
}

QString writeSmallGrid(const TempDir& dir, const std::string& name, int width = 16, int height = 12)
{
    // Temperatures are left at the recipe's default, because the tests using this helper depend on
    // the kind and size of the picture and not on its content.
    calorix::testsupport::GridPictureRecipe recipe;
    recipe.width = quint16(width);
    recipe.height = quint16(height);
    return calorix::testsupport::writeGridPicture(dir, name, recipe);
}

// The picture's temperatures, with its size.
struct Temperatures {
    int width = 0;
    int height = 0;
    std::vector<float> values;
    // Stays empty when the file type is 1. Otherwise it has one entry per entry of values, so one
    // index serves both.
    std::vector<int16_t> raw;
};

// A picture that cannot be opened gives zero size and empty vectors instead of a failure. Tests
// that read a saved result therefore assert its size or that values is not empty before they index
// into it.
Temperatures readTemperatures(const QString& path)
{
    Temperatures result;
    InfraredImage picture;
    if (!picture.setFilePath(path) || !picture.openImage())
        return result;
    result.width = picture.getWidth();
    result.height = picture.getHeight();
    // The matrix is written through a bare pointer, so the vector needs its full size beforehand.
    result.values.resize(size_t(result.width) * size_t(result.height));
    picture.getTemperatureMatrix(result.values.data());
    if (picture.getFileType() != 1) {
        result.raw.resize(result.values.size());
        picture.getY16Data(result.raw.data());
    }
    picture.closeImage();
    return result;
}

// A stitching call that records what it was given and answers with a fixed record.
struct FakeStitch {
    int code = SEAMORA_OK;
    int width = 4;
    int height = 3;
    // Empty means width * height values of 1000. A filled vector is handed over as it is, even
    // when its length contradicts the size, which is how a record with too few values is made.
    std::vector<int16_t> values;
    // Counts the calls, so a test can show that a check refused the pictures before stitching was
    // reached.
    int runs = 0;
    std::vector<int16_t> firstValues;
    int frameHeight = 0;
    int frameWidth = 0;

    // The returned functions hold a pointer to this object, so it has to outlive any run that uses
    // them. With cutWidth 0 the crop rectangle takes the full width.
    splicework::SpliceCalls calls(int cutX = 0, int cutWidth = 0)
    {
        splicework::SpliceCalls result;
        result.stitch = [this](std::vector<int16_t*> frames, SpliceResult* out, int32_t h, int32_t w) -> int {
            ++runs;
            // Recording comes before the code is looked at, so a failing run can be inspected as
            // well. The list is cleared first and describes the latest call only.
            firstValues.clear();
            for (int16_t* frame : frames)
                firstValues.push_back(frame[0]);
            frameHeight = h;
            frameWidth = w;
            // A failure returns without touching the output record.
            if (code != SEAMORA_OK)
                return code;
            out->width = width;
            out->height = height;
            out->y16 = values.empty() ? std::vector<int16_t>(size_t(width * height), 1000) : values;
            out->y8.assign(size_t(width * height), 128);
            return SEAMORA_OK;
        };
        // With a width of 4, cutX 2 and cutWidth 4 give a rectangle ending at column 6, outside
        // the frame.
        result.cut = [cutX, cutWidth, this](uint8_t*, CutRect* rect, int32_t, int32_t) -> int {
            *rect = CutRect{cutX, 0, cutWidth ? cutWidth : width, height};
            return SEAMORA_OK;
        };
        return result;
    }
};

// A stitching call that holds the worker inside the library until the test lets it go.
struct HeldStitch {
    // Guards both flags: the stitching call runs on the worker thread, while release() and
    // isEntered() are called from the test thread.
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;

    splicework::SpliceCalls calls()
    {
        // Only the stitching call is replaced; the remaining calls stay those of the library.
        splicework::SpliceCalls result = splicework::libraryCalls();
        result.stitch = [this](std::vector<int16_t*>, SpliceResult* out, int32_t, int32_t) -> int {
            std::unique_lock<std::mutex> lock(mutex);
            entered = true;
            changed.notify_all();
            // The predicate covers a release that came before the wait as well as spurious
            // wake-ups. The 30 second limit lets the worker finish even if a failed assertion
            // leaves the test before release().
            changed.wait_for(lock, std::chrono::seconds(30), [this] { return released; });
            out->width = 2;
            out->height = 2;
            out->y16.assign(4, 1000);
            out->y8.assign(4, 128);
            return SEAMORA_OK;
        };
        return result;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    // Meant for polling: the test has to keep its event loop turning while it waits, so it cannot
    // block on the condition variable.
    bool isEntered()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return entered;
    }
};

// Holds one page per test, with a translator that marks translated texts and an answerer for the
// dialogs that appear. expectWarning() fills m_expected, and warnings() returns what was shown
// since the fixture was built, so comparing the two lists also catches surplus and missing
// warnings from earlier steps.
class SplicePageTest : public testing::Test {
protected:
    SplicePageTest()
    {
        // Results are coloured and saved with the first picture's palette.
        LoadPaletteData::instance()->loadPalettes();
        // The progress box has to stay open during a run; the cancel test presses its button
        // itself.
        m_answerer.ignore(QStringLiteral("CustomLoadBox"));
        // The margin test computes its 70 pixels from this size.
        m_page.resize(1000, 800);
        m_page.show();
        // A fixed clock makes the saved file name predictable: SPIR_20240131_235959.jpg.
        calorix::setLocalTimeSource([] { return calorix::LocalDateTime{2024, 1, 31, 23, 59, 59}; });
    }
    // The time source is set outside the fixture's own members, so it has to be reset here or the
    // fixed time would reach later tests.
    ~SplicePageTest() override { calorix::setLocalTimeSource(nullptr); }

    // Puts pictures on tiles by tile number (1 .. 9), emptying the others.
    void putOnTiles(const QList<QPair<int, QString>>& pictures)
    {
        const QPixmap thumbnail = QPixmap::fromImage(patternImage(16, 12));
        // Emptying the tiles first keeps pictures of an earlier case out of the next run.
        for (MyDragFrame* tile : m_page.tiles())
            tile->setImage(QString(), QPixmap(), QPixmap(), {});
        // Tile numbers start at 1 and the list at 0, so tile 5 is tiles().at(4).
        for (const auto& picture : pictures)
            m_page.tiles().at(picture.first - 1)->setImage(picture.second, thumbnail, thumbnail, {});
    }
    // The first path goes to tile 1, the second to tile 2 and so on; more than nine paths would
    // run past the tiles.
    void putInOrder(const QStringList& paths)
    {
        QList<QPair<int, QString>> pictures;
        for (int i = 0; i < paths.size(); ++i)
            pictures.append({i + 1, paths.at(i)});
        putOnTiles(pictures);
    }

    QPushButton* button(const char* name) const { return m_page.findChild<QPushButton*>(QLatin1String(name)); }

    // Presses generate and waits for the worker it starts.
    void splice()
    {
        // The spy exists before the click, so a signal sent early is not lost.
        QSignalSpy finished(&m_page, &ImageSplicePage::sigImageSpliceFinished);
        button("btnImageSplice")->click();
        // When a check refuses the pictures no worker starts and no signal follows, so waiting
        // would only run into the timeout. A failed assertion here leaves this helper, not the
        // calling test.
        if (m_page.isSplicing()) {
            ASSERT_TRUE(finished.wait(60000));
        }
        // Handles events still pending after the signal, so the caller sees the page in its
        // settled state.
        QCoreApplication::processEvents();
    }

    // Call this before the action that raises the warning: it prepares the press on the confirm
    // button and notes the text for the later comparison. One call stands for one warning.
    void expectWarning(const QString& shownText)
    {
        m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        m_expected << shownText;
    }
    void expectWarning(const char* key) { expectWarning(MarkingTranslator::marked(QLatin1String(key))); }

    QStringList warnings() const
    {
        QStringList texts;
        for (const auto& seen : m_answerer.seen())
            texts << seen.text(QStringLiteral("labelCWBText"));
        return texts;
    }

    // Index 0 is the view with the tiles, index 1 the one with the finished panorama.
    int shownView() const
    {
        return m_page.findChild<QStackedWidget*>(QStringLiteral("imageSpliceStackWidget"))->currentIndex();
    }

    // Members are built in this order and destroyed in reverse, so the translator and the answerer
    // exist before the page and outlive it.
    MarkingTranslator m_language;
    DialogAnswerer m_answerer;
    ImageSplicePage m_page;
    QStringList m_expected;
};

// Runs one table of picture sets through the same page. Zero library runs show that a set was
// refused before stitching, and the single set without a warning shows that an unreadable picture
// does not stop the others.
TEST_F(SplicePageTest, ChecksNamesCountsKindsSizesAndFusedPicturesBeforeStitching)
{
    TempDir dir;
    const QString a = writeSmallJpeg(dir, "PIR_a.jpg");
    const QString b = writeSmallJpeg(dir, "PIR_b.jpg");
    const QString wide = writeSmallJpeg(dir, "PIR_wide.jpg", 20, 12);
    const QString grid = writeSmallGrid(dir, "PIR_grid.jpg");
    const QString gridWide = writeSmallGrid(dir, "PIR_gridwide.jpg", 20, 12);
    // The name has the accepted form, so the file gets past the name check and fails only when it
    // is opened.
    const QString broken = QString::fromStdString(dir.writeFile("PIR_broken.jpg", "no picture"));
    struct Case {
        QStringList paths;
        QString warning;
        int libraryRuns;
    };
    const auto marked = [](const char* key) { return MarkingTranslator::marked(QLatin1String(key)); };
    // The rows also fix the order of the checks. A lone SPIR_ picture gives ERROR5 and not the
    // warning about too few pictures, so names are judged before the count. A grid picture next to
    // a wider JPEG breaks two rules at once and gives both lines in one warning.
    const Case cases[] = {
        {{a, writeSmallJpeg(dir, "IRI_c.jpg")}, marked("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5"), 0},
        {{writeSmallJpeg(dir, "SPIR_20240131_120000.jpg"), a}, marked("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5"), 0},
        {{writeSmallJpeg(dir, "SPIR_20240131_120001.jpg")}, marked("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5"), 0},
        {{a}, marked("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2"), 0},
        {QStringList(), marked("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2"), 0},
        {{a, writeSmallJpeg(dir, "PIR_fused2.jpg", 16, 12, 2)}, marked("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5"), 0},
        {{writeSmallJpeg(dir, "PIR_fused9.jpg", 16, 12, 9), a}, marked("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5"), 0},
        {{a, wide}, marked("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2"), 0},
        {{grid, a}, marked("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1"), 0},
        {{grid, wide}, markedLines({"IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1", "IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2"}), 0},
        {{gridWide, grid}, marked("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2"), 0},
        // Pictures that do not open are left out; one left is too few.
        {{broken, a}, markedLines({"IMAGE_ALGORITHM_TIPS_SPLIT_FAIL", "IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OPEN"}), 0},
        {{broken, a, b}, QString(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paths.join(QLatin1Char(' ')).toStdString());
        // A new recorder for each case lets runs start at 0.
        FakeStitch fake;
        m_page.setSpliceCalls(fake.calls());
        putInOrder(c.paths);
        if (!c.warning.isEmpty())
            expectWarning(c.warning);
        splice();
        EXPECT_EQ(fake.runs, c.libraryRuns);
        EXPECT_EQ(warnings(), m_expected);
        EXPECT_EQ(m_page.resultPixmap().isNull(), c.libraryRuns == 0);
        if (c.libraryRuns) {
            EXPECT_EQ(fake.firstValues.size(), 2u) << "the broken picture is left out";
            EXPECT_EQ(m_page.referencePath(), a) << "the first picture that opened is the reference";
        }
        button("btnReturn")->click();
    }
}

// The flat values 600 and 900 identify the pictures inside the stitching call. Tiles 2 to 4 stay
// empty, so the first half also shows that gaps are skipped.
TEST_F(SplicePageTest, TileOrderDecidesFrameOrderAndTheFirstOpenedPictureIsTheReference)
{
    TempDir dir;
    const QString first = writeSmallJpeg(dir, "PIR_one.jpg", 16, 12, 0, 600);
    const QString second = writeSmallJpeg(dir, "PIR_two.jpg", 16, 12, 0, 900);
    FakeStitch fake;
    m_page.setSpliceCalls(fake.calls());
    putOnTiles({{1, first}, {5, second}});
    splice();
    EXPECT_EQ(fake.firstValues, (std::vector<int16_t>{600, 900}));
    EXPECT_EQ(fake.frameHeight, 12);
    EXPECT_EQ(fake.frameWidth, 16);
    EXPECT_EQ(m_page.referencePath(), first);

    // The pairs are listed against the tile order on purpose: the expected 900, 600 can only come
    // from the tile numbers.
    putOnTiles({{5, first}, {1, second}});
    splice();
    EXPECT_EQ(fake.firstValues, (std::vector<int16_t>{900, 600}));
    EXPECT_EQ(m_page.referencePath(), second);
    EXPECT_TRUE(warnings().isEmpty());
}

// Covers error codes, records that contradict themselves, a library that cannot be loaded and real
// pictures that do not belong together. Each row of the table raises two warnings, one from the
// run and one from the attempt to save without a result.
TEST_F(SplicePageTest, EveryStitchingFailureWarnsAndLeavesNothingToSave)
{
    TempDir dir;
    const QStringList paths = {writeSmallJpeg(dir, "PIR_a.jpg"), writeSmallJpeg(dir, "PIR_b.jpg")};
    struct Case {
        int code;
        // The library's answer when code is 0: a record that does not fit together.
        int width;
        int height;
        // Number of values delivered; a 4 x 3 record needs 12, so 11 is one short.
        size_t values;
        // A value other than 0 also turns on auto crop, since the rectangle matters only then.
        int cutX;
        QStringList keys;
    };
    const QStringList plain = {"IMAGE_ALGORITHM_TIPS_SPLIT_FAIL"};
    const Case cases[] = {
        {SEAMORA_ERROR_ARGUMENT, 4, 3, 12, 0, plain},
        {SEAMORA_ERROR_TOO_LARGE,
         4,
         3,
         12,
         0,
         {"IMAGE_ALGORITHM_TIPS_SPLIT_FAIL", "IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_SIZE"}},
        {SEAMORA_ERROR_FRAME_COUNT, 4, 3, 12, 0, plain},
        {SEAMORA_ERROR_UNPLACED,
         4,
         3,
         12,
         0,
         {"IMAGE_ALGORITHM_TIPS_SPLIT_FAIL", "IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OVERLAP"}},
        {SEAMORA_ERROR_INTERNAL, 4, 3, 12, 0, plain},
        {SEAMORA_OK, 4, 3, 11, 0, plain}, // too few values
        {SEAMORA_OK, 0, 3, 0, 0, plain},  // no width
        {SEAMORA_OK, 4, 3, 12, 2, plain}, // a crop rectangle reaching out of the frame
    };
    // No answer is prepared, and the request list has to be still empty after the whole table.
    FileDialogAnswers answers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FakeStitch fake;
        fake.code = c.code;
        fake.width = c.width;
        fake.height = c.height;
        fake.values.assign(c.values, 1000);
        m_page.setSpliceCalls(fake.calls(c.cutX, c.cutX ? 4 : 0));
        m_page.findChild<QCheckBox*>(QStringLiteral("checkBCut"))->setChecked(c.cutX != 0);
        // setChecked() does not emit clicked(), so the slot is called as well to bring the page's
        // own setting in line with the box.
        m_page.onCutImage(c.cutX != 0);
        putInOrder(paths);
        expectWarning(c.keys.size() == 1 ? MarkingTranslator::marked(c.keys.first()) : markedLines(c.keys));
        splice();
        EXPECT_EQ(fake.runs, 1);
        EXPECT_TRUE(m_page.resultPixmap().isNull());
        EXPECT_EQ(shownView(), 0);
        expectWarning("IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR");
        m_page.savePicture();
    }
    EXPECT_TRUE(answers.requests().isEmpty()) << "no folder is asked for without a result";
    EXPECT_EQ(warnings(), m_expected);

    // The calls' internal failure while the library cannot be loaded says so.
    {
        // The simulated failure lasts as long as this object. The enclosing block ends it before
        // the real library is used below.
        const calorix::apptest::PluginModuleFailure missing(kSeamoraModule, "Y16Seamora");
        FakeStitch fake;
        // This code gave the plain text in the table above; with the module missing, the same code
        // has to add the line about it.
        fake.code = SEAMORA_ERROR_INTERNAL;
        m_page.setSpliceCalls(fake.calls(0, 0));
        m_page.findChild<QCheckBox*>(QStringLiteral("checkBCut"))->setChecked(false);
        m_page.onCutImage(false);
        putInOrder(paths);
        expectWarning(markedLines({"IMAGE_ALGORITHM_TIPS_SPLIT_FAIL", "IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_MODULE"}));
        splice();
        EXPECT_TRUE(m_page.resultPixmap().isNull());
        EXPECT_EQ(warnings(), m_expected);
    }

    // The real library on pictures of unrelated scenes.
    m_page.setSpliceCalls(splicework::libraryCalls());
    m_page.onCutImage(false);
    const QStringList first = writeJpegShots(dir, "x", 600, 1400);
    auto recipe = calorix::testsupport::radiometricJpegRecipe(kShotWidth, kShotHeight);
    // Size and value range match the other shot, so the checks pass. Only the seed differs, 99
    // instead of 3, which leaves the library no common area to find.
    recipe.y16 = calorix::testsupport::syntheticField(kShotWidth, kShotHeight, 600, 1400, 99);
    putInOrder({first.at(0), calorix::testsupport::writeRadiometricJpeg(dir, "PIR_elsewhere.jpg", recipe)});
    expectWarning(markedLines({"IMAGE_ALGORITHM_TIPS_SPLIT_FAIL", "IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OVERLAP"}));
    splice();
    EXPECT_TRUE(m_page.resultPixmap().isNull());
    EXPECT_EQ(warnings(), m_expected);
}

// Follows real shots through stitching, viewing, saving and cropping. Blending may not invent
// temperatures, so each covered value has to lie between the lowest and the highest of the
// sources.
TEST_F(SplicePageTest, StitchesShotsIntoAPanoramaThatHoldsOnlyTheirTemperatures)
{
    TempDir dir;
    TempDir out;
    const QStringList shots = writeJpegShots(dir, "roof", 600, 1400);
    // One of them open on the image page: it is read from its file and stays as it is.
    InfraredImage* onPage = ImageManagement::instance()->getImage(shots.at(1));
    ASSERT_TRUE(onPage->openImage());
    // A copy of the raw values from before the run; comparing it afterwards shows that stitching
    // did not alter the picture open elsewhere.
    std::vector<qint16> before(size_t(kShotWidth * kShotHeight));
    ASSERT_TRUE(onPage->getY16Data(before.data()));

    float lowest = 1e9f;
    float highest = -1e9f;
    for (const QString& shot : shots) {
        const Temperatures source = readTemperatures(shot);
        lowest = std::min(lowest, *std::min_element(source.values.begin(), source.values.end()));
        highest = std::max(highest, *std::max_element(source.values.begin(), source.values.end()));
    }

    putOnTiles({{1, shots.at(0)}, {2, shots.at(1)}, {3, shots.at(2)}});
    splice();
    ASSERT_FALSE(m_page.resultPixmap().isNull());
    // The scene is 192 + 160 = 352 columns wide. Placement may be off slightly, hence the
    // tolerance of 2 pixels.
    const int panoramaWidth = kShotColumns[2] + kShotWidth;
    EXPECT_NEAR(m_page.resultData().width, panoramaWidth, 2);
    EXPECT_NEAR(m_page.resultData().height, kShotHeight, 2);
    EXPECT_TRUE(m_page.resultData().hasY16);
    EXPECT_EQ(shownView(), 1);
    EXPECT_FALSE(m_page.findChild<QCheckBox*>(QStringLiteral("checkBCut"))->isVisible());
    EXPECT_EQ(m_page.canvas()->paintMode(), imageAlogorithmPaintWidget::ShowMode);
    EXPECT_EQ(m_page.canvas()->image().size(), m_page.resultPixmap().size());
    // The run must not close the shared picture either.
    EXPECT_TRUE(onPage->isOpened());
    std::vector<qint16> after(before.size());
    ASSERT_TRUE(onPage->getY16Data(after.data()));
    EXPECT_EQ(after, before);

    // Back keeps the result; it is saved and reads back with the sources' temperatures only.
    button("btnReturn")->click();
    EXPECT_EQ(shownView(), 0);
    EXPECT_TRUE(m_page.findChild<QCheckBox*>(QStringLiteral("checkBCut"))->isVisible());
    const QString folder = QString::fromStdString(out.path());
    FileDialogAnswers answers;
    answers.answer(folder);
    m_page.savePicture();
    ASSERT_EQ(answers.requests().size(), 1);
    EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::Folder);
    EXPECT_EQ(answers.requests().at(0).startFolder, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    const Temperatures saved = readTemperatures(folder + QStringLiteral("/SPIR_20240131_235959.jpg"));
    EXPECT_EQ(saved.width, m_page.resultData().width);
    EXPECT_EQ(saved.height, m_page.resultData().height);
    ASSERT_FALSE(saved.values.empty());
    // Counts the values that were really compared, so the loop cannot pass just by skipping empty
    // places.
    int covered = 0;
    for (size_t i = 0; i < saved.values.size(); ++i) {
        // Where no shot reaches the panorama holds 0, which no camera value here is.
        if (saved.raw[i] == 0)
            continue;
        ++covered;
        // The margin absorbs float rounding between the source files and the saved one.
        ASSERT_GE(saved.values[i], lowest - 1e-3f) << i;
        ASSERT_LE(saved.values[i], highest + 1e-3f) << i;
    }
    // At least nine tenths of the panorama must come from shots.
    EXPECT_GT(covered, int(saved.values.size() * 9 / 10));

    // Auto crop clears the result; the cropped panorama is covered everywhere.
    m_page.findChild<QCheckBox*>(QStringLiteral("checkBCut"))->click();
    EXPECT_TRUE(m_page.resultPixmap().isNull());
    splice();
    ASSERT_FALSE(m_page.resultPixmap().isNull());
    EXPECT_EQ(m_page.resultPixmap().size(), QSize(m_page.resultData().width, m_page.resultData().height));
    // Cropping may cost up to 8 of the 352 columns, so 344 is the least accepted width.
    EXPECT_GE(m_page.resultData().width, panoramaWidth - 8);
    // An uncovered place would hold 0 and fail the lower bound of 600, so this loop also proves
    // full coverage.
    for (int16_t value : m_page.resultData().values) {
        ASSERT_GE(value, 600);
        ASSERT_LE(value, 1400);
    }
    EXPECT_TRUE(warnings().isEmpty());
    // The picture belongs to a shared manager and would otherwise stay there for later tests.
    onPage->closeImage();
    ImageManagement::instance()->removeImage(shots.at(1));
}

// Grid pictures carry temperatures and no raw camera values, so hasY16 is false and negative
// degrees have to survive both stitching and saving.
TEST_F(SplicePageTest, StitchesGridShotsBelowZeroAndSavesTemperatures)
{
    TempDir dir;
    TempDir out;
    // -15.0 .. 45.0 degrees in tenths.
    const QStringList shots = writeGridShots(dir, "yard", -150, 450);
    // With auto crop on, no uncovered places remain that would have to be left out of the range
    // check below.
    m_page.findChild<QCheckBox*>(QStringLiteral("checkBCut"))->click();
    putInOrder(shots);
    splice();
    ASSERT_FALSE(m_page.resultPixmap().isNull());
    EXPECT_FALSE(m_page.resultData().hasY16);
    const QString folder = QString::fromStdString(out.path());
    FileDialogAnswers answers;
    answers.answer(folder);
    m_page.savePicture();
    const Temperatures saved = readTemperatures(folder + QStringLiteral("/SPIR_20240131_235959.jpg"));
    EXPECT_EQ(saved.width, m_page.resultData().width);
    EXPECT_EQ(saved.height, m_page.resultData().height);
    ASSERT_FALSE(saved.values.empty());
    const auto [low, high] = std::minmax_element(saved.values.begin(), saved.values.end());
    EXPECT_GE(*low, -15.0f - 1e-3f);
    EXPECT_LE(*high, 45.0f + 1e-3f);
    EXPECT_LT(*low, 0.0f) << "temperatures below zero pass through";
    EXPECT_TRUE(warnings().isEmpty());
}

// Saves one result four times to cover a free name, a taken name, a cancelled dialog and a folder
// that does not exist.
TEST_F(SplicePageTest, SavesGridValuesRoundedUnderAFreeNameAndAFailedSaveLeavesNothing)
{
    TempDir dir;
    TempDir out;
    FakeStitch fake;
    fake.width = 900;
    fake.height = 300;
    fake.values.assign(900 * 300, 1000);
    // For grid pictures the stitched values are hundredths of a degree, and the file keeps tenths:
    // 2537 is 25.37 and reads back as 25.4, -1234 is -12.34 and reads back as -12.3, and the
    // filler 1000 is 10.0.
    fake.values[0] = 2537;
    fake.values[1] = -1234;
    m_page.setSpliceCalls(fake.calls());
    const QStringList grids = {writeSmallGrid(dir, "PIR_g1.jpg"), writeSmallGrid(dir, "PIR_g2.jpg")};
    putInOrder(grids);
    splice();
    ASSERT_FALSE(m_page.resultPixmap().isNull());
    // The save writes through what the stitching read: the pictures' files are not read again.
    for (const QString& grid : grids)
        ASSERT_TRUE(QFile::remove(grid));

    const QString folder = QString::fromStdString(out.path());
    FileDialogAnswers answers;
    // The answers are used in this order, one for each savePicture() call below.
    answers.answer(folder).answer(folder).cancel().answer(folder + QStringLiteral("/missing"));
    m_page.savePicture();
    m_page.savePicture();
    m_page.savePicture();
    // Announced only now, because the three saves before it must stay silent, the cancelled one
    // included.
    expectWarning("IMAGE_ANALYSE_SAVE_FAIL");
    m_page.savePicture();
    // A failed save must not create the folder it was given.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/missing")));
    // The exact list shows that the second save got the suffix _2 instead of replacing the first
    // file, and that the other two left nothing behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({"SPIR_20240131_235959.jpg", "SPIR_20240131_235959_2.jpg"}));
    const Temperatures saved = readTemperatures(folder + QStringLiteral("/SPIR_20240131_235959.jpg"));
    ASSERT_EQ(saved.width, 900);
    ASSERT_EQ(saved.height, 300);
    EXPECT_NEAR(saved.values[0], 25.4f, 1e-4f);
    EXPECT_NEAR(saved.values[1], -12.3f, 1e-4f);
    EXPECT_NEAR(saved.values[2], 10.0f, 1e-4f);
    EXPECT_EQ(warnings(), m_expected);
}

// Draws on a plain picture of one colour, so a single pixel tells whether the bar covers it.
TEST(SplicePaletteBar, SitsAtTheRightEdgeCentredVertically)
{
    // This test does not use the fixture, so it loads the palettes itself.
    LoadPaletteData::instance()->loadPalettes();
    int barWidth = 0;
    int barHeight = 0;
    const uchar* bar = LoadPaletteData::instance()->getPaletteBar(PaletteType(0), 0, &barWidth, &barHeight);
    // The checks below need a bar that exists and fits into the height of 300.
    ASSERT_TRUE(bar && barWidth > 0 && barHeight > 0 && barHeight <= 300);
    QImage picture(900, 300, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    const QImage result = withPaletteBar(picture, 0, 0);
    const QPoint corner(900 - barWidth, (300 - barHeight) / 2);
    // The bar is stored blue, green, red.
    EXPECT_EQ(result.pixel(corner), qRgb(bar[2], bar[1], bar[0]));
    // The pixels just left of the corner and just above it keep the background colour, which fixes
    // the corner exactly.
    EXPECT_EQ(result.pixel(corner - QPoint(1, 0)), qRgb(1, 2, 3));
    EXPECT_EQ(result.pixel(corner - QPoint(0, 1)), qRgb(1, 2, 3));
    // For a bar of 20 x 256 the formula gives 900 - 20 = 880 and (300 - 256) / 2 = 22; other bar
    // sizes skip this.
    if (barWidth == 20 && barHeight == 256) {
        EXPECT_EQ(corner, QPoint(880, 22));
    }
}

// Holds the worker inside the stitching call, then either cancels or replaces the picture on the
// second tile. In both cases the finished run has to be dropped silently, although the held call
// itself returns success.
TEST_F(SplicePageTest, ACancelledRunOrOneWhoseTilesChangedShowsNothing)
{
    TempDir dir;
    const QStringList paths = {writeSmallJpeg(dir, "PIR_a.jpg"), writeSmallJpeg(dir, "PIR_b.jpg")};
    const QString other = writeSmallJpeg(dir, "PIR_c.jpg");
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        HeldStitch held;
        m_page.setSpliceCalls(held.calls());
        putInOrder(paths);
        QSignalSpy finished(&m_page, &ImageSplicePage::sigImageSpliceFinished);
        button("btnImageSplice")->click();
        ASSERT_TRUE(m_page.loadBox());
        // qWait() keeps events moving while the worker gets to the stitching call. The 20 seconds
        // are shorter than the 30 the held call waits, so the test gives up first.
        for (QDeadlineTimer deadline(20000); !held.isEntered() && !deadline.hasExpired();)
            QTest::qWait(5);
        ASSERT_TRUE(held.isEntered());
        // The progress report comes from the worker, so pending events are handled before the
        // label is read.
        QCoreApplication::processEvents();
        auto* progress = m_page.loadBox()->findChild<QLabel*>(QStringLiteral("labelCLBProgress"));
        EXPECT_EQ(progress->text(), MarkingTranslator::marked("IMAGE_ALGORITHM_SPLICE_PROGRESS"));
        if (cancel) {
            m_page.loadBox()->findChild<QPushButton*>(QStringLiteral("btnCLBCancel"))->click();
        } else {
            const QPixmap thumbnail = QPixmap::fromImage(patternImage(16, 12));
            // The result would now belong to pictures that are no longer the ones on the tiles.
            m_page.tiles().at(1)->setImage(other, thumbnail, thumbnail, {});
        }
        button("btnImageSplice")->click(); // no second run while one works
        // Released only after the second click, so that click meets a run still in progress. A
        // second run would show up in the signal count below.
        held.release();
        ASSERT_TRUE(finished.wait(20000));
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 1);
        EXPECT_TRUE(m_page.resultPixmap().isNull());
        EXPECT_EQ(shownView(), 0);
        EXPECT_FALSE(m_page.loadBox());
    }
    EXPECT_TRUE(warnings().isEmpty());
}

// Drops the same picture on two tiles: the first accepts it and the second refuses. Once it is
// deleted from the first tile, the second accepts it, so the refusal depends on the tiles' present
// content and not on earlier drops.
TEST_F(SplicePageTest, ListedPicturesLieOnOneTileOnlyAndTheGridRecentres)
{
    TempDir dir;
    const QString path = writeSmallJpeg(dir, "PIR_a.jpg");
    QWidget list;
    const QPixmap picture = QPixmap::fromImage(patternImage(16, 12));
    const QList<MyDragFrame*> tiles = m_page.tiles();
    ASSERT_EQ(tiles.size(), 9);
    EXPECT_EQ(tiles.at(0)->objectName(), QStringLiteral("imageFrame1"));
    EXPECT_EQ(tiles.at(8)->getId(), 9);
    EXPECT_EQ(dropFromProgram(&list, encodeFileItemDragData({path, picture, picture}), tiles.at(0), QPoint(5, 5)),
              Qt::MoveAction);
    EXPECT_EQ(dropFromProgram(&list, encodeFileItemDragData({path, picture, picture}), tiles.at(4), QPoint(5, 5)),
              Qt::IgnoreAction);
    EXPECT_FALSE(tiles.at(4)->hasImage());
    // The tile is selected first, so that the delete key acts on it.
    tiles.at(0)->setChecked(true);
    QTest::keyClick(tiles.at(0), Qt::Key_Delete);
    EXPECT_TRUE(m_page.imagePaths().isEmpty());
    EXPECT_EQ(dropFromProgram(&list, encodeFileItemDragData({path, picture, picture}), tiles.at(4), QPoint(5, 5)),
              Qt::MoveAction);
    EXPECT_EQ(m_page.imagePaths(), QStringList{path});

    // 1000 x 800 with a 24-high title and a 30-high button: a grid 860 wide, margins of 70.
    m_page.updateWidgetMargins();
    // The three layouts have to share the same side margins, (1000 - 860) / 2 = 70, to stay
    // aligned with each other.
    for (const char* name : {"imageSpliceWidget", "splicePanoramaWidget", "imageSpliceBottom"}) {
        const QMargins margins = m_page.findChild<QWidget*>(QLatin1String(name))->layout()->contentsMargins();
        EXPECT_EQ(margins.left(), 70) << name;
        EXPECT_EQ(margins.right(), 70) << name;
    }
}

// Calls runSplice() directly, without a page or a second thread, so reports arrive in a fixed
// order and can be compared as a list.
TEST(SpliceWork, ReportsEachPictureThenTheStitchingAndACancelStopsBeforeTheNextPicture)
{
    TempDir dir;
    const QStringList paths = {writeSmallJpeg(dir, "PIR_a.jpg"), writeSmallJpeg(dir, "PIR_b.jpg"),
                               writeSmallJpeg(dir, "PIR_c.jpg")};
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        FakeStitch fake;
        splicework::SpliceJob job;
        job.paths = paths;
        job.calls = fake.calls();
        // The flag is shared and atomic because in normal use it is set from another thread while
        // the job runs.
        job.cancelled = std::make_shared<std::atomic<bool>>(false);
        QList<QPair<int, int>> reports;
        job.progress = [&](int done, int total) {
            reports.append({done, total});
            // Asked while the second picture is read.
            if (cancel && done == 1)
                job.cancelled->store(true);
        };
        const splicework::SpliceOutcome outcome = splicework::runSplice(job);
        EXPECT_EQ(outcome.cancelled, cancel);
        EXPECT_EQ(fake.runs, cancel ? 0 : 1);
        // Each report carries the number of pictures done and the total. A full run goes from 0 of
        // 3 to 3 of 3, the last one standing for the stitching. A cancel set at 1 of 3 takes
        // effect before the third picture, so 2 of 3 is not reported.
        const QList<QPair<int, int>> expected =
            cancel ? QList<QPair<int, int>>{{0, 3}, {1, 3}} : QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}};
        EXPECT_EQ(reports, expected);
    }
}

// Checking the flag between pictures is not enough when a read hangs, so this test cancels while
// the worker is stuck inside one.
TEST(SpliceWork, ACancelEndsAReadBlockedInTheKernel)
{
    TempDir dir;
    FakeStitch fake;
    splicework::SpliceJob job;
    job.paths = QStringList{writeSmallJpeg(dir, "PIR_a.jpg"), writeSmallJpeg(dir, "PIR_b.jpg")};
    job.calls = fake.calls();
    job.cancelled = std::make_shared<std::atomic<bool>>(false);
    // Created after the pictures are written, so the stall does not hit the setup.
    StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, 0);
    splicework::SpliceOutcome outcome;
    // Job and outcome are captured by reference; the outcome may be read only after join().
    std::thread worker([&job, &outcome] { outcome = splicework::runSplice(job); });
    ASSERT_TRUE(disk.waitUntilBlocked());
    job.cancelled->store(true);
    // Returns although the disk never answers while it lives.
    worker.join();
    // The read is still stalled at this point, so the worker came back because of the cancel and
    // not because data arrived.
    EXPECT_TRUE(disk.isBlocked());
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(fake.runs, 0);
}

// The worker must not outlive the page it reports to. The test has no result to compare: it passes
// when destruction returns and nothing touches the deleted page.
TEST(SplicePageLifetime, DestroyingThePageDuringAStitchWaitsForItsWorker)
{
    TempDir dir;
    const QStringList shots = writeJpegShots(dir, "late", 600, 1400);
    DialogAnswerer answerer;
    answerer.ignore(QStringLiteral("CustomLoadBox"));
    // Held by pointer, so the page can be destroyed in the middle of the run.
    auto page = std::make_unique<ImageSplicePage>();
    const QPixmap picture = QPixmap::fromImage(patternImage(16, 12));
    for (int i = 0; i < 3; ++i)
        page->tiles().at(i)->setImage(shots.at(i), picture, picture, {});
    page->findChild<QPushButton*>(QStringLiteral("btnImageSplice"))->click();
    // Confirms that the worker is running; otherwise the destruction below would prove nothing.
    EXPECT_TRUE(page->isSplicing());
    page.reset();
    // Gives a late event aimed at the deleted page the chance to show itself inside this test.
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
