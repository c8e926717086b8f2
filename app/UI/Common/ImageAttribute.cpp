#include "UI/Common/ImageAttribute.h"

#include "Common/ImageRecords.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/ImageParamBar.h"
#include "UI/Common/InfraredParamBar.h"
#include "UI/Common/MeasureParamBar.h"
#include "UI/Common/ThumbnailBar.h"
#include "ui_ImageAttribute.h"

#include <QDebug>
#include <QEvent>
#include <QScrollBar>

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

// The width the bars' rows are laid out for.
constexpr int kRowsWidth = 244;

} // namespace imageattribute

ImageAttribute::ImageAttribute(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ImageAttribute>())
{
    registerImageRecordMetaTypes();
    ui->setupUi(this);
    buildBars();
    retranslateTexts();
    initConnections();
}

ImageAttribute::~ImageAttribute() = default;

bool ImageAttribute::event(QEvent* event)
{
    // Polished once the page that holds the panel has set its form's width: the scroll bar of a
    // window too low for every row gets room of its own beside the rows, instead of covering their
    // right edge (units, values).
    if (event->type() == QEvent::Polish) {
        QScrollBar* bar = ui->attributeArea->verticalScrollBar();
        bar->ensurePolished();
        setFixedWidth(imageattribute::kRowsWidth + bar->sizeHint().width());
    }
    return QWidget::event(event);
}

void ImageAttribute::buildBars()
{
    // Made here, inside the scroll area: the form would fill the area's page before putting it into
    // the area, and that move styles every widget of the page a second time (the emissivity lists
    // laid out again among them).
    QWidget* page = ui->attributeWidget;
    m_thumbnailBar = new ThumbnailBar(page);
    m_thumbnailBar->setObjectName(QStringLiteral("thumbnailBar"));
    m_infraredParamBar = new InfraredParamBar(page);
    m_infraredParamBar->setObjectName(QStringLiteral("infraredParamBar"));
    m_measureParamBar = new MeasureParamBar(page);
    m_measureParamBar->setObjectName(QStringLiteral("measureParamBar"));
    m_imageParamBar = new ImageParamBar(page);
    m_imageParamBar->setObjectName(QStringLiteral("imageParamBar"));
    m_imageParamBar->setFrameShape(QFrame::StyledPanel);
    m_imageParamBar->setFrameShadow(QFrame::Raised);
    for (QWidget* bar : {static_cast<QWidget*>(m_thumbnailBar), static_cast<QWidget*>(m_infraredParamBar),
                         static_cast<QWidget*>(m_measureParamBar), static_cast<QWidget*>(m_imageParamBar)})
        ui->verticalLayout->addWidget(bar);
    ui->verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void ImageAttribute::retranslateTexts()
{
    ui->attributeTitleText->setText(translateKey("FILE_ATTRIBUTE_TITEL_IMAGE"));
    ui->btnRightHide->setAccessibleName(translateKey("PUBLIC_MODULE_APP_HIDE"));
    // Tab stops on the scrolled panel too, so the keys can scroll it.
    ui->attributeArea->setAccessibleName(ui->attributeTitleText->text());
}

void ImageAttribute::initConnections()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageAttribute::retranslateTexts);
    connect(ui->btnRightHide, &QPushButton::clicked, this, &ImageAttribute::sglClickHideButton);
    connect(m_thumbnailBar, &ThumbnailBar::sigImageClicked, this, &ImageAttribute::onImageClicked);
    connect(m_infraredParamBar, &InfraredParamBar::sglMeasureParamChange, this, &ImageAttribute::sglMeasureParamChange);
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
    // A picture given is shown as it is; without one the placeholder: the file is never read on
    // this thread.
    m_thumbnailBar->setImageName(path);
    m_thumbnailBar->setThumbnailImage(irImage ? *irImage : QImage());
    m_imageParamBar->setImageInfo(parameters, path);
    if (parameters.secondary.state == 2)
        m_infraredParamBar->setMeasureParamWithOverride(parameters.measure, parameters.secondary);
    else
        m_infraredParamBar->setMeasureParam(parameters.measure);
    m_measureParamBar->setMeasureRange(parameters.base.rangeMaximum, parameters.base.rangeMinimum);
    m_measureParamBar->setTemperature(temperatures);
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
    m_thumbnailBar->clearThumbnail();
    m_imageParamBar->clearImageInfo();
    m_infraredParamBar->clearParam();
    m_measureParamBar->clearTemperature();
}

void ImageAttribute::onSendImage(QString path)
{
    // The file is never read on this thread: its name, beside the placeholder.
    m_thumbnailBar->setImageName(path);
    m_thumbnailBar->setThumbnailImage(QImage());
}

void ImageAttribute::onSendImageThumbnail(QString path, QImage thumbnail)
{
    m_thumbnailBar->setImageName(path);
    m_thumbnailBar->setThumbnailImage(thumbnail);
}

void ImageAttribute::onImageClicked()
{
    emit sglImageClicked();
}

void ImageAttribute::setMeasureParamEditable(bool editable, bool transmissivityEditable)
{
    m_infraredParamBar->setParamEditable(editable, transmissivityEditable);
}

void ImageAttribute::setThumbnailIrImage(const QImage& image)
{
    m_thumbnailBar->setThumbnailImage(image);
}

void ImageAttribute::showSavedFile(const QString& path, const QImage& image)
{
    m_thumbnailBar->setImageName(path);
    if (!image.isNull())
        m_thumbnailBar->setThumbnailImage(image);
}

void ImageAttribute::setThumbnailVlImage(const QImage& image)
{
    m_thumbnailBar->setThumbnailImage(image);
}

void ImageAttribute::updateMeasureTemp(const QVariant& temp)
{
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    if (!imageattribute::takeRecord(temp, &temperatures)) {
        qWarning() << "temperatures of the wrong type:" << temp.typeName();
        m_measureParamBar->clearTemperature();
        return;
    }
    m_measureParamBar->setTemperature(temperatures);
}

void ImageAttribute::setFileFacts(const QString& path)
{
    m_thumbnailBar->setImageName(path);
    m_imageParamBar->setFileFacts(path);
}

void ImageAttribute::setImportantLevel(bool marked)
{
    m_imageParamBar->setImportantLevel(marked);
}
