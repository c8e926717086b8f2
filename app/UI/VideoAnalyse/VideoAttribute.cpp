/*
 * Fills the side panel's bars from the values the setters receive, and relays the bars' signals
 * outward through signal-to-signal connections made once in the constructor. Two remembered lists,
 * one for the file's facts and one for the infrared parameters, let a repeated report return
 * before it touches a widget. Whatever changes or empties those bars by another way has to clear
 * the matching list too, or the next equal report would be dropped. Frame temperatures have no
 * such list and go through on each call.
 */
#include "UI/VideoAnalyse/VideoAttribute.h"

#include "Common/ImageRecords.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ui_VideoAttribute.h"

VideoAttribute::VideoAttribute(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::VideoAttribute>())
{
    ui->setupUi(this);
    ui->imageParamBar->setVideoMode(true);
    ui->infraredParamBar->hideEmissivityType();
    ui->measureParamBar->hideCenterTemperature();
    // The language signal only reports later changes, so the first texts are set here.
    retranslateTitle();

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &VideoAttribute::retranslateTitle);
    connect(ui->btnRightHide, &QPushButton::clicked, this, &VideoAttribute::sglClickHideButton);
    connect(ui->infraredParamBar, &InfraredParamBar::sglVideoEmissChanged, this, &VideoAttribute::sglVideoEmissChanged);
    connect(ui->infraredParamBar, &InfraredParamBar::sglVideoDistanceChanged, this,
            &VideoAttribute::sglVideoDistanceChanged);
    DeviceControlBar* controls = ui->deviceControlBar;
    connect(controls, &DeviceControlBar::sglDeviceSceneCompensate, this, &VideoAttribute::sglDeviceSceneCompensate);
    connect(controls, &DeviceControlBar::sglDeviceShutterCompensate, this, &VideoAttribute::sglDeviceShutterCompensate);
    connect(controls, &DeviceControlBar::sglDeviceAutoFucusStart, this, &VideoAttribute::sglDeviceAutoFucusStart);
    connect(controls, &DeviceControlBar::sglDeviceAutoFucusStop, this, &VideoAttribute::sglDeviceAutoFucusStop);
    connect(controls, &DeviceControlBar::sglDeviceNearFucusStart, this, &VideoAttribute::sglDeviceNearFucusStart);
    connect(controls, &DeviceControlBar::sglDeviceNearFucusStop, this, &VideoAttribute::sglDeviceNearFucusStop);
    connect(controls, &DeviceControlBar::sglDeviceFarFucusStart, this, &VideoAttribute::sglDeviceFarFucusStart);
    connect(controls, &DeviceControlBar::sglDeviceFarFucusStop, this, &VideoAttribute::sglDeviceFarFucusStop);
}

// Defined here, where ui_VideoAttribute.h makes the type complete: the header only declares it,
// and unique_ptr cannot delete an incomplete type.
VideoAttribute::~VideoAttribute() = default;

void VideoAttribute::retranslateTitle()
{
    ui->attributeTitleText->setText(translateKey("FILE_ATTRIBUTE_TITEL_VIDEO"));
    ui->btnRightHide->setAccessibleName(translateKey("PUBLIC_MODULE_APP_HIDE"));
    ui->btnRightHide->setToolTip(translateKey("PUBLIC_MODULE_APP_HIDE"));
}

void VideoAttribute::clearAttribute()
{
    // Both lists go together with the bars' contents. Otherwise, reopening the same file would
    // bring equal values, the setters would return early and the panel would stay blank.
    m_shownAttributes.clear();
    m_shownInfrared.clear();
    ui->infraredParamBar->clearParam();
    ui->measureParamBar->clearTemperature();
    ui->imageParamBar->clearImageInfo();
    ui->infraredParamBar->setEmissDistanceEnabled(false);
}

void VideoAttribute::setVideoAttributeParam(const QString& deviceName, const QString& fileSize,
                                            const QString& shootTime, const QString& modifyTime,
                                            const QString& resolution, float low, float high)
{
    // The limits are compared as text with six significant digits, so 20.00001 and 20.00002 both
    // read "20" and count as unchanged. With the range the list has seven entries and without it
    // five, so a switch between the two setters counts as new.
    if (!isNewAttributes(
            {deviceName, fileSize, shootTime, modifyTime, resolution, QString::number(low), QString::number(high)}))
        return;
    ui->deviceControlBar->setDeviceName(deviceName);
    ui->imageParamBar->setVideoInfoWithRange(deviceName, fileSize, shootTime, modifyTime, resolution, low, high);
}

void VideoAttribute::setVideoAttributeParamWithoutRange(const QString& deviceName, const QString& fileSize,
                                                        const QString& shootTime, const QString& modifyTime,
                                                        const QString& resolution)
{
    if (!isNewAttributes({deviceName, fileSize, shootTime, modifyTime, resolution}))
        return;
    ui->deviceControlBar->setDeviceName(deviceName);
    ui->imageParamBar->setVideoInfo(deviceName, fileSize, shootTime, modifyTime, resolution);
}

void VideoAttribute::setDeviceControlVisible(bool visible)
{
    ui->deviceControlBar->setVisible(visible);
}

void VideoAttribute::setVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric,
                                           int optical)
{
    const QVector<int> values{distance, emiss, humidity, reflectT, atmospheric, optical};
    // One differing value is enough to set the whole bar again: after 10, 95 a report of 10, 96
    // passes, while a second 10, 96 stops here.
    if (values == m_shownInfrared)
        return;
    m_shownInfrared = values;
    IMAGE_MEASURE_PARAM param;
    param.distanceDecimetres = distance;
    param.emissivityPercent = emiss;
    // The caller supplies neither an emissivity type nor an ambient temperature, so both are fixed
    // at 0; the type's row is hidden in the constructor.
    param.emissivityType = 0;
    param.ambientTenths = 0;
    param.humidityPercent = humidity;
    param.reflectedTenths = reflectT;
    param.atmosphericTransmittance = atmospheric;
    param.opticalTransmittance = optical;
    ui->infraredParamBar->setMeasureParam(param);
}

void VideoAttribute::setFrameMeasure(float max, float min, float avg, float centre)
{
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    temperatures.maxTemperature = max;
    temperatures.minTemperature = min;
    temperatures.avgTemperature = avg;
    temperatures.centerTemperature = centre;
    ui->measureParamBar->setTemperature(temperatures);
}

// Only the readings go. The remembered lists stay, as they do not cover temperatures, so the next
// unchanged attributes are still skipped.
void VideoAttribute::clearFrameMeasure()
{
    ui->measureParamBar->clearTemperature();
}

// Takes the high limit first and goes to the measurement bar, unlike setVideoTempRange, which
// takes the low one first and goes to the file facts.
void VideoAttribute::setMeasureRange(float high, float low)
{
    ui->measureParamBar->setMeasureRange(high, low);
}

void VideoAttribute::setEmissDistanceEnabled(bool enabled)
{
    ui->infraredParamBar->setEmissDistanceEnabled(enabled);
}

void VideoAttribute::setFileInfoVisible(bool visible)
{
    ui->imageParamBar->setFileInfoVisible(visible);
}

void VideoAttribute::setMeasureRangeVisible(bool visible)
{
    ui->imageParamBar->setMeasureRangeVisible(visible);
}

void VideoAttribute::setVideoTempRange(float first, float second)
{
    // The range row is the attributes' too: the next attributes are shown again.
    m_shownAttributes.clear();
    ui->imageParamBar->setMeasureTempRange(first, second);
}

// Records the list as shown before the caller has set it, so a caller that gets true must go on to
// fill the bars.
bool VideoAttribute::isNewAttributes(const QStringList& attributes)
{
    if (attributes == m_shownAttributes)
        return false;
    m_shownAttributes = attributes;
    return true;
}
