#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui {
class VideoAttribute;
}

// The video page's side panel: the live camera's device controls, the measurement parameters, the
// frame temperatures and the video's facts, one under the other in a scroll area under a title
// with a hide button. It only forwards: the page calls the setters with what the video sources
// report, and the panel relays the user's emissivity and distance entries, the device-control
// presses and its hide button as its own signals. Fixed width 244. GUI thread only.
class VideoAttribute : public QWidget {
    Q_OBJECT

public:
    explicit VideoAttribute(QWidget* parent = nullptr);
    ~VideoAttribute() override;

    // Empties every bar and leaves the emissivity and distance inputs disabled.
    void clearAttribute();
    // The device name goes to the device controls too; low and high are degrees Celsius.
    void setVideoAttributeParam(const QString& deviceName, const QString& fileSize, const QString& shootTime,
                                const QString& modifyTime, const QString& resolution, float low, float high);
    void setVideoAttributeParamWithoutRange(const QString& deviceName, const QString& fileSize,
                                            const QString& shootTime, const QString& modifyTime,
                                            const QString& resolution);
    void setDeviceControlVisible(bool visible);
    // Tenths of a metre, hundredths, percent, tenths of a degree, the two transmittances (-1 not set).
    void setVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    // Degrees Celsius.
    void setFrameMeasure(float max, float min, float avg, float centre);
    // Empties the frame's maximum, minimum, average and centre readings.
    void clearFrameMeasure();
    void setMeasureRange(float high, float low);
    void setEmissDistanceEnabled(bool enabled);
    void setFileInfoVisible(bool visible);
    void setMeasureRangeVisible(bool visible);
    // Passed on unchanged: the page gives the lowest temperature first.
    void setVideoTempRange(float first, float second);

signals:
    void sglClickHideButton();
    void sglVideoEmissChanged(int emiss);
    void sglVideoDistanceChanged(int distance);
    void sglDeviceSceneCompensate();
    void sglDeviceShutterCompensate();
    void sglDeviceAutoFucusStart();
    void sglDeviceAutoFucusStop();
    void sglDeviceNearFucusStart();
    void sglDeviceNearFucusStop();
    void sglDeviceFarFucusStart();
    void sglDeviceFarFucusStop();

private:
    void retranslateTitle();
    // The sources repeat their attributes and parameters with every frame: what the panel shows
    // already is not set (and laid out) again. Emptying the panel forgets it.
    bool isNewAttributes(const QStringList& attributes);

    std::unique_ptr<Ui::VideoAttribute> ui;
    QStringList m_shownAttributes;
    QVector<int> m_shownInfrared;
};
