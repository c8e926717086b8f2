// The exported functions, driven as the still-image and video libraries drive them.

#include "ProtobufImageFixture.h"
#include "RecordFixtures.h"

#include "OrvelThermometry.h"

#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace calorix::thermometry {
namespace {

using testing::sampleStillImage;
using testing::StillImage;

// Walks the thermometry table and takes the first row of this family, so the tests name no model
// themselves and follow the catalogue when its rows change. An empty name comes back when no row
// matches.
const char* familyCModel()
{
    for (const FamilyRow& row : catalogue::familyRows(FamilyTable::Thermometry)) {
        if (row.family == MeasureFamily::SeriesC)
            return row.model;
    }
    return "";
}

// Adds only defaults to the base class, which closes the handle when the scope ends and cannot be
// copied. The default model is looked up again on construction, because a default argument is
// evaluated at the call.
class Handle : public testing::OpenHandle {
public:
    explicit Handle(const char* model = familyCModel(), ImageFormat format = ImageFormatExif)
        : OpenHandle(model, format)
    {
    }
};

// Compares two routes to one temperature: by point, where the library finds the raw value in the
// loaded frame, and by raw value, where the test passes it in.
TEST(ThermometryInterface, PointsAgreeWithRawValues)
{
    StillImage image = sampleStillImage();
    const Handle handle;
    ASSERT_NE(handle.get(), 0u);
    SetThermometryInfo(handle.get(), &image.param);

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The frame is stored row by row, so point (1, 1) is entry 1 + 1 * 4 = 5, the one that
            // holds the invalid marker -32768.
            const int16_t raw = image.frame[static_cast<size_t>(x + y * 4)];
            const float point = GetTemperatureByPoint(handle.get(), x, y);
            if (raw == -32768) {
                // The invalid marker answers -1000.0 without reaching the family, which would
                // answer its lowest curve temperature.
                EXPECT_EQ(point, -1000.0f);
                EXPECT_NE(GetTemperatureWithY16Value(handle.get(), raw), -1000.0f);
            } else {
                EXPECT_EQ(point, GetTemperatureWithY16Value(handle.get(), raw)) << x << "," << y;
                // The curve starts at -400 tenths, which is -40.0 degrees. The bound leaves room
                // for the corrections below that and still rules out the failure value -1000.0.
                EXPECT_GT(point, -60.0f);
            }
        }
    }
    // The stored values reach the family as fractions, metres and degrees.
    EXPECT_EQ(GetTemperatureWithY16Value(handle.get(), 1000),
              GetAdvancedTemperatureWithY16Value(handle.get(), 1000, 0.95f, 2.0f, 70, 21.5f));
}

TEST(ThermometryInterface, PointsOutsideTheFrameOrBeyondAShortFrame)
{
    StillImage image = sampleStillImage();
    const Handle handle;
    SetThermometryInfo(handle.get(), &image.param);
    // The coordinates have to be checked one by one, not as a combined index: (4, 0) would give
    // index 4, which is a real cell, (0, 1). The last two pairs would overflow an int in x + y * 4
    // if the index were computed before the check.
    const int outside[][2] = {
        {-1, 0}, {4, 0}, {0, -1}, {0, 3}, {std::numeric_limits<int>::max(), 1}, {1, std::numeric_limits<int>::min()}};
    for (const auto& point : outside)
        EXPECT_EQ(GetTemperatureByPoint(handle.get(), point[0], point[1]), -1000.0f) << point[0] << "," << point[1];

    // One value short of width x height: no point is measured and every cell is -1000.0.
    image.frame.pop_back();
    // The record keeps its own pointer and count, so it must be attached again after the size
    // changes. The count is now 11, while width x height is still 12.
    image.attach();
    SetThermometryInfo(handle.get(), &image.param);
    EXPECT_EQ(GetTemperatureByPoint(handle.get(), 0, 0), -1000.0f);
    std::vector<float> cells(12, 5.0f);
    // A short frame is not a refusal: the call reports success and overwrites the 5.0 in the cells
    // with the failure value.
    EXPECT_EQ(GetTemperatureMatrix(handle.get(), cells.data()), ThermometryResultOk);
    EXPECT_EQ(cells, std::vector<float>(12, -1000.0f));
}

// Covers an open handle before its first load, when a matrix is refused and single values give
// -1000.0, and then the same handle after it.
TEST(ThermometryInterface, MatrixBeforeAndAfterTheLoad)
{
    StillImage image = sampleStillImage();
    const Handle handle;
    std::vector<float> cells(12, 5.0f);
    EXPECT_EQ(GetTemperatureMatrix(handle.get(), cells.data()), ThermometryResultRefused);
    EXPECT_EQ(GetAdvancedTemperatureMatrix(handle.get(), cells.data(), 0.9f, 1.0f, 50, 20.0f),
              ThermometryResultRefused);
    // The 5.0 put in beforehand shows that a refused call leaves the caller's buffer as it was.
    EXPECT_EQ(cells, std::vector<float>(12, 5.0f));
    EXPECT_EQ(GetTemperatureByPoint(handle.get(), 0, 0), -1000.0f);
    EXPECT_EQ(GetTemperatureWithY16Value(handle.get(), 1000), -1000.0f);

    SetThermometryInfo(handle.get(), &image.param);
    // The handle is loaded by now, so the null buffer alone causes this refusal.
    EXPECT_EQ(GetTemperatureMatrix(handle.get(), nullptr), ThermometryResultRefused);
    ASSERT_EQ(GetTemperatureMatrix(handle.get(), cells.data()), ThermometryResultOk);
    std::vector<float> advanced(12);
    ASSERT_EQ(GetAdvancedTemperatureMatrix(handle.get(), advanced.data(), 0.7f, 5.0f, 40, 30.0f), ThermometryResultOk);
    // Cell i is point (i % 4, i / 4); cell 6, for example, is (2, 1). Cell 5 holds the invalid
    // marker, so the matrix and point forms must agree on that as well.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(cells[static_cast<size_t>(i)], GetTemperatureByPoint(handle.get(), i % 4, i / 4)) << i;
        EXPECT_EQ(advanced[static_cast<size_t>(i)],
                  GetAdvancedTemperatureByPoint(handle.get(), i % 4, i / 4, 0.7f, 5.0f, 40, 30.0f))
            << i;
    }
    // A second matrix reuses the table of this load and gives the same cells.
    std::vector<float> again(12);
    // The advanced matrix ran in between with other parameters, so equal cells also show that its
    // values did not replace those of the plain form.
    GetTemperatureMatrix(handle.get(), again.data());
    EXPECT_EQ(again, cells);
}

TEST(ThermometryInterface, AdvancedFormsSubstituteNegativeValues)
{
    StillImage image = sampleStillImage();
    const Handle handle;
    SetThermometryInfo(handle.get(), &image.param);
    const uint64_t h = handle.get();
    // Entry 6 is point (2, 1), since 2 + 1 * 4 = 6, and holds raw 1250. The point and raw-value
    // calls below therefore measure the same pixel.
    const int16_t raw = image.frame[6];

    // With four substituted values the advanced form must equal the plain one. A reflected
    // temperature may really be below zero, so the test passes -5000.0, which lies below absolute
    // zero and cannot be a real one.
    EXPECT_EQ(GetAdvancedTemperatureByPoint(h, 2, 1, -1.0f, -1.0f, -1, -5000.0f), GetTemperatureByPoint(h, 2, 1));
    EXPECT_EQ(GetAdvancedTemperatureByPoint(h, 2, 1, 0.8f, 3.0f, 50, 30.0f),
              GetAdvancedTemperatureWithY16Value(h, raw, 0.8f, 3.0f, 50, 30.0f));
    // Each negative value stands for its stored one alone.
    EXPECT_EQ(GetAdvancedTemperatureByPoint(h, 2, 1, -0.5f, 3.0f, 50, 30.0f),
              GetAdvancedTemperatureWithY16Value(h, raw, 0.95f, 3.0f, 50, 30.0f));
    EXPECT_EQ(GetAdvancedTemperatureByPoint(h, 2, 1, 0.8f, -2.0f, 50, 30.0f),
              GetAdvancedTemperatureWithY16Value(h, raw, 0.8f, 2.0f, 50, 30.0f));
    EXPECT_EQ(GetAdvancedTemperatureByPoint(h, 2, 1, 0.8f, 3.0f, -7, 30.0f),
              GetAdvancedTemperatureWithY16Value(h, raw, 0.8f, 3.0f, 70, 30.0f));
    // The raw-value form passes its values unchanged: a negative emissivity stays negative
    // (outside the correction's range, so the apparent temperature comes back).
    EXPECT_EQ(GetAdvancedTemperatureWithY16Value(h, raw, -1.0f, 0.0f, 70, 21.5f),
              GetAdvancedTemperatureWithY16Value(h, raw, 1.0f, 0.0f, 70, 21.5f));
}

TEST(ThermometryInterface, ReloadsReplaceCurveAndFrame)
{
    StillImage image = sampleStillImage();
    const Handle handle;
    SetThermometryInfo(handle.get(), &image.param);
    // Point (0, 1) is entry 4, raw 1000.
    const float before = GetTemperatureByPoint(handle.get(), 0, 1);

    // Same length, values 5.0 degrees higher.
    for (int16_t& value : image.curve)
        value = static_cast<int16_t>(value + 50);
    // The curve values changed in place, so the record's pointer and count still hold and no
    // attach is needed. The library is told of the change by loading the record again.
    SetThermometryInfo(handle.get(), &image.param);
    // The corrections applied after the curve need not carry a shift of 5.0 degrees through
    // exactly, hence the tolerance.
    EXPECT_NEAR(GetTemperatureByPoint(handle.get(), 0, 1), before + 5.0f, 0.3f);

    // Shorter curve: raw values beyond it land on its last entry.
    image.curve.resize(500);
    image.attach();
    SetThermometryInfo(handle.get(), &image.param);
    // These points hold raw 2500 and 2250. Two different raw values giving one temperature shows
    // that both were held at the end of the curve.
    EXPECT_EQ(GetTemperatureByPoint(handle.get(), 3, 2), GetTemperatureByPoint(handle.get(), 2, 2));

    // An emptied curve: no temperature at all.
    image.curve.clear();
    // The frame is still complete, so the failure value below comes from the curve count of 0 and
    // not from a missing pixel.
    image.attach();
    SetThermometryInfo(handle.get(), &image.param);
    EXPECT_EQ(GetTemperatureByPoint(handle.get(), 0, 1), -1000.0f);
}

TEST(ThermometryInterface, VideoRecordsMeasureLikeStillRecords)
{
    StillImage image = sampleStillImage();
    testing::VideoFrame video = testing::sampleVideoFrame();
    const Handle still;
    // Opened with another image format than the still handle, so the equal results also show that
    // these two formats measure alike.
    const Handle moving(familyCModel(), ImageFormatNone);
    SetThermometryInfo(still.get(), &image.param);
    SetThermometryInfoEx(moving.get(), &video.param);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(GetTemperatureByPoint(moving.get(), i % 4, i / 4), GetTemperatureByPoint(still.get(), i % 4, i / 4));
    // A null record is ignored in both load functions: the earlier load stays in force, and the
    // point still measures as before.
    SetThermometryInfoEx(moving.get(), nullptr);
    SetThermometryInfo(moving.get(), nullptr);
    EXPECT_EQ(GetTemperatureByPoint(moving.get(), 0, 0), GetTemperatureByPoint(still.get(), 0, 0));
}

TEST(ThermometryInterface, RefusedHandlesGiveFailureValues)
{
    StillImage image = sampleStillImage();
    const uint64_t closed = OpenThermometry(familyCModel(), ImageFormatExif);
    // Loaded before it is closed, so the failure values below come from the closing and not from a
    // handle that had no data.
    SetThermometryInfo(closed, &image.param);
    CloseThermometry(closed);
    // Closing a handle twice, or closing 0, must do no harm.
    CloseThermometry(closed);
    CloseThermometry(0);

    std::vector<float> cells(12, 5.0f);
    // Zero, a closed handle, a number far above the last one opened here, and the largest 64-bit
    // value.
    for (uint64_t handle : {uint64_t{0}, closed, closed + 1000000, ~uint64_t{0}}) {
        // The load functions return nothing, so the test can only show that they come back and
        // that the calls after them still fail.
        SetThermometryInfo(handle, &image.param);
        SetThermometryInfoEx(handle, nullptr);
        EXPECT_EQ(GetTemperatureWithY16Value(handle, 1000), -1000.0f);
        EXPECT_EQ(GetAdvancedTemperatureWithY16Value(handle, 1000, 0.9f, 1.0f, 50, 20.0f), -1000.0f);
        EXPECT_EQ(GetTemperatureByPoint(handle, 0, 0), -1000.0f);
        EXPECT_EQ(GetAdvancedTemperatureByPoint(handle, 0, 0, 0.9f, 1.0f, 50, 20.0f), -1000.0f);
        EXPECT_EQ(GetTemperatureMatrix(handle, cells.data()), ThermometryResultRefused);
        EXPECT_EQ(GetAdvancedTemperatureMatrix(handle, cells.data(), 0.9f, 1.0f, 50, 20.0f), ThermometryResultRefused);
        // A refused handle gives -1000.0 here, while an open one whose family does not recompute
        // gives 0.0, as the next test shows. Callers can tell the two apart.
        EXPECT_EQ(GetTemperatureWithTempValue(handle, 30.0f, 0.9f, 1.0f, 50, 20.0f), -1000.0f);
    }
    EXPECT_EQ(cells, std::vector<float>(12, 5.0f));

    // Handles are never reused.
    const Handle next;
    // Stricter than being different: a later handle has the larger number, so a stale one cannot
    // come to mean a newer object.
    EXPECT_GT(next.get(), closed);
}

TEST(ThermometryInterface, OpeningAndRecomputation)
{
    // Neither a null model name nor a format value outside the enumeration stops a handle from
    // being opened.
    const Handle unnamed(nullptr, ImageFormatNone);
    EXPECT_NE(unnamed.get(), 0u);
    const Handle oddFormat(familyCModel(), static_cast<ImageFormat>(77));
    EXPECT_NE(oddFormat.get(), 0u);
    // Gain-curve families do not recompute stored temperatures, loaded or not.
    EXPECT_EQ(GetTemperatureWithTempValue(unnamed.get(), 30.0f, 0.9f, 1.0f, 50, 20.0f), 0.0f);
}

TEST(ThermometryInterface, ProtobufPicturesMeasureWithTheirModuleRecords)
{
    StillImage image = testing::sampleProtobufImage();
    const Handle handle(familyCModel(), ImageFormatProtobuf);
    SetThermometryInfo(handle.get(), &image.param);
    const uint64_t h = handle.get();
    EXPECT_FLOAT_EQ(GetTemperatureWithY16Value(h, 5000), 68.1f);
    // The point form has to find raw 5000 at (2, 1) in the fixture's frame and then give the same
    // result.
    EXPECT_EQ(GetTemperatureByPoint(h, 2, 1), GetTemperatureWithY16Value(h, 5000));
    // The module records carry their own emissivity and reflected temperature.
    EXPECT_EQ(GetAdvancedTemperatureWithY16Value(h, 5000, 0.5f, 10.0f, 5, 200.0f), GetTemperatureWithY16Value(h, 5000));

    // Loaded with video parameters only, the picture has no module records.
    testing::VideoFrame video = testing::sampleVideoFrame();
    // The model and format are the same as above and only the load function differs. The result is
    // 0.0 and not -1000.0, because the handle is valid and loaded.
    const Handle videoOnly(familyCModel(), ImageFormatProtobuf);
    SetThermometryInfoEx(videoOnly.get(), &video.param);
    EXPECT_EQ(GetTemperatureWithY16Value(videoOnly.get(), 5000), 0.0f);
}

} // namespace
} // namespace calorix::thermometry
