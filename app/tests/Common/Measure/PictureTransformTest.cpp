/*
 * Checks the five picture transforms: two flips, a half turn and two quarter turns. transformImage
 * must move the working and the file temperatures, the points of the measured objects and the
 * width and height together, or refuse and change nothing. Several tests record that state with
 * stateOf, apply transforms and compare. Raw pictures add their own rules: the frame at stored
 * size turns along with the enlarged one, and a radiometric JPEG passes its turned frame on to the
 * library. transformBuffer16 and transformBuffer32 are also tested alone, with sizes given as
 * rows, then columns.
 */
#include "Common/Measure/PictureTransform.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/StillFileGuard.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"
#include "RadiometricTestPicture.h"

#include "OvFileAnalysis.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::addObject;
using calorix::picturetest::makeObject;

// Unequal sides let a swapped width and height show up.
constexpr int kTurnWidth = 4;
constexpr int kTurnHeight = 3;

// Bit patterns of a float buffer, so NaN payloads compare too.
std::vector<quint32> bitsOf(const float* values, int count)
{
    std::vector<quint32> bits(static_cast<size_t>(count));
    std::memcpy(bits.data(), values, size_t(count) * sizeof(float));
    return bits;
}

// A 4 x 3 grid picture with distinct temperatures (one a NaN with a payload) and three objects.
void openTransformPicture(InfraredImage& image)
{
    std::vector<float> temperatures;
    for (int pixel = 0; pixel < kTurnWidth * kTurnHeight; ++pixel)
        temperatures.push_back(float(pixel) + 0.5f);
    // Pixel 5 is (1, 1). Its NaN bits survive only if a transform moves values without computing
    // new ones from them.
    const quint32 payload = 0x7FC01234u;
    std::memcpy(&temperatures[5], &payload, sizeof payload);
    calorix::picturetest::openGridPicture(image, kTurnWidth, kTurnHeight, temperatures);
    addObject(image, 1, makeObject(1, {{0, 0}}));
    addObject(image, 2, makeObject(2, {{3, 2}, {1, 0}}));
    Analyser_T named = makeObject(5, {{0, 1}, {3, 1}, {2, 2}});
    named.name = QStringLiteral("P1");
    addObject(image, 3, named);
}

// The parts of an image that have to move together, copied out so that two moments can be
// compared. Temperatures are kept as bit patterns, since a NaN is unequal to itself and would make
// float vectors differ even when nothing changed.
struct PictureState {
    int width = 0;
    int height = 0;
    std::vector<quint32> working;
    std::vector<quint32> file;
    QMap<qint64, Analyser_T> analysers;
    bool operator==(const PictureState& other) const
    {
        return width == other.width && height == other.height && working == other.working && file == other.file &&
               analysers == other.analysers;
    }
};

PictureState stateOf(InfraredImage& image)
{
    PictureState state;
    state.width = image.getWidth();
    state.height = image.getHeight();
    // The count comes from the current size, so both buffers must hold at least width x height
    // values when this is called.
    const int count = state.width * state.height;
    state.working = bitsOf(Access::temperatures(image).data(), count);
    state.file = bitsOf(Access::fileTemperatures(image).data(), count);
    state.analysers = image.getAnalysers();
    return state;
}

TEST(PictureTransform, SequencesThatReturnToTheStartAreIdentities)
{
    // Types 1 and 2 are the flips, 3 is the half turn, 4 and 5 are the quarter turns.
    const struct {
        const char* name;
        std::vector<int> types;
    } cases[] = {
        {"four clockwise quarter turns", {4, 4, 4, 4}},
        {"clockwise then counter-clockwise", {4, 5}},
        {"two flips top to bottom", {1, 1}},
        {"two flips left to right", {2, 2}},
        {"two half turns", {3, 3}},
        {"both flips make a half turn", {1, 2, 3}},
    };
    for (const auto& c : cases) {
        InfraredImage image;
        openTransformPicture(image);
        const PictureState start = stateOf(image);
        for (int type : c.types)
            ASSERT_TRUE(image.transformImage(type)) << c.name;
        EXPECT_TRUE(stateOf(image) == start) << c.name;
    }
}

TEST(PictureTransform, QuarterTurnMovesPixelsPointsAndSize)
{
    InfraredImage image;
    openTransformPicture(image);
    // Clockwise, old (x, y) goes to (H - 1 - y, x) with the old height H = 3: (3, 2) goes to (0,
    // 3) and (1, 0) to (2, 1).
    ASSERT_TRUE(image.transformImage(PictureTransformTurnClockwise));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 4);
    const QMap<qint64, Analyser_T> analysers = image.getAnalysers();
    EXPECT_EQ(analysers.value(1).points, (QList<QPoint>{{2, 0}}));
    EXPECT_EQ(analysers.value(2).points, (QList<QPoint>{{0, 3}, {2, 1}}));
    EXPECT_EQ(analysers.value(3).name, QStringLiteral("P1")) << "other fields stay";
    // Row 0 of the turned picture is column 0 of the old one, bottom to top.
    const float* working = Access::temperatures(image).data();
    EXPECT_EQ(working[0], 8.5f);
    EXPECT_EQ(working[1], 4.5f);
    EXPECT_EQ(working[2], 0.5f);
    EXPECT_EQ(working[3 * 3 + 2], 3.5f) << "old (3, 0) lands at (2, 3)";
}

TEST(PictureTransform, RefusedTransformsChangeNothing)
{
    InfraredImage image;
    openTransformPicture(image);
    const PictureState start = stateOf(image);
    for (int type : {0, 6, -1})
        EXPECT_FALSE(image.transformImage(type)) << type;
    Access::fileTemperatures(image).allocate(5);
    EXPECT_FALSE(image.transformImage(PictureTransformTurnClockwise)) << "a buffer of another size";
    // The file buffer needs its 12 values back first, because stateOf reads width x height of
    // them.
    Access::fileTemperatures(image).assign(reinterpret_cast<const float*>(start.file.data()), 12);
    EXPECT_TRUE(stateOf(image) == start);
    image.closeImage();
    EXPECT_FALSE(image.transformImage(PictureTransformFlipTopBottom)) << "not open";
}

TEST(PictureTransform, BufferTransformsReportTheirNewSize)
{
    std::vector<qint16> buffer = {0, 1, 2, 3, 4, 5};
    int rows = 0;
    int columns = 0;
    ASSERT_TRUE(
        InfraredImage::transformBuffer16(buffer.data(), 2, 3, &rows, &columns, PictureTransformTurnCounterClockwise));
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 2);
    // The rows 0 1 2 and 3 4 5 become the three rows 2 5, 1 4 and 0 3: the last column comes out
    // as the first row.
    EXPECT_EQ(buffer, (std::vector<qint16>{2, 5, 1, 4, 0, 3}));
    EXPECT_FALSE(InfraredImage::transformBuffer16(buffer.data(), 2, 3, &rows, &columns, 9));
    // Type 1 is valid, so the refusal comes from the null pointer alone.
    EXPECT_FALSE(InfraredImage::transformBuffer16(nullptr, 2, 3, &rows, &columns, 1));
    EXPECT_EQ(buffer, (std::vector<qint16>{2, 5, 1, 4, 0, 3}));
    std::vector<float> floats = {1.0f, 2.0f};
    ASSERT_TRUE(InfraredImage::transformBuffer32(floats.data(), 1, 2, &rows, &columns, PictureTransformFlipLeftRight));
    EXPECT_EQ(floats, (std::vector<float>{2.0f, 1.0f}));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(columns, 2);
}

TEST(PictureTransform, EnlargedModuleTurnsItsStoredSizeFrameToo)
{
    InfraredImage image;
    Access::open(image, PictureFileKindProtobuf, 6, 3);
    for (int pixel = 0; pixel < 18; ++pixel)
        Access::y16(image).data()[pixel] = qint16(pixel);
    // The 6 x 3 frame is three times as large each way as this one, which is a single row of two
    // values.
    const qint16 stored[] = {7, 8};
    Access::storedSizeY16(image).assign(stored, 2);
    Access::moduleState(image).enlarged = true;
    ASSERT_TRUE(image.transformImage(PictureTransformTurnClockwise));
    EXPECT_EQ(Access::y16(image).data()[0], 12);
    // Turned clockwise, the row 7 8 becomes a column with 7 on top.
    EXPECT_EQ(Access::storedSizeY16(image).data()[0], 7) << "1 x 2 turned to 2 x 1";
    ASSERT_TRUE(image.transformImage(PictureTransformFlipTopBottom));
    // The flip swaps the two values only if the frame now counts as two rows; as one row it would
    // keep 7 in front.
    EXPECT_EQ(Access::storedSizeY16(image).data()[0], 8);
}

TEST(PictureTransform, RadiometricJpegHandsTheTurnedFrameToTheLibrary)
{
    calorix::picturetest::RadiometricPictureRecipe recipe;
    recipe.width = kTurnWidth;
    recipe.height = kTurnHeight;
    for (int pixel = 0; pixel < kTurnWidth * kTurnHeight; ++pixel)
        recipe.y16.push_back(int16_t(500 + pixel));
    calorix::testsupport::TempDir dir;
    InfraredImage image;
    ASSERT_TRUE(calorix::picturetest::openRadiometricPicture(
        image, calorix::picturetest::writeRadiometricPicture(dir, "IRI_turn.jpg", recipe)));

    // Another picture takes the slot meanwhile: the turn must reach the library all the same.
    {
        StillFileScope other(QStringLiteral("{other}"));
        other.closeFile();
    }
    ASSERT_TRUE(image.transformImage(PictureTransformTurnCounterClockwise));
    StillFileScope scope(image.getImageId());
    // The scope must hold this picture's file before the library is asked about it, since another
    // picture was in the slot before.
    ASSERT_TRUE(Access::useStillFile(image, scope));
    FileParamInfo info{};
    ASSERT_EQ(getFileParamInfo(&info), FileResultOk);
    EXPECT_EQ(info.width, kTurnHeight);
    EXPECT_EQ(info.height, kTurnWidth);
    int count = 0;
    const int16_t* frame = getFileY16Info(&count);
    // The count is asserted first because the vectors below read that many values from both
    // pointers.
    ASSERT_EQ(count, kTurnWidth * kTurnHeight);
    EXPECT_EQ(std::vector<int16_t>(frame, frame + count),
              std::vector<int16_t>(Access::y16(image).data(), Access::y16(image).data() + count));
    EXPECT_EQ(frame[0], 503) << "old (3, 0) lands at (0, 0)";
}

} // namespace
