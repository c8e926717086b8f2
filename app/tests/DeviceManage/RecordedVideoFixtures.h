#pragma once

// The recorded videos of the record player's and the infrared video player's tests, made at test
// time by the project's writers, and the sources' signals relayed onto the test's thread.

#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"

#include "calorix/testsupport/TempDir.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::apptest {

// An MP4 of H.264 pictures only (a key picture every fourth).
std::string writePlainMp4(const testsupport::TempDir& dir, const std::string& name, int frames = 10, int width = 64,
                          int height = 48, int frameRate = 25);

// An infrared MP4 of the newest camera line (160 x 64 pictures and raw frames, model "QTN-02"
// with its parameter rows and calibration), written by the recorder; withInfrared false leaves the
// raw stream out (a video-only file).
std::string writeInfraredMp4(const testsupport::TempDir& dir, const std::string& name, int frames,
                             bool withInfrared = true);

// A raw record written by the measurement file library's own writer.
struct RawRecordRecipe {
    int width = 32;
    int height = 24;
    int frames = 10;
    int frameRate = 25;
    std::string model = "QXa-01";
    int paletteIndex = 3;
    int rangeUpperTenths = 1500;
    int rangeLowerTenths = -200;
    int emissivity = 95;
    int distance = 20;
    int humidity = 70;
    int reflectedTenths = 200;
};
std::string writeRawRecord(const testsupport::TempDir& dir, const std::string& name,
                           const RawRecordRecipe& recipe = {});
// Frame index's raw values: a slope with a warm spot that moves from frame to frame.
std::vector<int16_t> rawRecordFrame(int width, int height, int index);

// The signals of a source, emitted again on the thread of this object (queued), so a QSignalSpy
// on the relay sees them there whatever thread the source emitted them on.
class PlaybackRelay : public QObject {
    Q_OBJECT

public:
    explicit PlaybackRelay(RecordVideo& video);
    explicit PlaybackRelay(VideoPlayer& player);

signals:
    void frame(QImage image);
    void frameId(int frameId);
    void opened();
    void error();
    void stopped();
    void finished();
    void measureBarReset();
    void autoMapping(float low, float high);
    void frameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT);
    void analyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP, float avgT, QDateTime time);
    void mouseMeasure(float temper);
    void infraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    void tempRange(int maxT, int minT);
};

// An object as the view hands it over: id -> AnalyseParam of that kind and those points.
QVariant areaValue(int kind, const QList<QPoint>& points);

} // namespace calorix::apptest
