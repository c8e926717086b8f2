#pragma once

#include "Common/ImageRecords.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <mutex>

// The program's receiver of the camera stream library's callbacks (RealTimeCallbacks.h). The
// callbacks run on the library's threads and only turn its records into Qt values and emit these
// signals; the live camera source receives them queued on the GUI thread. The object also keeps
// the camera's latest measurement parameters and the analysis objects the next screenshot
// carries. One per process, created on first use and kept until exit; any thread may call it.
class RealTimeFrame : public QObject {
    Q_OBJECT

public:
    // The camera's latest measurement parameters (units as the camera reports them).
    struct InfraredParams {
        int emissivity = 0;           // hundredths
        int distance = 0;             // tenths of a metre
        int reflectedTemperature = 0; // tenths of a degree Celsius
        int humidity = 0;             // percent
        int atmosphericTransmittance = -1;
        int opticalTransmittance = -1;
    };

    static RealTimeFrame* instance();

    // Stores the six values, then emits sglVideoInfraredParam with them.
    void setInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    InfraredParams infraredParams() const;

    // Replaces the objects of the next screenshot by copies stamped with the latest emissivity,
    // distance, humidity and reflected temperature, and emissivity type 0.
    void setAnalysers(const QVector<Analyser_T>& analysers);
    QVector<Analyser_T> getAnalysers() const;

signals:
    void sglRealTimeVideoState(int state);
    void sglRealTimeVideoFrame(QImage image);
    void sglVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    void sglVideoAttributeParam(QString pixel, int maxT, int minT);
    void sglUpdateTemerMatrix(QVariant matrix, int width, int height);
    // A screenshot file was completed.
    void sglWriteAnalysersToJPG(QString fileName);
    // The library could not complete a screenshot it had accepted.
    void sglScreenshotFailed(QString fileName);
    // The recording started with number recording ended by itself for cause (a LiveRecordEnd code).
    void sglRecordingEnded(int cause, quint64 recording);

private:
    RealTimeFrame() = default;

    // A standard mutex, whose locking ThreadSanitizer sees (QMutex locks out of its sight).
    mutable std::mutex m_mutex;
    InfraredParams m_params;
    QVector<Analyser_T> m_analysers;
};
