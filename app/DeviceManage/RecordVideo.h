#pragma once

#include "Common/ImageRecords.h"
#include "DeviceManage/PassThread.h"
#include "DeviceManage/RecordPlaybackLibrary.h"
#include "DeviceManage/RecordedFilePlayer.h"
#include "DeviceManage/VideoFramePass.h"
#include "DeviceManage/VideoSourceSettings.h"

#include "calorix/common/SteadyClock.h"

#include <QImage>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QVector>

#include <vector>

// The player of raw infrared records (".irov" files beginning with "OVIR"), one per video page,
// through the measurement file library's replay, with temperatures, palette and mapping.
//
// Records play on a thread of the player, a frame 10 ms before its time (which the 10 ms wake-ups
// would otherwise add). While a record is paused or finished its thread shows palette, mapping,
// parameter, area and mouse changes at once, but renders and measures an unchanged frame only once.
// A file the library refuses does not open (false, no signal). closeVideo ends the thread from any
// thread.
class RecordVideo : public RecordedFilePlayer {
    Q_OBJECT

public:
    // The files it plays: the infrared videos' suffix, whose player tries them first and refuses
    // raw records.
    static OpenableFileKind fileKind();

    // The library itself, on the system clock.
    explicit RecordVideo(QObject* parent = nullptr);
    // Another library and clock (tests); both must outlive the player.
    RecordVideo(RecordPlaybackLibrary& library, calorix::SteadyClock& clock, QObject* parent = nullptr);
    ~RecordVideo() override;

    Features features() const override;

    // Paused -> playing; a finished record plays on from its current frame, or from frame 0 when it
    // stands at its end.
    void play() override;
    // Playing -> paused.
    void pause() override;
    // One frame back or forward while paused or finished.
    void previousFrame() override;
    void nextFrame() override;
    // While a record plays or is paused or finished: index 0 .. frame count (at the frame count it
    // finishes on its next pass); seconds from the start, up to the length.
    void seekToFrame(qint64 index);
    void seekToPosition(qint64 position) override { seekToFrame(position); }
    void seekToSecond(qint64 seconds) override;

    // Palette, mapping, emissivity and distance; the emissivity and distance count for the
    // temperatures from the next pass on.
    VideoSourceSettings* settings() override { return &m_settings; }

    // Makes the JPEG the page wrote at path (its extension "jpg") a radiometric picture of the
    // current record frame with the palette, mapping, emissivity and the objects: true when the
    // library wrote it. False for an empty path, without a record, or when the library refuses.
    bool screenshot(const QString& path, const QVector<Analyser_T>& analysers);
    bool writeScreenshot(const QString& path, const QImage& canvasPicture,
                         const QVector<Analyser_T>& analysers) override;

    // One pass of the record thread. It runs on its own; benchmarks call it while the thread waits.
    void processIROVVideo();

    // The file's disk stopped answering while the record opened: no other player need try it.
    bool hasOpenStalled() const override { return m_hasOpenStalled.load(); }

public slots:
    // The record thread's body.
    void onProcessIROVVideo();
    void onUpdateMousePosition(QPoint pos) override;
    void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) override;

private:
    // What a record pass renders and measures with: the frame size and the settings.
    struct RecordView {
        int width = 0;
        int height = 0;
        VideoSourceSettings::Values settings;
    };

    // Asked by the library while a read of the record waits for the disk: the open is given up, or
    // the record closes.
    static int recordReadGivenUpCallback(void* user);
    bool openFile(const QString& path, std::vector<Emission>& emissions) override;
    void closeFile() override;
    void startPlayback() override;
    void readRecordHeader(std::vector<Emission>& emissions);

    void renderIROVFrame(const RecordView& view, qint64 frame);
    void measureIROVFrame(const RecordView& view, int changes);

    RecordPlaybackLibrary& m_library;
    std::atomic<bool> m_isOpening{false};
    std::atomic<bool> m_isClosing{false};
    std::atomic<bool> m_hasOpenStalled{false};

    // The record thread; declared after everything its passes use.
    PassThread m_recordThread;
    // The frame the library holds loaded; only the record thread (or a caller of processIROVVideo
    // while it waits) reads and writes it.
    qint64 m_loadedFrame = -1;

    VideoFramePass m_pass;
    VideoSourceSettings m_settings{m_pass};
};
