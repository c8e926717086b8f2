// Each fast path of the measures against the straightforward form it stands for.
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"
#include "Common/Measure/ShapeStatistics.h"
#include "Common/Measure/TemperatureHistogram.h"
#include "Common/PictureModel/FloatConversionCache.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UnitFormat.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"
#include "RadiometricTestPicture.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/TempDir.h"

#include <QMap>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::makeObject;
using calorix::picturetest::sameTemperature;

// Two NaNs count as equal whatever their payload. Other values must agree in each bit, so +0.0 and
// -0.0 differ here although == would call them equal.
bool sameBits(float first, float second)
{
    if (std::isnan(first) || std::isnan(second))
        return std::isnan(first) && std::isnan(second);
    quint32 a = 0;
    quint32 b = 0;
    std::memcpy(&a, &first, sizeof a);
    std::memcpy(&b, &second, sizeof b);
    // The text form turns -0.0 into +0.0, and so does the numeric one.
    return a == b;
}

TEST(MeasureFastPaths, NumericOneDecimalRoundingEqualsTheTextRoundTrip)
{
    int mismatches = 0;
    // Prints at most the first five differing values, while mismatches goes on counting for the
    // final expectation.
    auto check = [&](float value) {
        if (!sameBits(roundToOneDecimalNumeric(value), roundToOneDecimal(value)) && ++mismatches <= 5)
            ADD_FAILURE() << "value " << value;
    };
    // Every half-tenth from -2000 to 3000 degrees and the floats right around it: the ties.
    for (int halfTenths = -40000; halfTenths <= 60000; ++halfTenths) {
        // For example 5 gives 0.25, halfway between 0.2 and 0.3, where the two forms are most
        // likely to round apart.
        float value = float(halfTenths) / 20.0f;
        // Three steps down, then seven checks going up, cover three floats below the value, the
        // value itself and three above.
        for (int step = 0; step < 3; ++step)
            value = std::nextafter(value, -INFINITY);
        for (int step = 0; step < 7; ++step) {
            check(value);
            value = std::nextafter(value, INFINITY);
        }
    }
    // The fixed seed repeats the same samples from run to run, so a reported value can be found
    // again.
    std::mt19937 random(15);
    std::uniform_int_distribution<quint32> bits;
    std::uniform_real_distribution<float> temperatures(-300.0f, 3000.0f);
    for (int sample = 0; sample < 300000; ++sample) {
        // A random bit pattern can be any float, including NaN, infinities, subnormals and huge
        // magnitudes. The second check of each round stays with ordinary temperatures, which raw
        // patterns seldom hit.
        const quint32 pattern = bits(random);
        float value = 0.0f;
        std::memcpy(&value, &pattern, sizeof value);
        check(value);
        check(temperatures(random));
    }
    for (float special : {0.0f, -0.0f, INFINITY, -INFINITY, NAN, 3.4028235e38f, -3.4028235e38f, 1.0e-45f})
        check(special);
    EXPECT_EQ(mismatches, 0);
}

// Random objects of every stored kind over a width x height frame, some reaching outside it, with
// random own parameters (0 standing for the picture's).
std::vector<Analyser_T> randomObjects(std::mt19937& random, int width, int height, int count)
{
    std::uniform_int_distribution<int> kind(1, 8);
    // Coordinates reach three pixels past the frame on each side: for a width of 37 they run from
    // -3 to 39, where 36 is the last column.
    std::uniform_int_distribution<int> x(-3, width + 2);
    std::uniform_int_distribution<int> y(-3, height + 2);
    std::uniform_int_distribution<int> pointCount(2, 6);
    std::uniform_int_distribution<int> emissivity(0, 100);
    std::uniform_int_distribution<int> distance(0, 50);
    std::vector<Analyser_T> objects;
    for (int index = 0; index < count; ++index) {
        QList<QPoint> points;
        // The number of points is drawn without regard to the kind, so an object may carry more
        // points than its shape needs.
        const int wanted = pointCount(random);
        for (int point = 0; point < wanted; ++point)
            points.append(QPoint(x(random), y(random)));
        Analyser_T analyser = makeObject(kind(random), points);
        // Two separate draws: the first decides whether the object has its own emissivity, the
        // second gives it. A first draw of 49 gives 0; 50 followed by 83 gives 83. The second draw
        // may be 0 as well.
        analyser.emissivityPercent = emissivity(random) < 50 ? 0 : emissivity(random);
        analyser.distanceDecimetres = distance(random);
        // Reuses the distance range for a fresh draw, giving 0 to 500 tenths in steps of ten, that
        // is whole degrees from 0 to 50.
        analyser.reflectedTenths = distance(random) * 10;
        objects.push_back(analyser);
    }
    return objects;
}

// The success flag comes back through found, so that the callers can hold it against whether the
// plain form has pixels.
QList<AnalysePointTemp> objectPixels(InfraredImage& image, qint64 id, bool* found)
{
    QList<AnalysePointTemp> pixels;
    *found = image.getAnalyserTempMatrix(id, pixels);
    return pixels;
}

void expectSameList(const QList<AnalysePointTemp>& fast, const QList<AnalysePointTemp>& plain, int object)
{
    // Equal sizes are required before the loop, which indexes both lists with one counter. A
    // failure leaves just this helper, and the caller goes on with its next object.
    ASSERT_EQ(fast.size(), plain.size()) << "object " << object;
    for (int index = 0; index < fast.size(); ++index) {
        // Compared position by position, so the fast path must also keep the order of the pixels.
        EXPECT_EQ(fast.at(index).point, plain.at(index).point) << "object " << object;
        EXPECT_TRUE(sameTemperature(fast.at(index).temperature, plain.at(index).temperature)) << "object " << object;
    }
}

TEST(MeasureFastPaths, GridPixelListsEqualThePixelByPixelForm)
{
    // Width and height differ, so a mix-up of rows and columns shows in the results.
    constexpr int kFastWidth = 37;
    constexpr int kFastHeight = 23;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> temperature(-20.0f, 80.0f);
    std::vector<float> temperatures(size_t(kFastWidth * kFastHeight));
    for (float& value : temperatures)
        value = temperature(random);
    // Index 40 is column 3 of row 1 (40 - 37), inside the frame, so shapes that cover it must
    // carry a pixel without a value through both forms.
    temperatures[40] = calorix::picturetest::kNoValue;
    InfraredImage image;
    calorix::picturetest::openGridPicture(image, kFastWidth, kFastHeight, temperatures);
    // Secondary parameters and a module the library corrects: objects that differ are corrected.
    Access::parameters(image).secondary.state = 2;
    Access::parameters(image).base.deviceTypeName =
        QString::fromUtf8(calorix::catalogue::models(calorix::ModelList::ModuleGroupB)[0]);
    Access::parameters(image).measure.opticalTransmittance = 90;
    const uint width = kFastWidth;
    const uint height = kFastHeight;
    int objectIndex = 0;
    // The objects come from the same generator as the temperatures; adding or removing a draw
    // above changes the shapes tested here.
    for (const Analyser_T& analyser : randomObjects(random, kFastWidth, kFastHeight, 60)) {
        const qint64 id = calorix::picturetest::addObject(image, ++objectIndex, analyser);
        bool found = false;
        const QList<AnalysePointTemp> fast = objectPixels(image, id, &found);
        // Pixels from the working matrix, each through the single conversion.
        QList<AnalysePointTemp> plain;
        const AnalyseParam shape =
            AnalyseParam::fromPoints(analyserTypeToGraphicsType(analyser.analyserType), analyser.points);
        // Here the points matter: the temperatures collected with them are overwritten in the loop
        // below by the conversion under the object's own parameters.
        collectShapeTemperatures(Access::temperatures(image).data(), &width, &height, &shape, &plain);
        // The conversion takes a row-major index, so point (3, 1) becomes 3 + 37 * 1 = 40.
        for (AnalysePointTemp& pixel : plain)
            pixel.temperature =
                image.getPointTemperatureWithParam(pixel.point.x() + kFastWidth * pixel.point.y(), analyser);
        // A shape that covers no pixel of the frame must make the measure return false, not
        // succeed with an empty list.
        EXPECT_EQ(found, !plain.isEmpty()) << "object " << objectIndex;
        if (found)
            expectSameList(fast, plain, objectIndex);
    }
}

TEST(MeasureFastPaths, RawPixelListsEqualThePixelByPixelForm)
{
    constexpr int kFastWidth = 19;
    constexpr int kFastHeight = 13;
    std::mt19937 random(11);
    // The range stays well inside int16_t, so the cast below keeps each value.
    std::uniform_int_distribution<int> raw(200, 2400);
    calorix::picturetest::RadiometricPictureRecipe recipe;
    recipe.width = kFastWidth;
    recipe.height = kFastHeight;
    for (int pixel = 0; pixel < kFastWidth * kFastHeight; ++pixel)
        recipe.y16.push_back(int16_t(raw(random)));
    calorix::testsupport::TempDir dir;
    InfraredImage image;
    ASSERT_TRUE(calorix::picturetest::openRadiometricPicture(
        image, calorix::picturetest::writeRadiometricPicture(dir, "IRI_fast.jpg", recipe)));
    const uint width = kFastWidth;
    const uint height = kFastHeight;
    int objectIndex = 0;
    for (const Analyser_T& analyser : randomObjects(random, kFastWidth, kFastHeight, 25)) {
        const qint64 id = calorix::picturetest::addObject(image, ++objectIndex, analyser);
        bool found = false;
        const QList<AnalysePointTemp> fast = objectPixels(image, id, &found);
        QList<AnalysePointRaw> values;
        const AnalyseParam shape =
            AnalyseParam::fromPoints(analyserTypeToGraphicsType(analyser.analyserType), analyser.points);
        // Collects the raw values with their points, so each can be converted on its own below by
        // getY16Temperature under the object's parameters.
        collectShapeRawValues(Access::y16(image).data(), &width, &height, &shape, &values);
        QList<AnalysePointTemp> plain;
        for (const AnalysePointRaw& value : values)
            plain.append({value.point, image.getY16Temperature(quint16(value.value), analyser)});
        EXPECT_EQ(found, !plain.isEmpty()) << "object " << objectIndex;
        if (found)
            expectSameList(fast, plain, objectIndex);
    }
}

TEST(MeasureFastPaths, ConversionCacheGivesTheConversionsOwnResults)
{
    // Far more distinct values than slots, repeated, so slots are shared and overwritten.
    std::mt19937 random(5);
    // 400000 draws over 200000 values take each value about twice on average, so the cache meets
    // both repeats and values that displaced others.
    std::uniform_int_distribution<int> pick(0, 199999);
    std::vector<float> values(200000);
    // Steps of 0.37 from -5000 to about 69000 are far wider than the float spacing there, so the
    // values stay distinct.
    for (size_t index = 0; index < values.size(); ++index)
        values[index] = float(index) * 0.37f - 5000.0f;
    values[17] = calorix::picturetest::kNoValue;
    // The result depends on the argument alone and varies with it, so an answer kept for another
    // value in a shared slot shows up as a mismatch.
    const std::function<float(float)> convert = [](float value) { return std::sin(value) * 100.0f + value; };
    FloatConversionCache cached(convert);
    int mismatches = 0;
    for (int round = 0; round < 400000; ++round) {
        const float value = values[size_t(pick(random))];
        if (!sameBits(cached(value), convert(value)))
            ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    // Asked for directly, since the random picks above need not hit index 17.
    EXPECT_TRUE(std::isnan(cached(calorix::picturetest::kNoValue)));
}

TEST(MeasureFastPaths, HistogramBinsEqualTheMapOfRoundedKeys)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<float> temperature(18.0f, 26.0f);
    for (int round = 0; round < 20; ++round) {
        // The limits are in tenths of a degree and close in by one on each side per round: 180 to
        // 250 at first, 199 to 231 at last. Temperatures between 18 and 26 therefore also fall
        // outside them.
        const int lower = 180 + round;
        const int upper = 250 - round;
        TemperatureHistogram histogram(lower, upper);
        QMap<int, int> counts;
        const int pixels = 500 + round * 37;
        for (int pixel = 0; pixel < pixels; ++pixel) {
            const float value = temperature(random);
            histogram.add(value);
            // The key is the rounded temperature in tenths: 20.46 rounds to 20.5 and counts under
            // 205. Values outside the limits get keys too, but the loop below does not look them
            // up.
            counts[int(roundToOneDecimal(value) * 10.0f)] += 1;
        }
        const QList<QPointF> series = histogram.series();
        // Both limits have a bin of their own, so 180 to 250 gives 71 points.
        ASSERT_EQ(series.size(), upper - lower + 1);
        for (int key = lower; key <= upper; ++key) {
            const QPointF point = series.at(key - lower);
            EXPECT_EQ(point.x(), key / 10.0);
            // The share is a percentage of the pixels added, including those outside the limits,
            // so the series may sum to less than 100. A key that never occurred counts as 0, and
            // its bin must still be present.
            const double share = counts.value(key) * 100.0 / pixels;
            EXPECT_EQ(point.y(), share) << key;
        }
    }
}

} // namespace
