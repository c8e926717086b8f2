#pragma once

#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class ImageParamBar;
class InfraredParamBar;
class MeasureParamBar;
class ThumbnailBar;

namespace Ui {
class ImageAttribute;
}

// The right-hand side panel that describes one picture: a title with a hide button and, in a
// scroll area, the thumbnail, the measurement parameters, the temperatures and the picture facts.
// It takes a picture's records as QVariants (IMAGE_PARAMETERS and IMAGE_MEASURE_TEMP_PARAM) and
// passes the parameter bar's edits on as sglMeasureParamChange. Records of the wrong type clear the
// panel (and are logged) instead of showing zeros as measured data. Fixed width 244. GUI thread only.
class ImageAttribute : public QWidget {
    Q_OBJECT

public:
    explicit ImageAttribute(QWidget* parent = nullptr);
    ~ImageAttribute() override;

    void setMeasureParamEditable(bool editable, bool transmissivityEditable);
    void setThumbnailIrImage(const QImage& image);
    // After a save: the thumbnail's name follows path, its picture follows image unless image is null.
    void showSavedFile(const QString& path, const QImage& image);
    void setThumbnailVlImage(const QImage& image);
    // The temperature bar shows the IMAGE_MEASURE_TEMP_PARAM in temp; another type empties it.
    void updateMeasureTemp(const QVariant& temp);
    void setImportantLevel(bool marked);
    // The shown picture's file was written (in place or under a new name at path): its name, size
    // and modification time as they are now; everything else stays.
    void setFileFacts(const QString& path);

signals:
    void sglClickHideButton();
    void sglImageClicked();
    void sglMeasureParamChange(QVariant param);

public slots:
    // Fills every bar: the file's name beside the placeholder (no file is read here), facts,
    // parameters (the secondary ones in force when their state is 2), measuring range and
    // temperatures.
    void onImageItemClicked(QVariant param, QVariant temp, QString path);
    // The same with irImage as the thumbnail.
    void onImageItemClickedWithIRImage(QVariant param, QVariant temp, QImage irImage, QString path);
    void onClearImageInfo();
    // Only the name, beside the placeholder (no file is read here).
    void onSendImage(QString path);
    // The same with the thumbnail made already (the file is not read here); a null one shows the
    // placeholder.
    void onSendImageThumbnail(QString path, QImage thumbnail);
    void onImageClicked();

protected:
    bool event(QEvent* event) override;

private:
    void buildBars();
    void initConnections();
    void retranslateTexts();
    bool fill(const QVariant& param, const QVariant& temp, const QString& path, const QImage* irImage);

    std::unique_ptr<Ui::ImageAttribute> ui;
    ThumbnailBar* m_thumbnailBar = nullptr;
    InfraredParamBar* m_infraredParamBar = nullptr;
    MeasureParamBar* m_measureParamBar = nullptr;
    ImageParamBar* m_imageParamBar = nullptr;
};
