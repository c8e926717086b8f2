/*
 * Checks how the analyse widget measures: what it announces after new measuring parameters, which
 * object's parameters the mouse read-out uses, and how its background jobs hand over their
 * results. Expected temperatures are taken from the same InfraredImage the widget shows, so the
 * tests fix the choice of pixel and parameters and not the physics. A job of ImageAnalyseWorkers
 * runs on another thread, while its posted calls and its result reach the GUI thread through the
 * event loop. Waiting for jobs therefore delivers nothing by itself; the tests run the event loop
 * afterwards and check both moments.
 */
#include "AnalyseWidgetTestSupport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/ImageAnalyseMouseReadout.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <vector>

using analysewidgettest::AnalyseWidgetTest;
using analysewidgettest::GridSetup;
using analysewidgettest::SignalRecorder;

namespace {

// Only shape and emissivity vary between the records. Distance, humidity and reflected temperature
// (200 tenths, 20.0 degrees) have to agree with the radiometric test picture, because one test
// expects a record with emissivity 95 to measure exactly like the picture itself.
Analyser_T objectRecord(int analyserType, const QList<QPoint>& points, int emissivityPercent)
{
    Analyser_T record;
    record.name = QStringLiteral("R1");
    record.analyserType = analyserType;
    record.points = points;
    record.emissivityPercent = emissivityPercent;
    record.distanceDecimetres = 20;
    record.humidityPercent = 70;
    record.reflectedTenths = 200;
    return record;
}

} // namespace

// Pairs a temperature computed directly from the picture with the one the widget announces, so
// that a test can compare the two for any position.
class AnalyseWidgetMeasureTest : public AnalyseWidgetTest {
protected:
    // The temperature the read-out should show at pos, measured with record's parameters (or the
    // picture's own without one); not rounded, the read-out rounds in the unit it shows.
    static float expectedAt(InfraredImage& picture, const QPoint& pos, const Analyser_T* record = nullptr)
    {
        // Pixels are numbered row by row: in a picture 32 wide, (12, 10) is index 332. There is no
        // range check here, so pos must lie within the picture.
        const int index = pos.x() + pos.y() * picture.getWidth();
        return record != nullptr ? picture.getPointTemperatureWithParam(index, *record)
                                 : picture.getPointTemperature(index);
    }

    static float readAt(ImageAnalyseWidget& widget, const QPoint& pos)
    {
        // A new recorder for each reading, so only() sees the signal of this call alone. Calling
        // measureMouseTemperature directly gives the value at once, without the delay that
        // onGetMouseTemp adds.
        SignalRecorder recorder(&widget);
        widget.measureMouseTemperature(pos);
        return recorder.only("sglUpdateMouseTemp").value(0).toFloat();
    }
};

TEST_F(AnalyseWidgetMeasureTest, NewParametersMapAutomaticallyUnlessTheColouringIsFixed)
{
    for (const int fusionType : {0, 2}) {
        SCOPED_TRACE(fusionType);
        GridSetup setup;
        setup.fusionType = fusionType;
        // Starts with a manual mapping of 25.0 to 30.0 degrees, since a switch to automatic could
        // not be noticed otherwise.
        setup.manualMapping = true;
        setup.mappingHighTenths = 300;
        setup.mappingLowTenths = 250;
        ImageAnalyseWidget widget;
        widget.openImageByPath(
            analysewidgettest::writeGrid(m_dir, "IRI_20240701_00000" + std::to_string(fusionType) + ".jpg", setup));
        InfraredImage* picture = widget.picture();
        IMAGE_MEASURE_PARAM measure = picture->getMeasureParam();
        measure.emissivityPercent = 80;
        // Created after the opening, whose own signals would otherwise upset the exact lists
        // below.
        SignalRecorder recorder(&widget);

        widget.onMeasureParamChange(QVariant::fromValue(measure));

        EXPECT_EQ(picture->getMeasureParam().emissivityPercent, 80);
        const IMAGE_MEASURE_TEMP_PARAM whole = picture->getMeasureTempParam();
        // With fusion type 0 the mapping turns automatic and the average for the isotherm is
        // announced as well. With type 2 it stays manual, yet the slider values move to the new
        // range of the whole picture instead of keeping 25.0 and 30.0.
        if (fusionType == 0) {
            EXPECT_EQ(recorder.names(), (QList<QByteArray>{"sglUpdateMappingSliderRange", "sglSetIsoAvgValue",
                                                           "sglUpdateMappingSliderValue", "sglUpdateAttribute"}));
            EXPECT_FALSE(picture->getMappingParam().manual);
        } else {
            EXPECT_EQ(recorder.names(), (QList<QByteArray>{"sglUpdateMappingSliderRange", "sglUpdateMappingSliderValue",
                                                           "sglUpdateAttribute"}));
            EXPECT_EQ(recorder.only("sglUpdateMappingSliderValue"),
                      (QVariantList{whole.minTemperature, whole.maxTemperature}));
            EXPECT_TRUE(picture->getMappingParam().manual);
        }
        EXPECT_EQ(recorder.only("sglUpdateMappingSliderRange"),
                  (QVariantList{whole.minTemperature, whole.maxTemperature}));
        EXPECT_EQ(recorder.only("sglUpdateAttribute").at(0).value<IMAGE_MEASURE_TEMP_PARAM>(), whole);
        EXPECT_TRUE(widget.isModified());
    }
}

TEST_F(AnalyseWidgetMeasureTest, NewEmissivityChangesTheTemperaturesOfARadiometricJpeg)
{
    ImageAnalyseWidget widget;
    widget.openImageByPath(analysewidgettest::writeRadiometricJpeg(m_dir, "IRI_20240702_000000.jpg"));
    InfraredImage* picture = widget.picture();
    // Taken as a value before the change, because the picture object is measured anew in place.
    const float before = picture->getMeasureTempParam().maxTemperature;
    IMAGE_MEASURE_PARAM measure = picture->getMeasureParam();
    measure.emissivityPercent = 60;
    SignalRecorder recorder(&widget);

    widget.onMeasureParamChange(QVariant::fromValue(measure));

    const float after = recorder.only("sglUpdateMappingSliderRange").at(1).toFloat();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, picture->getMeasureTempParam().maxTemperature);
}

TEST_F(AnalyseWidgetMeasureTest, TheReadoutMeasuresWithTheHighestContainingObject)
{
    ImageAnalyseWidget widget;
    widget.openImageByPath(analysewidgettest::writeRadiometricJpeg(m_dir, "IRI_20240703_000000.jpg", 32, 24));
    InfraredImage* picture = widget.picture();
    ASSERT_TRUE(widget.isPictureOpen());
    const Analyser_T lower = objectRecord(2, {QPoint(2, 2), QPoint(20, 15)}, 50);
    const Analyser_T higher = objectRecord(3, {QPoint(8, 6), QPoint(28, 22)}, 80);
    const Analyser_T ownParameters = objectRecord(2, {QPoint(24, 0), QPoint(31, 4)}, 95);
    const Analyser_T diagonal = objectRecord(4, {QPoint(0, 23), QPoint(10, 13), QPoint(12, 13)}, 60);
    // Inserted with the higher id first, so neither the first nor the last insertion explains the
    // result: 14 is in last place, but for the overlap id 9 must win over 5.
    widget.analysers().insert(9, higher);
    widget.analysers().insert(5, lower);
    widget.analysers().insert(12, ownParameters);
    widget.analysers().insert(14, diagonal);

    const QPoint overlap(12, 10);
    // Without a difference here the overlap case would pass whichever object was used.
    EXPECT_NE(expectedAt(*picture, overlap, &lower), expectedAt(*picture, overlap, &higher));
    struct Case {
        const char* name;
        QPoint pos;
        const Analyser_T* measuredWith;
    };
    // The line goes from (0, 23) up to (10, 13) and on to (12, 13). Its first part holds x + y =
    // 23, so (5, 18) is on it, while (1, 14) is only within its bounds and falls back to the
    // picture. (11, 13) also lies inside the rectangle with id 5; the line wins there by its id
    // 14.
    const Case cases[] = {
        {"inside both: the higher id", overlap, &higher},
        {"inside the lower id only", QPoint(3, 3), &lower},
        {"no object", QPoint(30, 10), nullptr},
        {"object with the picture's own parameters", QPoint(26, 2), &ownParameters},
        {"on a segment of the line", QPoint(5, 18), &diagonal},
        {"on the line's last segment", QPoint(11, 13), &diagonal},
        {"inside the line's bounds, off its segments", QPoint(1, 14), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAt(widget, c.pos), expectedAt(*picture, c.pos, c.measuredWith));
    }
    // Emissivity 95 gives the same value as the picture's own parameters, so that case only shows
    // that the value is right. The line's differing value proves that an object's parameters are
    // really used.
    EXPECT_EQ(expectedAt(*picture, QPoint(26, 2), &ownParameters), expectedAt(*picture, QPoint(26, 2)));
    EXPECT_NE(expectedAt(*picture, QPoint(5, 18), &diagonal), expectedAt(*picture, QPoint(5, 18)));

    // The picture is 32 x 24, so 32 and 24 are the first coordinates outside. Checking only the
    // index would not do: (-1, 3) gives 95, which is the valid pixel (31, 2). Outside positions
    // must announce NaN rather than stay silent.
    for (const QPoint outside : {QPoint(-1, 3), QPoint(32, 0), QPoint(0, 24), QPoint(5, -2)})
        EXPECT_TRUE(std::isnan(readAt(widget, outside))) << outside.x() << "," << outside.y();
}

TEST_F(AnalyseWidgetMeasureTest, ABurstOfMovesIsMeasuredOnceAtTheLastPosition)
{
    ImageAnalyseWidget widget;
    widget.openImageByPath(analysewidgettest::writeGrid(m_dir, "IRI_20240704_000000.jpg"));
    InfraredImage* picture = widget.picture();
    QSignalSpy spy(&widget, &ImageAnalyseWidget::sglUpdateMouseTemp);

    widget.onGetMouseTemp(QPoint(1, 1));
    widget.onGetMouseTemp(QPoint(2, 1));
    widget.onGetMouseTemp(QPoint(40, 30));
    EXPECT_EQ(spy.count(), 0) << "measured in the next turn of the event loop";
    ASSERT_TRUE(spy.wait(30000));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toFloat(), expectedAt(*picture, QPoint(40, 30)));

    // A position reported just before the picture closes is never measured.
    widget.onGetMouseTemp(QPoint(3, 3));
    // The measurement for (3, 3) is still queued here, so the widget must drop it when its turn
    // comes. The later call with no picture open must not announce anything either.
    widget.releaseImage();
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
    widget.onGetMouseTemp(QPoint(3, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(AnalyseWidgetMeasureTest, MovesOpensAndClosesInterleaveWithAWorkerSafely)
{
    const QString first = analysewidgettest::writeRadiometricJpeg(m_dir, "IRI_20240705_000000.jpg", 32, 24);
    const QString second = analysewidgettest::writeGrid(m_dir, "IRI_20240705_000001.jpg");
    ImageAnalyseWidget widget;
    std::atomic<int> measured{0};
    for (int round = 0; round < 6; ++round) {
        // Alternates two files, so each round replaces a picture that a job has just been reading.
        widget.openImageByPath(round % 2 == 0 ? first : second);
        ASSERT_TRUE(widget.isPictureOpen());
        InfraredImage* picture = widget.picture();
        // A worker reads the picture's measures while the pointer moves; closing waits for it.
        widget.workers().run(
            [picture, &measured] {
                float sum = 0.0f;
                for (int index = 0; index < 200; ++index)
                    sum += std::isnan(picture->getPointTemperature(index)) ? 0.0f : 1.0f;
                measured.fetch_add(1);
                return sum;
            },
            [](float) {});
        for (int x = 0; x < 20; ++x)
            widget.onGetMouseTemp(QPoint(x, x % 10));
        // Runs the queued read-out on the GUI thread while the job may still be reading the same
        // picture.
        QCoreApplication::processEvents();
        // Rounds 2 and 5 close through releaseImage, the others through onCloseWidget. Both must
        // wait for the job, which holds a bare pointer to the picture.
        if (round % 3 == 2)
            widget.releaseImage();
        else
            widget.onCloseWidget();
        EXPECT_FALSE(widget.workers().isRunning());
    }
    EXPECT_EQ(measured.load(), 6);
}

TEST_F(AnalyseWidgetMeasureTest, WorkerResultsComeBackOnTheGuiThreadInOrderOfFinishing)
{
    ImageAnalyseWorkers workers;
    QThread* guiThread = QThread::currentThread();
    QList<int> results;
    bool resultsOnGuiThread = true;
    for (int job = 0; job < 3; ++job) {
        workers.run([job] { return job * 10; },
                    [&](int result) {
                        results.append(result);
                        resultsOnGuiThread = resultsOnGuiThread && QThread::currentThread() == guiThread;
                    });
    }
    bool doneCalled = false;
    workers.run([] {}, [&] { doneCalled = true; });
    // Blocks until the work has ended but does not run the event loop, so no result callback has
    // been called when it returns.
    workers.waitForAll();
    EXPECT_FALSE(workers.isRunning());
    EXPECT_TRUE(results.isEmpty()) << "results follow through the event loop";
    QCoreApplication::processEvents();
    // The three jobs may finish in any order, so only the set of results is fixed.
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results, (QList<int>{0, 10, 20}));
    EXPECT_TRUE(resultsOnGuiThread);
    EXPECT_TRUE(doneCalled);

    // The next job drops the delivered ones, whose last reference the runner holds.
    bool laterDone = false;
    workers.run([] {}, [&] { laterDone = true; });
    workers.waitForAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(laterDone);
}

TEST_F(AnalyseWidgetMeasureTest, AJobRunsUntilItsResultHasArrivedAndNoLonger)
{
    // A job whose work has ended but whose result is still on its way counts as running (a caller
    // waiting for the result must not stop early), and once done has run it no longer does, however
    // late its pool thread marks it finished (a click right after a result must not be ignored).
    ImageAnalyseWorkers workers;
    std::promise<void> workEnded;
    std::future<void> ended = workEnded.get_future();
    bool delivered = false;
    // Starts as true, so the check further down fails if the callback never wrote it.
    bool runningInDone = true;
    workers.run(
        [&workEnded] {
            workEnded.set_value();
            return 1;
        },
        [&](int) {
            delivered = true;
            runningInDone = workers.isRunning();
        });
    // Blocks the GUI thread without running its event loop: the work is certainly over, and its
    // result cannot have arrived yet.
    ended.wait();
    EXPECT_TRUE(workers.isRunning()) << "work ended, result not delivered yet";
    ASSERT_TRUE(QTest::qWaitFor([&delivered] { return delivered; }, 60000));
    EXPECT_FALSE(runningInDone);
    EXPECT_FALSE(workers.isRunning());
}

TEST_F(AnalyseWidgetMeasureTest, CallsAJobPostsRunOnTheGuiThreadInOrderBeforeItsResult)
{
    QThread* guiThread = QThread::currentThread();
    QStringList seen;
    bool onGuiThread = true;
    {
        ImageAnalyseWorkers workers;
        workers.run(
            [&workers, &seen, &onGuiThread, guiThread] {
                for (int step = 1; step <= 3; ++step) {
                    workers.post([&seen, &onGuiThread, guiThread, step] {
                        seen << QStringLiteral("step %1").arg(step);
                        onGuiThread = onGuiThread && QThread::currentThread() == guiThread;
                    });
                }
                return 7;
            },
            [&seen](int result) { seen << QStringLiteral("done %1").arg(result); });
        workers.waitForAll();
        EXPECT_TRUE(seen.isEmpty()) << "posted calls follow through the event loop";
        QCoreApplication::processEvents();
        EXPECT_EQ(seen, QStringList({"step 1", "step 2", "step 3", "done 7"}));
        EXPECT_TRUE(onGuiThread);

        // This call is still queued when the block ends and destroys the runner. seen must then
        // stay at its four entries, three steps and one result.
        workers.run([&workers, &seen] { workers.post([&seen] { seen << QStringLiteral("late"); }); }, [] {});
        workers.waitForAll();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 4) << "a call posted to a runner that is gone before it runs is dropped";
}

TEST_F(AnalyseWidgetMeasureTest, AJobCountsAsFinishedWhenItsResultArrives)
{
    // The signal of a posted call still queued can carry the job's result to the GUI thread while
    // the pool thread has not yet marked the job finished: done must see it finished all the same,
    // or a caller waiting for "not running" after the result waits for a signal that never comes.
    ImageAnalyseWorkers workers;
    int delivered = 0;
    int runningAtDone = 0;
    // The overlap depends on timing, so it is tried 200 times, with 20 posted calls a round to
    // give the result many chances to travel with an earlier signal.
    for (int round = 0; round < 200; ++round) {
        bool done = false;
        workers.run(
            [&workers] {
                for (int step = 0; step < 20; ++step)
                    workers.post([] {});
            },
            [&] {
                ++delivered;
                // Counted in the callback itself, the earliest moment at which a caller could ask
                // whether the job is still running.
                runningAtDone += workers.isRunning() ? 1 : 0;
                done = true;
            });
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    EXPECT_EQ(delivered, 200);
    EXPECT_EQ(runningAtDone, 0);
}

TEST_F(AnalyseWidgetMeasureTest, DestroyingTheWidgetWaitsForItsWorker)
{
    std::atomic<bool> released{false};
    std::atomic<bool> finished{false};
    bool doneCalled = false;
    // Held by pointer so that the test decides when destruction happens and can look at the flags
    // afterwards.
    auto widget = std::make_unique<ImageAnalyseWidget>();
    auto scratch = std::make_shared<std::vector<int>>(1000, 1);
    widget->workers().run(
        [&released, &finished, scratch] {
            // Holds the job until the widget is being destroyed and waits for it (at most 10 s,
            // so a widget that never waits fails the test instead of hanging it).
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!released.load() && std::chrono::steady_clock::now() < deadline)
                QThread::yieldCurrentThread();
            int sum = 0;
            for (int value : *scratch)
                sum += value;
            finished.store(true);
            return sum;
        },
        [&doneCalled](int) { doneCalled = true; });
    // Called as the destructor begins to wait, so the job is let go only then and is certain to be
    // unfinished when destruction starts. The hook is static and refers to a local flag, so it
    // must be emptied before the test returns.
    ImageAnalyseWorkers::setBeforeWaitHookForTesting([&released] { released.store(true); });

    widget.reset();

    ImageAnalyseWorkers::setBeforeWaitHookForTesting({});
    // The job sets this as its last step, so a destructor that returned without waiting could find
    // it still false.
    EXPECT_TRUE(finished.load());
    QCoreApplication::processEvents();
    EXPECT_FALSE(doneCalled) << "a result for a destroyed widget is dropped";
}
