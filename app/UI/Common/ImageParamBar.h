#pragma once

#include "Common/ImageRecords.h"

#include <QDateTime>
#include <QFrame>
#include <QString>

#include <memory>

namespace Ui {
class ImageParamBar;
}

// The foldable list of a picture's facts in the attribute panel: device type, serial number, lens,
// measuring range, measure area, infrared and visible resolution, file size, shooting and
// modification time, and the mark indicator. In video mode (the video panel) it describes the video
// or camera with fewer rows and another title. It only displays; texts from files are shown as
// plain text. The lens and measure-area values stay empty. GUI thread only.
class ImageParamBar : public QFrame {
    Q_OBJECT

public:
    explicit ImageParamBar(QWidget* parent = nullptr);
    ~ImageParamBar() override;

    // Fills the rows from the record and the file at path (setFileFacts). A picture without a
    // visible-light picture (no width or height) leaves the visible resolution empty.
    void setImageInfo(const IMAGE_PARAMETERS& params, const QString& path);
    // The file size and modification time of the file at path, as it is now (after a save): asked
    // in the room of users' files, so the rows fill when its disk answers (0KB and no time for a
    // missing file) and stay empty when it does not. An answer about a file no longer shown (a
    // later call, a clear or the video rows came first) is dropped.
    void setFileFacts(const QString& path);
    // Empties the values, shows the picture as not marked and forgets the measuring range.
    void clearImageInfo();
    void setImportantLevel(bool marked);
    // On: hides the mark, serial number, lens, measure-area and visible-resolution rows and shows
    // the video title; off: only the image title comes back.
    void setVideoMode(bool on);
    // The video rows as given (the device type as for pictures) and the measuring range (Celsius).
    void setVideoInfoWithRange(const QString& deviceType, const QString& fileSize, const QString& shootTime,
                               const QString& modifyTime, const QString& irResolution, float lowT, float highT);
    // The same without the range; the device type never from edition 16's own table.
    void setVideoInfo(const QString& deviceType, const QString& fileSize, const QString& shootTime,
                      const QString& modifyTime, const QString& irResolution);
    // Stores and shows the measuring range (degrees Celsius) with the stored unit settings read afresh;
    // a range outside -40.0 .. 2000.0 degrees or whose low end is not below its high end shows empty.
    void setMeasureTempRange(float lowT, float highT);
    // In video mode only: shows or hides the measuring-range row.
    void setMeasureRangeVisible(bool visible);
    // The file size, shooting and modification time rows.
    void setFileInfoVisible(bool visible);

public slots:
    void onUpdateTemperUnit(int index);
    // Stores the precision; the range row shows it at its next rewrite.
    void onUpdatePrecisionUnit(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class DeviceTable { WithEditionSixteen, WithoutEditionSixteen };

    void retranslateTexts();
    // Sizes each title to its text within what its row's value leaves.
    void fitTitles();
    void showDeviceType(const QString& modelString, DeviceTable table);
    void showVideoTexts(const QString& fileSize, const QString& shootTime, const QString& modifyTime,
                        const QString& irResolution);
    void readUnitSettings();
    void applyTemperatureUnit(int unit);
    // The rows of file facts (size in bytes, modification time; invalid: none).
    void showFileFacts(qint64 size, const QDateTime& lastModified);

    std::unique_ptr<Ui::ImageParamBar> ui;
    bool m_expanded = true;
    bool m_videoMode = false;
    int m_tempUnit = 0;
    int m_precision = 0;
    QString m_unitText;
    // No range until a picture or video gives one.
    bool m_hasRange = false;
    float m_rangeLow = 0.0f;
    float m_rangeHigh = 0.0f;
    // Counts the questions about file facts, so an answer that comes after another question is dropped.
    quint64 m_factsAsked = 0;
};
