// Screenshots of the live camera: the EXIF record and analysis-object records handed to the
// library, their release, and what the page is told.

#include "LiveSourceTestSupport.h"

#include "DeviceManage/RealTimeCallbacks.h"
#include "DeviceManage/RealTimeFrame.h"

#include <QRegularExpression>

#include <cstring>

namespace calorix::apptest {
namespace {

// Plays screenshots through the scripted camera and checks what is handed over at each callback
// code. The fixture opens a stream and stores one set of camera parameters; tests then request a
// screenshot from m_video and play the library's codes with runScreenshot. Code 2 fills in the
// header and the records, and a following 4 or -2 ends the shot as written or failed and releases
// them. The objects built here carry parameters unlike the camera's, so a record shows which side
// a value came from. Signals are counted after deliver() has run.
Analyser_T analyser(const QString& name, int pointCount)
{
    Analyser_T object;
    object.name = name;
    object.analyserType = 5;
    object.labelPosition = 2;
    object.emissivityPercent = 80;
    object.emissivityType = 3;
    object.distanceDecimetres = 99;
    object.humidityPercent = 10;
    object.reflectedTenths = -50;
    object.markerType = 1;
    object.maxTenths = 812;
    object.avgTenths = 505;
    object.minTenths = 201;
    object.alarmType = 3;
    object.alarmUpperTenths = 900;
    object.alarmAverageTenths = 500;
    object.alarmLowerTenths = 100;
    for (int index = 0; index < pointCount; ++index)
        object.points.append(QPoint(10 * index, 10 * index + 1));
    return object;
}

// The bound keeps the read inside the array even if a name fills it without a terminating zero.
std::string storedName(const FileAnalyserInfo& record)
{
    return std::string(record.name, strnlen(record.name, sizeof(record.name)));
}

class LiveScreenshotTest : public LiveSourceTest {
protected:
    void SetUp() override
    {
        // An ASSERT inside openConfirmed() returns only from that helper; the wrapper also ends
        // SetUp, so no measurement is sent on an unconfirmed stream.
        ASSERT_NO_FATAL_FAILURE(openConfirmed());
        // The camera's latest parameters, which every stored object carries.
        MeasureStreamCallBack record = measureRecord(4, 3);
        // These four differ both from measureRecord()'s defaults (95, 20, 50, 250) and from
        // analyser()'s values (80, 99, 10, -50), so neither can pass for the stored parameters.
        record.emissivityHundredths = 93;
        record.distanceDecimetres = 25;
        record.humidityPercent = 61;
        record.reflectedTemperatureTenths = 231;
        m_camera.sendMeasure(record, rampFrame(4, 3, 100));
        // The source takes in the record only when the camera's callbacks run, so this must come
        // before a test asks for a screenshot.
        deliver();
    }
};

TEST_F(LiveScreenshotTest, TheFillStepHandsOverTheHeaderAndOneRecordPerObject)
{
    struct Case {
        std::vector<int> pointCounts;
    };
    // The cases are no object, one object with one point, and three objects with 1, 2 and 5
    // points, which would expose points credited to the wrong record.
    for (const Case& test : {Case{{}}, Case{{1}}, Case{{1, 2, 5}}}) {
        SCOPED_TRACE(test.pointCounts.size());
        QVector<Analyser_T> objects;
        for (size_t index = 0; index < test.pointCounts.size(); ++index)
            objects.append(analyser(QStringLiteral("R%1").arg(index + 1), test.pointCounts[index]));
        ASSERT_TRUE(m_video->screenshot(QStringLiteral("/shots/IRI_1.jpg"), objects));
        const ScriptedLiveCamera::ScreenshotHandover handover = m_camera.runScreenshot({2, 4});

        ASSERT_TRUE(handover.hasHeader);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                        .match(QString::fromStdString(handover.dateTime))
                        .hasMatch())
            << handover.dateTime;
        EXPECT_EQ(handover.header.xResolution, 72);
        EXPECT_EQ(handover.header.yResolution, 72);
        EXPECT_EQ(handover.header.resolutionUnit, 2);
        EXPECT_EQ(handover.header.orientation, 0);
        EXPECT_EQ(static_cast<const char*>(handover.header.description), nullptr);
        EXPECT_EQ(static_cast<const char*>(handover.header.make), nullptr);
        EXPECT_EQ(static_cast<const char*>(handover.header.model), nullptr);
        EXPECT_EQ(static_cast<const char*>(handover.header.software), nullptr);
        EXPECT_EQ(handover.header.hasGps, 0);

        ASSERT_EQ(handover.count, static_cast<int>(objects.size()));
        EXPECT_EQ(handover.hasRecords, !objects.isEmpty()) << "no array for no objects";
        ASSERT_EQ(handover.records.size(), test.pointCounts.size());
        for (size_t index = 0; index < handover.records.size(); ++index) {
            const FileAnalyserInfo& record = handover.records[index];
            EXPECT_EQ(storedName(record), "R" + std::to_string(index + 1));
            EXPECT_EQ(record.type, 5);
            EXPECT_EQ(record.showType, 2);
            // The camera's values, not the object's own.
            EXPECT_EQ(record.emissivity, 93);
            // The object was given type 3, yet its record must hold 0.
            EXPECT_EQ(record.emissivityType, 0);
            EXPECT_EQ(record.distance, 25);
            EXPECT_EQ(record.humidity, 61);
            EXPECT_EQ(record.reflectedTemperature, 231);
            EXPECT_EQ(record.markType, 1);
            // The order is maximum, average, minimum; the limits below follow the same pattern
            // with upper, average, lower.
            EXPECT_EQ(std::vector<int32_t>(record.results, record.results + 3), (std::vector<int32_t>{812, 505, 201}));
            EXPECT_EQ(record.alarmType, 3);
            EXPECT_EQ(std::vector<int32_t>(record.alarmLimits, record.alarmLimits + 3),
                      (std::vector<int32_t>{900, 500, 100}));
            ASSERT_EQ(record.pointCount, test.pointCounts[index]);
            const std::vector<FilePoint>& points = handover.points[index];
            // Each point must take exactly 8 bytes, so the object with 5 points accounts for 40.
            EXPECT_EQ(points.size() * sizeof(FilePoint), size_t(test.pointCounts[index]) * 8);
            for (size_t point = 0; point < points.size(); ++point) {
                EXPECT_EQ(points[point].x, int(10 * point));
                EXPECT_EQ(points[point].y, int(10 * point + 1));
            }
        }
        // The closing code 4 must have released the header and the records, also when there were
        // no objects.
        EXPECT_TRUE(handover.isReleased);
    }
}

TEST_F(LiveScreenshotTest, NamesAreCutTo59BytesAtACharacterBoundary)
{
    const QString ascii(70, QLatin1Char('n'));
    // 58 single-byte characters, then six of two bytes: 70 bytes, and byte 59 is in the middle of one.
    const QString accented = QString(58, QLatin1Char('a')) + QString(6, QChar(0xE9));
    // 57 single bytes plus one character of two bytes make exactly 59, the longest name that is
    // kept whole.
    const QString exact = QString(57, QLatin1Char('b')) + QChar(0xE9);
    ASSERT_EQ(accented.toUtf8().size(), 70);
    ASSERT_TRUE(m_video->screenshot(QStringLiteral("/shots/x.jpg"),
                                    {analyser(ascii, 1), analyser(accented, 1), analyser(exact, 1), analyser({}, 1)}));
    // The names are written at code 2, so they can be checked although the shot then fails.
    const ScriptedLiveCamera::ScreenshotHandover handover = m_camera.runScreenshot({2, -2});
    ASSERT_EQ(handover.records.size(), 4u);
    EXPECT_EQ(storedName(handover.records[0]), std::string(59, 'n'));
    // The first accented character takes bytes 59 and 60, so a plain cut at 59 would leave half of
    // it; the whole character is dropped and 58 bytes remain.
    EXPECT_EQ(storedName(handover.records[1]), std::string(58, 'a'));
    EXPECT_EQ(storedName(handover.records[2]), exact.toUtf8().toStdString()) << "59 bytes fit whole";
    EXPECT_EQ(storedName(handover.records[3]), "");
    // Starting at the name's length also checks the terminating zero; the empty name must leave
    // the whole array zero.
    for (const FileAnalyserInfo& record : handover.records) {
        const size_t length = strnlen(record.name, sizeof(record.name));
        for (size_t index = length; index < sizeof(record.name); ++index)
            EXPECT_EQ(record.name[index], 0) << "zero-filled after the name";
    }
}

TEST_F(LiveScreenshotTest, ThePageLearnsTheCompletedOrFailedFileByItsPath)
{
    // The umlauts and the space show that the path survives the way to the library as UTF-8 and
    // back into the signal.
    const QString path = QStringLiteral("/tmp/Ölbilder Prüfstand/IRI_20240101_120000.jpg");
    QSignalSpy written(m_video.get(), &RealTimeVideo::sglWriteAnalysersToJPG);
    QSignalSpy failed(m_video.get(), &RealTimeVideo::sglScreenshotFailed);

    ASSERT_TRUE(m_video->screenshot(path, {analyser(QStringLiteral("P1"), 1)}));
    EXPECT_EQ(lastCall(m_camera, "slap").text, path.toUtf8().toStdString());
    m_camera.runScreenshot({2, 4});
    deliver();
    ASSERT_EQ(written.count(), 1);
    EXPECT_EQ(written.at(0).at(0).toString(), path);

    ASSERT_TRUE(m_video->screenshot(path, {}));
    // A failure after the fill must release just as a success does.
    EXPECT_TRUE(m_camera.runScreenshot({2, -2}).isReleased);
    deliver();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), path);

    // A raw stream that failed before the fill releases nothing and reports nothing; the
    // visual-only sequence is left to the library.
    for (const std::vector<int>& codes :
         {std::vector<int>{-2}, std::vector<int>{1, 3}, std::vector<int>{1, -1}, std::vector<int>{0}}) {
        ASSERT_TRUE(m_video->screenshot(path, {}));
        const ScriptedLiveCamera::ScreenshotHandover handover = m_camera.runScreenshot(codes);
        EXPECT_FALSE(handover.hasHeader);
        EXPECT_TRUE(handover.isReleased);
    }
    // Delivering after the loop lets any wrongly emitted signal arrive before the counts are
    // compared with those of the two earlier shots.
    deliver();
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(LiveScreenshotTest, RefusedRequestsAndAFillThatFindsItsArraySet)
{
    EXPECT_FALSE(m_video->screenshot(QString(), {}));
    // Zero counts as a refusal too, not as success.
    for (const int refusal : {-1, 0, -2, -3}) {
        m_camera.setResult("slap", refusal);
        EXPECT_FALSE(m_video->screenshot(QStringLiteral("/shots/x.png"), {})) << refusal;
    }
    // With the result no longer one of the refusals above, the next false must come from the
    // throw.
    m_camera.setResult("slap", 1);
    m_camera.setThrowing("slap", true);
    EXPECT_FALSE(m_video->screenshot(QStringLiteral("/shots/x.jpg"), {}));

    // The fill leaves an array that is already there as it is.
    RealTimeFrame::instance()->setAnalysers({analyser(QStringLiteral("L1"), 2)});
    FileAnalyserInfo existing{};
    void* analysers = &existing;
    // One object is waiting, so a fill would set the count to 1; the 9 shows that it was left
    // alone.
    int count = 9;
    void* header = nullptr;
    EXPECT_EQ(realTimeScreenshotCallback(2, "/shots/x.jpg", &analysers, &count, &header), 0);
    EXPECT_EQ(analysers, &existing);
    EXPECT_EQ(count, 9);
    ASSERT_NE(header, nullptr) << "the header is still made";
    // Release only what the callback made.
    analysers = nullptr;
    // The record above is a local variable, so the releasing call must see neither its address nor
    // its count.
    count = 0;
    EXPECT_EQ(realTimeScreenshotCallback(-2, "/shots/x.jpg", &analysers, &count, &header), 0);
    EXPECT_EQ(header, nullptr);
    // Release must also accept a call in which every pointer is null.
    EXPECT_EQ(realTimeScreenshotCallback(-2, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(LiveScreenshotTest, ManyRoundsLeaveNothingAllocated)
{
    // Under the leak sanitizer a missed free shows at exit.
    const QVector<Analyser_T> objects = {analyser(QStringLiteral("R1"), 5), analyser(QStringLiteral("L1"), 2)};
    // Even rounds end with 4 and odd ones with -2, so each way of releasing runs 100 times.
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(m_video->screenshot(QStringLiteral("/shots/r.jpg"), objects));
        ASSERT_TRUE(m_camera.runScreenshot({2, round % 2 == 0 ? 4 : -2}).isReleased);
    }
}

} // namespace
} // namespace calorix::apptest
