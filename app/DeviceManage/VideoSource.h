#pragma once

#include "Common/ImageRecords.h"

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVector>

#include <functional>

class CameraControl;
class VideoSourceSettings;

// What the video page shows and plays: a live camera or a recorded video, one object per kind, the
// page talking to the one it picked. Every source reports through the signals below (a kind sends
// only those it has) and takes the commands below; a command a kind does not have does nothing and
// a question it does not have answers "no".
//
// Threads: the commands and questions on the GUI thread unless a source says otherwise; close also
// on a worker thread. Signals may come from the source's own threads.
class VideoSource : public QObject {
    Q_OBJECT

public:
    // Play state: 0 stopped, 1 playing, 2 paused, 3 finished.
    enum PlayState { PlayStopped = 0, PlayPlaying = 1, PlayPaused = 2, PlayFinished = 3 };

    // What the page offers for the source, asked instead of its kind.
    struct Features {
        // A camera: its commands, recording, the connect clock, its own screenshots and attributes.
        bool isCamera = false;
        // Frames with temperatures: measuring, objects, screenshots and curves.
        bool hasTemperatures = false;
        // A radiometric file: the palette, emissivity and distance are the user's, its file shown.
        bool hasFileSettings = false;
        // A plain video that closes itself at its end.
        bool closesAtEnd = false;
        // After the user's stop the page takes in the reports still queued before it clears (the
        // infrared player, whose library reports from its own threads until the close).
        bool sendsQueuedReports = false;
    };

    explicit VideoSource(QObject* parent = nullptr);
    ~VideoSource() override;

    virtual Features features() const = 0;
    // Opens target (the camera's address, a file's path): true when it opened or connects; a
    // camera confirms later (sglVideoConnectedState). May run on a worker thread.
    virtual bool open(const QString& target) = 0;
    // Ends whatever the source has open (for the next source or the page's end); nothing when nothing
    // is. May run on a worker thread.
    virtual void close() = 0;
    // Stops what the source runs on its own before the page turns to another source (the camera's
    // measuring, reconnecting and recording); GUI thread.
    virtual void stopFeed() {}
    // New frames keep coming: the camera is open, or the video plays.
    virtual bool isRunning() const { return playState() == PlayPlaying; }

    // Playback. Positions are the player bar's slider values.
    virtual int playState() const { return PlayStopped; }
    virtual void play() {}
    virtual void pause() {}
    virtual void previousFrame() {}
    virtual void nextFrame() {}
    virtual void seekToPosition(qint64 position) { Q_UNUSED(position) }
    virtual void seekToSecond(qint64 seconds) { Q_UNUSED(seconds) }
    virtual void setSpeed(float rate) { Q_UNUSED(rate) }
    // The slider's last position, the video's length, and the play time at a position (reportedUs: the
    // time sglCurrentPlayPosition told last, -1 when none).
    virtual qint64 lastPosition() const { return 0; }
    virtual QTime totalTime() const { return QTime(0, 0); }
    virtual QTime playTime(qint64 position, qint64 reportedUs) const;

    // The display and measurement settings; null when the source has none (the camera keeps its own).
    virtual VideoSourceSettings* settings() { return nullptr; }
    void setAutoMapping(bool automatic);
    // The manual range in degrees Celsius, chosen by the user.
    void setManualMapping(float low, float high);
    void setUseCustomPalette(bool useCustom);
    // The palette within the device's family; -1 follows the video's own.
    void setPaletteIndex(int index);
    // Hundredths and tenths of a metre.
    void setEmissivity(int emissivity);
    void setDistance(int distance);

    // Writes a radiometric picture of the current frame with the objects at path: the camera writes
    // its own, a recorded video the page's canvas picture (written at path before) and canvasPicture.
    virtual bool writeScreenshot(const QString& path, const QImage& canvasPicture,
                                 const QVector<Analyser_T>& analysers);

    // The camera's commands; null for a source that is no camera.
    virtual CameraControl* camera() { return nullptr; }

    // The question a file's open asks while it runs, also while one of its reads is blocked in the
    // kernel (a failing disk, a dead share): true gives the open up and open() answers false. Set
    // once, before any open; the sources whose libraries can give an open up ask it, the others
    // open to their end. Asked on the opening thread.
    void setOpenGiveUp(std::function<bool()> givesUp) { m_openGivesUp = std::move(givesUp); }
    // Whether the last open failed because the file stopped answering for the stall limit (a
    // failing disk, a dead share). Asked on the opening thread after open().
    virtual bool hasOpenStalled() const { return false; }

protected:
    bool isOpenGivenUp() const { return m_openGivesUp && m_openGivesUp(); }
    const std::function<bool()>& openGiveUp() const { return m_openGivesUp; }

signals:
    // The picture to show.
    void sglRecordVideoFrame(QImage image);
    void sglUpdateMouseMeasure(float temper);
    // The frame shown has no values: nothing measured may stay shown.
    void sglFrameWithoutValues();
    void sglUpdateFrameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT);
    void sglUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP, float avgT,
                                 QDateTime time);
    void sglVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    // name, capture time, "width*height", the measuring range in tenths of a degree Celsius.
    void sglVideoAttributeParam(QString name, QString time, QString pixel, int maxT, int minT);
    void sglVideoAttributeParamWithoutRange(QString name, QString time, QString pixel);
    // The frame's measuring range in tenths of a degree Celsius.
    void sglVideoTempRange(int maxT, int minT);
    void sglVideoPaletteInfo(int type, int index);
    // The range of the picture shown, degrees Celsius; NaN for both when it has none (the scale
    // then shows none rather than a value that is no temperature).
    void sglUpdateAutoMapping(float lowT, float highT);
    // Whether the video's own mapping is automatic.
    void sglUpdateMappingType(bool type);

    // Playback: opened, failed, stopped, at its end; the slider position of the picture shown and,
    // just before it, the picture's time in microseconds where the position is too coarse for it.
    void sglRecordPlayOpened();
    void sglRecordPlayError();
    void sglRecordPlayStoped();
    void sglRecordPlayFinish();
    // The file stopped answering while it played (a read ended at the stall limit): playback is
    // paused at the last frame shown, and no later frame can be read.
    void sglRecordPlayStalled();
    // The file opened but none of its frames can be shown (a recording cut after its header): it
    // is as unreadable as one refused at the open.
    void sglRecordUnreadable();
    void sglCurrentPlayPosition(qint64 positionUs);
    void sglCurrentFrameID(int frameID);
    // The source's thread ended: nothing measured stays current.
    void sglResetMeasureBar();

    // The camera: the connection confirmed or lost, reconnecting given up, a screenshot written (to
    // complete with the objects) or failed.
    void sglVideoConnectedState(bool state);
    void sglVideoReconnectFailed();
    void sglWriteAnalysersToJPG(QString fileName);
    void sglScreenshotFailed(QString fileName);
    // The recording ended by itself (a CameraControl::RecordingEnd): it records no more, and its
    // files are finished in the room.
    void sglRecordingEnded(int end);

public slots:
    // The picture pixel under the mouse and the analysis areas by object id.
    virtual void onUpdateMousePosition(QPoint pos) = 0;
    virtual void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) = 0;
    // The manual range from the ruler; it does not count as the user's choice of mapping.
    void onUpdateManualMapping(float lowT, float highT);

private:
    std::function<bool()> m_openGivesUp;
};
