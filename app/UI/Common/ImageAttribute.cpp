#include "UI/Common/ImageAttribute.h"

#include "Common/ImageRecords.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ui_ImageAttribute.h"

#include <QDebug>

namespace imageattribute {

// The record in value; false when the variant holds another type that Qt cannot convert.
template <typename Record> bool takeRecord(const QVariant& value, Record* record)
{
    if (value.userType() == qMetaTypeId<Record>()) {
        *record = value.value<Record>();
        return true;
    }
    QVariant converted = value;
    if (!converted.convert(qMetaTypeId<Record>()))
        return false;
    *record = converted.value<Record>();
    return true;
}

} // namespace imageattribute

ImageAttribute::ImageAttribute(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ImageAttribute>())
{
    registerImageRecordMetaTypes();
    ui->setupUi(this);
    retranslateTexts();
    initConnections();
}

ImageAttribute::~ImageAttribute() = default;

void ImageAttribute::retranslateTexts()
{
    ui->attributeTitleText->setText(translateKey("FILE_ATTRIBUTE_TITEL_IMAGE"));
    ui->btnRightHide->setAccessibleName(translateKey("PUBLIC_MODULE_APP_HIDE"));
}

void ImageAttribute::initConnections()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageAttribute::retranslateTexts);
    connect(ui->btnRightHide, &QPushButton::clicked, this, &ImageAttribute::sglClickHideButton);
    connect(ui->thumbnailBar, &ThumbnailBar::sigImageClicked, this, &ImageAttribute::onImageClicked);
    connect(ui->infraredParamBar, &InfraredParamBar::sglMeasureParamChange, this,
            &ImageAttribute::sglMeasureParamChange);
}

bool ImageAttribute::fill(const QVariant& param, const QVariant& temp, const QString& path, const QImage* irImage)
{
    IMAGE_PARAMETERS parameters;
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    if (!imageattribute::takeRecord(param, &parameters) || !imageattribute::takeRecord(temp, &temperatures)) {
        qWarning() << "picture records of the wrong type:" << param.typeName() << temp.typeName();
        onClearImageInfo();
        return false;
    }
    ui->thumbnailBar->setImagePath(path);
    if (irImage)
        ui->thumbnailBar->setThumbnailImage(*irImage);
    ui->imageParamBar->setImageInfo(parameters, path);
    if (parameters.secondary.state == 2)
        ui->infraredParamBar->setMeasureParamWithOverride(parameters.measure, parameters.secondary);
    else
        ui->infraredParamBar->setMeasureParam(parameters.measure);
    ui->measureParamBar->setMeasureRange(parameters.base.rangeMaximum, parameters.base.rangeMinimum);
    ui->measureParamBar->setTemperature(temperatures);
    return true;
}

void ImageAttribute::onImageItemClicked(QVariant param, QVariant temp, QString path)
{
    fill(param, temp, path, nullptr);
}

void ImageAttribute::onImageItemClickedWithIRImage(QVariant param, QVariant temp, QImage irImage, QString path)
{
    fill(param, temp, path, &irImage);
}

void ImageAttribute::onClearImageInfo()
{
    ui->thumbnailBar->clearThumbnail();
    ui->imageParamBar->clearImageInfo();
    ui->infraredParamBar->clearParam();
    ui->measureParamBar->clearTemperature();
}

void ImageAttribute::onSendImage(QString path)
{
    ui->thumbnailBar->setImagePath(path);
}

void ImageAttribute::onImageClicked()
{
    emit sglImageClicked();
}

void ImageAttribute::setMeasureParamEditable(bool editable, bool transmissivityEditable)
{
    ui->infraredParamBar->setParamEditable(editable, transmissivityEditable);
}

void ImageAttribute::setThumbnailIrImage(const QImage& image)
{
    ui->thumbnailBar->setThumbnailImage(image);
}

void ImageAttribute::setThumbnailVlImage(const QImage& image)
{
    ui->thumbnailBar->setThumbnailImage(image);
}

void ImageAttribute::updateMeasureTemp(const QVariant& temp)
{
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    if (!imageattribute::takeRecord(temp, &temperatures)) {
        qWarning() << "temperatures of the wrong type:" << temp.typeName();
        ui->measureParamBar->clearTemperature();
        return;
    }
    ui->measureParamBar->setTemperature(temperatures);
}

void ImageAttribute::setFileFacts(const QString& path)
{
    ui->thumbnailBar->setImageName(path);
    ui->imageParamBar->setFileFacts(path);
}

void ImageAttribute::setImportantLevel(bool marked)
{
    ui->imageParamBar->setImportantLevel(marked);
}
