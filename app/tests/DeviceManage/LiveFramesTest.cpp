// Pictures, raw frames, parameters and the measurement cycle of the live camera source.

#include "LiveMeasureRelay.h"
#include "LiveSourceTestSupport.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "DeviceManage/LiveFrameMeasure.h"
#include "DeviceManage/RealTimeCallbacks.h"
#include "DeviceManage/RealTimeFrame.h"

#include <QColor>
#include <QImage>

#include <memory>

namespace calorix::apptest {
namespace {

// A picture of packed blue-green-red rows in which pixel (x, y) has red x, green y and blue 7.
std::vector<uint8_t> bgrPicture(int width, int height)
{
    // Three bytes a pixel and no padding at the end of a row, as the callback receives them.
    std::vector<uint8_t> bytes(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For a width of 5, pixel (2, 1) starts at byte (1 * 5 + 2) * 3 = 21.
            uint8_t* pixel = &bytes[(size_t(y) * size_t(width) + size_t(x)) * 3];
            pixel[0] = 7;
            pixel[1] = static_cast<uint8_t>(y);
            // The cast keeps the low eight bits, so column 640 gets red 128; the test compares
            // with x % 256 for that reason.
            pixel[2] = static_cast<uint8_t>(x);
        }
    }
    return bytes;
}

QVariant areaValue(int kind, const QList<QPoint>& points)
{
    return QVariant::fromValue(AnalyseParam::fromPoints(kind, points));
}

TEST(LiveCallbacks, PackedRowsBecomeAnRgbPictureWithoutReadingPastThem)
{
    QImage received;
    QObject context;
    // The signal comes from a shared instance that outlives the test. The local context ends the
    // connection with the test, before the lambda could write to a variable that is gone; the
    // direct connection sets the picture before the callback returns.
    QObject::connect(
        RealTimeFrame::instance(), &RealTimeFrame::sglRealTimeVideoFrame, &context,
        [&](QImage image) { received = image; }, Qt::DirectConnection);
    // QImage aligns its rows to four bytes, while these rows take 9, 15 and 1923 bytes. Code that
    // steps through the source by the image's row length would shear the picture and read past its
    // end.
    for (const int width : {3, 5, 641}) {
        SCOPED_TRACE(width);
        const int height = 3;
        const std::vector<uint8_t> source = bgrPicture(width, height);
        // Exactly the picture's bytes on the heap, so a read past them shows under the sanitizer.
        const std::unique_ptr<uint8_t[]> exact(new uint8_t[source.size()]);
        std::copy(source.begin(), source.end(), exact.get());
        const LiveVideoStreamRGBCallBack picture{exact.get(), width, height};
        // Cleared for each width, so a callback that emits nothing fails the size check instead of
        // passing on the picture before.
        received = QImage();
        EXPECT_EQ(realTimeRgbFrameCallback(&picture), 0);
        ASSERT_EQ(received.size(), QSize(width, height));
        // The first pixel, the last one and one in the middle: a wrong row step shows at the last
        // pixel even where the first is right.
        for (const QPoint probe : {QPoint(0, 0), QPoint(width - 1, 2), QPoint(width / 2, 1)}) {
            const QColor colour = received.pixelColor(probe);
            EXPECT_EQ(colour.red(), probe.x() % 256) << probe.x() << "," << probe.y();
            EXPECT_EQ(colour.green(), probe.y());
            EXPECT_EQ(colour.blue(), 7);
        }
        // The picture must own its pixels, since the buffer belongs to the caller and goes away at
        // the end of each round.
        EXPECT_NE(received.constBits(), exact.get()) << "a deep copy";
    }
    // Nothing to show: no record, no pixels, no size.
    received = QImage();
    const std::vector<uint8_t> bytes = bgrPicture(2, 2);
    // Records without pixels or without a width are answered with 0 like a missing record, and
    // none of them may emit a picture.
    const LiveVideoStreamRGBCallBack noPixels{nullptr, 2, 2};
    const LiveVideoStreamRGBCallBack noWidth{bytes.data(), 0, 2};
    EXPECT_EQ(realTimeRgbFrameCallback(nullptr), 0);
    EXPECT_EQ(realTimeRgbFrameCallback(&noPixels), 0);
    EXPECT_EQ(realTimeRgbFrameCallback(&noWidth), 0);
    EXPECT_TRUE(received.isNull());
}

TEST(LiveCallbacks, MeasureRecordsStoreTheParametersAndForwardWholeFramesOnly)
{
    QObject context;
    QList<QList<int>> parameters;
    QStringList pixels;
    QList<int> matrixSizes;
    // Direct connections run the lambdas inside the callback, so the lists are complete when it
    // returns and no event loop is needed.
    QObject::connect(
        RealTimeFrame::instance(), &RealTimeFrame::sglVideoInfraredParam, &context,
        [&](int d, int e, int h, int r, int a, int o) {
            parameters.append({d, e, h, r, a, o});
        },
        Qt::DirectConnection);
    QObject::connect(
        RealTimeFrame::instance(), &RealTimeFrame::sglVideoAttributeParam, &context,
        [&](QString pixel, int maxT, int minT) { pixels << QStringLiteral("%1 %2 %3").arg(pixel).arg(maxT).arg(minT); },
        Qt::DirectConnection);
    QObject::connect(
        RealTimeFrame::instance(), &RealTimeFrame::sglUpdateTemerMatrix, &context,
        [&](QVariant matrix, int width, int height) {
            const BufferPacket packet = BufferPacket::fromHandOver(matrix);
            // Every matrix that is forwarded must hold exactly width x height values; a receiver
            // may index it by those two numbers.
            EXPECT_EQ(packet.size(), width * height);
            matrixSizes << packet.size();
        },
        Qt::DirectConnection);

    const std::vector<int16_t> values = rampFrame(4, 3, -5);
    MeasureStreamCallBack record = measureRecord(4, 3);
    record.y16 = values.data();
    record.y16Count = 12;
    EXPECT_EQ(realTimeMeasureCallback(&record), 0);
    // The callback also stores the values in the shared instance, where they can be read without
    // listening to the signal.
    const RealTimeFrame::InfraredParams stored = RealTimeFrame::instance()->infraredParams();
    EXPECT_EQ(stored.emissivity, 95);
    EXPECT_EQ(stored.distance, 20);
    EXPECT_EQ(stored.humidity, 50);
    EXPECT_EQ(stored.reflectedTemperature, 250);
    // The signal has distance before emissivity: 20, 95, 50, 250 are distance, emissivity,
    // humidity and reflected temperature.
    EXPECT_EQ(parameters, (QList<QList<int>>{{20, 95, 50, 250, 97, 100}}));
    EXPECT_EQ(pixels, QStringList({"4*3 5500 -200"}));
    EXPECT_EQ(matrixSizes, QList<int>({12}));

    // A count that is not width x height sends the parameters but no frame.
    record.y16Count = 11;
    // 11 values do not fill 4 x 3, so the record is answered with -1, though its parameters have
    // been sent by then.
    EXPECT_EQ(realTimeMeasureCallback(&record), -1);
    record.y16 = nullptr;
    record.y16Count = 12;
    EXPECT_EQ(realTimeMeasureCallback(&record), -1);
    EXPECT_EQ(realTimeMeasureCallback(nullptr), 0);
    EXPECT_EQ(matrixSizes.size(), 1);
    // Three records gave parameters: the whole one, the short one and the one without values. The
    // null record gave none and was answered with 0.
    EXPECT_EQ(parameters.size(), 3);
}

TEST(LiveCallbacks, UnusedStreamsAndTheParameterCacheAreLeftAlone)
{
    const LiveVideoStreamYUVCallBack yuv{};
    const LiveAudioStreamCallBack sound{};
    // A stream the source does not use answers -1 to a record but 0 to a null one, the same split
    // as for the measure records.
    EXPECT_EQ(realTimeUnusedFrameCallback(&yuv), -1);
    EXPECT_EQ(realTimeUnusedFrameCallback(nullptr), 0);
    EXPECT_EQ(realTimeUnusedAudioCallback(&sound), -1);
    EXPECT_EQ(realTimeUnusedAudioCallback(nullptr), 0);
    const char* path = "";
    realTimeParamCacheCallback(0, 7, &path);
    EXPECT_STREQ(path, "") << "no cache file is supplied";
    // There is no place to put a path here, so the callback must not write through the pointer.
    realTimeParamCacheCallback(2, 7, nullptr);
}

TEST_F(LiveSourceTest, OnlyPicturesOfTheRawFrameSizeAreForwarded)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    QSignalSpy pictures(m_video.get(), &RealTimeVideo::sglRealTimeVideoFrame);
    // A picture is checked against the size of the latest raw frame. Before the first one there is
    // nothing to compare with, so it is dropped.
    m_camera.sendPicture(6, 4, bgrPicture(6, 4));
    deliver();
    EXPECT_EQ(pictures.count(), 0) << "no raw frame yet";

    sendMatrix(6, 4, rampFrame(6, 4, 100));
    // Two pictures that each differ from 6 x 4 in one dimension only, so both width and height
    // must be compared; just the third may pass.
    m_camera.sendPicture(8, 4, bgrPicture(8, 4));
    m_camera.sendPicture(6, 5, bgrPicture(6, 5));
    m_camera.sendPicture(6, 4, bgrPicture(6, 4));
    deliver();
    ASSERT_EQ(pictures.count(), 1);
    EXPECT_EQ(pictures.at(0).at(0).value<QImage>().size(), QSize(6, 4));

    // The usual case: a 640 x 480 picture against a 384 x 288 raw frame.
    sendMatrix(384, 288, rampFrame(384, 288, 100));
    m_camera.sendPicture(640, 480, bgrPicture(640, 480));
    deliver();
    EXPECT_EQ(pictures.count(), 1);
}

TEST_F(LiveSourceTest, ParametersAndAttributesAreRelayedOnlyWhileStreaming)
{
    QSignalSpy infrared(m_video.get(), &RealTimeVideo::sglVideoInfraredParam);
    QSignalSpy attributes(m_video.get(), &RealTimeVideo::sglVideoAttributeParam);
    m_camera.queueOpen({1, {}});
    ASSERT_TRUE(m_video->openStream(kScriptedAddress));
    // This frame comes while the source is still opening. What it carries is dropped rather than
    // kept for later, as the counts of 1 after the second frame show.
    sendMatrix(4, 3, rampFrame(4, 3, 100));
    EXPECT_EQ(infrared.count() + attributes.count(), 0) << "not confirmed yet";

    m_camera.sendStates({7, 10, 1, 4});
    deliver();
    sendMatrix(4, 3, rampFrame(4, 3, 100));
    ASSERT_EQ(attributes.count(), 1);
    // The source's signal has two more strings ahead of the three values that come from the
    // measure record.
    EXPECT_EQ(attributes.at(0), (QList<QVariant>{QString(), QString(), QStringLiteral("4*3"), 5500, -200}));
    ASSERT_EQ(infrared.count(), 1);
    EXPECT_EQ(infrared.at(0), (QList<QVariant>{20, 95, 50, 250, 97, 100}));
}

TEST_F(LiveSourceTest, OneCycleMeasuresFrameObjectsAndMouseOncePer999Milliseconds)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    m_camera.setRawTemperature([](short value) { return value / 10.0f; });
    // Point temperatures lie above 100, far from the raw ones, and encode the pixel: (4, 2) gives
    // 104.02. The mouse value thus tells which pixel was asked for.
    m_camera.setPointTemperature([](int x, int y) { return 100.0f + x + y / 100.0f; });
    LiveMeasureRelay relay(*m_video);
    QSignalSpy frames(&relay, &LiveMeasureRelay::frameMeasure);
    QSignalSpy objects(&relay, &LiveMeasureRelay::analyseMeasure);
    QSignalSpy mouse(&relay, &LiveMeasureRelay::mouseMeasure);
    // Two objects handed over out of id order, and the mouse beyond the right edge.
    m_video->onGraphicsItemAreaParam(
        {{7, areaValue(GraphicsKindRectangle, {{0, 0}, {1, 1}})}, {3, areaValue(GraphicsKindPoint, {{2, 1}})}});
    // Objects and mouse are set before the matrix is sent, so the first cycle already has them.
    // Column 5 lies just outside a width of 5.
    m_video->onUpdateMousePosition(QPoint(5, 2));
    // 5 x 3 values 300 + index, but the centre pixel (2, 1) holds 305: the mean is 306.87.
    std::vector<int16_t> values(15);
    for (int index = 0; index < 15; ++index)
        values[size_t(index)] = static_cast<int16_t>(300 + index);
    // Index 7 is 1 * 5 + 2, the pixel (2, 1). Its 305 in place of 307 tells the centre value apart
    // from the mean.
    values[7] = 305;
    sendMatrix(5, 3, values);
    // The mouse comes last in a cycle.
    ASSERT_TRUE(mouse.count() > 0 || mouse.wait(kSignalWaitMs));
    deliver();

    ASSERT_EQ(frames.count(), 1);
    const QList<QVariant> frame = frames.at(0);
    // The highest raw value is 314 at index 14, which is pixel (4, 2); the lowest is 300 at (0,
    // 0).
    EXPECT_FLOAT_EQ(frame.at(0).toFloat(), 31.4f);
    EXPECT_EQ(frame.at(1).toPointF(), QPointF(4, 2));
    EXPECT_FLOAT_EQ(frame.at(2).toFloat(), 30.0f);
    EXPECT_EQ(frame.at(3).toPointF(), QPointF(0, 0));
    // The sum is 4603, and 4603 / 15 = 306.87 is cut to the raw value 306 before it is converted,
    // which gives 30.6 and not 30.7.
    EXPECT_FLOAT_EQ(frame.at(4).toFloat(), 30.6f);
    EXPECT_FLOAT_EQ(frame.at(5).toFloat(), 30.5f) << "the centre pixel";
    ASSERT_EQ(objects.count(), 2);
    EXPECT_EQ(objects.at(0).at(0).toLongLong(), 3) << "ascending id";
    EXPECT_EQ(objects.at(1).at(0).toLongLong(), 7);
    EXPECT_FLOAT_EQ(objects.at(0).at(1).toFloat(), 30.5f);
    // The rectangle takes in both its corners: its pixels hold 300, 301, 305 and 306, and the
    // highest, 306, is at (1, 1).
    EXPECT_FLOAT_EQ(objects.at(1).at(1).toFloat(), 30.6f);
    EXPECT_EQ(objects.at(1).at(2).toPointF(), QPointF(1, 1));
    EXPECT_EQ(objects.at(0).at(6).toDateTime(), objects.at(1).at(6).toDateTime()) << "one time per cycle";
    ASSERT_EQ(mouse.count(), 1);
    EXPECT_FLOAT_EQ(mouse.at(0).at(0).toFloat(), 104.02f) << "measured at the last column";

    // The next cycle comes 999 ms later, on the latest frame, not earlier.
    const auto firstCycle = m_clock.now();
    ASSERT_TRUE(m_clock.waitForPause(firstCycle + 999ms, kRealWait));
    m_clock.advance(998ms);
    // After 998 ms the thread must still be waiting for the same deadline; a cycle that had run
    // early would have set a new one.
    ASSERT_TRUE(m_clock.waitForPause(firstCycle + 999ms, kRealWait));
    deliver();
    EXPECT_EQ(frames.count(), 1);
    m_clock.advance(1ms);
    ASSERT_TRUE(m_clock.waitForPause(firstCycle + 1998ms, kRealWait));
    deliver();
    // No new matrix was sent in between, so the second cycle measures the same frame again.
    EXPECT_EQ(frames.count(), 2);
    EXPECT_EQ(mouse.count(), 2);
}

TEST_F(LiveSourceTest, OutOfRangeTemperaturesAreNotReported)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    // The raw value 200 is the frame's mean and reads as "no parameters"; its extremes are valid.
    m_camera.setRawTemperature([](short value) { return value == 200 ? -1000.0f : value / 10.0f; });
    m_camera.setPointTemperature([](int, int) { return 2000.1f; });
    LiveMeasureRelay relay(*m_video);
    QSignalSpy frames(&relay, &LiveMeasureRelay::frameMeasure);
    QSignalSpy objects(&relay, &LiveMeasureRelay::analyseMeasure);
    QSignalSpy mouse(&relay, &LiveMeasureRelay::mouseMeasure);
    // The rectangle covers only the two values of 100, so the object's own result is valid and
    // must come through although the frame's is held back.
    m_video->onGraphicsItemAreaParam({{1, areaValue(GraphicsKindRectangle, {{0, 0}, {1, 0}})}});
    sendMatrix(4, 1, {100, 100, 300, 300});
    ASSERT_TRUE(objects.count() > 0 || objects.wait(kSignalWaitMs));
    // The mouse comes last in a cycle, so events are handled once more before its count of zero
    // means anything.
    deliver();
    EXPECT_EQ(frames.count(), 0);
    EXPECT_EQ(objects.count(), 1);
    EXPECT_EQ(mouse.count(), 0);
}

TEST(LiveFrameMeasure, TheCentrePixelAndIncompleteFrames)
{
    struct Case {
        int width;
        int height;
        int index;
    };
    // The index is (height / 2) * width + width / 2 in whole numbers. 4 x 3 gives 1 * 4 + 2 = 6,
    // and 384 x 288 gives 144 * 384 + 192 = 55488.
    for (const Case& test : {Case{4, 3, 6}, Case{5, 5, 12}, Case{5, 3, 7}, Case{1, 1, 0}, Case{384, 288, 55488}})
        EXPECT_EQ(frameCentreIndex(test.width, test.height), test.index) << test.width << " x " << test.height;

    ScriptedLiveCamera camera;
    const std::vector<quint16> values(12, 250);
    const BufferPacket whole(values.data(), 12);
    const BufferPacket partial(values.data(), 11);
    EXPECT_TRUE(measureLiveFrame(whole, 4, 3, {}, QPoint(), camera).hasFrameResult);
    // 11 values for 4 x 3 are refused, so that no index is read past the end of the packet.
    EXPECT_FALSE(measureLiveFrame(partial, 4, 3, {}, QPoint(), camera).hasFrameResult);
    // An empty packet does match 0 x 0, but it has no pixel to measure, so the mouse must get no
    // result either.
    EXPECT_FALSE(measureLiveFrame(BufferPacket(), 0, 0, {}, QPoint(), camera).hasMouseResult);
    // 12 values are too many for 3 x 3: the count must match exactly, not merely suffice.
    EXPECT_FALSE(measureLiveFrame(whole, 3, 3, {}, QPoint(), camera).hasMouseResult);
}

} // namespace
} // namespace calorix::apptest
