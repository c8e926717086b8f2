#include "UI/FileManage/ImageItem.h"

#include "ui_ImageItem.h"

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"

#include <QBuffer>
#include <QCursor>
#include <QImageReader>
#include <QTimerEvent>

ImageItem::ImageItem(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::ImageItem>())
{
    ui->setupUi(this);
    ui->btn_Delete->hide();
    ui->btn_Delete->raise();
    connect(ui->btn_Delete, &QPushButton::clicked, this, &ImageItem::onDeleteButtonClicked);
    m_hoverTimer = startTimer(100, Qt::CoarseTimer);
}

ImageItem::~ImageItem() = default;

void ImageItem::setImage(const QString& imageId)
{
    m_imageId = imageId;
    m_picture = ImageManagement::instance()->findImage(imageId);
    if (!m_picture) {
        ui->lab_Image->clear();
        return;
    }
    // Read scaled: only the slot's size is ever shown. From what the room read, when it read the
    // picture: the user's disk may no longer answer.
    const std::shared_ptr<const PictureSnapshot> snapshot = m_picture->fileSnapshot();
    QBuffer bytes;
    if (snapshot != nullptr) {
        bytes.setData(snapshot->bytes());
        bytes.open(QIODevice::ReadOnly);
    }
    QImageReader reader;
    if (snapshot != nullptr)
        reader.setDevice(&bytes);
    else
        reader.setFileName(m_picture->getFilePath());
    const QSize full = reader.size();
    if (full.isValid() && full.height() > 66)
        reader.setScaledSize(QSize(qMax(1, full.width() * 66 / full.height()), 66));
    const QImage picture = reader.read();
    ui->lab_Image->setPixmap(
        picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.scaledToHeight(66, Qt::SmoothTransformation)));
}

void ImageItem::clearImage()
{
    m_imageId.clear();
    m_picture = nullptr;
    ui->lab_Image->clear();
}

void ImageItem::onDeleteButtonClicked()
{
    emit sigDeleteButtonClicked(m_imageId);
}

void ImageItem::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_hoverTimer)
        return QFrame::timerEvent(event);
    const bool inside = ui->ImageFrame->geometry().contains(mapFromGlobal(QCursor::pos())) && isVisible();
    if (inside && !m_imageId.isEmpty()) {
        ui->lab_Image->setFrameShape(QFrame::Box);
        ui->lab_Image->setStyleSheet(ConfigInfo::getVersionType() == 8
                                         ? QStringLiteral("border-width:2px; border-style:solid; "
                                                          "border-color:rgba(255, 204, 0, 1);")
                                         : QStringLiteral("border-width:3px; border-style:solid; "
                                                          "border-color:rgba(0, 118, 255, 1);"));
        ui->btn_Delete->show();
    } else if (inside) {
        ui->ImageFrame->setFrameShape(QFrame::NoFrame);
        ui->ImageFrame->setStyleSheet(QStringLiteral("border:none"));
        ui->btn_Delete->hide();
    } else {
        ui->lab_Image->setFrameShape(QFrame::NoFrame);
        ui->lab_Image->setStyleSheet(QStringLiteral("border:none"));
        ui->btn_Delete->hide();
    }
}
